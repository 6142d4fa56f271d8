// How distances spread: best first, from each point by the shapes that begin there.
//
// In the diagrams O is the connecting colour and X its opponent.

#include <algorithm>
#include <bit>

#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/sides.h"
#include "engine/reading/connections/delayed_steps.h"
#include "engine/reading/connections/distances.h"
#include "engine/reading/connections/link_tests.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

// What a step costs. To a stone:
constexpr int DIAGONAL_LINK = in_moves(0.1);
constexpr int SAFE_JUMP_LINK = in_moves(0.2);
constexpr int THROUGH_ATARI = in_moves(0.1);
constexpr int THROUGH_LADDER = in_moves(0.3);
constexpr int THROUGH_HEALTHY_STRING = in_moves(1.1);
// From a stone to an empty point:
constexpr int TIGERS_MOUTH = in_moves(0.1);
constexpr int BAMBOO_JOINT = in_moves(0.1);
constexpr int PROTECTED_LIBERTY = in_moves(0.6);
constexpr int OPEN_LIBERTY = in_moves(0.85);
constexpr int UNCUTTABLE_MOVE = in_moves(1.1);
constexpr int LADDER_PROOF_DIAGONAL = in_moves(1.2);
constexpr int OPEN_DIAGONAL = in_moves(1.3);
constexpr int EDGE_EXTENSION = in_moves(1.3);
constexpr int HANE_AT_WEAK_STONE = in_moves(1.5);
constexpr int CUTTABLE_DIAGONAL = in_moves(1.8);
constexpr int ACROSS_OPPONENT = in_moves(2.0);
// From an empty point:
constexpr int OPEN_GROUND = in_moves(0.8);
constexpr int OPEN_GROUND_TO_DIAGONAL_STONE = in_moves(1.3);
constexpr int OPEN_GROUND_DIAGONAL = in_moves(1.5);
// On top, for each liberty that an opponent stone would have on the point:
constexpr int PER_OPPONENT_LIBERTY = in_moves(0.05);

/// Every cost is a multiple of this, so that sixteen bits hold any distance short of an unreached point.
constexpr int DISTANCE_GRAIN = in_moves(0.05);
constexpr std::uint16_t NO_GRAINS = UINT16_MAX;
static_assert(UNREACHED / DISTANCE_GRAIN < NO_GRAINS);

/// The points where the opponent could cut a step.
struct weak_points {
    Point first = NO_MOVE;
    Point second = NO_MOVE;
};

/// The points around P in one of its four rotations:
///
///     C
///     A B D
///     P E I
///     F G H
///     J
///
/// C, D, I, H and J may be looked at only when the point between them and P is on the board.
struct surroundings {
    Point A, B, C, D, E, F, G, H, I, J;

    constexpr surroundings(Point p, Point up, Point right)
        : A(p + up),
          B(A + right),
          C(A + up),
          D(B + right),
          E(p + right),
          F(p - up),
          G(F + right),
          H(G + right),
          I(E + right),
          J(F - up) {}
};

class Spread {
public:
    Spread(Color connecting, connection_data& record)
        : color(connecting), other(OTHER_COLOR(connecting)), conn(record) {
        waiting.fill(NO_GRAINS);
        for (int k = 0; k < conn.queue.size(); k++) note_place(conn.queue[k], k);
    }

    void run() {
        for (Point pos = next_point(); pos != NO_MOVE; pos = next_point()) {
            if (!(board[pos] == EMPTY ? spread_from(pos) : spread_from_string(pos))) return;
        }
    }

private:
    // The order of work

    void drop_overtaken_steps() {
        while (!delayed.empty() && delayed.top().distance >= conn.distances[delayed.top().target])
            delayed.pop();
    }

    /// Swaps the first of the nearest waiting points to the head of the queue, and returns its distance.
    int bring_nearest_forward() {
        const int head = conn.queue_start;
        std::uint16_t least = NO_GRAINS;
        for (int block = head; block < conn.queue.size(); block += BLOCK) {
            for (int k = 0; k < BLOCK; k++) least = std::min(least, waiting[block + k]);
        }
        if (least == NO_GRAINS) return UNREACHED;

        const auto nearest = std::find(waiting.begin() + head, waiting.begin() + conn.queue.size(), least);
        const auto place = static_cast<int>(nearest - waiting.begin());
        std::swap(conn.queue[head], conn.queue[place]);
        note_place(conn.queue[head], head);
        note_place(conn.queue[place], place);
        return least * DISTANCE_GRAIN;
    }

    void note_place(Point pos, int place) {
        places[pos] = place;
        waiting[place] = static_cast<std::uint16_t>(conn.distances[pos] / DISTANCE_GRAIN);
    }

    /// Takes the delayed steps that are due, then the nearest waiting point; NO_MOVE when all is done.
    Point next_point() {
        drop_overtaken_steps();
        int nearest = bring_nearest_forward();
        while (!delayed.empty() && delayed.top().distance < nearest) {
            const distance_heap_entry step = delayed.pop();
            take_delayed_step(step);
            const Point reached = empty(step.target) ? step.target : string_origin(step.target);
            if (conn.distances[reached] < nearest) nearest = bring_nearest_forward();
            drop_overtaken_steps();
        }
        return nearest == UNREACHED ? NO_MOVE : conn.queue[conn.queue_start++];
    }

    /// These two return false when the cutoff has been passed.
    bool spread_from_string(Point origin) {
        for (Point stone : list_string_stones(origin)) {
            drop_overtaken_steps();
            for (auto* field :
                 {&conn.distances, &conn.deltas, &conn.coming_from, &conn.vulnerable1, &conn.vulnerable2}) {
                (*field)[stone] = (*field)[origin];
            }
            if (!spread_from(stone)) return false;
        }
        return true;
    }

    bool spread_from(Point pos) {
        stand_at(pos, conn.distances[pos]);
        if (distance > conn.cutoff_distance) return false;

        if (own(pos)) {
            for (int k = 0; k < 4; k++) {
                const surroundings around(pos, delta[k], delta[(k + 1) % 4]);
                if (may_lead_on(around.A) || may_lead_on(around.E)) step_from_stone(around);
            }
        } else if (empty(pos) || caught_in_ladder(pos)) {
            step_from_open_point();
        }
        return true;
    }

    // Making a step

    void stand_at(Point pos, int its_distance) {
        from = pos;
        distance = its_distance;
    }

    bool would_improve(Point pos, int cost) const { return distance + cost < conn.distances[pos]; }

    /// Reaches a point for `cost`, of which `step` is what a move on the point itself would save.
    void improve(Point pos, int cost, int step, weak_points weak = {}) {
        if (!would_improve(pos, cost)) return;
        if (conn.distances[pos] == UNREACHED) {
            places[pos] = conn.queue.size();
            conn.queue.push_back(pos);
        }
        conn.distances[pos] = distance + cost;
        note_place(pos, places[pos]);
        conn.deltas[pos] = step;
        conn.coming_from[pos] = from;
        conn.vulnerable1[pos] = weak.first;
        conn.vulnerable2[pos] = weak.second;
    }

    void improve_string(Point str, int cost, int step, weak_points weak = {}) {
        const Point origin = string_origin(str);
        improve(origin, cost, step, weak);
        if (origin == conn.target && distance + cost < conn.cutoff_distance)
            conn.cutoff_distance = distance + cost - 1;
    }

    void delay(step_kind kind, Point pos, int least_cost) {
        if (would_improve(pos, least_cost)) delayed.push({distance + least_cost, from, pos, kind});
    }

    /// Two almost solid links in a row are not one if a single move threatens both.
    bool adds_to_weakness(weak_points weak) const {
        return std::ranges::any_of(std::array{conn.vulnerable1[from], conn.vulnerable2[from]},
                                   [=, this](Point earlier) {
                                       return shared_weakness(earlier, weak.first, color) ||
                                              shared_weakness(earlier, weak.second, color);
                                   });
    }

    int opponent_liberties(Point pos, int at_most) const {
        if (sides_holding(pos, other) == 0) return count_sides(sides_holding(pos, EMPTY));
        return std::min(approx_liberty_count(pos, other, at_most), at_most);
    }

    static bool empty(Point pos) { return board[pos] == EMPTY; }
    static bool off_board(Point pos) { return board[pos] == GRAY; }
    bool own(Point pos) const { return board[pos] == color; }
    bool opponent(Point pos) const { return board[pos] == other; }
    bool may_lead_on(Point pos) const { return empty(pos) || opponent(pos); }

    // The shapes

    void step_from_stone(const surroundings& at) {
        if (empty(at.A)) step_into_protected_point(at.A);
        step_along_links(at);
        if (empty(at.A)) delay(step_kind::LIBERTY, at.A, PROTECTED_LIBERTY);
        if (opponent(at.A)) {
            if (would_improve(at.A, THROUGH_ATARI) && caught_in_atari(at.A))
                improve_string(at.A, THROUGH_ATARI, THROUGH_ATARI);
            delay(step_kind::CAPTURE, at.A, THROUGH_LADDER);
        }
        step_by_one_move(at);
        step_across_opponent(at);
    }

    /// A liberty on which the opponent cannot play, or only into atari.
    void step_into_protected_point(Point lib) {
        if (move_is_suicide(lib, other)) improve(lib, 0, 0, {lib});
        if (!would_improve(lib, TIGERS_MOUTH) || !move_is_self_atari(lib, other)) return;
        const weak_points weak = peeps_at_tigers_mouth(lib);
        if (!adds_to_weakness(weak)) improve(lib, TIGERS_MOUTH, TIGERS_MOUTH, weak);
    }

    /// The peep in front of the mouth, and a move beside that which would catch the stone behind it.
    weak_points peeps_at_tigers_mouth(Point mouth) const {
        const PointList opening = approx_liberties(mouth, other, 1);
        if (opening.empty()) return {};

        const Point peep = approx_liberty_count(opening[0], other, 2) > 2 ? opening[0] : NO_MOVE;
        if (countlib(from) != 2) return {peep};
        for (Point beside : neighbors(opening[0])) {
            if (!empty(beside) || beside == mouth) continue;
            const TriedMove tried(beside, other, "compute_connection_distances", from);
            if (tried && quick_capture(from) != FAILS) return {peep, beside};
        }
        return {peep};
    }

    //     O . O     . O     O . O     bamboo joint, diagonal, and a jump
    //     P . O     P .     P . O     that has support on one side
    void step_along_links(const surroundings& at) {
        if (!empty(at.E)) return;
        if (own(at.A) && empty(at.B) && own(at.D) && own(at.I)) {
            improve(at.B, BAMBOO_JOINT, BAMBOO_JOINT);
            improve(at.E, BAMBOO_JOINT, BAMBOO_JOINT);
        }
        if (own(at.B) && empty(at.A) && would_improve(at.B, DIAGONAL_LINK) &&
            !adds_to_weakness({at.A, at.E})) {
            improve_string(at.B, DIAGONAL_LINK, DIAGONAL_LINK, {at.A, at.E});
        }
        if (own(at.I) && would_improve(at.I, SAFE_JUMP_LINK) && approx_liberty_count(at.E, other, 3) <= 2) {
            jump_with_support(at, at.A, at.B, at.D);
            jump_with_support(at, at.F, at.G, at.H);
        }
    }

    /// A wedge into the jump is answered by an atari at `middle`, if neither cut beside that can live.
    void jump_with_support(const surroundings& at, Point near, Point middle, Point far) {
        const auto holds = [&](Point corner, Point stone) {
            return own(corner) ||
                   (empty(corner) && countlib(stone) > 2 && !adds_to_weakness({corner, at.E}) &&
                    approx_liberty_count(corner, other, 3) <= 2);
        };
        if (!empty(middle) || approx_liberty_count(middle, color, 3) < 3 || !holds(near, from) ||
            !holds(far, at.I))
            return;

        const Point far_cut = empty(far) ? far : NO_MOVE;
        improve_string(at.I, SAFE_JUMP_LINK, SAFE_JUMP_LINK,
                       empty(near) ? weak_points{near, far_cut} : weak_points{far_cut});
    }

    /// The points that one more stone would link: diagonal moves, jumps and knight's moves.
    void step_by_one_move(const surroundings& at) {
        if (empty(at.B) && empty(at.A)) move_that_protects(at.B, at.A);
        if (empty(at.B) && empty(at.E)) move_that_protects(at.B, at.E);
        if (empty(at.E) && empty(at.I)) {
            move_that_protects(at.I, at.E);
            const bool makes_bamboo =
                (own(at.A) && own(at.D) && empty(at.B)) || (own(at.F) && own(at.H) && empty(at.G));
            if (makes_bamboo) improve(at.I, UNCUTTABLE_MOVE, ONE_MOVE, {at.E});
        }
        if (empty(at.B) && empty(at.A) && empty(at.E)) improve(at.B, OPEN_DIAGONAL, ONE_MOVE, {at.A, at.E});
        if (empty(at.E) && empty(at.I) && countlib(from) >= 3) {
            if (empty(at.A) && empty(at.B) && empty(at.D) && (off_board(at.C) || off_board(at.F)))
                extend_along_edge(at.D, at.I);
            if (empty(at.F) && empty(at.G) && empty(at.H) && (off_board(at.A) || off_board(at.J)))
                extend_along_edge(at.H, at.I);
        }
        if (empty(at.B) && (empty(at.A) || empty(at.E)))
            delay(step_kind::DIAGONAL, at.B, LADDER_PROOF_DIAGONAL);
    }

    void move_that_protects(Point move, Point gap) {
        if (would_improve(move, UNCUTTABLE_MOVE) && self_atari_after_move(color, move, gap)) {
            improve(move, UNCUTTABLE_MOVE, ONE_MOVE, {gap});
        }
    }

    /// On the two lowest lines a knight's move or a jump can hardly be cut.
    void extend_along_edge(Point knights_move, Point jump) {
        improve(knights_move, EDGE_EXTENSION, ONE_MOVE);
        improve(jump, EDGE_EXTENSION, ONE_MOVE);
    }

    //                 X .     X O     a clamp, and the diagonal between
    //     P X .       P X     P X     two stones that are short of liberties
    void step_across_opponent(const surroundings& at) {
        if (!opponent(at.E)) return;
        if (empty(at.I) && countstones(at.E) == 1) improve(at.I, ACROSS_OPPONENT, ONE_MOVE);
        if (!opponent(at.A) || !would_improve(at.B, ACROSS_OPPONENT)) return;

        const int liberties = countlib(at.A) + countlib(at.E);
        if (empty(at.B) && liberties <= 6) improve(at.B, ACROSS_OPPONENT, ONE_MOVE);
        if (own(at.B) && liberties <= 5) improve_string(at.B, ACROSS_OPPONENT, ONE_MOVE);
    }

    /// From an empty point, or from an opponent stone that is as good as captured.
    void step_from_open_point() {
        // Few of the eight steps gain anything. Those that may are marked first, a bit for each.
        unsigned promising = 0;
        for (int k = 0; k < 4; k++) {
            const surroundings at(from, delta[k], delta[(k + 1) % 4]);
            const bool straight =
                own(at.A) || opponent(at.A) || (empty(at.A) && would_improve(at.A, OPEN_GROUND));
            const bool diagonal = empty(at.A) && empty(at.E) &&
                                  ((empty(at.B) && would_improve(at.B, OPEN_GROUND_DIAGONAL)) || own(at.B));
            promising |= (unsigned{straight} | unsigned{diagonal} << 1) << 2 * k;
        }
        for (; promising != 0; promising &= promising - 1) {
            const int step = std::countr_zero(promising);
            if (step % 2 == 0) {
                step_straight(from + delta[step / 2]);
            } else {
                step_diagonally(from + delta[4 + step / 2]);
            }
        }
    }

    void step_straight(Point pos) {
        if (empty(pos)) {
            const int cost = OPEN_GROUND + PER_OPPONENT_LIBERTY * opponent_liberties(pos, 6);
            improve(pos, cost, cost);
        } else if (own(pos)) {
            improve_string(pos, 0, 0, {conn.vulnerable1[from], conn.vulnerable2[from]});
        } else {
            improve_string(pos, ONE_MOVE, ONE_MOVE);
        }
    }

    void step_diagonally(Point pos) {
        if (empty(pos)) {
            improve(pos, OPEN_GROUND_DIAGONAL, ONE_MOVE);
        } else if (would_improve(pos, OPEN_GROUND_TO_DIAGONAL_STONE)) {
            improve_string(pos, OPEN_GROUND_TO_DIAGONAL_STONE, ONE_MOVE);
        }
    }

    // The steps that need reading

    void take_delayed_step(const distance_heap_entry& step) {
        switch (step.kind) {
            case step_kind::LIBERTY:
                stand_at(step.coming_from, step.distance - PROTECTED_LIBERTY);
                return delayed_liberty_step(step.target);
            case step_kind::CAPTURE:
                stand_at(step.coming_from, step.distance - THROUGH_LADDER);
                return delayed_capture_step(step.target);
            case step_kind::DIAGONAL:
                stand_at(step.coming_from, step.distance - LADDER_PROOF_DIAGONAL);
                return delayed_diagonal_step(step.target);
        }
    }

    void delayed_liberty_step(Point lib) {
        if (point_quickly_capturable(lib, other))
            return improve(lib, PROTECTED_LIBERTY, PROTECTED_LIBERTY, {lib});
        const int cost = OPEN_LIBERTY + PER_OPPONENT_LIBERTY * opponent_liberties(lib, 5);
        improve(lib, cost, cost);
    }

    void delayed_capture_step(Point str) {
        const int cost = caught_in_ladder(str) ? THROUGH_LADDER
                         : conn.speculative    ? ONE_MOVE
                                               : THROUGH_HEALTHY_STRING;
        improve_string(str, cost, cost);
    }

    void delayed_diagonal_step(Point move) {
        const Point lower = std::min(from, move) + SOUTH;
        const Point upper = std::max(from, move) + NORTH;
        for (Point cut : {lower, upper}) {
            if (empty(cut) && move_secures_point(color, move, cut))
                return improve(move, LADDER_PROOF_DIAGONAL, ONE_MOVE, {cut});
        }
        for (const auto& [cut, stone] : {std::pair{lower, upper}, std::pair{upper, lower}}) {
            if (empty(cut) && opponent(stone) && countlib(stone) <= 3)
                return improve(move, HANE_AT_WEAK_STONE, ONE_MOVE, {cut});
        }
        improve(move, CUTTABLE_DIAGONAL, in_moves(0.9));
    }

    const Color color;
    const Color other;
    connection_data& conn;
    DelayedSteps delayed;
    Point from = NO_MOVE;  ///< The point being spread from, and its distance.
    int distance = 0;

    /// The distances of the queue in grains, side by side so that a block of them is compared at once, and
    /// the place in the queue of each point that has one.
    static constexpr int BLOCK = 32;
    std::array<std::uint16_t, MAX_POINTS + BLOCK> waiting;
    PointMap<int> places;
};

}  // namespace

void compute_connection_distances(Color color, connection_data& conn) { Spread(color, conn).run(); }

}  // namespace zorvik

/*
 * Reads a capturing race turn by turn: a node takes the side to move as A, and the result of the
 * node below, where the sides are swapped, is turned round again. A node gathers captures and
 * rescues, then moves from the eye estimates and owl patterns, then liberty-filling moves, and
 * reads the first few. If none could be read, it passes to the opponent, and after two passes in a
 * row the eyes are compared. Finding the moves must come first, since it also fills the life
 * estimates that the later steps use. The worm list is shared by the nodes, while goals and
 * boundaries change move by move.
 */
#include "engine/life/semeai/search.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/analysis/colored_board.h"
#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/output.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/life_estimate.h"
#include "engine/life/owl/lunches.h"
#include "engine/life/owl/pattern_moves.h"
#include "engine/life/owl/search.h"
#include "engine/life/owl/surroundings.h"
#include "engine/life/semeai/moves.h"
#include "engine/reading/connections.h"
#include "engine/reading/depths.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {
namespace {

// Measured in `stackp`, so moves already on the stack before the race count too. At this depth no
// move is read, and the node is settled as if it had none.
constexpr int MAX_SEMEAI_DEPTH = 100;
// Added after the rating: a vital move and a pattern move both rated 60 enter the list at 90 and
// 60.
constexpr int VITAL_MOVE_BONUS = 30;

/// Below this level the eyes are no longer looked at once two turns in a row have had no move for them.
constexpr int FULL_OWL_LEVEL = 8;
// The phase is handed down to the next turn. `OWL_OFF` is final for the line, because the phase is
// updated only in `add_owl_moves`, which is not called once the owl is off.
enum owl_phase { OWL_OFF, OWL_ON, OWL_FADING };

constexpr semeai_result A_DIES{FAILS, FAILS};
constexpr semeai_result BOTH_LIVE{WIN, FAILS};
constexpr semeai_result B_DIES{WIN, WIN};

bool out_of_nodes() { return variation_count >= semeai_node_limit; }

// The limit counts moves that were read, so a listed move that cannot be played does not use up a
// place.
int moves_to_try() {
    if (stackp > semeai_branch_depth) return 1;
    return stackp > semeai_branch_depth2 ? 2 : 3;
}

// Takes copies of the moves, since the pattern list ends with this function. It stops at
// `OWL_MOVES_IN_SEMEAI` because `SemeaiMoves` looks no further down a list.
OwlMoves best_pattern_moves(pattern_database& database, Color color, owl_data& owl) {
    OwlPatternList patterns(database, color, owl);
    OwlMoves moves;
    while (moves.size() < OWL_MOVES_IN_SEMEAI) {
        const owl_move* move = patterns.next_move();
        if (!move) break;
        moves.push_back(*move);
    }
    return moves;
}

/// The opponent in the race is no mere lunch, however short of liberties it is.
void collect_lunches_apart_from(const owl_data& opponent, owl_data& owl) {
    owl.lunches_are_current = false;
    owl_collect_lunches(owl);
    // If the opponent's goal stayed among the lunches, its capture could count towards this side's
    // eyes, and the race would be taken as won before it is read.
    owl.lunches.erase_if([&](const lunch_data& lunch) { return opponent.goal[lunch.origin] != 0; });
}

life_estimate estimate_life(owl_data& owl, owl_side to_move, owl_data& opponent) {
    life_estimate life = owl_life_estimate(owl, to_move, {&opponent});
    // Running out counts as life even without two eyes. Room of 5 is enough at `stackp` 3, but no
    // room is enough at `stackp` 2.
    if (!life.alive() && owl_goal_has_escaped(owl)) life.live_reason = "escaped";
    return life;
}

void trace_estimate(const char* side, const life_estimate& life, const char* alive_text) {
    trace("probable_eyes_%s: %s eyemin: %d eyemax: %d", side, eye_value_to_string(life.probable_eyes),
          life.eyemin, life.eyemax);
    if (life.alive()) trace(alive_text, life.live_reason);
    trace("%o\n");
}

/// One turn of the race.
class SemeaiNode {
public:
    // Both points are moved to the origins of their strings, so that a race reached through
    // different stones of a string has the same table key. `moves_` takes copies of `a_` and `b_`
    // and must stay declared after them.
    SemeaiNode(const semeai_race& race, semeai_side a, semeai_side b, owl_phase phase)
        : race_(race),
          a_{string_origin(a.pos), a.owl},
          b_{string_origin(b.pos), b.owl},
          phase_(phase),
          moves_(race, a_, b_) {}

    semeai_result search(bool after_pass);
    std::optional<semeai_result> try_move(const owl_move& move, Color color, bool ko_allowed) const;

private:
    // `comment` is not owned: it is a literal or the name of a move. It stays null when moves were
    // read but none did better than losing.
    struct verdict {
        semeai_result result;
        const char* comment;
    };

    std::optional<semeai_result> remembered() const;
    std::optional<verdict> find_moves();
    void estimate_both();
    void add_owl_moves();
    std::optional<verdict> try_moves() const;
    semeai_result read_on(semeai_side a, semeai_side b) const;
    bool improves(const semeai_result& result, const semeai_result& best) const;
    verdict without_a_move(bool after_pass) const;
    verdict compare_eyes() const;
    bool has_important_worm(Color color) const;
    void semeai_sgf_comment(int value) const;
    void sgf_trace(const verdict& end) const;

    const semeai_race& race_;
    const semeai_side a_;
    const semeai_side b_;
    owl_phase phase_;
    SemeaiMoves moves_;
    life_estimate life_a_;
    life_estimate life_b_;
};

semeai_result SemeaiNode::search(bool after_pass) {
    CHECK_AT(board[a_.pos] == a_.owl.color, a_.pos);
    CHECK_AT(board[b_.pos] == b_.owl.color, b_.pos);
    // After a pass the table is not asked, because its key does not record the pass, and having no
    // move then means comparing eyes rather than passing again.
    if (!after_pass && phase_ != OWL_OFF && stackp <= semeai_branch_depth)
        if (const auto known = remembered()) return *known;
    ++owl_node_counter;
    ++owl_search_node_counter;

    // The stages run in this order, each only if the one before gave no verdict. The last also
    // covers a node whose listed moves were all unplayable or came after the nodes had run out.
    std::optional<verdict> end = find_moves();
    if (!end) end = try_moves();
    if (!end) end = without_a_move(after_pass);

    sgf_trace(*end);
    // What a race comes to when the eyes are left out must not answer a later question about the real one.
    const semeai_result& result = end->result;
    if (!race_.tactical)
        tt_store({SEMEAI, a_.pos, b_.pos}, depth - stackp, result.resulta, result.resultb, result.move);
    return result;
}

std::optional<semeai_result> SemeaiNode::remembered() const {
    if (!(hash_flags & HASH_SEMEAI)) return std::nullopt;
    const tt_answer entry = tt_lookup({SEMEAI, a_.pos, b_.pos}, depth - stackp);
    if (!entry.trusted) return std::nullopt;

    // A move is passed on only if A survives, the same rule that `try_moves` follows.
    const semeai_result result{entry.value1, entry.value2, entry.value1 != FAILS ? entry.move : NO_MOVE};
    trace("%oVariation %d: %1m %1m %s %s %1m (cached) ", variation_count - 1, a_.pos, b_.pos,
          result_name(result.resulta), result_name(result.resultb), result.move);
    sgf_trace({result, "cached"});
    return result;
}

// ---- Finding the moves ----

/// Fills the list of moves, unless the outcome is plain without trying any.
std::optional<SemeaiNode::verdict> SemeaiNode::find_moves() {
    const UntracedScope untraced;
    // Captures and rescues come before the other kinds because they fill the list of targeted
    // worms, which the rating of later moves consults. A capture that decides the race also saves
    // the cost of the estimates.
    if (const Point capture = moves_.add_captures(); capture != NO_MOVE)
        return verdict{{WIN, WIN, capture}, "tactical win found"};
    moves_.add_rescues();

    if (phase_ != OWL_OFF) {
        estimate_both();
        // If just one side is alive the search goes on, and `add_owl_moves` then asks only about
        // the life of the other.
        if (life_a_.alive() && life_b_.alive()) {
            trace("Both live\n");
            return verdict{BOTH_LIVE, "Both live"};
        }
        add_owl_moves();
    }
    if (trace_level) {
        show_colored_board();
        print_area(a_.owl.goal);
        print_area(b_.owl.goal);
    }

    // Liberty filling comes after the owl moves: it skips points that they have proposed, and
    // gives up if one of them already takes an outside liberty or the best move is worth 100 or
    // more.
    if (!life_b_.alive()) moves_.add_liberty_filling();
    // A last resort for when B has one assured eye and nothing else is listed: a move inside that
    // eye which keeps it from becoming two.
    if (moves_.list().empty() && min_eyes(life_b_.probable_eyes) == 1) moves_.add_eyespace_filling();
    if (moves_.list().empty()) trace("No move found\n");
    return std::nullopt;
}

void SemeaiNode::estimate_both() {
    // Both lunch lists are brought up to date before either estimate, since an estimate is given
    // the records of both sides.
    collect_lunches_apart_from(b_.owl, a_.owl);
    collect_lunches_apart_from(a_.owl, b_.owl);
    // A is to move in both estimates, so A is judged as a defender with the move and B as a dragon
    // that is attacked first.
    life_a_ = estimate_life(a_.owl, OWL_DEFENDER, b_.owl);
    life_b_ = estimate_life(b_.owl, OWL_ATTACKER, a_.owl);
    if (trace_level) {
        trace_estimate("a", life_a_, "%o I look alive (%s)");
        trace_estimate("b", life_b_, "%o you look alive(%s)");
    }
}

void SemeaiNode::add_owl_moves() {
    const Color color = a_.owl.color;
    // Both halves propose moves for A's colour. Defences come from A's record, attacks from B's,
    // and the vital points of the estimates get the bonus over the patterns.
    if (!life_a_.alive()) {
        moves_.add_owl_defenses(life_a_.vital_moves, VITAL_MOVE_BONUS);
        moves_.add_owl_defenses(best_pattern_moves(owl_defendpat, color, a_.owl), 0);
    }
    if (!life_b_.alive()) {
        moves_.add_owl_attacks(life_b_.vital_moves, VITAL_MOVE_BONUS);
        moves_.add_owl_attacks(best_pattern_moves(owl_attackpat, color, b_.owl), 0);
    }

    // A small A can afford to be captured, if the shape that it leaves behind gives B no two eyes.
    if (moves_.list().empty() || !has_important_worm(color)) {
        const life_estimate after_capture = owl_life_estimate(b_.owl, OWL_ATTACKER, {&a_.owl, true});
        if (!after_capture.alive()) moves_.add_owl_attacks(after_capture.vital_moves, VITAL_MOVE_BONUS);
    }

    // Captures and rescues are in the list by now, so they too keep the owl on. From `OWL_ON`, an
    // empty list gives `OWL_FADING`; if the opponent's next turn is empty as well it gives
    // `OWL_OFF`, and the turns below skip the estimates. A listed move in between restores
    // `OWL_ON`.
    if (level < FULL_OWL_LEVEL) {
        if (!moves_.list().empty())
            phase_ = OWL_ON;
        else
            phase_ = phase_ == OWL_ON ? OWL_FADING : OWL_OFF;
    }
}

// The worm list dates from the start of the race, so the board is checked as well: a worm that has
// been captured leaves its origin empty and no longer counts.
bool SemeaiNode::has_important_worm(Color color) const {
    return std::ranges::any_of(race_.worms,
                               [&](const semeai_worm& w) { return w.important && board[w.origin] == color; });
}

// ---- Trying them ----

/// The best that the listed moves achieve; nothing if none could be played.
std::optional<SemeaiNode::verdict> SemeaiNode::try_moves() const {
    const Color color = a_.owl.color;
    // Starting from a loss means that a move has to achieve something to be chosen. If the moves
    // read all fail, the verdict is a loss without a move.
    verdict best{A_DIES, nullptr};
    int tested = 0;

    for (const owl_move& move : moves_.list()) {
        if (tested >= moves_to_try()) {
            // With `allpats` the remaining moves are played just to show their values in the
            // record; they are not read and cannot change the result.
            if (!allpats) break;
            if (const TriedMove shown(move.pos, color, move.name); shown) semeai_sgf_comment(move.value);
            continue;
        }
        if (out_of_nodes() || stackp >= MAX_SEMEAI_DEPTH) continue;

        // A conditional ko yields at most `KO_B` in either half, so it is considered only while
        // one half is still `FAILS`. After (WIN, FAILS) it is still allowed, as B might yet be
        // killed by ko.
        const bool ko_allowed = best.result.resulta == FAILS || best.result.resultb == FAILS;
        std::optional<semeai_result> result = try_move(move, color, ko_allowed);
        if (!result) continue;
        // The result from below may carry the opponent's reply, which has to be replaced by A's
        // own move.
        result->move = result->resulta != FAILS ? move.pos : NO_MOVE;
        if (result->resulta == WIN && result->resultb == WIN) {
            trace("After %1m I (%C) am alive, you are dead\n", move.pos, color);
            return verdict{*result, move.name};
        }
        ++tested;
        if (improves(*result, best.result)) best = {*result, move.name};
    }
    // Nothing read is different from everything lost: the empty value sends the node on to
    // `without_a_move`.
    return tested > 0 ? std::optional(best) : std::nullopt;
}

// The first of the pair decides and the second breaks ties. Normally (WIN, FAILS) beats (KO_B,
// KO_B), but for the small dragon the halves are swapped and (KO_B, KO_B) is better. The
// comparison is strict, so among equals the move listed earlier stays.
bool SemeaiNode::improves(const semeai_result& result, const semeai_result& best) const {
    const auto rank = [&](const semeai_result& r) {
        return a_.owl.color == race_.small_dragon_color ? std::pair(r.resultb, r.resulta)
                                                        : std::pair(r.resulta, r.resultb);
    };
    return rank(result) > rank(best);
}

// The result is for this node's A, whichever side `color` is; nothing is returned if the move
// cannot be played. In the search A is the mover, but a mandatory first move can belong to either
// side.
std::optional<semeai_result> SemeaiNode::try_move(const owl_move& move, Color color, bool ko_allowed) const {
    const KomasterMove played(move.pos, color, move.name, a_.pos, ko_allowed);
    if (!played) return std::nullopt;
    semeai_sgf_comment(move.value);
    if (trace_level) {
        trace("Trying %C %1m. Current stack: ", color, move.pos);
        dump_stack();
        for (const semeai_side& side : {a_, b_}) {
            print_area(side.owl.goal);
            trace("\n");
        }
        trace("%s, value %d, same_dragon %d\n", move.name, move.value, move.same_dragon);
    }

    // The goal and boundary are changed on levels opened for this move, and those are what the
    // next turn receives. The node's own records must stay as they were for the next candidate.
    const OwlLevel owla(a_.owl);
    const OwlLevel owlb(b_.owl);
    // The mover's goal grows by the new stone, as far as the move's link allows, and the other
    // side's boundary gains its string. Both steps need the stone on the board.
    owl_extend_goal(move, color == owla->color ? *owla : *owlb, true);
    owl_mark_new_boundary_string(move.pos, color == owla->color ? *owlb : *owla);
    sgf_trace_mark_area(owla->goal);
    sgf_trace_mark_area(owlb->goal);

    semeai_result result = read_on({a_.pos, *owla}, {b_.pos, *owlb});
    // The ko has still to be won, so (WIN, WIN) shrinks to (KO_B, KO_B), while (WIN, FAILS)
    // becomes (KO_B, FAILS).
    if (played.is_conditional_ko()) {
        result.resulta = std::min(result.resulta, KO_B);
        result.resultb = std::min(result.resultb, KO_B);
    }
    // The calls still open above do the same on the way back, so the win goes to the side of the
    // outermost one, whatever was read. `owl_result_certain` is what shows that the line was cut
    // short.
    if (out_of_nodes()) {
        trace("Out of nodes, claiming win.\n");
        owl_result_certain = false;
        result.resulta = result.resultb = WIN;
    }
    return result;
}

/// The outcome for A with B to move. Once a dragon has been captured the race is over, but its captor has
/// won only if he lives.
semeai_result SemeaiNode::read_on(semeai_side a, semeai_side b) const {
    if (board[b.pos] == EMPTY) {
        // The search asks whether A can now be killed, so its answer is reversed. Both halves get
        // the same value: if A dies after all, capturing B has won nothing.
        const result_code life = reverse_result(owl_attack_search(a.pos, a.owl).result);
        return {life, life};
    }
    if (board[a.pos] == EMPTY) {  // Only by a first move that was given for the wrong side.
        const owl_outcome life = owl_defend_search(b.pos, b.owl);
        return seen_from_other_side({life.result, life.result, life.move});
    }
    // The phase passed on may have been changed by this turn's `add_owl_moves`. The flag is false
    // because a move has just been played.
    return seen_from_other_side(SemeaiNode(race_, b, a, phase_).search(false));
}

// ---- Having none ----

SemeaiNode::verdict SemeaiNode::without_a_move(bool after_pass) const {
    if (life_b_.alive()) return {A_DIES, "You live, I die"};

    // It is no seki if B can give up its stones and A would still be short of two eyes.
    if (!has_important_worm(b_.owl.color)) {
        const life_estimate after_capture = owl_life_estimate(a_.owl, OWL_DEFENDER, {&b_.owl, true});
        // Room for two eyes keeps the question open: with `eyemax` 1 A is lost here, with `eyemax`
        // 2 the turn goes on to the pass.
        if (!after_capture.alive() && after_capture.eyemax < 2) return {A_DIES, "You live, I die - 2"};
    }
    if (after_pass) return compare_eyes();

    // A passes: B moves on the same board with the same records. The flag makes B compare eyes if
    // it has no move either, which stops the two from passing for ever. The move that comes back
    // would be B's, so it is dropped.
    semeai_result result = seen_from_other_side(SemeaiNode(race_, b_, a_, phase_).search(true));
    result.move = NO_MOVE;
    trace("No move found\n");
    return {result, "No move found"};
}

/// When neither side can take another liberty, an eye beats no eye.
SemeaiNode::verdict SemeaiNode::compare_eyes() const {
    // One side's best case must fall short of the other's worst. At most 0 eyes against at least 1
    // loses, but at most 1 against at least 1 is still a seki.
    if (max_eyes(life_a_.probable_eyes) < min_eyes(life_b_.probable_eyes)) {
        trace("You have more eyes.\n");
        return {A_DIES, "You have more eyes"};
    }
    if (max_eyes(life_b_.probable_eyes) < min_eyes(life_a_.probable_eyes)) {
        trace("I have more eyes\n");
        return {B_DIES, "I have more eyes"};
    }
    trace("Seki\n");
    return {BOTH_LIVE, "Seki"};
}

void SemeaiNode::semeai_sgf_comment(int value) const {
    if (sgf_dumptree)
        sgf_trace_comment(engine_text(phase_ != OWL_OFF ? "value %d, owl_phase" : "value %d", value));
}

void SemeaiNode::sgf_trace(const verdict& end) const {
    if (sgf_dumptree)
        sgf_trace_semeai_result("do_owl_analyze_semeai", a_.pos, b_.pos, end.result.move, end.result.resulta,
                                end.result.resultb, end.comment);
}

// A tactical race starts with the owl off and so stays without eye estimates throughout.
owl_phase first_phase(const semeai_race& race) { return race.tactical ? OWL_OFF : OWL_ON; }

}  // namespace

semeai_result semeai_search(const semeai_race& race, semeai_side a, semeai_side b) {
    return SemeaiNode(race, a, b, first_phase(race)).search(false);
}

// The result is for `a`, with `b` to move after the given move, which may be of either colour.
semeai_result semeai_search_after(const semeai_race& race, semeai_side a, semeai_side b, Point move,
                                  Color color) {
    // This node is not searched; it only lends its sides and phase to `try_move`. If the move
    // cannot be played, `a` is taken to lose.
    const SemeaiNode node(race, a, b, first_phase(race));
    return node.try_move({.pos = move, .name = "mandatory move"}, color, true).value_or(A_DIES);
}

}  // namespace zorvik

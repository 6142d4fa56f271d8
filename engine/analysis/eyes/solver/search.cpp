/*
 * Solves an eye space by playing it out on the board, Black trying to capture the white group and
 * White to save it. evaluate_eyespace asks tactical_life how the group fares with the spare eye
 * filled and, if needed, with it open; the answers select one of five evaluations, which try
 * further moves to find ko threats and finer values. Underneath, tactical_life_attack and
 * tactical_life_defend call each other through after_move and share one table of positions. The
 * stones must be on the board beforehand, and the vertex list must end with the two idle moves and
 * the spare eye, in that order.
 */
#include "engine/analysis/eyes/solver/search.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"

namespace zorvik {
namespace {

// UNSEARCHED must remain zero, because the table arrives zeroed from calloc. Four states are also
// the most that the two bits per side in node_states can hold.
enum node_state : std::uint8_t { UNSEARCHED, OPEN, MOVER_FAILS, MOVER_WINS };

/// What is known of one position, with either side to move.
struct node_states {
    node_state attacker : 2;
    node_state defender : 2;
};

/// Whether Black kills, moving first, and whether White lives, moving first; the moves, if both do.
struct life_verdict {
    // The defaults describe a dead group. tactical_life returns them as they are when the group
    // has been captured or the spare eye cannot be filled.
    bool attack = true;
    bool defense = false;
    VertexList attack_points;
    VertexList defense_points;
};

/// The moves that gain the most of those offered so far.
struct best_moves {
    int gain = 0;
    VertexList moves;

    // A higher gain discards the earlier moves and an equal one joins them: gains of 0, 1, 1, 0
    // leave the second and third move. Moves of gain 0 stay while nothing better is offered, so a
    // caller that wants real threats must filter before offering.
    void offer(Point move, int move_gain) {
        if (move_gain > gain) moves.clear();
        if (move_gain >= gain) moves.push_back(move);
        gain = std::max(gain, move_gain);
    }
};

enum spare_eye_use { WITHOUT_SPARE_EYE, WITH_SPARE_EYE };
enum move_listing { NO_MOVES = 0, LIST_ATTACKS = 1, LIST_DEFENSES = 2, LIST_BOTH = 3 };

bool touches_safe_black_string(Point pos) {
    // A liberty that White could fill only by suicide is taken for an eye, and two of them on one
    // string are enough.
    const auto is_black_eye = [](Point liberty) { return move_is_suicide(liberty, WHITE); };
    return std::ranges::any_of(neighbors(pos), [&](Point stone) {
        return board[stone] == BLACK && std::ranges::count_if(findlib(stone), is_black_eye) >= 2;
    });
}

// Sets the order in which moves are tried; the searches stop at the first that works, so promising
// ones should come early. A point of the space with one empty neighbour and one stone of a
// two-eyed black string scores 5 + 2 + 3 = 10, while an idle move with the same neighbours scores
// -10 + 2 + 3 = -5 and comes later.
int move_score(Point pos, Color color, bool auxiliary) {
    constexpr int AT_MARGIN = 5;
    constexpr int IDLE = -10;
    constexpr int SELF_ATARI = -3;
    constexpr int BESIDE_EMPTY = 2;
    constexpr int BESIDE_BLACK = 3;

    int score = 0;
    if (touches_safe_black_string(pos)) score += auxiliary ? IDLE : AT_MARGIN;
    if (accuratelib(pos, color, 2) == 1) score += SELF_ATARI;
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == EMPTY) score += BESIDE_EMPTY;
        if (board[neighbor] == BLACK) score += BESIDE_BLACK;
    }
    return score;
}

void comment(const char* routine, const char* outcome) {
    // The test avoids formatting a text at every node when no game record is being written.
    if (sgf_dumptree != nullptr) sgf_trace_comment(engine_text("%s: %s", routine, outcome));
}

// Borrows the vertex list and the table, so both must outlive the search.
class EyeSearch {
public:
    EyeSearch(const VertexList& vertices, node_states* results) : vertices_(vertices), results_(results) {}

    eye_solution evaluate_eyespace() {
        const life_verdict alone = tactical_life(WITHOUT_SPARE_EYE, LIST_BOTH);
        // The order of the tests matters: when the attack fails, read_life reports the defense as
        // true as well, so `defense` tells a critical group from a dead one only after this line.
        if (!alone.attack) return evaluate_two_eyes();
        if (alone.defense) return evaluate_critical(alone);

        sgf_trace_comment("Dead without extra eye.\n");
        const life_verdict helped = tactical_life(WITH_SPARE_EYE, LIST_BOTH);
        if (!helped.attack) return evaluate_one_eye();
        return helped.defense ? evaluate_half_eye(helped) : evaluate_no_eye();
    }

private:
    // ---- Life and death ----

    /// Plays a move, runs `examine` and takes the move back. Only a capture may repeat a position.
    template <typename Examine>
    void after_move(Point move, Color color, const char* label, Examine examine) {
        // This has to be asked before the move, while the stones to be captured are still on the
        // board.
        const bool captures = move_captures_something(move, color);
        // The position is stored at its own depth before the move raises stackp, so `path` holds
        // all positions before the new one; after a first move from depth 0 that is history_[0]
        // alone. The search has to start with stackp at 0, or the entries below its start would be
        // unset.
        history_[stackp] = position_hash;
        const TriedMove tried(move, color, label, GROUP_STONE);
        // A refused move skips `examine`, as does a repetition without capture, so callers must
        // set their result to failure beforehand.
        if (!tried) return;
        const auto path = std::span(history_).first(stackp);
        if (captures || std::ranges::find(path, position_hash) == path.end()) examine();
    }

    VertexList eyegraph_moves(Color color) const {
        const int first_auxiliary = vertices_.size() - AUXILIARY_VERTICES;
        VertexList moves;
        FixedList<int, MAX_SEARCH_VERTICES> scores;
        // White is offered the eye space alone. Filling the spare eye is left to tactical_life,
        // and the idle moves are Black's.
        for (int k = 0; k < (color == WHITE ? first_auxiliary : vertices_.size()); ++k) {
            if (board[vertices_[k]] != EMPTY) continue;
            // The second idle move waits until the first is filled, which saves searching the same
            // pair in both orders.
            if (k == first_auxiliary + 1 && board[vertices_[first_auxiliary]] == EMPTY) continue;
            moves.push_back(vertices_[k]);
            scores.push_back(move_score(vertices_[k], color, k >= first_auxiliary));
        }
        // A selection sort, highest score first. Both lists are swapped together, so scores[k]
        // remains the score of moves[k].
        for (int k = 0; k < moves.size(); ++k) {
            const int best = static_cast<int>(std::max_element(&scores[k], scores.end()) - scores.begin());
            std::swap(scores[k], scores[best]);
            std::swap(moves[k], moves[best]);
        }
        return moves;
    }

    // Reads the vertices as digits in base 3, then doubles the number to make room for the ko
    // flag. Board values 1, 0, 2 on three vertices give 11, hence entry 22 without a ko and 23
    // with one. The reference stays valid during deeper search, since the table does not move.
    node_states& present_node() const {
        std::size_t code = 0;
        for (Point pos : vertices_) code = 3 * code + board[pos];
        return results_[2 * code + (ko_point != NO_MOVE ? 1 : 0)];
    }

    bool attack_succeeds(Point move, const char* label) {
        bool success = false;
        // The group stone is tested first: once it is captured there is nothing left to defend,
        // and the defending search must not start.
        after_move(move, BLACK, label,
                   [&] { success = board[GROUP_STONE] == EMPTY || !tactical_life_defend(); });
        return success;
    }

    bool defense_succeeds(Point move, const char* label) {
        bool success = false;
        after_move(move, WHITE, label, [&] { success = !tactical_life_attack(); });
        return success;
    }

    // A position that is met again while it is still being searched counts for the side to move.
    bool tactical_life_attack() {
        constexpr const char* NAME = "tactical_life_attack";
        node_states& node = present_node();
        if (node.attacker != UNSEARCHED) {
            comment(NAME, node.attacker == OPEN         ? "win (open node in cache)"
                          : node.attacker == MOVER_WINS ? "win (cached)"
                                                        : "0 (cached)");
            return node.attacker != MOVER_FAILS;
        }
        // Marked before any move is tried, so that a line leading back to this position finds OPEN
        // and stops instead of recursing without end.
        node.attacker = OPEN;
        const bool wins = std::ranges::any_of(eyegraph_moves(BLACK),
                                              [&](Point move) { return attack_succeeds(move, NAME); });
        node.attacker = wins ? MOVER_WINS : MOVER_FAILS;
        comment(NAME, wins ? "win" : "0");
        return wins;
    }

    bool tactical_life_defend() {
        constexpr const char* NAME = "tactical_life_defend";
        node_states& node = present_node();
        if (node.defender != UNSEARCHED) {
            comment(NAME, node.defender == OPEN         ? "win (node open in cache)"
                          : node.defender == MOVER_WINS ? "win (cached)"
                                                        : "0 (cached)");
            return node.defender != MOVER_FAILS;
        }
        node.defender = OPEN;
        const auto saves = [&](Point move) {
            // Filling a point that Black cannot enter would cost White an eye, so such a move is
            // tried only if it captures something.
            const bool fills_eye = move_is_suicide(move, BLACK) && !move_captures_something(move, WHITE);
            return !fills_eye && defense_succeeds(move, NAME);
        };
        // When no move saves the group, White passes: the same position is read with Black to
        // move, which uses the other field of the same table entry.
        const bool wins = std::ranges::any_of(eyegraph_moves(WHITE), saves) || !tactical_life_attack();
        node.defender = wins ? MOVER_WINS : MOVER_FAILS;
        comment(NAME, wins ? "win" : "0");
        return wins;
    }

    life_verdict read_life(move_listing listing) {
        life_verdict life;
        life.attack = tactical_life_attack();
        // A group that cannot be killed needs no defending move, so that search is skipped and the
        // defense counts as successful.
        life.defense = !life.attack || tactical_life_defend();
        if (!life.attack || !life.defense) return life;

        // The searches above stopped at the first success, so a full list needs every move tried
        // again. Positions already settled are answered from the table.
        if (listing & LIST_ATTACKS)
            for (Point move : eyegraph_moves(BLACK))
                if (attack_succeeds(move, "tactical_life-B")) life.attack_points.push_back(move);
        if (listing & LIST_DEFENSES)
            for (Point move : eyegraph_moves(WHITE))
                if (defense_succeeds(move, "tactical_life-C")) life.defense_points.push_back(move);
        return life;
    }

    // Filling the spare eye does not use up White's turn: read_life afterwards examines the
    // position with either side to move.
    life_verdict tactical_life(spare_eye_use spare_eye, move_listing listing = NO_MOVES) {
        life_verdict life;
        if (board[GROUP_STONE] == EMPTY) return life;
        if (spare_eye == WITH_SPARE_EYE) return read_life(listing);
        if (board[SPARE_EYE] == EMPTY)
            after_move(SPARE_EYE, WHITE, "tactical_life-A", [&] { life = read_life(listing); });
        return life;
    }

    // ---- What a second move in a row would change ----

    static eye_solution conclude(eye_value value, const VertexList& attacks, const VertexList& defenses) {
        const char* colon = min_eyes(value) == max_eyes(value) ? "" : ":";
        if (sgf_dumptree != nullptr)
            sgf_trace_comment(engine_text("Eyevalue%s %s.\n", colon, eye_value_to_string(value)));
        return {value, attacks, defenses};
    }

    // Black moves once, and tactical_life then asks about a second Black move in a row. If that
    // kills even with the spare eye open, the value is 0, 2, 2, 2; if only with it filled, 1, 2,
    // 2, 2. Without any threat it is 2, 2, 2, 2 and the list is empty.
    eye_solution evaluate_two_eyes() {
        sgf_trace_comment("Alive without extra eye.\n");
        best_moves threats;
        for (Point move : eyegraph_moves(BLACK)) {
            after_move(move, BLACK, "evaluate_eyespace-A", [&] {
                if (!tactical_life(WITHOUT_SPARE_EYE).attack) return;
                const bool both = tactical_life(WITH_SPARE_EYE).attack;
                sgf_trace_comment(both ? "Ko threat to remove both eyes.\n"
                                       : "Ko threat to remove one eye.\n");
                threats.offer(move, both ? 2 : 1);
            });
        }
        return conclude(make_eye_value(2 - threats.gain, 2, 2, 2), threats.moves, {});
    }

    eye_solution evaluate_critical(const life_verdict& alone) {
        sgf_trace_comment("Critical without extra eye.\n");
        const life_verdict helped = tactical_life(WITH_SPARE_EYE, LIST_ATTACKS);
        // Black can kill in spite of the spare eye, so one move removes both eyes. The attack
        // points must come from this harder reading, since a move that merely prevents the second
        // eye may not be enough.
        if (helped.attack) return conclude({0, 0, 2, 2}, helped.attack_points, alone.defense_points);

        best_moves attacks;
        for (Point move : alone.attack_points) {
            after_move(move, BLACK, "evaluate_eyespace-B", [&] {
                const eye_value rest = evaluate_eyespace().value;
                // The values 0, 1, 1 show that the eye left over is itself undecided, so another
                // Black move could remove it, and the result becomes 0, 1, 2, 2 instead of 1, 1,
                // 2, 2. Other moves are offered with gain 0 and stay listed if none does better.
                attacks.offer(move, rest.b == 0 && rest.c == 1 && rest.d == 1 ? 1 : 0);
            });
        }
        return conclude(make_eye_value(1 - attacks.gain, 1, 2, 2), attacks.moves, alone.defense_points);
    }

    eye_solution evaluate_one_eye() {
        sgf_trace_comment("Alive with extra eye.\n");
        best_moves attacks;
        for (Point move : eyegraph_moves(BLACK)) {
            after_move(move, BLACK, "evaluate_eyespace-C", [&] {
                // tactical_life is asked first because evaluate_eyespace reads much more; it runs
                // just for moves after which a second Black move would kill.
                if (!tactical_life(WITH_SPARE_EYE).attack || evaluate_eyespace().value.d != 1) return;
                sgf_trace_comment("Attacking ko threat.\n");
                attacks.offer(move, 1);
            });
        }
        best_moves defenses;
        for (Point move : eyegraph_moves(WHITE)) {
            after_move(move, WHITE, "evaluate_eyespace-D", [&] {
                // Threats of the two sides are found independently, so both ends of the value can
                // shift: with one on each side it is 0, 1, 1, 2.
                if (!tactical_life(WITHOUT_SPARE_EYE).defense || evaluate_eyespace().value.a != 1) return;
                sgf_trace_comment("Defending ko threat.\n");
                defenses.offer(move, 1);
            });
        }
        return conclude(make_eye_value(1 - attacks.gain, 1, 1, 1 + defenses.gain), attacks.moves,
                        defenses.moves);
    }

    eye_solution evaluate_half_eye(const life_verdict& helped) {
        sgf_trace_comment("Critical with extra eye.\n");
        best_moves defenses;
        // The counterpart of evaluate_critical for White. Each of these moves secures the eye, and
        // one that leaves 1, 1, 2 keeps a second eye within reach. Such a move raises the result
        // from 0, 0, 1, 1 to 0, 0, 1, 2 and displaces the others from the list.
        for (Point move : helped.defense_points) {
            after_move(move, WHITE, "evaluate_eyespace-E", [&] {
                const eye_value rest = evaluate_eyespace().value;
                defenses.offer(move, rest.a == 1 && rest.b == 1 && rest.c == 2 ? 1 : 0);
            });
        }
        return conclude(make_eye_value(0, 0, 1, 1 + defenses.gain), helped.attack_points, defenses.moves);
    }

    eye_solution evaluate_no_eye() {
        sgf_trace_comment("Dead with extra eye.\n");
        best_moves threats;
        for (Point move : eyegraph_moves(WHITE)) {
            after_move(move, WHITE, "evaluate_eyespace-F", [&] {
                // Moves that threaten nothing return before the offer. If none is left, the value
                // is 0, 0, 0, 0 with no points.
                if (!tactical_life(WITH_SPARE_EYE).defense) return;
                const bool both = tactical_life(WITHOUT_SPARE_EYE).defense;
                sgf_trace_comment(both ? "Ko threat to make two eyes.\n" : "Ko threat to make one eye.\n");
                threats.offer(move, both ? 2 : 1);
            });
        }
        return conclude(make_eye_value(0, 0, 0, threats.gain), {}, threats.moves);
    }

    const VertexList& vertices_;
    node_states* results_;
    // One place more than the number of trial moves, because the starting position is stored too.
    std::array<hash_value, MAX_TRIED_MOVES + 1> history_;  ///< The positions on the way to the present one.
};

}  // namespace

std::optional<eye_solution> solve_eye_space(const VertexList& vertices) {
    std::size_t positions = 2;  // with a ko and without
    // At the limit of 17 vertices this comes to 2 * 3^17 = 258,280,326 entries, matching the range
    // of present_node.
    for (int k = 0; k < vertices.size(); ++k) positions *= 3;

    // Few of the positions are ever reached, and calloc leaves the pages of the others untouched.
    const std::unique_ptr<void, void (*)(void*)> memory(std::calloc(positions, sizeof(node_states)),
                                                        std::free);
    if (memory == nullptr) {
        print_to_stderr("analyze_eyegraph: failed to allocate %d bytes\n", positions * sizeof(node_states));
        return std::nullopt;
    }
    // The table is freed after the solution has been built; the solution keeps its own lists and
    // does not refer to the table.
    return EyeSearch(vertices, static_cast<node_states*>(memory.get())).evaluate_eyespace();
}

}  // namespace zorvik

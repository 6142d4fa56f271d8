// From the owl results of the dragon analysis to move reasons.

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// A dragon of this effective size is worth killing whatever becomes of the stones that kill it.
constexpr float WORTH_ANY_PRICE = 8.0F;

// The format must take two points and then a number, in that order: the move, the dragon and the
// number of the coming move.
void report(const char* format, Point move, Point d) { debug_print(DEBUG_OWL, format, move, d, movenum + 1); }

// ---- The opponent's dragons ----

/// Whether the stones that would do the killing have no living friend there and die themselves.
bool attacker_dies(Point d, Point move, Color color) {
    // The tests run from cheap to dear: a dragon of effective size 8 or more is settled without
    // looking at its neighbours, and one living neighbour of `color` ends the loop before any
    // reading is done.
    if (dragon[d].effective_size >= WORTH_ANY_PRICE) return false;
    Point largest = NO_MOVE;
    for (Point origin : neighbor_dragons(d)) {
        if (dragon[origin].color != color) continue;
        if (dragon[origin].status == ALIVE) return false;
        if (largest == NO_MOVE || dragon[origin].size > dragon[largest].size) largest = origin;
    }
    // Only the largest neighbour of `color` is read, the first found if sizes tie. Anything short
    // of a full WIN counts as dying, and with no such neighbour the answer is false.
    return largest != NO_MOVE && owl_does_defend(move, largest) != WIN;
}

/// Whether the dragon, robbed of its eyes by `move`, still wins a capturing race.
bool survives_in_semeai(Point d, Point move, result_code code) {
    const dragon_details& details = dragon2_of(d);
    // Without a recorded race and a point to defend it there is nothing to fall back on. A GAIN
    // concerns a worm and not the life of the whole dragon, so a race does not answer it.
    if (details.semeais == 0 || details.semeai_defense_point == NO_MOVE || code == GAIN) return false;
    // If the only race is one that `move` is already known to win, the dragon cannot rely on it.
    // With two or more races this shortcut does not apply and the reading below decides.
    if (details.semeais == 1 && move_has_semeai_win(move, d)) return false;

    const QuieterScope quieter;
    // The race is read with the attacker's move already played, against the neighbour recorded as
    // the target of the dragon's semeai defense.
    const semeai_result race =
        owl_analyze_semeai_after_move(move, OTHER_COLOR(board[d]), d, details.semeai_defense_target);
    // A result less certain than the one on record does not overrule the owl attack.
    return race.certain >= details.semeai_defense_certain && race.resulta >= reverse_result(code);
}

// Three outcomes, tested in this order. If the attackers die, the dragon's shared record is marked
// INESSENTIAL and no reason is added. If the dragon can still win a race, the move counts only as
// a strategical attack. Otherwise it becomes a full owl attack, with its result code and the worm
// at stake.
void attack_critical_dragon(Point d, Color color) {
    dragon_details& details = dragon2_of(d);
    const Point move = details.owl_attack_point;
    if (attacker_dies(d, move, color)) {
        report("owl: %1m attacks %1m at move %d, but the attacker dies.\n", move, d);
        details.safety = INESSENTIAL;
    } else if (survives_in_semeai(d, move, details.owl_attack_code)) {
        debug_print(DEBUG_OWL, "owl: %1m ineffective owl attack on %1m (can live in semeai with %1m)\n", move,
                    d, details.semeai_defense_target);
        add_strategical_attack_move(move, d);
    } else {
        add_owl_attack_move(move, d, details.owl_attack_kworm, details.owl_attack_code);
        debug_print(DEBUG_OWL, "owl: %1m attacks %1m (%s) at move %d\n", move, d,
                    result_name(details.owl_attack_code), movenum + 1);
    }
}

/// Files either of the two moves of a threat; the second may be possible only after the first.
void file_threats(Point d, Color color, Point first, Point second, void (*add)(Point, Point),
                  const char* text) {
    // The second move is tested on the present board, before the first is played, and is dropped
    // if illegal there. The comparison with NO_MOVE precedes `is_legal`, so legality is never
    // asked of a missing point.
    for (Point move : {first, second != NO_MOVE && is_legal(second, color) ? second : NO_MOVE}) {
        if (move == NO_MOVE) continue;
        add(move, d);
        report(text, move, d);
    }
}

void opponent_dragon_reasons(Point d, Color color) {
    const dragon_details& details = dragon2_of(d);
    const Point move = details.owl_attack_point;

    // A critical dragon without an attack point is not finished here: it falls through to the
    // tests of `owl_status`, which is kept apart from `status`.
    if (dragon[d].status == CRITICAL && move != NO_MOVE) {
        attack_critical_dragon(d, color);
    } else if (details.owl_status == ALIVE) {
        // A threat takes precedence over a gain: when the dragon can be threatened, the attack
        // that wins only a worm is not filed.
        if (details.owl_threat_status == CAN_THREATEN_ATTACK) {
            file_threats(d, color, move, details.owl_2nd_attack_point, add_owl_attack_threat_move,
                         "owl: %1m threatens %1m at move %d\n");
        } else if (move != NO_MOVE && details.owl_attack_code == GAIN) {
            add_owl_attack_move(move, d, details.owl_attack_kworm, GAIN);
            report("owl: %1m attacks %1m with gain at move %d\n", move, d);
        }
    } else if (details.owl_status == DEAD && move != NO_MOVE) {
        if (details.owl_threat_status == CAN_THREATEN_DEFENSE) {
            add_owl_prevent_threat_move(move, d);
            report("owl: %1m prevents a threat against %1m at move %d\n", move, d);
        } else if (!details.owl_attack_certain) {
            add_owl_uncertain_move(move, d);
            report("owl: %1m might defend the uncertain dragon at %1m at move %d\n", move, d);
        }
    }
}

// ---- Own dragons ----

void own_dragon_reasons(Point d, Color color) {
    const dragon_details& details = dragon2_of(d);
    const Point move = details.owl_defense_point;
    // Critical here also requires a known attack point, so a dragon with that status but no such
    // point is handled by its `owl_status` alone.
    const bool critical = dragon[d].status == CRITICAL && details.owl_attack_point != NO_MOVE;

    if (!critical && details.owl_status == DEAD && details.owl_threat_status == CAN_THREATEN_DEFENSE)
        file_threats(d, color, move, details.owl_2nd_defense_point, add_owl_defense_threat_move,
                     "owl: %1m threatens to defend %1m at move %d\n");
    // Dead dragons that are not critical stop here, so threats are all that they can contribute.
    // Past this line there is a defense point, and the dragon is critical or alive.
    if (move == NO_MOVE || (!critical && details.owl_status != ALIVE)) return;

    // LOSS is tested before `critical`, so a defense that gives up a worm is filed as a loss move
    // naming that worm, even when the whole dragon is at stake.
    if (details.owl_defense_code == LOSS) {
        add_loss_move(move, d, details.owl_defense_kworm);
        report("owl: %1m defends %1m with loss at move %d\n", move, d);
    } else if (critical) {
        add_owl_defense_move(move, d, details.owl_defense_code);
        // The dragon lives in any case, but the opponent could win a worm from it. The move is
        // filed only if it saves everything, hence the fixed WIN.
        report("owl: %1m defends %1m at move %d\n", move, d);
    } else if (details.owl_attack_point != NO_MOVE && details.owl_attack_code == GAIN &&
               details.owl_defense_code == WIN) {
        add_owl_defense_move(move, d, WIN);
        report("owl: %1m defends %1m against possible loss at move %d\n", move, d);
    } else if (!details.owl_attack_certain && details.owl_defense_certain) {
        add_owl_uncertain_move(move, d);
        report("owl: %1m defends the uncertain dragon at %1m at move %d\n", move, d);
    }
}

}  // namespace

// Goes through the dragons once, and `color` is the side whose moves get the reasons: its own
// dragons yield defenses, the others attacks. The owl results must already be in the dragon
// records, since most branches only read them; fresh reading is done just for attacks on critical
// dragons.
void owl_move_reasons(Color color) {
    for (Point d : dragon_origins()) {
        if (board[d] == color)
            own_dragon_reasons(d, color);
        else
            opponent_dragon_reasons(d, color);
    }
}

}  // namespace zorvik

/*
 * Settles each dragon's status and safety in passes over the shared `dragon`, `dragon2` and `worm`
 * records. Owl reading comes first and its verdict is copied to every stone; safety is then judged
 * from that verdict, the eyes and the moyo. Worms held only by dead enemies are downgraded next,
 * and the semeai reader runs on the result. Last, the dead dragon of the latest move and its dead
 * friends are marked in `thrashing_stone`, marks that the threat reading of the next analysis
 * relies on.
 */
#include "engine/analysis/dragons/status.h"

#include <algorithm>

#include "engine/analysis/dragons/health.h"
#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/worms.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/strings.h"
#include "engine/life/verdicts.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reading/timers.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"

namespace zorvik {
namespace {

// Owl reading is spared a dragon that has moyo or room to run in plenty. The larger it is, the more it needs.
bool looks_safe_without_eyes(const dragon_details& details) {
    constexpr int ESCAPE_DISCOUNT = 10;
    constexpr double TOLERATED_IF_SMALL = 0.32;
    constexpr double TOLERATED_IF_LARGE = 0.12;
    constexpr double LESS_PER_POINT = 0.01;
    constexpr double ROUNDING = 0.00001;

    // With ALIVE, no genus and no lunch passed in, only the moyo and the discounted escape route
    // can lower the weakness.
    const float weakness = crude_dragon_weakness(ALIVE, {}, false, details.moyo_territorial_value,
                                                 details.escape_route - ESCAPE_DISCOUNT);
    // An effective size of 10 tolerates a weakness of 0.22. From size 20 on the bound stays at
    // 0.12.
    const double by_size = TOLERATED_IF_SMALL - LESS_PER_POINT * dragon[details.origin].effective_size;
    return weakness < std::max(TOLERATED_IF_LARGE, by_size) + ROUNDING;
}

// The point and the kworm are stored only on success; after a failure the record keeps what it
// had, and only the code and the certainty are new.
void read_owl_defense(dragon_details& details) {
    Point move = NO_MOVE;
    Point kworm = NO_MOVE;
    details.owl_defense_code = owl_defend(details.origin, &move, &details.owl_defense_certain, &kworm);
    if (details.owl_defense_code == FAILS) return;
    details.owl_defense_point = move;
    details.owl_defense_kworm = kworm;
}

status_code read_owl_status(dragon_details& details) {
    Point move = NO_MOVE;
    Point kworm = NO_MOVE;
    details.owl_attack_code = owl_attack(details.origin, &move, &details.owl_attack_certain, &kworm);
    if (details.owl_attack_code == FAILS) {
        // The attack failed without certainty, so a defending move is looked up as well, but the
        // verdict stays ALIVE whatever it finds.
        if (!details.owl_attack_certain) read_owl_defense(details);
        return ALIVE;
    }
    details.owl_attack_point = move;
    details.owl_attack_kworm = kworm;
    // An attack that succeeds without a move means that the dragon is dead as it stands. No
    // defence is read then, and the missing attack point later keeps `read_owl_threat` away too.
    if (move == NO_MOVE) return DEAD;

    read_owl_defense(details);
    if (details.owl_defense_code != FAILS && details.owl_defense_point == NO_MOVE) {
        // The defender sees no need to move, yet the attacker has a move: try the attacker's point.
        debug_print(DEBUG_OWL_PERFORMANCE, "Inconsistent owl attack and defense results for %1m.\n",
                    details.origin);
        // The kworm came with the reading that named no move, so it must not be kept beside the
        // attacker's point.
        details.owl_defense_kworm = NO_MOVE;
        details.owl_defense_code = owl_does_defend(move, details.origin);
        if (details.owl_defense_code != FAILS) details.owl_defense_point = move;
    }
    if (details.owl_defense_code == FAILS) return DEAD;
    // An attack code of GAIN does not put the dragon's life in question, so it stays ALIVE
    // although attack and defence both have codes other than FAILS.
    return details.owl_attack_code == GAIN ? ALIVE : CRITICAL;
}

// A dragon that was spared the reading is ALIVE, unless its crude status was DEAD or CRITICAL:
// nothing has confirmed that, so it becomes UNKNOWN.
status_code status_after_owl(Point stone) {
    const status_code owl_status = dragon2_of(stone).owl_status;
    if (owl_status != UNCHECKED) return owl_status;
    const status_code crude_status = dragon[stone].crude_status;
    return crude_status == DEAD || crude_status == CRITICAL ? UNKNOWN : ALIVE;
}

void read_owl_statuses() {
    for (Point origin : dragon_origins()) {
        dragon_details& details = dragon2_of(origin);
        if (!looks_safe_without_eyes(details)) details.owl_status = read_owl_status(details);
    }
    // The verdict is held once per dragon but `status` once per stone, so it is copied to all
    // stones.
    for (Point pos : board_points())
        if (IS_STONE(board[pos])) dragon[pos].status = status_after_owl(pos);
}

// A dragon that cannot be attacked is tested for a double attack, and a dead one with a known
// attack point for a double defence. Any other keeps its threat status. The moves found go into
// the ordinary attack or defence points, so a point there does not prove that a single move works:
// the code must be checked.
void read_owl_threat(dragon_details& details) {
    Point first = NO_MOVE;
    Point second = NO_MOVE;
    if (details.owl_attack_code == FAILS) {
        const bool threatened = owl_threaten_attack(details.origin, &first, &second) != FAILS;
        details.owl_threat_status = threatened ? CAN_THREATEN_ATTACK : ALIVE;
        if (!threatened) return;
        details.owl_attack_point = first;
        details.owl_2nd_attack_point = second;
    } else if (details.owl_defense_code == FAILS && details.owl_attack_point != NO_MOVE) {
        const bool threatens = owl_threaten_defense(details.origin, &first, &second) != FAILS;
        details.owl_threat_status = threatens ? CAN_THREATEN_DEFENSE : DEAD;
        if (!threatens) return;
        details.owl_defense_point = first;
        details.owl_2nd_defense_point = second;
    }
}

// Two moves in a row are dear to read, so only where the last analysis saw the opponent thrashing.
void read_owl_threats() {
    constexpr int THREAT_READING_LEVEL = 8;
    if (level < THREAT_READING_LEVEL || aftermath_playout_active) return;
    for (Point origin : dragon_origins()) {
        dragon_details& details = dragon2_of(origin);
        // The marks in `thrashing_stone` are still those of the previous analysis, as
        // `find_thrashing_dragon` runs later.
        if (thrashing_stone[origin] && !looks_safe_without_eyes(details)) read_owl_threat(details);
    }
}

bool is_inessential_dragon(Point pos) { return is_single_worm(pos) && !owl_substantial(pos); }

bool spoils_eye(Point pos, Color color) {
    if (eyes_of(color)[pos].marginal || is_half_eye(half_eye, pos)) return true;
    // An enemy stone in the eye does no harm only if it can be captured and has no defence. The
    // defence is read only when the attack works.
    return board[pos] == OTHER_COLOR(color) && (attack(pos) == FAILS || find_defense(pos) != FAILS);
}

/// The eye spaces along the dragon at `origin` that have no margin, and no flaw where it touches them.
int count_flawless_eyes(Point origin) {
    // Eye spaces are told apart by origin and entered once, however many stones touch them. Each
    // spoiled one was entered in `touched` just before, so the difference cannot be negative:
    // three touched and one spoiled give 2.
    const Color color = board[origin];
    const EyeMap& eye = eyes_of(color);
    PointList touched;
    PointList spoiled;
    for (Point stone : board_points()) {
        if (dragon[stone].origin != origin) continue;
        for (Point pos : neighbors(stone)) {
            // One marginal point anywhere in the space rules out the whole space, even if the
            // dragon does not touch that point.
            if (eye[pos].color != color || eye[pos].msize > 0) continue;
            touched.push_unique(eye[pos].origin);
            if (spoils_eye(pos, color)) spoiled.push_unique(eye[pos].origin);
        }
    }
    return touched.size() - spoiled.size();
}

// One invincible worm is enough for the whole dragon. Otherwise two flawless eyes are needed, and
// no owl verdict other than ALIVE.
bool dragon_is_invincible(Point origin) {
    if (std::ranges::any_of(worms_of_dragon(origin), [](Point str) { return worm[str].invincible; }))
        return true;
    const status_code owl_status = dragon2_of(origin).owl_status;
    return (owl_status == UNCHECKED || owl_status == ALIVE) && count_flawless_eyes(origin) >= 2;
}

// The first match wins, so the order matters: an inessential worm is reported as such even if it
// is lost, and invincibility is tested before the owl's verdict.
status_code judge_safety(const dragon_details& details) {
    constexpr int THREE_EYES = 6;
    constexpr int LARGE_MOYO = 21;
    if (is_inessential_dragon(details.origin)) return INESSENTIAL;
    if (is_lost_worm(details.origin)) return TACTICALLY_DEAD;
    if (dragon_is_invincible(details.origin)) return INVINCIBLE;
    if (details.owl_status == DEAD || details.owl_status == CRITICAL) return details.owl_status;
    // Six half eyes make three whole ones; a moyo of 21 is enough without them.
    return half_eye_count(details.genus) >= THREE_EYES || details.moyo_size >= LARGE_MOYO ? STRONGLY_ALIVE
                                                                                          : ALIVE;
}

void judge_safeties() {
    for (dragon_details& details : dragon2) {
        details.safety = judge_safety(details);
        // This lifts an UNKNOWN left over from a bad crude status. Only the origin is changed, and
        // the loop below carries it to the other stones.
        if (details.safety == INVINCIBLE) dragon[details.origin].status = ALIVE;
    }
    for (Point pos : board_points()) dragon[pos].status = dragon[dragon[pos].origin].status;
}

// Stones that only dead dragons could capture are not worth a move to save.
void revise_inessentiality() {
    for (Point str : worm_origins()) {
        worm_data& w = worm[str];
        // Only worms that can be both captured and saved are in question here.
        if (w.attack_codes[0] == FAILS || w.defense_codes[0] == FAILS || w.inessential) continue;
        const PointList enemies = extended_neighbor_strings(str, /*both_colors=*/false);
        // Without the test for an empty list, `all_of` would hold for a worm with no enemy
        // neighbours and mark it inessential.
        if (enemies.empty() ||
            !std::ranges::all_of(enemies, [](Point e) { return dragon[e].status == DEAD; }))
            continue;
        w.inessential = true;
        // `dragon_safe_stones` reads the flag stone by stone, so a change at the origin alone
        // would not do.
        propagate_worm(str);
        debug_print(DEBUG_WORMS, "Worm %1m revised to be inessential.\n", str);
    }
    // A critical dragon follows only when all its worms are inessential, including those just
    // revised. Its `status` is left alone; only `safety` changes.
    for (Point origin : dragon_origins()) {
        if (dragon2_of(origin).safety != CRITICAL) continue;
        if (!std::ranges::all_of(worms_of_dragon(origin), [](Point str) { return worm[str].inessential; }))
            continue;
        dragon2_of(origin).safety = INESSENTIAL;
        debug_print(DEBUG_DRAGONS, "Dragon %1m revised to be inessential.\n", origin);
    }
}

void mark_dead_friends(Point origin, signed char distance) {
    for (Point other : neighbor_dragons(origin)) {
        // Dragons already marked are passed over, so each keeps its shortest distance.
        if (board[other] != board[origin] || dragon[other].status != DEAD || thrashing_stone[other]) continue;
        mark_dragon(other, thrashing_stone, distance);
        debug_print(DEBUG_DRAGONS, "neighbor at distance %d of thrashing dragon found at %1m\n", distance,
                    other);
    }
}

void find_thrashing_dragon() {
    constexpr signed char MAX_THRASHING_DISTANCE = 5;
    thrashing_dragon = NO_MOVE;
    // The old marks are wiped before the early return, so that they do not survive when the last
    // move is not in a dead dragon.
    thrashing_stone.fill(0);
    const Point last_move = last_move_point();
    if (last_move == NO_MOVE || dragon[last_move].status != DEAD) return;

    thrashing_dragon = dragon[last_move].origin;
    debug_print(DEBUG_DRAGONS, "thrashing dragon found at %1m\n", thrashing_dragon);
    mark_dragon(thrashing_dragon, thrashing_stone);
    // The search widens one ring at a time: distance 2 is given to the dead friends of the dragon
    // marked 1, then 3 to theirs, and so on up to 5.
    for (signed char distance = 2; distance <= MAX_THRASHING_DISTANCE; ++distance)
        for (Point origin : dragon_origins())
            if (thrashing_stone[origin] == distance - 1) mark_dead_friends(origin, distance);
}

// Everything not DEAD counts, CRITICAL and UNKNOWN included. The counters are only added to, so
// they must be zero on entry.
void count_lively_dragons() {
    for (Point origin : dragon_origins())
        if (dragon[origin].status != DEAD)
            ++(board[origin] == WHITE ? lively_white_dragons : lively_black_dragons);
}

}  // namespace

// The order is binding: threats need the owl codes and the old thrashing marks, safeties need the
// owl verdicts, and the last two steps read the statuses as they stand after the semeai module.
void determine_dragon_statuses() {
    constexpr int TIMER = 2;
    constexpr double SLOW_SECONDS = 1.0;

    start_timer(TIMER);
    read_owl_statuses();
    report_elapsed_time(TIMER, "  owl reading", NO_MOVE, SLOW_SECONDS);
    read_owl_threats();
    report_elapsed_time(TIMER, "  owl threats ", NO_MOVE, SLOW_SECONDS);

    judge_safeties();
    revise_inessentiality();
    analyze_all_semeais();
    report_elapsed_time(TIMER, "  semeai module", NO_MOVE, SLOW_SECONDS);

    find_thrashing_dragon();
    count_lively_dragons();
}

}  // namespace zorvik

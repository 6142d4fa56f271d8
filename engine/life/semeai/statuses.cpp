// The owl judges each dragon as if its neighbours were safe. Where two that it has condemned lie side by
// side, only the race between them tells which of them really dies.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/analysis/dragons/health.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/life/semeai.h"
#include "engine/life/semeai/contact.h"
#include "engine/reading/tactics.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

constexpr int MAX_SEMEAI_DRAGONS = 50;

/// A living dragon with a larger moyo than this does not depend on any one eye space.
constexpr int MAX_MOYO_IN_SEKI = 10;

/// What has been found critical is not given up for dead.
bool is_change(status_code from, status_code to) { return from != to && !(from == CRITICAL && to == DEAD); }

void update_dragon_status(Point pos, status_code status, status_code safety) {
    if (is_change(dragon[pos].status, status)) {
        debug_print(DEBUG_SEMEAI, "Changing status of %1m from %s to %s.\n", pos,
                    status_name(dragon[pos].status), status_name(status));
        change_dragon_status(pos, status);
        for (Point stone : board_points())
            if (status != DEAD && is_same_dragon(stone, pos)) worm[stone].inessential = false;
    }

    dragon_details& details = dragon2_of(pos);
    if (is_change(details.safety, safety)) {
        debug_print(DEBUG_SEMEAI, "Changing safety of %1m from %s to %s.\n", pos, status_name(details.safety),
                    status_name(safety));
        details.safety = safety;
    }
}

// ---- Races between two dragons in trouble ----

/// The races that have been read, by the id of the dragon that moves first and that of the other.
class RaceTable {
public:
    explicit RaceTable(int dragons) : dragons_(dragons), races_(dragons * dragons) {}

    int dragons() const { return dragons_; }
    std::optional<semeai_result>& operator()(int first, int second) {
        return races_[first * dragons_ + second];
    }

private:
    int dragons_;
    std::vector<std::optional<semeai_result>> races_;
};

bool may_race(Point d) {
    return (dragon[d].status == DEAD || dragon[d].status == CRITICAL) && !worm[d].inessential &&
           dragon2_of(d).safety != INESSENTIAL;
}

void read_races(RaceTable& races) {
    for (int d1 = 0; d1 < races.dragons(); ++d1) {
        for (int d2 : dragon2[d1].adjacent) {
            const Point a = dragon2[d1].origin;
            const Point b = dragon2[d2].origin;
            if (d2 >= races.dragons() || board[a] == board[b]) continue;
            if (!may_race(a) || !may_race(b) || !semeai_pair_in_contact(a, b)) continue;

            debug_print(DEBUG_SEMEAI, "Considering semeai between %1m and %1m\n", a, b);
            const semeai_result race = owl_analyze_semeai(a, b);
            debug_print(DEBUG_SEMEAI, "results if %s moves first: %s %s, %1m%s\n",
                        board[a] == BLACK ? "black" : "white", result_name(race.resulta),
                        result_name(race.resultb), race.move, race.certain ? "" : " (uncertain)");
            races(d1, d2) = race;
        }
    }
}

bool loses_every_race(RaceTable& races, int d1) {
    for (int d2 = 0; d2 < races.dragons(); ++d2)
        if (races(d1, d2) && races(d1, d2)->resulta != FAILS) return false;
    return true;
}

/// A dragon that beats a hopeless neighbour lives by that capture, whatever other races it would lose.
void forget_races_of_winners(RaceTable& races) {
    for (int loser = 0; loser < races.dragons(); ++loser) {
        if (!loses_every_race(races, loser)) continue;
        for (int winner = 0; winner < races.dragons(); ++winner) {
            if (!races(loser, winner)) continue;
            for (int other = 0; other < races.dragons(); ++other) {
                if (!races(other, winner) || races(other, winner)->resultb == FAILS) continue;
                races(other, winner).reset();
                races(winner, other).reset();
            }
        }
    }
}

/// The best that one of a dragon's races offers to one side; of equal results, a certain one.
struct best_race {
    result_code result = FAILS;
    bool certain = false;
    Point move = NO_MOVE;
    Point target = NO_MOVE;

    void consider(result_code new_result, const semeai_result& race, Point new_target) {
        if (std::pair(new_result, race.certain) > std::pair(result, certain))
            *this = {new_result, race.certain, race.move, new_target};
    }
};

void decide_by_races(RaceTable& races, int d1) {
    best_race defense;
    best_race offense;
    int count = 0;
    for (int d2 = 0; d2 < races.dragons(); ++d2) {
        if (!races(d1, d2)) continue;
        ++count;
        defense.consider(races(d1, d2)->resulta, *races(d1, d2), dragon2[d2].origin);
        if (races(d2, d1)) offense.consider(races(d2, d1)->resultb, *races(d2, d1), dragon2[d2].origin);
    }
    if (count == 0) return;

    dragon_details& details = dragon2[d1];
    if (defense.result != FAILS && offense.result != FAILS)
        update_dragon_status(details.origin, CRITICAL, CRITICAL);
    else if (offense.result == FAILS && offense.certain)
        update_dragon_status(details.origin, ALIVE, ALIVE);

    details.semeais = count;
    details.semeai_defense_point = defense.move;
    details.semeai_defense_certain = defense.certain;
    details.semeai_defense_target = defense.target;
    details.semeai_attack_point = offense.move;
    details.semeai_attack_certain = offense.certain;
    details.semeai_attack_target = offense.target;
}

// ---- Seki inside a living dragon ----

/// The living dragon that surrounds the dead worm `w` and needs the space around it for its life, or NO_MOVE.
Point dependent_host(Point w) {
    auto hostile = neighbor_dragons(w);
    hostile.erase_if([&](Point origin) { return board[origin] == board[w]; });
    if (hostile.size() != 1) return NO_MOVE;

    const Point host = hostile.front();
    if (dragon[host].status != ALIVE || dragon2_of(host).moyo_size > MAX_MOYO_IN_SEKI) return NO_MOVE;
    return min_eyes(compute_dragon_genus(host, w)) <= 1 ? host : NO_MOVE;
}

/// The host's move against the seki: the point that would make it, or a liberty of the worm.
std::optional<Point> move_to_prevent_seki(Point w, Point host, Point seki_move) {
    const auto prevents = [&](Point move) {
        return owl_analyze_semeai_after_move(move, board[host], w, host).resulta != WIN;
    };
    if (prevents(seki_move)) return seki_move;
    for (Point liberty : findlib(w))
        if (prevents(liberty)) return liberty;
    return std::nullopt;
}

void record_seki(Point w, Point host, Point seki_move) {
    debug_print(DEBUG_SEMEAI, "Move to make seki at %1m (%1m vs %1m)\n", seki_move, w, host);
    dragon_details& details = dragon2_of(w);
    ++details.semeais;
    update_dragon_status(w, CRITICAL, CRITICAL);
    details.semeai_defense_point = seki_move;
    details.semeai_defense_certain = true;
    details.semeai_defense_target = host;

    const std::optional<Point> prevention = move_to_prevent_seki(w, host, seki_move);
    details.semeai_attack_point = prevention.value_or(NO_MOVE);
    if (!prevention) {
        debug_print(DEBUG_SEMEAI, "No move to attack in semeai (%1m vs %1m), seki assumed.\n", w, host);
        update_dragon_status(w, ALIVE, ALIVE_IN_SEKI);
    }
    debug_print(DEBUG_SEMEAI, "Move to prevent seki at %1m (%1m vs %1m)\n", details.semeai_attack_point, host,
                w);
    details.semeai_attack_certain = true;
    details.semeai_attack_target = host;
}

bool is_dead_worm_origin(Point w) {
    return IS_STONE(board[w]) && worm[w].origin == w && dragon[w].status == DEAD;
}

/// Stones that seem to lie dead in an eye space may turn it into a seki: by the move that saves them
/// tactically or, where there is none, by whatever the race finds.
void analyze_dead_dragon_seki() {
    for (Point w : board_points()) {
        const Point host = is_dead_worm_origin(w) ? dependent_host(w) : NO_MOVE;
        if (host == NO_MOVE) continue;
        const attack_and_defense fate = attack_defend_codes(w);
        if (!fate.unsettled() || fate.dpos == NO_MOVE) continue;
        const semeai_result race = owl_analyze_semeai_after_move(fate.dpos, board[w], host, w);
        if (race.resultb != WIN && race.certain) record_seki(w, host, fate.dpos);
    }

    for (Point w : board_points()) {
        const Point host = is_dead_worm_origin(w) ? dependent_host(w) : NO_MOVE;
        if (host == NO_MOVE || find_defense(w) != FAILS) continue;
        const semeai_result race = owl_analyze_semeai(w, host);
        if (race.resulta != FAILS && race.certain) record_seki(w, host, race.move);
    }
}

}  // namespace

void analyze_all_semeais() {
    if (number_of_dragons() > MAX_SEMEAI_DRAGONS) trace("Too many dragons!!! Might disregard some semeais.");
    RaceTable races(std::min(number_of_dragons(), MAX_SEMEAI_DRAGONS));

    read_races(races);
    forget_races_of_winners(races);
    for (int d = 0; d < races.dragons(); ++d) decide_by_races(races, d);
    analyze_dead_dragon_seki();
}

}  // namespace zorvik

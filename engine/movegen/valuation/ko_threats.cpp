#include "engine/movegen/valuation/ko_threats.h"

#include <algorithm>
#include <optional>

#include "engine/analysis/influence.h"
#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "reevaluate_ko_threats";

/// In a ko worth less than this, a threat must not cost a point of its own.
constexpr float SMALL_KO = 1.0F;

// The quality of a threat that works.
constexpr int TOO_SMALL = -1;  ///< It threatens less than the ko is worth.
constexpr int ADEQUATE = 0;    ///< A threat is one better still if the answer costs the opponent a point.

struct ko_fight {
    Color color;
    float value;
    Point stone;   ///< The opponent's stone that has just taken the ko.
    Point target;  ///< The dragon whose life depends on it, or NO_MOVE.
};

Point find_ko_stone(Point ko_move) {
    Point ko_stone = NO_MOVE;
    for (Point neighbor : neighbors(ko_move)) {
        if (IS_STONE(board[neighbor]) && countlib(neighbor) == 1) {
            ko_stone = neighbor;
            break;
        }
    }
    CHECK_AT(ON_BOARD1(ko_stone), ko_move);
    return ko_stone;
}

float threatened_size(const move_reason& reason) {
    switch (reason.type) {
        case REASON_ATTACK_THREAT:
        case REASON_DEFEND_THREAT: return worm[reason.what].effective_size;
        case REASON_SEMEAI_THREAT:
        case REASON_OWL_ATTACK_THREAT:
        case REASON_OWL_DEFEND_THREAT: return dragon[reason.what].effective_size;
        default: return 0;
    }
}

const move_reason* biggest_threat(Point pos) {
    const move_reason* biggest = nullptr;
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        if (threatened_size(*reason) > (biggest ? threatened_size(*biggest) : 0)) biggest = reason;
    }
    return biggest;
}

/// Whether the threat can still be carried out after the opponent has ignored it and played `resolution`.
bool outlasts_ko(const ko_fight& ko, const move_reason& threat, Point resolution) {
    const TriedMove resolved(resolution, OTHER_COLOR(ko.color), LABEL);
    if (!resolved) return true;

    const Point target = threat.what;
    switch (threat.type) {
        case REASON_ATTACK_THREAT: return board[target] == EMPTY || attack(target) != FAILS;
        case REASON_DEFEND_THREAT: return board[target] != EMPTY && find_defense(target) != FAILS;
        default: return target != ko.target;
    }
}

/// Whether the opponent answers by capturing the threatening stone with a move that costs him nothing.
bool loses_the_stone(Point pos, Point target) {
    Point capture = NO_MOVE;
    if (attack(pos, &capture) == FAILS || !does_defend(capture, target)) return false;
    return backfilling_dame_marks[capture] ||
           (!in_proper_eye_space(capture) && !territorial_false_eye[capture]);
}

/// A point gained if the answer fills territory, a point lost if the threat is played inside someone's area.
int points_from_exchange(const ko_fight& ko, Point pos, const move_reason& threat) {
    Point answer = NO_MOVE;
    if (threat.type == REASON_ATTACK_THREAT) find_defense(threat.what, &answer);
    if (threat.type == REASON_DEFEND_THREAT) attack(threat.what, &answer);
    if (answer == NO_MOVE) return 0;

    const influence_data& influence = initial_influence(OTHER_COLOR(ko.color));
    return (territory_owner(influence, answer) != EMPTY ? 1 : 0) -
           (area_owner(influence, pos) != EMPTY ? 1 : 0);
}

/// The quality of the move as a threat in this ko; none if it does not work.
std::optional<int> threat_quality(const ko_fight& ko, Point pos) {
    const int quality = candidate_moves[pos].followup_value < ko.value ? TOO_SMALL : ADEQUATE;
    const move_reason* threat = biggest_threat(pos);
    if (!threat) return quality;  // A pattern gave the followup value, and there is nothing to read.

    const TriedMove tried(pos, ko.color, LABEL);
    if (!tried) return std::nullopt;

    Point resolution = NO_MOVE;
    if (find_defense(ko.stone, &resolution) == FAILS) return quality;
    if (!outlasts_ko(ko, *threat, resolution)) return std::nullopt;
    if (board[threat->what] == EMPTY) return quality;
    if (threat->type == REASON_ATTACK_THREAT && loses_the_stone(pos, threat->what)) return std::nullopt;
    if (ko.value >= SMALL_KO || quality == TOO_SMALL) return quality;

    const int points = points_from_exchange(ko, pos, *threat);
    return points < 0 ? std::nullopt : std::optional(ADEQUATE + points);
}

}  // namespace

void reevaluate_ko_threats(Point ko_move, Color color, float ko_move_value) {
    const ko_fight ko{color, ko_move_value, find_ko_stone(ko_move), get_biggest_owl_target(ko_move)};
    trace("Reevaluating ko threats.\n");

    PointList good_threats;
    int best_quality = TOO_SMALL;
    for (Point pos : board_points()) {
        if (pos == ko_move || candidate_moves[pos].additional_ko_value <= 0) continue;
        const std::optional<int> quality = threat_quality(ko, pos);
        if (!quality) continue;

        if (*quality > best_quality) {
            best_quality = *quality;
            good_threats.clear();
        }
        if (*quality == best_quality) {
            good_threats.push_back(pos);
        } else {
            debug_print(DEBUG_MOVE_REASONS,
                        "%1m: no additional ko value (threat does not work as ko threat)\n", pos);
        }
    }

    for (Point pos : good_threats) {
        move_candidate& threat = candidate_moves[pos];
        trace("%1m: %f + %f = %f\n", pos, threat.value, threat.additional_ko_value,
              threat.value + threat.additional_ko_value);
        threat.value += threat.additional_ko_value;
    }
}

}  // namespace zorvik

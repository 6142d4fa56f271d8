// Everything that the generated constraints and actions may call. The terms of the notation are translated by
// the table in tools/pattern_compiler/terms.cpp; the few that are more than one call are defined here.
#pragma once

#include "engine/analysis/dragons.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/analysis/influence.h"
#include "engine/analysis/surround.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/strings.h"
#include "engine/life/owl/predicates.h"
#include "engine/matchpat/corner.h"
#include "engine/matchpat/databases.h"
#include "engine/matchpat/dfa.h"
#include "engine/matchpat/fullboard.h"
#include "engine/movegen/handicap.h"
#include "engine/movegen/valuation/strategic.h"
#include "engine/reading/board_scans.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/sequences.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"
#include "patterns/helpers.h"

namespace zorvik {

/// How far the liberties of a move are counted.
inline constexpr int MOVE_LIBERTY_LIMIT = 8;

/// Whether the string can be captured, and whether it can be saved from that. In the game position the worm
/// analysis has the answer already.
inline result_code attack_code(Point str) { return stackp == 0 ? worm[str].attack_codes[0] : attack(str); }
inline result_code defense_code(Point str) {
    return stackp == 0 ? worm[str].defense_codes[0] : find_defense(str);
}

/// Whether the string survives with its owner to move, be it under attack or not.
inline result_code survival_code(Point str) { return attack_code(str) == FAILS ? WIN : defense_code(str); }

/// Rules the point out as territory of `color`, unless it is a false eye that will never have to be filled.
inline void deny_territory(Point pos, Color color) {
    if (!territorial_false_eye[pos]) mark_non_territory(pos, color);
}

}  // namespace zorvik

// A worm is a string of stones together with what is known about it in the game position.
// `make_worms` (engine/analysis/worms.h) fills the records.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/records/tactical_points.h"

namespace zorvik {

/// The values of `worm_data::cutstone`.
constexpr int POTENTIAL_CUTTING_STONE = 1;  ///< Touches two enemy strings that share a liberty.
constexpr int CUTTING_STONE = 2;            ///< Touches two enemy strings that share none.

/// Every stone of a string holds a copy of the string's record. An empty point is a worm of its own.
struct worm_data {
    Color color;
    int size;              ///< Stones.
    float effective_size;  ///< Stones, and a share of the empty points that no other string is nearer to.
    Point origin;          ///< The stone with the lowest index.
    int liberties;
    int liberties2;  ///< Liberties of liberties, and so on outwards: the room that the string has.
    int liberties3;
    int liberties4;
    Point lunch;       ///< A neighbouring enemy string that can be captured, or NO_MOVE.
    int cutstone;      ///< CUTTING_STONE, POTENTIAL_CUTTING_STONE or 0.
    int cutstone2;     ///< At how many cutting points the connection patterns found that the string matters.
    int genus;         ///< Into how many regions the string divides the rest of the board, less one.
    bool inessential;  ///< Lies inside an enemy eye space, where it cuts nothing and surrounds nothing.
    bool invincible;   ///< Cannot be captured even if its owner always passes.
    status_code unconditional_status;  ///< ALIVE, DEAD, WHITE_TERRITORY, BLACK_TERRITORY or UNKNOWN.

    TacticalPoints attack_points;  ///< Moves that capture the string.
    TacticalCodes attack_codes;
    TacticalPoints defense_points;  ///< Moves that save it.
    TacticalCodes defense_codes;
    TacticalPoints attack_threat_points;  ///< Moves that threaten to capture it, if it is safe.
    TacticalCodes attack_threat_codes;
    TacticalPoints defense_threat_points;  ///< Moves that threaten to save it, if it is lost.
    TacticalCodes defense_threat_codes;
};

/// The worms of the position that was analysed last.
inline PointMap<worm_data> worm{};

/// Whether two points belong to one worm.
inline bool is_same_worm(Point a, Point b) { return worm[a].origin == worm[b].origin; }

/// Whether the worm can be captured even if its owner moves first.
inline bool is_tactically_dead(Point str) {
    return worm[str].attack_codes[0] != FAILS && worm[str].defense_codes[0] == FAILS;
}

/// Whether `pos` is the origin of the worm at `str`.
inline bool is_worm_origin(Point str, Point pos) { return worm[str].origin == pos; }

}  // namespace zorvik

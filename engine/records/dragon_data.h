// A dragon is a group of worms of one colour that cannot be cut apart, and so live or die together.
// `make_dragons` (engine/analysis/dragons.h) fills the records; the queries here only read them.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/records/eye_value.h"

namespace zorvik {

inline constexpr int NO_DRAGON = -1;
inline constexpr int MAX_NEIGHBOR_DRAGONS = 10;

/// Every stone of a dragon holds a copy of this record. An empty point is its own origin.
struct dragon_data {
    Color color = EMPTY;
    int id = NO_DRAGON;                  ///< The index into `dragon2`.
    Point origin = NO_MOVE;              ///< The origin of its largest worm.
    int size = 0;                        ///< Stones.
    float effective_size = 0.0F;         ///< The sum over its worms.
    status_code crude_status = UNKNOWN;  ///< A guess made before any owl reading.
    status_code status = UNKNOWN;        ///< DEAD, ALIVE, CRITICAL or UNKNOWN.
};

/// What is kept once for each dragon.
struct dragon_details {
    Point origin = NO_MOVE;
    FixedList<int, MAX_NEIGHBOR_DRAGONS> adjacent;  ///< The ids of the neighbouring dragons of both colours.
    int hostile_neighbors = 0;

    int moyo_size = -1;
    float moyo_territorial_value = 0.0F;
    status_code safety = UNKNOWN;  ///< A finer status, from TACTICALLY_DEAD to INVINCIBLE.
    float weakness = 0.0F;         ///< From 0 for a settled dragon to 1 for a desperate one.
    float weakness_pre_owl = 0.0F;
    int escape_route = 0;   ///< How much room there is to run to.
    eye_value genus;        ///< The sum of the eye spaces that it has to itself.
    Point heye = NO_MOVE;   ///< The move that settles its most urgent eye space.
    Point lunch = NO_MOVE;  ///< An enemy worm that it can capture.
    int surround_status = 0;
    int surround_size = 0;

    int semeais = 0;  ///< The capturing races that it takes part in.
    Point semeai_defense_point = NO_MOVE;
    bool semeai_defense_certain = false;
    Point semeai_defense_target = NO_MOVE;
    Point semeai_attack_point = NO_MOVE;
    bool semeai_attack_certain = false;
    Point semeai_attack_target = NO_MOVE;

    status_code owl_threat_status = UNCHECKED;  ///< Whether two moves in a row would change its fate.
    status_code owl_status = UNCHECKED;         ///< UNCHECKED if it looked too safe to be worth reading.
    Point owl_attack_point = NO_MOVE;
    result_code owl_attack_code = FAILS;
    bool owl_attack_certain = true;
    Point owl_2nd_attack_point = NO_MOVE;  ///< The second move of a threat.
    Point owl_defense_point = NO_MOVE;
    result_code owl_defense_code = FAILS;
    bool owl_defense_certain = true;
    Point owl_2nd_defense_point = NO_MOVE;
    Point owl_attack_kworm = NO_MOVE;  ///< The worm that a GAIN or a LOSS is about.
    Point owl_defense_kworm = NO_MOVE;
};

/// The dragons of the position that was analysed last, by point and by id.
inline PointMap<dragon_data> dragon{};
inline FixedList<dragon_details, MAX_POINTS> dragon2{};

inline int number_of_dragons() { return dragon2.size(); }

/// For the origin of a worm, that of the next worm of its dragon. A chain starts at the dragon's origin.
inline PointMap<Point> next_worm_list{};

/// For each point the colours, as bits, whose stones the opponent can cut apart there.
inline PointMap<unsigned char> cut_point_marks{};

/// Whether the stones of `color` can be cut at `pos`.
inline bool is_cutting_point(Point pos, Color color) { return (cut_point_marks[pos] & color) != 0; }

/// Whether `color` can cut the opponent's stones at `pos`.
inline bool cut_mark_for(Point pos, Color color) { return is_cutting_point(pos, OTHER_COLOR(color)); }

/// How many dragons of each colour are not dead.
inline int lively_white_dragons = 0;
inline int lively_black_dragons = 0;

/// The dead dragon to which the last move added a stone, or NO_MOVE: its owner may know better than we do.
inline Point thrashing_dragon = NO_MOVE;

/// 1 on the thrashing dragon, and 2 to 5 along the chains of dead friends next to it.
inline PointMarks thrashing_stone{};

/// The details of the dragon to which the stone at `pos` belongs.
dragon_details& dragon2_of(Point pos);

/// Whether two points belong to one dragon. NO_MOVE is the same only as itself.
bool is_same_dragon(Point d1, Point d2);

/// Whether either dragon counts the other among its neighbours.
bool are_neighbor_dragons(Point d1, Point d2);

/// The origins of the dragons of both colours that the dragon at `pos` counts as its neighbours.
inline FixedList<Point, MAX_NEIGHBOR_DRAGONS> neighbor_dragons(Point pos) {
    FixedList<Point, MAX_NEIGHBOR_DRAGONS> origins;
    for (int id : dragon2_of(pos).adjacent) origins.push_back(dragon2[id].origin);
    return origins;
}

/// Walk along the worms of a dragon by their origins; NO_MOVE follows the last.
inline Point first_worm_in_dragon(Point pos) { return dragon[pos].origin; }
Point next_worm_in_dragon(Point w);

/// The same walk as a list.
PointList worms_of_dragon(Point pos);

/// The origins of all dragons in board order, which is not always the order of their ids.
PointList dragon_origins();

/// Writes `value` on every stone of the dragon at `pos`.
void mark_dragon(Point pos, PointMarks& marks, signed char value = 1);

inline status_code get_dragon_status(Point pos) { return dragon[pos].status; }
inline status_code dragon_crude_status(Point pos) { return dragon[pos].crude_status; }

/// Overrules the analysis on the status of the dragon at `pos`.
void change_dragon_status(Point pos, status_code status);

/// Whether `color` has a dragon that is not dead.
inline bool lively_dragon_exists(Color color) {
    return (color == WHITE ? lively_white_dragons : lively_black_dragons) > 0;
}

/// Whether the dragon at `pos` needs care. A point without a known dragon counts as weak.
bool dragon_weak(Point pos);

/// The stones of the largest critical dragon; 0 if there is none.
int largest_critical_dragon_size();

}  // namespace zorvik

// The records of eye spaces and half eyes. The code in engine/analysis/eyes fills them: the maps below for
// the game position, and maps of the owl's own while it reads.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/board/geometry.h"
#include "engine/records/eye_value.h"

namespace zorvik {

/// A point as part of one colour's eye spaces. A margin is a point through which the opponent can push in.
struct eye_data {
    Point origin = NO_MOVE;  ///< The first point of its eye space; NO_MOVE if it is in none.
    eye_value value;         ///< Of the whole eye space.
    std::int16_t esize = 0;  ///< The points of the eye space,
    std::int16_t msize = 0;  ///< and how many of them are margins.
    Color color = EMPTY;  ///< The owner; GRAY on neutral ground, EMPTY on stones and the opponent's ground.
    bool marginal = false;
    std::int8_t neighbors = 0;           ///< The adjacent points of the same eye space,
    std::int8_t marginal_neighbors = 0;  ///< and how many of them are margins.
};
using EyeMap = PointMap<eye_data>;

enum half_eye_type : std::int8_t { NO_HALF_EYE = 0, FALSE_EYE = 1, HALF_EYE = 2 };

/// The topological value of a point that has not been examined.
inline constexpr float UNEXAMINED_EYE = 10.0F;

/// That of a half eye which either side can settle without a ko.
inline constexpr float EVEN_HALF_EYE = 3.0F;

/// What the diagonals of a point say about it as an eye.
struct half_eye_data {
    float value = UNEXAMINED_EYE;  ///< The opponent's hold on the diagonals: up to 2 an eye, from 4 false.
    half_eye_type type = NO_HALF_EYE;
    FixedList<Point, 4> attack_points;   ///< The best moves to spoil the eye.
    FixedList<Point, 4> defense_points;  ///< The best moves to secure it.
};
using HalfEyeMap = PointMap<half_eye_data>;

inline bool is_half_eye(const HalfEyeMap& heye, Point pos) { return heye[pos].type == HALF_EYE; }
inline bool is_false_eye(const HalfEyeMap& heye, Point pos) { return heye[pos].type == FALSE_EYE; }

/// The moves that decide an unsettled eye space.
inline constexpr int MAX_EYE_VITAL_POINTS = 3;
struct eye_vital_points {
    FixedList<Point, MAX_EYE_VITAL_POINTS> attack_points;
    FixedList<Point, MAX_EYE_VITAL_POINTS> defense_points;
};

// ---- The game position, as the dragon analysis last saw it ----

inline EyeMap black_eye{};
inline EyeMap white_eye{};
inline HalfEyeMap half_eye{};

/// Filed at the origin of each eye space.
inline PointMap<eye_vital_points> black_vital_points{};
inline PointMap<eye_vital_points> white_vital_points{};

/// Half and false eyes that count as territory all the same, since they will never have to be filled.
inline PointMap<bool> territorial_false_eye{};

/// Points that the endgame has found must be filled once the dame are gone.
inline PointMap<bool> backfilling_dame_marks{};

inline EyeMap& eyes_of(Color color) { return color == BLACK ? black_eye : white_eye; }

inline PointMap<eye_vital_points>& vital_points_of(Color color) {
    return color == BLACK ? black_vital_points : white_vital_points;
}

/// Whether `pos` lies in an eye space of either colour.
inline bool in_eye_space(Point pos) { return white_eye[pos].color == WHITE || black_eye[pos].color == BLACK; }

/// Whether it lies in one without being a margin of it.
inline bool in_proper_eye_space(Point pos) {
    return (white_eye[pos].color == WHITE && !white_eye[pos].marginal) ||
           (black_eye[pos].color == BLACK && !black_eye[pos].marginal);
}

/// Whether `pos` is a margin for either colour.
inline bool is_marginal_eye_space(Point pos) { return white_eye[pos].marginal || black_eye[pos].marginal; }

/// The most eyes that an eye space at `pos` can give its owner.
inline int max_eye_value_at(Point pos) {
    return std::max(white_eye[pos].color == WHITE ? max_eyes(white_eye[pos].value) : 0,
                    black_eye[pos].color == BLACK ? max_eyes(black_eye[pos].value) : 0);
}

}  // namespace zorvik

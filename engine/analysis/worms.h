// The first stage of the analysis: what tactical reading and counting say about each string.
#pragma once

#include <string_view>

#include "engine/board/geometry.h"
#include "engine/records/worm_data.h"

namespace zorvik {

/// Fills `worm` and the nearest worms for the game position. No moves may be on trial.
void make_worms();

/// The origins of the worms, in board order. Empty points are left out.
PointList worm_origins();

/// Copies the record at `pos` to the other stones of its string. No moves may be on trial.
void propagate_worm(Point pos);

/// Copies the record at `str` to the other stones of its worm, also while moves are on trial.
void propagate_worm_by_origin(Point str);

/// Enter `move` into one of the lists of the worm at `str`. A move already listed keeps the lower code.
void change_attack(Point str, Point move, result_code code);
void change_defense(Point str, Point move, result_code code);
void change_attack_threat(Point str, Point move, result_code code);
void change_defense_threat(Point str, Point move, result_code code);

/// The code with which one of the lists of the worm at `str` holds `move`, or FAILS.
result_code known_attack_code(Point move, Point str);
result_code known_defense_code(Point move, Point str);
result_code known_attack_threat_code(Point move, Point str);
result_code known_defense_threat_code(Point move, Point str);

/// For each point the origins of the black, or white, worms that are nearest to it. The list is empty where
/// none is within six steps, or too many are equally near.
constexpr int MAX_NEAREST_WORMS = 4;
using NearestWorms = PointMap<FixedList<Point, MAX_NEAREST_WORMS>>;
inline NearestWorms nearest_worms_black{};
inline NearestWorms nearest_worms_white{};

/// Files the attacks, defences and threats that are open to `color` as move reasons.
void add_worm_move_reasons(Color color);

/// Marks with 1 the stones that are tactically safe when `color` is to move.
PointMarks find_safe_stones(Color color);

/// Computes the two initial influence records from the tactically safe stones.
void compute_initial_influence();

/// Print the record of one worm on standard error, for use from a debugger.
void worm_report(int row, int col);
void worm_report_at_vertex(std::string_view vertex);

}  // namespace zorvik

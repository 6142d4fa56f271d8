// Influence: how strongly each colour controls each point, and whose territory that makes it.
//
// Safe stones radiate influence. It weakens with every step and is held up by stones and by the barriers
// that patterns find between them. A point that only one colour reaches is that colour's territory.
// Values that can favour either side are positive for White.
#pragma once

#include <array>

#include "engine/board/geometry.h"
#include "engine/board/hash.h"

namespace zorvik {

// ---- The record ----

/// Marks in a map of safe stones.
constexpr signed char SAFE_STONE = 1;
constexpr signed char SAFE_MOVE_STONE = 2;  ///< Made safe by the move on trial: follow-ups start here.

/// The strength of a stone that is beyond doubt.
constexpr float DEFAULT_STRENGTH = 100.0F;

/// One colour's side of an influence record.
struct influence_field {
    PointMap<float> influence;
    PointMap<float> strength;      ///< Of the source at each point; 0 where there is none.
    PointMap<float> attenuation;   ///< By how much each step divides the influence of that source.
    PointMap<float> permeability;  ///< How much of the influence passes on from a point: 0 to 1.
};

/// A source that the stone at `source` could place inside the other colour's sphere.
struct intrusion {
    Point source;
    Point point;
    float strength;
    float attenuation;
};

/// The three grades of ownership, from firm to loose. Each includes the ones before it.
enum region_kind { TERRITORY_REGION, MOYO_REGION, AREA_REGION };

/// A connected set of points that one colour owns.
struct influence_region {
    region_kind kind;
    Color owner;
    int size;  ///< Its points, without the owner's safe stones.
    float territorial_value;
};

constexpr int MAX_REGIONS_OF_A_KIND = MAX_POINTS;
constexpr int MAX_INTRUSIONS = 2 * MAX_POINTS;

/// The influence of both colours in one position, with one colour to move.
struct influence_data {
    PointMarks safe;
    PointMap<float> open;  ///< 1 where influence can arrive, 0 on safe stones and off the board.
    influence_field white;
    influence_field black;

    PointMap<float> territory_value;  ///< From -1 to 1; up to twice that on a dead stone.
    PointMap<int> non_territory;      ///< The colours (as bits) for which the point cannot be territory.

    PointMap<int> territory_segmentation;  ///< The number of each point's region, or 0.
    PointMap<int> moyo_segmentation;
    PointMap<int> area_segmentation;
    std::array<influence_region, 3 * MAX_REGIONS_OF_A_KIND + 1> regions;  ///< Numbered from 1.
    int region_count;

    FixedList<intrusion, MAX_INTRUSIONS> intrusions;
    bool is_territorial_influence;  ///< False only for the escape record.
    Color color_to_move;            ///< EMPTY if it is nobody's turn.
    int captures;                   ///< White's prisoners less Black's.
    int id;                         ///< Different for every computation.

    influence_field& of(Color color) { return color == WHITE ? white : black; }
    const influence_field& of(Color color) const { return color == WHITE ? white : black; }
};

inline influence_data initial_black_influence{};  ///< The game position with Black to move.
inline influence_data initial_white_influence{};  ///< The game position with White to move.
inline influence_data move_influence{};           ///< After a candidate move.
inline influence_data followup_influence{};       ///< After that move and what it threatens next.
inline influence_data escape_influence{};         ///< Where a weak group could run to.

/// The initial influence with `color` to move.
inline influence_data& initial_influence(Color color) {
    return color == WHITE ? initial_white_influence : initial_black_influence;
}

// ---- Settings ----

/// Prefer the centre to the sides, most of all early in the game.
inline bool cosmic_mode = false;

/// What the influence computation draws on standard error: a set of `moyo_print_flag`.
inline int moyo_print_flags = 0;

enum moyo_print_flag {
    PRINT_TERRITORY = 0x1,
    PRINT_MOYO = 0x2,
    PRINT_AREA = 0x4,
    PRINT_INITIAL_INFLUENCE = 0x8,  ///< Print the tables below for the records that belong to no move.
    PRINT_INFLUENCE_REGIONS = 0x10,
    PRINT_NUMERIC_INFLUENCE = 0x20,
    PRINT_PERMEABILITY = 0x40,
    PRINT_STRENGTH = 0x80,
    PRINT_ATTENUATION = 0x100,
    PRINT_TERRITORY_VALUE = 0x200,
};

/// Names the candidate move whose influence is traced and printed.
void set_debug_influence_move(int row, int col);

// ---- Computing influence ----

/// Fills `q` for `color` to move. Without `strengths` every safe stone has DEFAULT_STRENGTH.
/// `move` is the move on trial, or NO_MOVE.
void compute_influence(Color color, const PointMarks& safe_stones, const PointMap<float>* strengths,
                       influence_data& q, Point move, const char* trace_name);

/// Fills `q` with `base` plus the intrusions that the stones marked SAFE_MOVE_STONE threaten next.
void compute_followup_influence(const influence_data& base, influence_data& q, Point move,
                                const char* trace_name);

/// What it is worth to a running group to reach a point.
enum escape_grade : signed char { NO_ESCAPE = 0, ESCAPE_TO_OPEN = 1, ESCAPE_TO_AREA = 2, ESCAPE_TO_MOYO = 4 };

/// The `escape_grade` of each point for a group of `color`. The `inhibited` stones, usually the group
/// itself, give no influence; without them the answer is remembered until the board changes.
PointMarks compute_escape_influence(Color color, const PointMarks& safe_stones,
                                    const PointMarks* inhibited = nullptr);

/// For the constraints of patterns: whether the record under computation counts the stone as captured.
bool counts_as_prisoner(Point pos);

/// For the actions of patterns: `pos` cannot be territory of `colors` (WHITE, BLACK or, for both, GRAY).
void mark_non_territory(Point pos, Color colors);

/// Takes `pos` and its neighbours out of the territory of `color`.
void clear_territory_around(influence_data& q, Point pos, Color color);

// ---- Who owns a point ----

/// The colour that owns `pos` at least as firmly as the name says, or EMPTY.
Color territory_owner(const influence_data& q, Point pos);
Color moyo_owner(const influence_data& q, Point pos);
Color area_owner(const influence_data& q, Point pos);

/// The territory value of `pos`, positive if it favours `color`.
inline float territory_value_for_color(const influence_data& q, Point pos, Color color) {
    return color == WHITE ? q.territory_value[pos] : -q.territory_value[pos];
}

/// Whether the stone at `pos` is safe and radiates influence.
bool influence_safe_stone(const influence_data& q, Point pos);

/// Divides the two initial records into regions again, now that the cutting points are known.
void segment_initial_influence();

/// The regions of one kind, numbered from 1 to `count`.
struct region_summary {
    int count;
    PointMap<int> region;  ///< The number of each point's region, or 0.
    std::array<int, MAX_REGIONS_OF_A_KIND + 1> size;
    std::array<Color, MAX_REGIONS_OF_A_KIND + 1> owner;
    std::array<float, MAX_REGIONS_OF_A_KIND + 1> territorial_value;
};
region_summary get_territory_regions(const influence_data& q);
region_summary get_moyo_regions(const influence_data& q);

/// For each point the colour to whose moyo region it belongs, and its territory value without the sign.
struct moyo_maps {
    PointMap<Color> owner;
    PointMap<float> value;
};
moyo_maps moyo_and_territory_maps(const influence_data& q);

// ---- Counting ----

/// How much territory and how many prisoners `color` gains from `before` to `after` by playing `move`.
float influence_delta_territory(const influence_data& before, const influence_data& after, Color color,
                                Point move);

/// Territory, prisoners and komi: by how much White leads.
float influence_score(const influence_data& q);

/// The share of the board that is settled when `color` is to move: from 0 to 1.
float influence_decided_fraction(Color color);

/// Remember the territorial value of a move, and of its follow-up, as measured against the record `base`.
/// `key` stands for the safe stones after the move.
bool cached_move_territory_lookup(Point move, Color color, float* territory, float* followup,
                                  const influence_data& base, hash_value key);
void cached_move_territory_store(Point move, Color color, float territory, float followup,
                                 const influence_data& base, hash_value key);

// ---- Showing ----

/// A record's maps as the front ends print them.
struct influence_arrays {
    PointMap<float> white_influence, black_influence;
    PointMap<float> white_strength, black_strength;
    PointMap<float> white_attenuation, black_attenuation;
    PointMap<float> white_permeability, black_permeability;
    PointMap<float> territory_value;
    PointMap<int> influence_regions;  ///< 4 a stone, 3 territory, 2 moyo, 1 area; negative for Black.
    PointMap<int> non_territory;
};
influence_arrays export_influence_arrays(const influence_data& q);

/// Prints on standard error the tables of `q` that `moyo_print_flags` asks for.
void print_influence(const influence_data& q, const char* trace_name);

}  // namespace zorvik

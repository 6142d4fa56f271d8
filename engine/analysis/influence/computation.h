// The steps of an influence computation, and the constants that shape it.
#pragma once

#include <array>

#include "engine/analysis/influence.h"

namespace zorvik {

/// A colour dominates a point when its influence is above `minimum` and more than `ratio` times the
/// opponent's, which is below `opponent_maximum`.
struct dominance {
    float ratio;
    float minimum;
    float opponent_maximum;
};

/// The constants that `cosmic_mode` changes. Every computation sets them anew.
struct influence_style {
    /// From 0, the plain style, to 1, the fully centre-oriented one.
    float cosmic_factor = 0.0F;

    dominance moyo_thresholds{7.0F, 5.0F, 10.0F};
    dominance moyo_restricted_thresholds{10.0F, 10.0F, 10.0F};  ///< For the regions that support dragons.

    /// How much influence makes full territory, from the corner to the centre.
    std::array<float, 7> territory_influence_curve{6.0F, 15.0F, 26.0F, 36.0F, 45.0F, 50.0F, 55.0F};

    float blend(float plain, float cosmic) const {
        return (1.0F - cosmic_factor) * plain + cosmic_factor * cosmic;
    }

    /// By how much each step divides influence, and by how much more if the step is diagonal.
    float attenuation(bool territorial) const { return territorial ? blend(2.4F, 2.15F) : blend(3.0F, 2.7F); }
    float diagonal_damping(bool territorial) const { return blend(territorial ? 1.7F : 2.0F, 2.5F); }
};

inline influence_style current_style;

/// The record that the actions of patterns write into.
inline influence_data* current_influence_record = nullptr;

/// Lets patterns add sources and barriers to `q`, and damps the influence that passes close to safe stones.
/// Without a colour to move there are no barriers.
void apply_influence_patterns(influence_data& q);

/// Adds as sources the intrusions of the `movers`, stones of `color`.
void apply_followup_patterns(influence_data& q, Color color, const PointMarks& movers);

/// Adds to the influence of `color` what its source at `source` radiates.
void spread_influence_from_source(influence_data& q, Point source, Color color);

/// Turns the influence of the two colours into `territory_value`.
void compute_territory_values(influence_data& q);

/// Divides the board into regions of territory, of moyo and of area.
void segment_influence(influence_data& q);

/// The whole computation, in which the `inhibited` points, if any, are no sources.
void compute_influence_record(Color color, const PointMarks& safe_stones, const PointMarks* inhibited,
                              const PointMap<float>* strengths, influence_data& q);

/// Draws the territory, moyo and area maps that `moyo_print_flags` asks for.
void draw_requested_maps(const influence_data& q, const char* trace_name);

}  // namespace zorvik

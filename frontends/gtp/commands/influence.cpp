// The commands that print a map of an influence record.
#include <variant>

#include "engine/analysis/influence.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/valuation/reports.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "port/text.h"

namespace zorvik {
namespace {

// A pointer to member names one array inside any influence_arrays without holding a map itself,
// and the variant lets float and int maps share one table.
struct named_map {
    std::string_view name;
    std::variant<PointMap<float> influence_arrays::*, PointMap<int> influence_arrays::*> values;
};

constexpr named_map INFLUENCE_MAPS[] = {
    {"white_influence", &influence_arrays::white_influence},
    {"black_influence", &influence_arrays::black_influence},
    {"white_strength", &influence_arrays::white_strength},
    {"black_strength", &influence_arrays::black_strength},
    {"white_attenuation", &influence_arrays::white_attenuation},
    {"black_attenuation", &influence_arrays::black_attenuation},
    {"white_permeability", &influence_arrays::white_permeability},
    {"black_permeability", &influence_arrays::black_permeability},
    {"territory_value", &influence_arrays::territory_value},
    {"influence_regions", &influence_arrays::influence_regions},
    {"non_territory", &influence_arrays::non_territory},
};

/// The map with whose name the remaining arguments begin.
const named_map* chosen_map(GtpArguments& arguments) {
    // The match is by prefix and consumes nothing, so text behind the name is ignored. No name in
    // the table begins another one, so the order of the entries doesn't affect the choice; a new
    // name that extends an existing one would have to stand before it.
    for (const named_map& map : INFLUENCE_MAPS) {
        if (skip_white_space(arguments.rest()).starts_with(map.name)) return &map;
    }
    // A condition that is false from the start records the complaint in the arguments. Callers
    // must test them before they follow the null pointer returned here.
    arguments.require(false, "unknown influence data");
    return nullptr;
}

std::string cell_text(float value) { return format_text("%6.2f ", value); }
std::string cell_text(int value) { return format_text("%2d ", value); }

gtp_reply map_reply(const influence_data& influence, const named_map& map) {
    const influence_arrays arrays = export_influence_arrays(influence);
    std::string lines;
    for (const Point pos : board_points()) {
        // The lambda is compiled once for each pointer type of the variant, and the type of the
        // array element then picks the cell_text overload: 1.5 becomes "  1.50 ", while an int 3
        // becomes " 3 ".
        lines += std::visit([&](auto values) { return cell_text((arrays.*values)[pos]); }, map.values);
        // Lines come out right only because board_points() runs along one row after another.
        if (column_of(pos) == board_size - 1) lines += "\n";
    }
    return gtp_reply_lines(lines);
}

// The influence is taken by reference, because compute_move_influence runs only after the caller
// has bound it; a copy made at the call would show the state before the computation.
gtp_reply map_after_move(GtpArguments& arguments, const influence_data& influence) {
    constexpr const char* COMPLAINT = "invalid move";
    const auto [pos, color] = arguments.move(COMPLAINT);
    const named_map* map = chosen_map(arguments);
    // Computation waits until both the move and the map name are accepted, so an unknown name
    // costs no work. The second test of the arguments then catches either kind of failure.
    if (arguments) arguments.require(compute_move_influence(pos, color), COMPLAINT);
    if (!arguments) return arguments.refusal();
    return map_reply(influence, *map);
}

}  // namespace

gtp_reply gtp_initial_influence(GtpArguments& arguments) {
    const Color color = arguments.color();
    const named_map* map = chosen_map(arguments);
    if (!arguments) return arguments.refusal();
    // The examination has to come before initial_influence is read, and comes after the refusal so
    // that bad arguments leave the engine's state alone.
    silent_examine_position(STAGE_FULL);
    return map_reply(initial_influence(color), *map);
}

gtp_reply gtp_move_influence(GtpArguments& arguments) { return map_after_move(arguments, move_influence); }

gtp_reply gtp_followup_influence(GtpArguments& arguments) {
    return map_after_move(arguments, followup_influence);
}

}  // namespace zorvik

// Influence records as tables and pictures.

#include <string>

#include "engine/analysis/influence/computation.h"
#include "engine/board/drawing.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// The grades of ownership, from the firmest, and how each is shown.
struct ownership_grade {
    const char* name;
    // Gives the colour that owns the point in this grade, or EMPTY, in which case the callers go
    // on to the next grade.
    Color (*owner)(const influence_data&, Point);
    // The size of the number that region_code reports; its sign tells whose region it is.
    int code;
    terminal_color paint;
    moyo_print_flag flag;
};
// The order matters, because region_code and draw_owner stop at the first grade with an owner. A
// point that is both territory and moyo must meet the territory entry first, or it would be shown
// as moyo.
constexpr ownership_grade GRADES[] = {
    {"territory", territory_owner, 3, CYAN, PRINT_TERRITORY},
    {"moyo", moyo_owner, 2, YELLOW, PRINT_MOYO},
    {"area", area_owner, 1, RED, PRINT_AREA},
};
constexpr int STONE_CODE = 4;

// Positive numbers are White's and negative ones Black's: a point in Black's moyo but in nobody's
// territory gives -2, a white stone 4, and a point without an owner 0.
int region_code(const influence_data& q, Point pos) {
    const auto signed_for = [](Color color, int code) { return color == WHITE ? code : -code; };
    if (board[pos] != EMPTY) return signed_for(board[pos], STONE_CODE);
    for (const ownership_grade& grade : GRADES)
        if (const Color owner = grade.owner(q, pos); owner != EMPTY) return signed_for(owner, grade.code);
    return 0;
}

void draw_owner(const influence_data& q, Point pos, std::span<const ownership_grade> grades) {
    // Stones without a safe mark are not drawn as stones here. They fall through to the grades and
    // show who owns the region around them, whereas region_code gives each stone its own code.
    if (q.safe[pos]) return draw_board_point(pos, plain_point_char(pos), NO_COLOR);
    for (const ownership_grade& grade : grades)
        if (const Color owner = grade.owner(q, pos); owner != EMPTY)
            return draw_board_point(pos, owner == WHITE ? 'o' : 'x', grade.paint);
    draw_board_point(pos, 0, NO_COLOR);
}

void draw_regions(const influence_data& q, std::span<const ownership_grade> grades) {
    begin_board_drawing();
    for (Point pos : board_points()) draw_owner(q, pos, grades);
    end_board_drawing();
}

struct number_format {
    int width;
    int decimals;
    bool shows_stones = false;
};

std::string table_cell(const influence_data& q, Point pos, float value, const number_format& format) {
    if (format.shows_stones && q.safe[pos]) return format_text("%*c ", format.width, plain_point_char(pos));
    // Without decimals, a strength of 0.3 would print as 0 and look like no source at all. The
    // text has four characters, the same as a cell of width 3 with its trailing space, so the
    // columns stay aligned.
    if (format.decimals == 0 && value > 0.0F && value < 1.0F) return "eps ";
    return format_text("%*.*f ", format.width, format.decimals, static_cast<double>(value));
}

void print_table(const influence_data& q, const PointMap<float>& values, const number_format& format) {
    // Three spaces stand above the row label, which "%2d " makes three characters wide. Row 0 is
    // the top one, so on a 19x19 board it is labelled 19.
    std::string letters = "   ";
    for (int col = 0; col < board_size; col++)
        letters += format_text("%*c ", format.width, column_letter(col));

    std::string rows;
    for (int row = 0; row < board_size; row++) {
        rows += format_text("%2d ", board_size - row);
        for (int col = 0; col < board_size; col++)
            rows += table_cell(q, point_at(row, col), values[point_at(row, col)], format);
        rows += format_text("%2d\n", board_size - row);
    }
    print_to_stderr("%o%s\n%s%s\n", letters, rows, letters);
}

// The pointer to member picks one map out of `influence_field`, so the same loop prints any of
// them for both colours.
void print_for_both_colors(const influence_data& q, const std::string& heading,
                           PointMap<float> influence_field::*values, const number_format& format) {
    for (Color color : {WHITE, BLACK}) {
        print_to_stderr("%o%s %s:\n", color_name(color), heading);
        print_table(q, q.of(color).*values, format);
    }
}

}  // namespace

influence_arrays export_influence_arrays(const influence_data& q) {
    PointMap<int> regions{};
    for (Point pos : board_points()) regions[pos] = region_code(q, pos);
    // The maps are matched to the members of the result by position. Many have the same type, so
    // the compiler would not notice two that were swapped.
    return {q.white.influence,    q.black.influence,
            q.white.strength,     q.black.strength,
            q.white.attenuation,  q.black.attenuation,
            q.white.permeability, q.black.permeability,
            q.territory_value,    regions,
            q.non_territory};
}

void print_influence(const influence_data& q, const char* trace_name) {
    const std::string title = format_text("(%s)", trace_name);
    if (moyo_print_flags & PRINT_ATTENUATION)
        print_for_both_colors(q, "attenuation " + title, &influence_field::attenuation, {3, 2});
    if (moyo_print_flags & PRINT_PERMEABILITY)
        print_for_both_colors(q, "permeability", &influence_field::permeability, {3, 1});
    // Territorial strengths get one decimal. In the other record they are printed as whole
    // numbers, where table_cell marks those between 0 and 1 as "eps".
    if (moyo_print_flags & PRINT_STRENGTH)
        print_for_both_colors(q, "strength", &influence_field::strength,
                              q.is_territorial_influence ? number_format{5, 1} : number_format{3, 0});
    if (moyo_print_flags & PRINT_NUMERIC_INFLUENCE)
        print_for_both_colors(q, "influence " + title, &influence_field::influence, {5, 1, true});
    if (moyo_print_flags & PRINT_INFLUENCE_REGIONS) {
        print_to_stderr("%oinfluence regions %s:\n", title);
        draw_regions(q, GRADES);
    }
    if (moyo_print_flags & PRINT_TERRITORY_VALUE) {
        print_to_stderr("%oterritory %s", title);
        print_table(q, q.territory_value, {5, 2, true});
    }
}

void draw_requested_maps(const influence_data& q, const char* trace_name) {
    for (const ownership_grade& grade : GRADES) {
        if (!(moyo_print_flags & grade.flag)) continue;
        print_to_stderr("%o%s (%s):\n", grade.name, trace_name);
        // A span of one grade keeps the maps independent: a point that has an owner in several
        // grades appears in the map of each, while the combined picture in print_influence shows
        // only the firmest.
        draw_regions(q, {&grade, 1});
    }
}

}  // namespace zorvik

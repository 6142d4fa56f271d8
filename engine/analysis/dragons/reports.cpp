/*
 * Turns the worm and dragon records into text, either as a full field dump of one dragon on a
 * chosen stream or as a compact listing of all worms and dragons on standard error. The dump
 * starts from a point, the debugger entry from a vertex name that is first parsed into one, and
 * the listing from the worm and dragon origins. Facts come from three records side by side: `worm`
 * and `dragon` are indexed by point, while the details are fetched through `dragon2_of`. The code
 * only reads these records, so they must have been filled before.
 */
#include "engine/analysis/dragons/reports.h"

#include <algorithm>
#include <string>

#include "engine/analysis/worms.h"
#include "engine/board/ko.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/records/dragon_data.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// The points, each written by `format`.
std::string listed(std::span<const Point> points, const char* format) {
    // `format` is applied to each point by itself and must carry its own separator. With " %1m"
    // two points give " D4 Q16", and an empty list gives an empty string.
    std::string text;
    for (Point pos : points) text += engine_text(format, pos);
    return text;
}

// The codes end the list, not the points: printing stops at the first FAILS or after
// MAX_TACTICAL_POINTS entries. `format` must take the point first and then its code.
void show_tactical_moves(const char* format, const TacticalPoints& points, const TacticalCodes& codes) {
    for (int k = 0; k < MAX_TACTICAL_POINTS && codes[k] != FAILS; ++k)
        print_to_stderr(format, points[k], codes[k]);
}

void show_worm(Point str) {
    const worm_data& w = worm[str];
    // `str` is printed twice by "%1m" only when the worm is its dragon's origin; otherwise the
    // second point shows which dragon it belongs to.
    print_to_stderr("%1m : (dragon %1m) %s string of size %d (%f), genus %d: (%d,%d,%d,%d)%s\n", str,
                    dragon[str].origin, color_name(w.color), w.size, w.effective_size, w.genus, w.liberties,
                    w.liberties2, w.liberties3, w.liberties4,
                    w.cutstone == POTENTIAL_CUTTING_STONE ? " - is a potential cutting stone"
                    : w.cutstone == CUTTING_STONE         ? " - is a cutting stone"
                                                          : "");
    // From here on a line appears only when there is something to tell, so a missing line means
    // zero, no move or false.
    if (w.cutstone2 > 0) print_to_stderr("- cutstone2 = %d\n", w.cutstone2);
    show_tactical_moves("- attackable at %1m, attack code = %d\n", w.attack_points, w.attack_codes);
    show_tactical_moves("- defendable at %1m, defend code = %d\n", w.defense_points, w.defense_codes);
    show_tactical_moves("- attack threat at %1m, attack threat code = %d\n", w.attack_threat_points,
                        w.attack_threat_codes);
    show_tactical_moves("- defense threat at %1m, defense threat code = %d\n", w.defense_threat_points,
                        w.defense_threat_codes);
    if (w.lunch != NO_MOVE) print_to_stderr("... adjacent worm %1m is lunch\n", w.lunch);
    if (w.inessential) print_to_stderr("- is inessential\n");
    if (w.invincible) print_to_stderr("- is invincible\n");
    if (point_is_ko(str)) print_to_stderr("- is a ko stone\n");
}

// `origin` must be a dragon's origin, because both records are read from it without a check.
void show_dragon(Point origin) {
    const dragon_data& d = dragon[origin];
    const dragon_details& d2 = dragon2_of(origin);
    print_to_stderr(
        "%1m : %s dragon size %d (%f), genus %s, escape factor %d, crude status %s, status %s, moyo size %d, "
        "moyo territory value %f, safety %s, weakness pre owl %f, weakness %f, owl status %s\n",
        origin, d.color == BLACK ? "B" : "W", d.size, d.effective_size, eye_value_to_string(d2.genus),
        d2.escape_route, status_name(d.crude_status), status_name(d.status), d2.moyo_size,
        d2.moyo_territorial_value, status_name(d2.safety), d2.weakness_pre_owl, d2.weakness,
        status_name(d2.owl_status));
    // Owl points are shown for a CRITICAL verdict alone. A dragon read as DEAD may also have an
    // attack point, which only the full dump shows.
    if (d2.owl_status == CRITICAL) {
        print_to_stderr("... owl attackable at %1m, code %d\n", d2.owl_attack_point, d2.owl_attack_code);
        print_to_stderr("... owl defendable at %1m, code %d\n", d2.owl_defense_point, d2.owl_defense_code);
    }
    // The test is on `status` here, not on `owl_status`, and at least one semeai must be recorded.
    // Either point may still be NO_MOVE, so each is tested by itself.
    if (d.status == CRITICAL && d2.semeais != 0) {
        if (d2.semeai_defense_point != NO_MOVE)
            print_to_stderr("... semeai defense move at %1m\n", d2.semeai_defense_point);
        if (d2.semeai_attack_point != NO_MOVE)
            print_to_stderr("... semeai attack move at %1m\n", d2.semeai_attack_point);
    }
    // The blank stands before each point, so a dragon without neighbours leaves no trailing blank
    // after the word.
    print_to_stderr("... neighbors%s\n", listed(neighbor_dragons(origin), " %1m"));
    if (d2.lunch != NO_MOVE) print_to_stderr("... adjacent worm %1m is lunch\n", d2.lunch);
}

}  // namespace

// Both refusals go to standard error whatever `stream` is, and then nothing is written to
// `stream`. The id is tested before `dragon2_of` is called, so a stone without a dragon never gets
// that far.
void report_dragon(std::FILE* stream, Point pos) {
    if (board[pos] == EMPTY) return print_to_stderr("There is no dragon at %1m\n", pos);
    if (dragon[pos].id == NO_DRAGON) return print_to_stderr("Dragon data not available at %1m\n", pos);

    // The name is padded to 24 columns so that the values line up: "size" is followed by 20
    // blanks. `format` must suit the type of `value`, which is taken as it comes.
    const auto field = [stream](const char* name, const char* format, const auto& value) {
        print_to_stream(stream, "%s%s\n", format_text("%-24s", name), engine_text(format, value));
    };
    const dragon_data& d = dragon[pos];
    const dragon_details& d2 = dragon2_of(pos);
    // Sorting this local list gives the strings in order of their point numbers, whatever order
    // the walk over the dragon yields.
    PointList strings = worms_of_dragon(pos);
    std::ranges::sort(strings);

    field("color", "%s", color_name(d.color));
    field("origin", "%1m", d.origin);
    field("size", "%d", d.size);
    field("effective_size", "%f", d.effective_size);
    field("genus", "%s", eye_value_to_string(d2.genus));
    field("heye", "%1m", d2.heye);
    field("escape_route", "%d", d2.escape_route);
    field("lunch", "%1m", d2.lunch);
    field("crude_status", "%s", status_name(d.crude_status));
    field("owl_status", "%s", status_name(d2.owl_status));
    field("status", "%s", status_name(d.status));
    field("safety", "%s", status_name(d2.safety));
    field("weakness", "%f", d2.weakness);
    field("weakness_pre_owl", "%f", d2.weakness_pre_owl);
    field("surround_status", "%d", d2.surround_status);
    field("surround_size", "%d", d2.surround_size);
    field("moyo_size", "%d", d2.moyo_size);
    field("moyo_territorial_value", "%f", d2.moyo_territorial_value);
    // The blank follows each point here, since the padded name already separates the first one
    // from it.
    field("neighbors", "%s", listed(neighbor_dragons(pos), "%1m "));
    field("hostile_neighbors", "%d", d2.hostile_neighbors);
    field("owl_attack_code", "%d", d2.owl_attack_code);
    field("owl_attack_point", "%1m", d2.owl_attack_point);
    field("owl_attack_certain", "%s", d2.owl_attack_certain ? "YES" : "NO");
    field("owl_2nd_attack_point", "%1m", d2.owl_2nd_attack_point);
    field("owl_threat_status", "%s", status_name(d2.owl_threat_status));
    field("owl_defense_code", "%d", d2.owl_defense_code);
    field("owl_defense_point", "%1m", d2.owl_defense_point);
    field("owl_defense_certain", "%s", d2.owl_defense_certain ? "YES" : "NO");
    field("owl_2nd_defense_point", "%1m", d2.owl_2nd_defense_point);
    field("owl_attack_kworm", "%1m", d2.owl_attack_kworm);
    field("owl_defense_kworm", "%1m", d2.owl_defense_kworm);
    field("semeais", "%d", d2.semeais);
    field("semeai_defense_point", "%1m", d2.semeai_defense_point);
    // The semeai certainties are written as numbers, unlike the owl's, which are written as YES or
    // NO.
    field("semeai_defense_certain", "%d", d2.semeai_defense_certain);
    field("semeai_defense_target", "%1m", d2.semeai_defense_target);
    field("semeai_attack_point", "%1m", d2.semeai_attack_point);
    field("semeai_attack_certain", "%d", d2.semeai_attack_certain);
    field("semeai_attack_target", "%1m", d2.semeai_attack_target);
    field("strings", "%s", listed(strings, "%1m "));
}

// The vertex is read against the current `board_size`. Text that gives no point ends with a
// message, and the optional is not dereferenced.
void report_dragon_at_vertex(std::string_view vertex) {
    const std::optional<Point> pos = parse_location(board_size, vertex);
    if (!pos) return print_to_stderr("unknown position %s\n", vertex);
    report_dragon(stderr, *pos);
}

// Worms come first and dragons after them, each visited once through its origin.
void show_dragons() {
    for (Point str : worm_origins()) show_worm(str);
    print_to_stderr("%o\n");
    for (Point origin : dragon_origins()) show_dragon(origin);
}

}  // namespace zorvik

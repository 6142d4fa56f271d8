// The commands about eye spaces, and the two tools that check the engine's knowledge of them.

#include "engine/analysis/eyes/eye_values.h"
#include "engine/interface/eye_graph_solver.h"
#include "engine/interface/eye_shape_audit.h"
#include "engine/movegen/examine.h"
#include "engine/records/eye_data.h"
#include "frontends/gtp/answers.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* FAILED_TO_ANALYZE = "failed to analyze";

std::string half_eye_type_text(half_eye_type type) {
    // Only these two types have names here. Any other value is shown as its number.
    if (type == HALF_EYE) return "HALF_EYE";
    return type == FALSE_EYE ? "FALSE_EYE" : std::to_string(type);
}

/// The number of the points, and then a line for each.
std::string point_fields(const char* count_name, const char* point_name, std::span<const Point> points) {
    // An empty list gives just this line, with a count of 0.
    std::string lines = gtp_record({{count_name, std::to_string(points.size())}});
    for (std::size_t k = 0; k < points.size(); k++) {
        // The index starts at 0: two attack points give a count of 2 and then the fields
        // attack_point[0] and attack_point[1].
        lines += gtp_record({{format_text("%s[%zu]", point_name, k), gtp_vertex(points[k])}});
    }
    return lines;
}

}  // namespace

gtp_reply gtp_eval_eye(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    // Has to come before the lookups below, which read the eye records that the analysis fills in.
    silent_examine_position(STAGE_DRAGONS_NO_OWL);
    // A point outside the eye spaces is a successful reply of -1. Returning here also keeps such a
    // point from being looked up as part of a space below.
    if (!in_eye_space(pos)) return gtp_reply_ok("-1");

    // The point is known to lie in an eye space by now, so if the black map does not claim it for
    // black, the white map is used.
    const EyeMap& eyes = black_eye[pos].color == BLACK ? black_eye : white_eye;
    // The value belongs to the whole space, so it is computed from the origin. Points that share
    // an origin therefore get the same answer.
    const eye_verdict verdict = eye_space_value(eyes[pos].origin, eyes, half_eye);
    std::string text = format_text("%d %d", min_eyes(verdict.value), max_eyes(verdict.value));
    // The two points are given only when a move there matters. A space worth 0 to 1 eyes with
    // positive urgency may read "0 1 C1 D1"; without urgency the reply ends after the two numbers.
    if (eye_move_urgency(verdict.value) > 0) {
        text += " " + gtp_vertex(verdict.attack_point) + " " + gtp_vertex(verdict.defense_point);
    }
    return gtp_reply_ok(text);
}

gtp_reply gtp_eye_data(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move_or_pass();  // A pass lies in no eye space, and says so.
    arguments.require(stackp == 0, "eye data unavailable when stackp > 0");
    if (!arguments) return arguments.refusal();
    examine_position(STAGE_DRAGONS_NO_OWL);
    // The colour argument picks the map, while the colour in the reply is what that map holds at
    // the point. The two need not agree.
    const eye_data& eye = eyes_of(color)[pos];
    return gtp_reply_lines(gtp_record({
        {"origin", gtp_vertex(eye.origin)},
        {"color", gtp_color_name(eye.color)},
        {"esize", std::to_string(eye.esize)},
        {"msize", std::to_string(eye.msize)},
        {"value", eye_value_to_string(eye.value)},
        {"marginal", std::to_string(eye.marginal)},
        {"neighbors", std::to_string(eye.neighbors)},
        {"marginal_neighbors", std::to_string(eye.marginal_neighbors)},
    }));
}

gtp_reply gtp_half_eye_data(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    // Tested after the vertex is read, so a bad coordinate is the complaint reported when both are
    // wrong.
    arguments.require(stackp == 0, "half eye data unavailable when stackp > 0");
    if (!arguments) return arguments.refusal();
    examine_position(STAGE_DRAGONS_NO_OWL);
    const half_eye_data& eye = half_eye[pos];
    // Three pieces make one reply: the value and type, then the attack points, then the defense
    // points, with a count before each list.
    return gtp_reply_lines(
        gtp_record({{"value", format_text("%.2f", eye.value)}, {"type", half_eye_type_text(eye.type)}}) +
        point_fields("num_attacks", "attack_point", eye.attack_points) +
        point_fields("num_defenses", "defense_point", eye.defense_points));
}

gtp_reply gtp_test_eyeshape(GtpArguments& arguments) {
    PointList points;
    // A point named twice is still one point of the eye space, to be filled once.
    while (const std::optional<Point> pos = arguments.scan(gtp_parse_vertex)) points.push_unique(*pos);
    // The loop stops without complaint at the first text that is not a vertex, so "C3 D3 x" tests
    // two points. Only a list without a single point is refused.
    if (points.empty()) return gtp_reply_error(INVALID_COORDINATE);
    return test_eyeshape(points) ? gtp_reply_ok() : gtp_reply_error(FAILED_TO_ANALYZE);
}

gtp_reply gtp_analyze_eyegraph(GtpArguments& arguments) {
    // The drawing is passed on as unread text, not split into words, so the solver sees its
    // spacing.
    const std::optional<eye_graph_analysis> analysis = analyze_eyegraph(arguments.rest());
    if (!analysis) return gtp_reply_error(FAILED_TO_ANALYZE);
    const std::string& drawing = analysis->drawing;
    // The line break is added only along with a drawing, so that a value alone stays a reply of
    // one line.
    return gtp_reply_ok(eye_value_to_string(analysis->value) + (drawing.empty() ? "" : "\n" + drawing));
}

}  // namespace zorvik

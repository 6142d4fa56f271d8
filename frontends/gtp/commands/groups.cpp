// The commands that show what the analysis knows of worms and dragons.

#include "engine/analysis/dragons/reports.h"
#include "engine/analysis/surround.h"
#include "engine/board/strings.h"
#include "engine/movegen/examine.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"
#include "frontends/gtp/answers.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* NOTHING_TO_SURROUND = "dragon vertex must be nonempty";

// Only reads the worm records, so the caller must have examined the position up to STAGE_WORMS.
std::string worm_report(Point pos) {
    // Attack and defense codes and points are kept in arrays; the report shows the first entry of
    // each.
    const worm_data& record = worm[pos];
    return gtp_vertex(pos) + ":\n" +
           gtp_record({
               {"origin", gtp_vertex(record.origin)},
               {"color", gtp_color_name(record.color)},
               {"size", std::to_string(record.size)},
               {"effective_size", format_text("%.2f", record.effective_size)},
               {"liberties", std::to_string(record.liberties)},
               {"liberties2", std::to_string(record.liberties2)},
               {"liberties3", std::to_string(record.liberties3)},
               {"liberties4", std::to_string(record.liberties4)},
               {"attack_code", std::to_string(record.attack_codes[0])},
               {"attack_point", gtp_vertex(record.attack_points[0])},
               {"defense_code", std::to_string(record.defense_codes[0])},
               {"defense_point", gtp_vertex(record.defense_points[0])},
               {"lunch", gtp_vertex(record.lunch)},
               {"cutstone", std::to_string(record.cutstone)},
               {"cutstone2", std::to_string(record.cutstone2)},
               {"genus", std::to_string(record.genus)},
               {"inessential", std::to_string(record.inessential)},
               {"invincible", std::to_string(record.invincible)},
               {"unconditional_status", status_name(record.unconditional_status)},
           });
}

std::string dragon_report(Point pos) {
    // The dragon report is written to a stream, so its output is collected into a string to become
    // part of the reply.
    return gtp_vertex(pos) + ":\n" + printed_text([&](FILE* stream) { report_dragon(stream, pos); });
}

std::string dragon_status_text(Point pos) {
    std::string name = status_name(dragon[pos].status);
    // Only a critical dragon has points worth naming. Its text is the status, then the attack
    // point, then the defense point.
    if (dragon[pos].status != CRITICAL) return name;
    const dragon_details& details = dragon2_of(pos);
    return name + " " + gtp_vertex(details.owl_attack_point) + " " + gtp_vertex(details.owl_defense_point);
}

/// The groups that a command asks about: the one at a stone, those of a colour, or all.
struct group_choice {
    // At most one of the two is set. When both are empty, all groups are meant.
    std::optional<Point> stone;
    std::optional<Color> color;
};

group_choice chosen_groups(GtpArguments& arguments, const char* not_a_stone) {
    if (arguments.at_end()) return {};
    // A vertex is tried first. This relies on the vertex parser leaving the text in place when it
    // fails, so that the same word can then be read as a colour.
    if (const std::optional<Point> pos = arguments.scan(gtp_parse_vertex)) {
        arguments.require(IS_STONE(board[*pos]), not_a_stone);
        return {.stone = pos};
    }
    const std::optional<Color> color = arguments.scan(gtp_parse_color);
    // A word that is neither a vertex nor a colour is reported as a bad coordinate.
    arguments.require(color.has_value(), INVALID_COORDINATE);
    return {.color = color};
}

/// A line of stones for each chosen group; stones with the same `origin_of` are a group.
gtp_reply list_groups(const group_choice& choice, Point (*origin_of)(Point)) {
    const PointList stones = points_where([](Point pos) { return IS_STONE(board[pos]); });
    std::string lines;
    for (const Point origin : stones) {
        // Without a chosen stone this asks whether the point is its own origin, which holds once
        // in each group. With one, it asks whether the point is the origin of that stone's group.
        // If C3 and C4 form a group with origin C3, asking for C4 skips the outer step at C4 and
        // prints the group at C3.
        if (origin_of(choice.stone.value_or(origin)) != origin) continue;
        // The stones of a group share a colour, so testing the origin is enough.
        if (choice.color && choice.color != board[origin]) continue;
        for (const Point pos : stones) {
            // Each vertex is followed by a space, the last one too, so a line reads "C3 C4 "
            // before its line break.
            if (origin_of(pos) == origin) lines += gtp_vertex(pos) + " ";
        }
        lines += "\n";
    }
    return gtp_reply_lines(lines);
}

}  // namespace

gtp_reply gtp_worm_data(GtpArguments& arguments) {
    // NO_MOVE stands for a command without arguments and selects the report on the whole board.
    const Point only = arguments.at_end() ? NO_MOVE : arguments.vertex(INVALID_MOVE);
    if (!arguments) return arguments.refusal();
    examine_position(STAGE_WORMS);
    if (only != NO_MOVE) return gtp_reply_lines(worm_report(only));
    std::string lines;
    // Goes through the points of the board and not only the stones, so empty points get a report
    // as well.
    for (const Point pos : board_points()) lines += worm_report(pos);
    return gtp_reply_lines(lines);
}

gtp_reply gtp_worm_stones(GtpArguments& arguments) {
    const group_choice choice = chosen_groups(arguments, "worm_stones called on an empty vertex");
    if (!arguments) return arguments.refusal();
    // Strings are read from the board itself, so no examination is needed first, unlike for
    // dragons.
    return list_groups(choice, string_origin);
}

gtp_reply gtp_worm_cutstone(GtpArguments& arguments) {
    const Point str = arguments.stone();
    if (!arguments) return arguments.refusal();
    examine_position(STAGE_WORMS);
    // The reply text starts with a space: a value of 2 is sent as " 2".
    return gtp_reply_ok(format_text(" %d", worm[str].cutstone));
}

gtp_reply gtp_unconditional_status(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_WORMS);
    const status_code status = worm[pos].unconditional_status;
    // UNKNOWN gets a word of its own here, where worm_report would print its status name.
    return gtp_reply_ok(status == UNKNOWN ? "undecided" : status_name(status));
}

gtp_reply gtp_dragon_data(GtpArguments& arguments) {
    // Any vertex will do, as an empty one is answered further down instead of being refused.
    const Point only = arguments.at_end() ? NO_MOVE : arguments.vertex();
    arguments.require(stackp == 0, "dragon data unavailable when stackp > 0");
    if (!arguments) return arguments.refusal();
    examine_position(STAGE_WEAKNESS);
    // This comes before the test for NO_MOVE, so the board is also read at NO_MOVE. The entry
    // there must not be EMPTY, or the report on all dragons would never be reached.
    if (board[only] == EMPTY) return gtp_reply_ok(gtp_vertex(only) + " empty");
    if (only != NO_MOVE) return gtp_reply_lines(dragon_report(only));
    std::string lines;
    // One report for each dragon, made at its origin, so that its other stones do not repeat it.
    for (const Point origin : dragon_origins()) lines += dragon_report(origin);
    return gtp_reply_lines(lines);
}

gtp_reply gtp_dragon_status(GtpArguments& arguments) {
    // Here an empty point is refused, because a status exists only for stones.
    const Point only = arguments.at_end() ? NO_MOVE : arguments.stone();
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_DRAGONS);
    // A single dragon is answered with its status alone. In the full list each line begins with
    // the origin, to tell the dragons apart.
    if (only != NO_MOVE) return gtp_reply_ok(dragon_status_text(only));
    std::string lines;
    for (const Point origin : dragon_origins())
        lines += gtp_vertex(origin) + ": " + dragon_status_text(origin) + "\n";
    return gtp_reply_lines(lines);
}

gtp_reply gtp_dragon_stones(GtpArguments& arguments) {
    const group_choice choice = chosen_groups(arguments, "dragon_stones called on an empty vertex");
    if (!arguments) return arguments.refusal();
    // The grouping below reads `dragon[pos].origin`, so the dragons must have been worked out
    // before list_groups runs.
    examine_position(STAGE_DRAGONS);
    return list_groups(choice, [](Point pos) { return dragon[pos].origin; });
}

gtp_reply gtp_same_dragon(GtpArguments& arguments) {
    const Point a = arguments.vertex();
    const Point b = arguments.vertex();
    // Both points must hold stones, since the ids compared below are meant for stones of a dragon.
    // One complaint serves for either point.
    arguments.require(IS_STONE(board[a]) && IS_STONE(board[b]), NOT_A_STONE);
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_DRAGONS_NO_OWL);
    // Two stones may belong to different strings and still give 1, as long as the analysis put
    // them in one dragon.
    return gtp_reply_number(dragon[a].id == dragon[b].id);
}

gtp_reply gtp_is_surrounded(GtpArguments& arguments) {
    const Point target = arguments.stone(NOTHING_TO_SURROUND);
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_DRAGONS);
    // The status is passed on as the number it is, not reduced to yes or no.
    return gtp_reply_number(dragon_surround_status(target));
}

gtp_reply gtp_does_surround(GtpArguments& arguments) {
    // The order matters: first the empty point to play on, then the dragon. Each has its own
    // complaint, so the reply tells which one was wrong.
    const Point move = arguments.empty_point();
    const Point target = arguments.stone(NOTHING_TO_SURROUND);
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_DRAGONS);
    return gtp_reply_number(does_surround(move, target));
}

gtp_reply gtp_surround_map(GtpArguments& arguments) {
    const Point target = arguments.stone(NOT_A_DRAGON);
    // This may be any point, empty or occupied; only the target has to be a stone.
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_DRAGONS);
    return gtp_reply_number(surround_map(target, pos));
}

}  // namespace zorvik

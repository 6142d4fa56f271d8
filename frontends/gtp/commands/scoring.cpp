// The commands that count: the estimate during the game, and the result at its end.
#include <algorithm>
#include <cmath>

#include "engine/board/strings.h"
#include "engine/interface/final_status.h"
#include "engine/interface/game_info.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

struct named_status {
    std::string_view name;
    status_code code;
};

// Searched in both directions: gtp_final_status goes from code to name, gtp_final_status_list from
// name to code. Names must match in full.
constexpr named_status gtp_final_statuses[] = {
    {"alive", ALIVE},
    {"dead", DEAD},
    {"seki", ALIVE_IN_SEKI},
    {"white_territory", WHITE_TERRITORY},
    {"black_territory", BLACK_TERRITORY},
    {"dame", DAME},
};

/// The end of the game under the seed that may follow the other arguments.
const final_result& final_result_for(GtpArguments& arguments) {
    // Without a number the seed is 0. The seed is read from wherever the arguments stand, so a
    // command must take its own arguments first.
    return final_result_of_game(arguments.scan(scan_int).value_or(0));
}

std::string lead_text(float score) {
    // Scores count in White's favor, and the sign becomes the letter: -3.5 gives "B+3.5" and 7.0
    // gives "W+7.0".
    return format_text("%c+%3.1f", score < 0.0F ? 'B' : 'W', std::fabs(score));
}

}  // namespace

gtp_reply gtp_final_score(GtpArguments& arguments) {
    const float score = final_result_for(arguments).score;
    // An exact tie has to be caught here, because lead_text would call it "W+0.0".
    return gtp_reply_ok(score == 0.0F ? "0" : lead_text(score));
}

gtp_reply gtp_final_status(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    const status_code code = final_result_for(arguments).statuses[pos];
    const auto* status = std::ranges::find(gtp_final_statuses, code, &named_status::code);
    // The search returns the end of the table for a code it doesn't list, and that must not be
    // dereferenced in the next line.
    CHECK_AT(status != std::end(gtp_final_statuses), pos);
    return gtp_reply_ok(std::string(status->name));
}

gtp_reply gtp_final_status_list(GtpArguments& arguments) {
    const std::string name = arguments.word("missing status");
    const auto* status = std::ranges::find(gtp_final_statuses, name, &named_status::name);
    // `status` may point past the table until this requirement has been tested, so it is used only
    // after the refusal below.
    arguments.require(status != std::end(gtp_final_statuses), "invalid status");
    if (!arguments) return arguments.refusal();

    const final_result& result = final_result_for(arguments);
    std::string text;
    for (const Point pos : board_points()) {
        if (result.statuses[pos] != status->code) continue;
        // Empty points are listed singly with blanks between them. Stones are listed by string,
        // one string to a line, and only at the string's origin, so that each string appears once
        // and not once for each stone.
        if (board[pos] == EMPTY) {
            text += (text.empty() ? "" : " ") + gtp_vertex(pos);
        } else if (string_origin(pos) == pos) {
            text += (text.empty() ? "" : "\n") + gtp_vertex_list(list_string_stones(pos));
        }
    }
    return gtp_reply_ok(text);
}

gtp_reply gtp_estimate_score(GtpArguments&) {
    // The estimate has a statement of its own because it also updates the two global bounds.
    // Inside the expression below, the bounds might be read before it ran.
    const std::string lead = lead_text(engine_estimate_score());
    return gtp_reply_ok(
        lead + format_text(" (upper bound: %3.1f, lower: %3.1f)", score_upper_bound, score_lower_bound));
}

gtp_reply gtp_experimental_score(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    float move_value = 0.0F;
    plain_genmove(color, &move_value);
    engine_estimate_score();
    // Each color starts from the bound that is worse for it and adds its move: White with a lower
    // bound of 2.0 and a move of 5.5 gets 7.5, Black with an upper bound of 4.0 and a move of 6.0
    // gets -2.0.
    const float score = color == WHITE ? score_lower_bound + move_value : score_upper_bound - move_value;
    return gtp_reply_ok(format_text("%3.1f", score));
}

}  // namespace zorvik

// The commands that explain the last move generation, and confine the next to an area.
#include <cmath>

#include "engine/movegen/genmove.h"
#include "engine/movegen/valuation/reports.h"
#include "engine/movegen/valuation/top_moves.h"
#include "engine/reasons/listing.h"
#include "engine/reasons/search_mask.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {

gtp_reply gtp_move_reasons(GtpArguments& arguments) {
    const Point pos = arguments.empty_point("vertex must not be occupied");
    if (!arguments) return arguments.refusal();
    // The listing is written for a FILE stream, so printed_text gathers what it prints and hands
    // it back as a string for the reply.
    return gtp_reply_lines(printed_text([&](FILE* stream) { list_move_reasons(stream, pos); }));
}

gtp_reply gtp_all_move_values(GtpArguments&) { return gtp_reply_lines(printed_text(print_all_move_values)); }

// Reports what the last move generation left in the global lists and generates nothing itself. The
// two variants for a color run genmove first and then come here.
gtp_reply gtp_top_moves(GtpArguments&) {
    std::string text;
    for (int rank = 0; rank < MAX_TOP_MOVES; rank++) {
        const float value = best_move_values[rank];
        // Ranks without a positive value are skipped. Each entry ends in a blank, so two moves
        // read "D4 12.50 Q16 9.00 " with the last blank kept.
        if (value > 0.0F) text += gtp_vertex(best_moves[rank]) + format_text(" %.2f ", value);
    }
    return gtp_reply_ok(text);
}

gtp_reply gtp_top_moves_black(GtpArguments& arguments) {
    genmove(BLACK);
    return gtp_top_moves(arguments);
}

gtp_reply gtp_top_moves_white(GtpArguments& arguments) {
    genmove(WHITE);
    return gtp_top_moves(arguments);
}

gtp_reply gtp_move_probabilities(GtpArguments&) {
    const PointMap<float> probabilities = compute_move_probabilities();
    std::string lines;
    for (const Point pos : board_points()) {
        // Points without any chance are left out, which keeps the list to the moves that could be
        // played.
        if (probabilities[pos] != 0.0F) lines += gtp_vertex(pos) + format_text(" %.4f\n", probabilities[pos]);
    }
    return gtp_reply_lines(lines);
}

// The uncertainty is the entropy of the move probabilities in bits: one certain move gives 0.0000,
// two moves at 0.5 give 1.0000, and four at 0.25 give 2.0000.
gtp_reply gtp_move_uncertainty(GtpArguments&) {
    const PointMap<float> probabilities = compute_move_probabilities();
    double entropy = 0.0;
    for (const Point pos : board_points()) {
        // Zero must be skipped, for log2(0) is minus infinity and its product with 0 is not a
        // number, which would spoil the whole sum.
        if (const double chance = probabilities[pos]; chance > 0.0) entropy -= chance * std::log2(chance);
    }
    return gtp_reply_ok(format_text("%.4f", entropy));
}

gtp_reply gtp_set_search_diamond(GtpArguments& arguments) {
    const Point center = arguments.vertex();
    if (!arguments) return arguments.refusal();
    search_mask_set_diamond(center);
    return gtp_reply_ok();
}

gtp_reply gtp_set_search_limit(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    // Marks a single point, so an area of any shape can be built by repeating the command.
    search_mask_set_point(pos, true);
    return gtp_reply_ok();
}

gtp_reply gtp_reset_search_mask(GtpArguments&) {
    search_mask_clear();
    return gtp_reply_ok();
}

gtp_reply gtp_limit_search(GtpArguments& arguments) {
    const int value = arguments.integer("invalid value for search limit");
    if (!arguments) return arguments.refusal();
    // Any integer other than 0 switches the limit on. The area itself is set by the mask commands
    // above.
    limit_search_flag = value != 0;
    return gtp_reply_ok();
}

gtp_reply gtp_draw_search_area(GtpArguments&) {
    search_mask_draw();
    return gtp_reply_ok();
}

}  // namespace zorvik

/*
 * Formats reading results and named fields as text for GTP replies.
 */
#include "frontends/gtp/answers.h"

#include "engine/board/sgf_trace.h"
#include "engine/reading/transposition_table.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {

// Codes without a case of their own, FAILS among them, read as 0.
std::string gtp_result_code(result_code result) {
    switch (result) {
        case WIN: return "1";
        case KO_A: return "2";
        case KO_B: return "3";
        case GAIN: return "4";
        case LOSS: return "5";
        default: return "0";
    }
}

gtp_reply gtp_reply_result(result_code result) { return gtp_reply_ok(gtp_result_code(result)); }

std::string gtp_result_and_move(result_code result, Point move) {
    // A failed reading has no move to show, so `move` is ignored then.
    return result == FAILS ? gtp_result_code(result) : gtp_result_code(result) + " " + gtp_vertex(move);
}

std::string gtp_record(std::initializer_list<gtp_field> fields) {
    std::string lines;
    for (const auto& [name, value] : fields) lines += format_text("%-20s %s\n", name.c_str(), value.c_str());
    return lines;
}

// Stored results could answer a reading without the search that the trace is meant to show.
void forget_results_if_tracing() {
    if (sgf_dumptree) tt_clear();
}

}  // namespace zorvik

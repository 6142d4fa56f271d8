// The commands that watch the engine at work: its counters and caches, and records of what it reads.

#include "engine/board/move_stack.h"
#include "engine/board/sgf_trace.h"
#include "engine/interface/final_status.h"
#include "engine/interface/sgf_output.h"
#include "engine/life/owl.h"
#include "engine/reading/connections.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "engine/reading/transposition_table.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "sgf/writer.h"

namespace zorvik {
namespace {

// Takes the counter's own reset function, so that the commands below differ only in the function
// they name. The reply is an empty success.
gtp_reply reset(void (*reset_counter)()) {
    reset_counter();
    return gtp_reply_ok();
}

gtp_reply write_failure(std::string_view filename) {
    // The name is copied into a string first, because a literal and a string view cannot be joined
    // with `+`.
    return gtp_reply_error("cannot write '" + std::string(filename) + "'");
}

}  // namespace

gtp_reply gtp_get_reading_node_counter(GtpArguments&) { return gtp_reply_number(get_reading_node_counter()); }

gtp_reply gtp_reset_reading_node_counter(GtpArguments&) { return reset(reset_reading_node_counter); }

gtp_reply gtp_get_owl_node_counter(GtpArguments&) { return gtp_reply_number(get_owl_node_counter()); }

gtp_reply gtp_reset_owl_node_counter(GtpArguments&) { return reset(reset_owl_node_counter); }

gtp_reply gtp_get_connection_node_counter(GtpArguments&) {
    return gtp_reply_number(get_connection_node_counter());
}

gtp_reply gtp_reset_connection_node_counter(GtpArguments&) { return reset(reset_connection_node_counter); }

gtp_reply gtp_get_trymove_counter(GtpArguments&) { return gtp_reply_number(get_trymove_counter()); }

gtp_reply gtp_reset_trymove_counter(GtpArguments&) { return reset(reset_trymove_counter); }

// There is no such counter, but test scripts ask for it along with the others.
gtp_reply gtp_get_life_node_counter(GtpArguments&) { return gtp_reply_number(0); }

// Nothing to reset, as the matching query gives a constant 0. Success is still reported, so that a
// script resetting all counters in turn does not stop here.
gtp_reply gtp_reset_life_node_counter(GtpArguments&) { return gtp_reply_ok(); }

gtp_reply gtp_clear_cache(GtpArguments&) {
    // Results of reading are kept in two places, the persistent caches and the transposition
    // table. Both have to be emptied: whatever stayed in either could still answer a later reading
    // without the work being done again.
    clear_persistent_caches();
    tt_clear();
    return gtp_reply_ok();
}

gtp_reply gtp_start_sgftrace(GtpArguments&) {
    // The tree pointer doubles as the sign that a trace is running, so a second start is refused
    // before it can touch the tree in progress.
    if (sgf_dumptree) return gtp_reply_error("sgf trace already running");
    sgf_dump_begin();
    // Set to 1 for the length of the trace and back to 0 when it is finished.
    variation_count = 1;
    return gtp_reply_ok();
}

gtp_reply gtp_finish_sgftrace(GtpArguments& arguments) {
    const std::string filename = arguments.word("missing filename");
    if (!arguments) return arguments.refusal();
    // With no trace running the left side is false, so no file is written and the command still
    // succeeds. The file name is required in either case.
    if (sgf_dumptree && !sgf_dump_end(filename)) return write_failure(filename);
    variation_count = 0;
    return gtp_reply_ok();
}

gtp_reply gtp_printsgf(GtpArguments& arguments) {
    const std::string_view filename = arguments.optional_word();
    // Without a name, or with "-", the record becomes the reply itself. Any other word is taken as
    // a file to write, and only that branch can fail.
    if (filename.empty() || filename == "-") {
        return gtp_reply_lines(sgf_write_text(*sgf_position_record(color_to_move()).root_node));
    }
    return sgf_print_position(color_to_move(), std::string(filename)) ? gtp_reply_ok()
                                                                      : write_failure(filename);
}

}  // namespace zorvik

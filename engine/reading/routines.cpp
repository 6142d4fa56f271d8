/*
 * Gives routines their printable names and writes search outcomes as comments into the game tree
 * being dumped. The trace functions do nothing while `sgf_dumptree` is null; otherwise they format
 * the outcome and pass it through one helper, which adds an optional message in parentheses. The
 * variant with two results joins them into one text and lets the two-target variant do the rest.
 */
#include "engine/reading/routines.h"

#include <array>
#include <string>

namespace zorvik {
namespace {

void trace_outcome(const std::string& outcome, const char* message) {
    sgf_trace_comment(message == nullptr ? outcome : engine_text("%s (%s)", outcome, message));
}

}  // namespace

const char* routine_name(routine_id routine) {
    // The routine's number is the index, so the names must follow the order of `routine_id`. A
    // name missing at the end would leave a null pointer, and the lookup does no range check.
    static constexpr std::array<const char*, NUM_ROUTINES> routine_names = {
        "owl_attack",
        "owl_defend",
        "semeai",
        "find_defense",
        "attack",
        "connect",
        "disconnect",
        "break_in",
        "block_off",
        "owl_threaten_attack",
        "owl_threatend_defense",
        "owl_does_defend",
        "owl_does_attack",
        "owl_connection_defends",
        "owl_substantial",
        "owl_confirm_safety",
        "analyze_semeai",
    };
    return routine_names[routine];
}

void sgf_trace_result(const char* name, Point target, Point move, int result, const char* message) {
    // Tested before any text is built, so that a search without a dump pays no formatting.
    if (sgf_dumptree == nullptr) return;
    // A failure shows a bare 0 and leaves out the move.
    trace_outcome(result == FAILS ? engine_text("%s %1m: 0", name, target)
                                  : engine_text("%s %1m: %s %1m", name, target, result_name(result), move),
                  message);
}

void sgf_trace_result2(const char* name, Point target1, Point target2, Point move, const char* result_text,
                       const char* message) {
    if (sgf_dumptree == nullptr) return;
    trace_outcome(engine_text("%s %1m %1m: %s %1m", name, target1, target2, result_text, move), message);
}

void sgf_trace_semeai_result(const char* name, Point target1, Point target2, Point move, int result1,
                             int result2, const char* message) {
    if (sgf_dumptree == nullptr) return;
    const std::string results = engine_text("%s %s", result_name(result1), result_name(result2));
    // `results` outlives the call, so the pointer into it stays valid while the comment is
    // written.
    sgf_trace_result2(name, target1, target2, move, results.c_str(), message);
}

}  // namespace zorvik

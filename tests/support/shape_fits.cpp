/*
 * Checks what a single pattern files by reading the trace that the shape source prints.
 * expect_filed sets up each case afresh through analyze_with_weakness, then compares the summary
 * from filed_by with the expected text. The parser depends on the wording and order of the trace
 * lines, so a change to those messages shows up here.
 */
#include "tests/support/shape_fits.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {

std::string filed_by(std::string_view name) {
    std::string report;
    {
        // Both the trace level and the capture of stderr last only for this block, so the parsing
        // runs with normal output.
        const ScopedValue tracing(trace_level, 1);
        testing::internal::CaptureStderr();
        find_shape_moves(WHITE);
        report = testing::internal::GetCapturedStderr();
    }
    // The closing quote keeps a name from matching a longer one that begins with it.
    const std::string heading = "pattern '" + std::string(name) + "'+";
    std::istringstream lines(report);
    std::string filed;
    bool in_fit = false;
    std::string move;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(heading)) {
            if (!filed.empty()) filed += " / ";
            move = line.substr(line.rfind(' ') + 1);
            filed += move + ":";
            in_fit = true;
        } else if (line.starts_with("pattern '")) {
            // Another pattern's heading ends the fit, so the lines that follow are not credited to
            // the wanted pattern.
            in_fit = false;
        } else if (in_fit && line.starts_with("Move at ")) {
            // The action hands the value of one move to another: "Move at D2 is replaced by D5."
            std::istringstream words(line);
            std::string word, from, to;
            words >> word >> word >> from >> word >> word >> word >> to;
            to.pop_back();
            // If the fit's move is D5, the line above gives "replaces D2"; for a fit at another
            // point it gives "D2 replaced by D5".
            const std::string reason = to == move ? "replaces " + from : from + " replaced by " + to;
            filed += (filed.ends_with(":") ? " " : ", ") + reason;
        } else if (in_fit && line.starts_with("...")) {
            std::string reason = line.substr(line.find_first_not_of(". "));
            // Shortens whole values, so "3.00" becomes "3" while "3.50" stays.
            if (reason.ends_with(".00")) reason.resize(reason.size() - 3);
            filed += (filed.ends_with(":") ? " " : ", ") + reason;
        }
    }
    return filed;
}

void analyze_with_weakness(const char* diagram, const char* weak, const char* strong) {
    analyze_diagram(diagram, 9);
    reset_move_reasons();
    // Overrides the result of the analysis, so it has to come after it. One stone is enough to
    // name its dragon.
    for (Point stone : points_at(weak)) dragon2_of(stone).weakness = 0.6F;
    for (Point stone : points_at(strong)) dragon2_of(stone).weakness = 0.2F;
}

void expect_filed(std::span<const shape_fit_case> cases) {
    for (const shape_fit_case& c : cases) {
        analyze_with_weakness(c.diagram, c.weak, c.strong);
        EXPECT_EQ(filed_by(c.name), c.filed) << c.name << ": " << c.idea;
    }
}

}  // namespace zorvik

#include <map>

#include "tools/book_maker/corner_visits.h"
#include "tools/book_maker/joseki.h"

namespace zorvik::book_maker {
namespace {

/// The lower numbers are left to the lines that are written by hand.
constexpr int FIRST_LINE_NUMBER = 101;

/// Joseki are named after the first stone: sansan, komoku, hoshi, mokuhazushi and takamoku.
std::string family_of(Point first_stone) {
    const int low = std::min(row_of(first_stone), column_of(first_stone)) + 1;
    const int high = std::max(row_of(first_stone), column_of(first_stone)) + 1;
    if (high <= 3) return "JS";
    if (high == 4) return low == 4 ? "JH" : "JK";
    if (high == 5) return low >= 4 ? "JT" : "JM";
    return "";
}

/// A stone on the side may have come before the one in the corner.
std::string family_of(const Line& line) {
    for (const Point move : line) {
        if (!move_is_pass(move) && !family_of(move).empty()) return family_of(move);
    }
    return "JM";
}

/// The text has the corner at the lower left.
std::string vertex_text(Point pos) {
    return move_text(move_is_pass(pos) ? pos : point_at(MAX_BOARD - 1 - row_of(pos), column_of(pos)));
}

/// Turns all lines the same way, so that those which begin alike stand together.
void orient(joseki_proposal& proposal) {
    Line mirrored = proposal.line;
    std::ranges::transform(mirrored, mirrored.begin(), transposed);
    if (mirrored < proposal.line) proposal = {mirrored, transposed(proposal.area), proposal.words};
}

std::string marks_of(const joseki_proposal& proposal) {
    return "[" + proposal.words + " area=" + vertex_text(proposal.area) + "]";
}

bool begins_with(const Line& line, const Line& start) {
    return std::ranges::mismatch(line, start).in2 == start.end();
}

}  // namespace

std::string joseki_text(std::vector<joseki_proposal> proposals) {
    std::ranges::for_each(proposals, orient);
    std::ranges::sort(proposals, {}, &joseki_proposal::line);

    std::map<std::string, std::vector<std::string>> families;
    std::map<size_t, std::string> marks;
    for (size_t k = 0; k < proposals.size(); k++) {
        const Line& line = proposals[k].line;
        marks[line.size() - 1] = marks_of(proposals[k]);
        if (k + 1 < proposals.size() && begins_with(proposals[k + 1].line, line)) continue;

        std::string& moves = families[family_of(line)].emplace_back();
        for (size_t number = 0; number < line.size(); number++) {
            moves += " " + vertex_text(line[number]) + marks[number];
        }
        marks.clear();
    }

    std::string text;
    for (const auto& [family, lines] : families) {
        int number = FIRST_LINE_NUMBER;
        for (const std::string& moves : lines) {
            text += family;
            text += std::to_string(number++);
            text.append(":").append(moves).append("\n");
        }
    }
    return text;
}

}  // namespace zorvik::book_maker

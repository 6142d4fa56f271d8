/*
 * Cuts database text into numbered lines, and lines into words and numbers. read_sources passes
 * each file through split_lines, which drops comments and blank lines but still counts them, so
 * that a line's place matches the file. Mistakes go to Diagnostics instead of stopping the run.
 */
#include "tools/pattern_compiler/source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorvik::pattern_compiler {

SourceLines split_lines(const std::string& file_name, const std::string& text) {
    SourceLines lines;
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); number++) {
        const std::string_view content = trimmed(std::string_view(line).substr(0, line.find('#')));
        if (!content.empty())
            lines.push_back({file_name + ":" + std::to_string(number), std::string(content)});
    }
    return lines;
}

SourceLines read_sources(const std::vector<std::string>& paths, Diagnostics& diagnostics) {
    SourceLines lines;
    for (const std::string& path : paths) {
        const std::ifstream file(path);
        // The run goes on: an unopened file yields an empty text and so no lines, and later paths
        // are still read.
        if (!file) diagnostics.error(path, "cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        for (source_line& line : split_lines(path, text.str())) lines.push_back(std::move(line));
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> words(1);
    int nesting = 0;
    for (const char c : text) {
        if (c == '(' || c == '[') nesting++;
        if (c == ')' || c == ']') nesting--;
        // In a (b c) d the blank after b is met at nesting 1 and kept, which gives the words a, (b
        // c) and d.
        if ((c != ' ' && c != '\t') || nesting > 0) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::optional<float> parse_number(std::string_view text) {
    // This keeps out what strtof would also take, such as 1e5, inf and leading blanks.
    if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::string digits(text);
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // 1-2 passes the character check, but strtof stops at the minus, so it is refused.
    if (*end != '\0') return std::nullopt;
    return value;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

}  // namespace zorvik::pattern_compiler

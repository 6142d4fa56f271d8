// The text of a database, and the mistakes found in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::pattern_compiler {

/// A line that is not blank, without its comment and the blanks around it.
struct source_line {
    std::string place;  ///< "file:line"
    std::string text;
};

using SourceLines = std::vector<source_line>;

/// Gathers the mistakes of a run, so that all can be mended at once.
class Diagnostics {
public:
    void error(const std::string& place, const std::string& text) { errors_.push_back(place + ": " + text); }
    const std::vector<std::string>& errors() const { return errors_; }
    int count() const { return static_cast<int>(errors_.size()); }

private:
    std::vector<std::string> errors_;
};

SourceLines split_lines(const std::string& file_name, const std::string& text);

/// The lines of all the files, one after the other.
SourceLines read_sources(const std::vector<std::string>& paths, Diagnostics& diagnostics);

std::string_view trimmed(std::string_view text);

/// The parts of `text` between blanks; blanks within brackets of either kind do not count.
std::vector<std::string> split_words(std::string_view text);

/// The value of `text`, if all of it is a number.
std::optional<float> parse_number(std::string_view text);

std::string joined(const std::vector<std::string>& parts, std::string_view separator);

inline std::string in_quotes(std::string_view text) { return "`" + std::string(text) + "`"; }

}  // namespace zorvik::pattern_compiler

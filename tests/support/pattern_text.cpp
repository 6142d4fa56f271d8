/*
 * Compiles pattern text in memory into the structures that the matchers read, and supplies such
 * text from the shipped folders or at random. TextDatabase parses and lays out the patterns, then
 * builds either a state machine or a prefilter index, as the dialect's format asks. The finished
 * database refers to storage owned by the same object, so it is valid only as long as that object.
 */
#include "tests/support/pattern_text.h"

#include <filesystem>
#include <set>

namespace zorvik {

using namespace pattern_compiler;

SourceLines shipped_sources(const std::string& name, Diagnostics& diagnostics) {
    // The set puts the names in order, since a directory is listed in no particular order. With
    // the error code, a missing folder yields no files instead of an exception.
    std::set<std::string> files;
    std::error_code no_folder;
    for (const auto& file : std::filesystem::directory_iterator(ZORVIK_PATTERNS "/" + name, no_folder)) {
        if (file.path().extension() == ".pat") files.insert(file.path());
    }
    return read_sources({files.begin(), files.end()}, diagnostics);
}

TextDatabase::TextDatabase(std::string_view dialect_name, const std::string& text) {
    const dialect& rules = *find_dialect(dialect_name);
    compiled =
        lay_out_patterns(parse_patterns(split_lines("text", text), rules, diagnostics), rules, diagnostics);
    for (const compiled_pattern& shape : compiled) {
        records_.push_back(shape.record);
        records_.back().patn = shape.elements;
        // Points into the string held by compiled, which must therefore stay unchanged while the
        // records are in use.
        records_.back().name = shape.drawn.name.c_str();
    }
    database.patterns = records_;

    if (rules.format == STATE_MACHINE) {
        machine_ = build_state_machine(compiled, diagnostics);
        dfa_ = {"text", machine_.states, machine_.matches};
        database.dfa = &dfa_;
        return;
    }
    int key = 0;
    for (const std::vector<OrientedPattern>& list : build_prefilter_index(compiled, diagnostics)) {
        entries_.insert(entries_.end(), list.begin(), list.end());
        // List k occupies the entries from starts[k] up to starts[k + 1]. Lists of 2, 0 and 3
        // entries give starts of 0, 2, 2 and 5.
        index_.starts[++key] = entries_.size();
    }
    // Taken after the loop, because the insertions may move the entries.
    index_.entries = entries_.data();
    database.index = &index_;
}

std::string random_pattern_text(int count, int min_side, int max_side, std::mt19937& generator) {
    const auto below = [&](size_t limit) { return static_cast<int>(generator() % limit); };
    const std::string symbols = "......OOXXox?";
    std::string text;
    for (int number = 0; number < count; number++) {
        const int rows = min_side + below(max_side - min_side + 1);
        // Two columns guarantee a second cell for the 'X'; with a single cell the modulo below
        // would be by zero.
        const int columns = std::max(2, min_side + below(max_side - min_side + 1));
        std::string cells(rows * columns, '.');
        for (char& cell : cells) cell = symbols[below(symbols.size())];
        const int move = below(cells.size());
        cells[move] = '*';
        // The offset runs from 1 to size - 1, so the 'X' never overwrites the move. With 4 cells
        // and the move at 3, it lands on 0, 1 or 2.
        cells[(move + 1 + below(cells.size() - 1)) % cells.size()] = 'X';

        const auto edge = [&](const char* drawing) { return below(6) == 0 ? drawing : ""; };
        const std::string left = edge("|");
        const std::string right = edge("|");
        text += "Random" + std::to_string(number) + ":\n" + edge("--\n");
        for (int row = 0; row < rows; row++)
            text += left + cells.substr(row * columns, columns) + right + "\n";
        text += edge("--\n");
    }
    return text;
}

}  // namespace zorvik

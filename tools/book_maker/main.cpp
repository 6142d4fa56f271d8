// Makes the text of an opening book, or of the joseki tree, from game records.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/board/position.h"
#include "tools/book_maker/full_board.h"
#include "tools/book_maker/joseki.h"

namespace zorvik::book_maker {
namespace {

constexpr const char* USAGE = R"(usage: make_book DATABASE [--records FIRST-LAST] FILE... >OUTPUT
DATABASE is fuseki9, fuseki13, fuseki19 or joseki. Each line of a FILE ends with an SGF record.
  --records FIRST-LAST   take only these lines of each file, counted from 0
A FILE named *.pat holds hand-written joseki, whose moves are left out.
)";

// The keys also decide the kind of book: a name that is accepted but not listed here is treated as
// joseki by make_book.
const std::map<std::string, book_limits> FULL_BOARD_BOOKS = {
    {"fuseki9", {.records = 1303, .stones = 10}},
    {"fuseki13", {.records = 2998, .stones = 18}},
    {"fuseki19", {.records = 1468, .stones = 10}},
};

constexpr int MIN_GAMES_OF_A_JOSEKI = 8;

struct request {
    const pattern_compiler::dialect* database = nullptr;
    record_range range;
    std::vector<std::string> record_files;
    std::vector<std::string> joseki_files;
};

// Returns nothing when the arguments do not fit the usage text, and run then prints that text.
std::optional<request> parse_arguments(const std::vector<std::string>& arguments) {
    if (arguments.empty() || (arguments[0] != "joseki" && !FULL_BOARD_BOOKS.contains(arguments[0]))) {
        return std::nullopt;
    }
    request wanted = {pattern_compiler::find_dialect(arguments[0])};
    for (size_t k = 1; k < arguments.size(); k++) {
        if (arguments[k] != "--records") {
            (arguments[k].ends_with(".pat") ? wanted.joseki_files : wanted.record_files)
                .push_back(arguments[k]);
            continue;
        }
        // The increment steps onto the range, so that the loop does not take it for a file. For
        // "0-99" the three reads give 0, '-' and 99. If nothing follows the option, the empty
        // string fails to parse. A later range replaces an earlier one and holds for all files.
        char dash = 0;
        std::istringstream range(++k < arguments.size() ? arguments[k] : "");
        if (!(range >> wanted.range.first >> dash >> wanted.range.last) || dash != '-') return std::nullopt;
    }
    // Hand-written joseki alone are not enough, since the moves come from the records.
    return wanted.record_files.empty() ? std::nullopt : std::optional(wanted);
}

/// Names the files without their folders, so that the output is the same wherever they are kept.
std::string heading(const std::vector<std::string>& arguments) {
    std::string text = "# Made by: make_book";
    for (const std::string& word : arguments) text += " " + std::filesystem::path(word).filename().string();
    return text + "\n";
}

std::string make_book(const std::string& name, const request& wanted,
                      pattern_compiler::Diagnostics& diagnostics) {
    const bool is_joseki = !FULL_BOARD_BOOKS.contains(name);
    // This must come before read_games, which skips games of any other size.
    board_size = is_joseki ? MAX_BOARD : wanted.database->board_size;

    std::vector<Line> games;
    for (const std::string& path : wanted.record_files) {
        std::ifstream records(path);
        const std::vector<Line> more = read_games(records, wanted.range);
        // A file that cannot be opened also yields no games and is reported here. The loop goes
        // on, so that one run names every such file.
        if (more.empty()) diagnostics.error(path, "no games of this size could be read");
        games.insert(games.end(), more.begin(), more.end());
    }
    if (!is_joseki) return make_full_board_book(games, FULL_BOARD_BOOKS.at(name));

    // Errors in the hand-written files go into the same diagnostics, so they too make run fail.
    const auto by_hand =
        build_joseki_tree(read_sources(wanted.joseki_files, diagnostics), *wanted.database, diagnostics);
    return joseki_text(choose_joseki(games, MIN_GAMES_OF_A_JOSEKI, by_hand));
}

int run(const std::vector<std::string>& arguments) {
    const std::optional<request> wanted = parse_arguments(arguments);
    if (!wanted) {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    pattern_compiler::Diagnostics diagnostics;
    // The whole text is made before anything is printed, so after an error standard output stays
    // empty and only the messages appear.
    const std::string text = make_book(arguments[0], *wanted, diagnostics);
    for (const std::string& error : diagnostics.errors()) std::cerr << error << "\n";
    if (diagnostics.count() > 0) return EXIT_FAILURE;
    // The flush comes before the stream is tested, so that a failed write, as on a full disk,
    // shows in the exit code.
    return std::cout << heading(arguments) << text << std::flush ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zorvik::book_maker

// The program's own name is skipped, which makes the database the first argument.
int main(int argc, char** argv) { return zorvik::book_maker::run({argv + 1, argv + argc}); }

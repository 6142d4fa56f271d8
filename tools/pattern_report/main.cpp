// Runs the engine over game records and tells how often each pattern fitted, was accepted, and was played.
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/interface/sgf_loading.h"
#include "engine/interface/start_up.h"
#include "engine/reading/depths.h"
#include "sgf/reader.h"
#include "tools/pattern_report/tally.h"

namespace zorvik::pattern_report {
namespace {

constexpr const char* USAGE = R"(usage: pattern_report [OPTION]... DATABASE... [FILE.sgf]...
Without files, each line of standard input is a name, a label and a record, separated by tabs.
  --games N   take the first N records only
  --skip N    leave out N records before those
  --every N   examine each N-th position of a game (default 10), and its last
  --level N   the playing level; lower is faster
  --jobs N    examine N games at a time
  --unused    list only the patterns that were never accepted
)";

struct report_options {
    int games = std::numeric_limits<int>::max();
    int skip = 0;
    int every = 10;
    int jobs = 1;
    bool unused = false;
    std::vector<std::string> files;
};

bool parse_options(const std::vector<std::string>& arguments, report_options& options) {
    // The words lead straight to the variables they set. level is not a field of report_options
    // but a global, and it gets its value before engine_init runs.
    const std::map<std::string, int*> numbers = {{"--games", &options.games},
                                                 {"--skip", &options.skip},
                                                 {"--every", &options.every},
                                                 {"--jobs", &options.jobs},
                                                 {"--level", &level}};
    for (size_t k = 0; k < arguments.size(); k++) {
        const std::string& word = arguments[k];
        if (const auto number = numbers.find(word); number != numbers.end()) {
            if (++k == arguments.size() || !(std::istringstream(arguments[k]) >> *number->second))
                return false;
        } else if (word == "--unused") {
            options.unused = true;
        } else if (word.ends_with(".sgf")) {
            options.files.push_back(word);
        } else if (!watch_database(word)) {
            // A word that is neither an option nor an .sgf file is tried as a database, so a
            // mistyped option gets this far too.
            return false;
        }
    }
    // every is a divisor and a step in the survey, so 0 would divide by zero; with 0 jobs the wait
    // for a free place would never end; a negative skip would make read_games erase backwards.
    // games needs no check, as read_games treats a negative limit as 0.
    return !watched_databases().empty() && options.every > 0 && options.jobs > 0 && options.skip >= 0;
}

struct game_text {
    std::string name;
    std::string record;
};

std::vector<game_text> read_games(const report_options& options) {
    std::vector<game_text> games;
    for (const std::string& path : options.files) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        games.push_back({path, text.str()});
    }
    for (std::string line; options.files.empty() && std::getline(std::cin, line);) {
        // The name ends at the first tab and the record starts after the last, which passes over
        // the label. Without a tab both searches give npos, and npos + 1 wraps to 0, so the whole
        // line serves as name and as record.
        games.push_back({line.substr(0, line.find('\t')), line.substr(line.rfind('\t') + 1)});
    }
    // Skipping comes before the limit: --skip 2 --games 3 takes the third to the fifth record. A
    // skip beyond the end leaves none.
    games.erase(games.begin(), games.begin() + std::min<std::ptrdiff_t>(options.skip, std::ssize(games)));
    if (std::ssize(games) > options.games) games.resize(std::max(options.games, 0));
    return games;
}

/// Examines the positions before the moves `first_move`, `first_move + every` and so on, and the last one.
bool survey_game(const std::string& record, int first_move, int every) {
    sgf_tree tree;
    tree.root_node = sgf_read_text(record);
    if (!tree.root_node || !is_supported_board_size(sgf_get_int(*tree.root_node, "SZ").value_or(MAX_BOARD)))
        return false;

    // Each round replays the game from the record into a fresh game_info. With first_move 3, every
    // 10 and a game of 20 moves, the rounds ask for moves 3, 13 and 23. The last replay ends with
    // movenum at 20, and 21 is not 23, so there is no move to compare with: the final position is
    // surveyed with NO_MOVE and the loop ends.
    for (int move_number = first_move;; move_number += every) {
        game_info game;
        const Color to_move = game_info_play_sgf_tree(game, tree, std::to_string(move_number));
        const sgf_node* const next = sgf_tree_last_node(tree).first_child.get();
        const sgf_property* const move =
            next != nullptr && movenum + 1 == move_number ? sgf_node_move(*next) : nullptr;
        survey_position(to_move,
                        move != nullptr ? from_sgf_point(sgf_value_point(*move, board_size)) : NO_MOVE);
        if (move == nullptr) return true;
    }
}

/// Each game has a process of its own, so the counts do not depend on what the caches kept from other games.
/// Returns how many games could not be examined to the end.
int survey_games(const std::vector<game_text>& games, const report_options& options) {
    std::map<pid_t, std::string> running;
    int failures = 0;
    const auto report_failure = [&](const std::string& name) {
        std::cerr << name << ": could not be examined to the end\n";
        failures++;
    };
    const auto wait_for_one = [&] {
        int status = 0;
        // Taking the entry out frees a place for the next game and yields its name at once. The
        // status is nonzero after EXIT_FAILURE and also after death by a signal, so a crash costs
        // one game and not the run.
        const auto finished = running.extract(wait(&status));
        if (finished && status != 0) report_failure(finished.mapped());
    };
    for (int k = 0; k < std::ssize(games); k++) {
        while (std::ssize(running) >= options.jobs) wait_for_one();
        const pid_t child = fork();
        // The start is staggered: with every at 10, game 0 begins at move 1, game 7 at move 8 and
        // game 10 at move 1 again, so that the games together sample different move numbers. _exit
        // leaves out the exit handlers and stream buffers inherited from the parent.
        if (child == 0)
            _exit(survey_game(games[k].record, 1 + k % options.every, options.every) ? EXIT_SUCCESS
                                                                                     : EXIT_FAILURE);
        if (child > 0) {
            running[child] = games[k].name;
        } else {
            // fork gave no child, so there is nothing to wait for; the game counts as failed and
            // the next one is tried.
            report_failure(games[k].name);
        }
    }
    while (!running.empty()) wait_for_one();
    return failures;
}

void print_tally(const database_tally& database, bool only_unused) {
    std::printf("%-20s %10s %10s %8s %8s\n", database.name.c_str(), "fitted", "accepted", "offered",
                "played");
    int fitted = 0;
    int accepted = 0;
    for (size_t k = 0; k < database.counts.size(); k++) {
        const pattern_tally& tally = database.counts[k];
        if (tally.fitted > 0) fitted++;
        if (tally.accepted > 0) accepted++;
        // Skipped only after the counting above, so the closing summary covers all patterns even
        // with --unused.
        if (only_unused && tally.accepted > 0) continue;
        std::printf("  %-18s %10" PRId64 " %10" PRId64 " %8" PRId64 " %8" PRId64 "\n",
                    database.pattern_names[k], tally.fitted.load(), tally.accepted.load(),
                    tally.offered.load(), tally.played.load());
    }
    std::printf("%s: of %zu patterns %d fitted and %d were accepted\n\n", database.name.c_str(),
                database.counts.size(), fitted, accepted);
}

int run(const std::vector<std::string>& arguments) {
    report_options options;
    if (!parse_options(arguments, options)) {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    // Done once before the forks, so that each child inherits an engine that is already set up.
    engine_init(DEFAULT_CACHE_MEGABYTES, 1);
    const int failures = survey_games(read_games(options), options);
    // Runs in this process once the children have ended, and before the tallies are printed.
    survey_handicaps();
    for (const database_tally& database : watched_databases()) print_tally(database, options.unused);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zorvik::pattern_report

int main(int argc, char** argv) {
    // Lets std::cin buffer on its own, apart from C's stdin. Standard output is written by printf
    // alone here, so no two kinds of output can get out of order on it.
    std::ios::sync_with_stdio(false);
    return zorvik::pattern_report::run({argv + 1, argv + argc});
}

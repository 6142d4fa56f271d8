/*
 * Turns the command line into a run_options record and into changes to the engine's global
 * settings. An option is a row of long_option_table with its argument kind, its action and perhaps
 * a letter; short_options and long_options derive getopt_long's tables from the rows, and
 * parse_options finds the row for each code and calls its action at once. Actions therefore run in
 * command-line order, so an option can depend on those before it, and one that prints information
 * exits before the rest is read. The vertices of the --decide options stay text until
 * decide_points parses them on the final board.
 */
#include "frontends/options.h"

#include <getopt.h>

#include <algorithm>
#include <cstdlib>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/influence.h"
#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "engine/interface/game_info.h"
#include "engine/interface/sgf_output.h"
#include "engine/life/break_in.h"
#include "engine/life/owl.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/clock.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/review.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/movegen/sources/shapes.h"
#include "engine/reading/connections.h"
#include "engine/reading/depths.h"
#include "engine/reading/timers.h"
#include "engine/reading/transposition_table.h"
#include "engine/reasons/search_mask.h"
#include "frontends/gtp/protocol.h"
#include "frontends/help.h"
#include "port/process.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// What an option does. One that takes no argument is given null.
using option_action = void(run_options& options, const char* argument);

// ---- Refusing ----

[[noreturn]] void refuse(const std::string& message = {}) {
    // The hint follows the message directly, so a message has to bring its own line break; without
    // a message the hint stands alone.
    exit_with_error("%sTry `zorvik --help' for more information.\n", message.c_str());
}

// For options that are recognised but not available: they end the program with the hint, whereas
// those with no_effect are accepted in silence.
void unsupported(run_options&, const char*) { refuse(); }

void no_effect(run_options&, const char*) {}

int number_within(const char* argument, int lowest, int highest, const char* complaint) {
    const int number = leading_int(argument);
    // Both bounds are allowed. The complaint shows the number as it was read, not the text of the
    // argument.
    if (number < lowest || number > highest) refuse(format_text("%s: %d.\n", complaint, number));
    return number;
}

template <typename T>
T one_of(const char* argument, std::initializer_list<std::pair<std::string_view, T>> choices,
         const char* complaint) {
    // Names must match exactly, case included, so --color Black is refused. Callers spell out T,
    // which cannot be deduced from the nested braces.
    for (const auto& [name, value] : choices) {
        if (name == argument) return value;
    }
    refuse(format_text("%s: %s\n", complaint, argument));
}

// ---- Plain settings ----

template <auto& variable, auto value>
void set(run_options&, const char*) {
    // The variable and the value are template arguments, so each use in the table is an ordinary
    // function that fits option_action and needs no stored state.
    variable = value;
}

template <int& variable>
void set_number(run_options&, const char* argument) {
    // No range is checked here; options with fixed limits go through number_within.
    variable = leading_int(argument);
}

template <int& variable>
void count_up(run_options&, const char*) {
    // Each occurrence adds one, so -t -t raises trace_level by 2.
    variable++;
}

template <auto field>
void keep_text(run_options& options, const char* argument) {
    // The field is a pointer to a member of run_options, so one template serves infile, until and
    // gtp_dump_file.
    options.*field = argument;
}

/// Masks may be written in hexadecimal or octal.
int bits_of(const char* argument) { return static_cast<int>(std::strtoll(argument, nullptr, 0)); }

template <int& variable>
void set_bits(run_options&, const char* argument) {
    variable = bits_of(argument);
}

// Flips the bits instead of setting them, so a flag given twice cancels out: starting from 0, -d
// 0x6 -d 0x2 leaves 0x4.
void toggle_debug_flags(run_options&, const char* argument) { debug_flags ^= bits_of(argument); }

void toggle_connections(run_options&, const char*) { alternate_connections = !alternate_connections; }

// ---- Information ----

template <auto... printers>
void inform(run_options&, const char*) {
    (printers(), ...);
    // Options further along the command line are not looked at, but those before this one have
    // already taken effect.
    std::exit(EXIT_SUCCESS);
}

void show_help(run_options&, const char* topic) {
    print_version();
    // No topic gives the usage, a topic that begins with "debug" the debugging options, and
    // another one the version alone.
    if (!topic) {
        print_usage();
    } else if (std::string_view(topic).starts_with("debug")) {
        print_debug_help();
    }
    std::exit(EXIT_SUCCESS);
}

// ---- Modes ----

void choose_mode(run_options& options, const char* argument) {
    options.mode = one_of<run_mode>(
        argument, {{"ascii", MODE_ASCII}, {"gtp", MODE_GTP}, {"gmp", MODE_GMP}, {"sgmp", MODE_SGMP}},
        "Invalid mode selection");
}

void choose_oracle(run_options& options, const char*) { options.mode = MODE_ASCII; }

void choose_replay(run_options& options, const char* argument) {
    options.mode = MODE_REPLAY;
    options.replay_color =
        one_of<Color>(argument, {{"white", WHITE}, {"black", BLACK}, {"both", GRAY}}, "Invalid replay color");
}

void choose_score(run_options& options, const char* argument) {
    // Gives way to a mode chosen earlier, and choose_mode replaces it when it comes later, so
    // --mode ascii with --score stays in ASCII mode whichever is first.
    if (options.mode == MODE_UNCHOSEN) options.mode = MODE_SCORE;
    options.score_method = argument;
}

void choose_printsgf(run_options& options, const char* argument) {
    options.mode = MODE_PRINTSGF;
    options.printsgf_file = argument;
}

void choose_benchmark(run_options& options, const char* argument) {
    options.mode = MODE_BENCHMARK;
    options.benchmark_moves = leading_int(argument);
}

template <gtp_transport transport>
void choose_transport(run_options& options, const char* argument) {
    // Each of the three options leaves a transport other than the standard streams, so a second
    // one is refused, even the same option again. The mode is not touched: --mode gtp is still
    // needed for the transport to be used.
    if (options.transport != GTP_STANDARD_STREAMS) {
        exit_with_error("Options `--gtp-input', `--gtp-connect' and `--gtp-listen' are mutually-exclusive\n");
    }
    options.transport = transport;
    options.gtp_source = argument;
}

// ---- Questions about a position ----

constexpr std::size_t MAX_VERTEX_LENGTH = 3;

struct question_form {
    const char* option_name;
    const char* usage;  ///< Null when a wrong vertex is only called strange.
};

/// In the order of `decide_question`.
constexpr question_form QUESTION_FORMS[] = {
    {"decide-string"},
    {"decide-connection", "[first string]/[second string]"},
    {"decide-dragon"},
    {"decide-dragon-data"},
    {"decide-semeai", "[first dragon]/[second dragon]"},
    {"decide-tactical-semeai", "[first dragon]/[second dragon]"},
    {"decide-position"},
    {"decide-surrounded", "[pos]"},
    {"decide-eye"},
    {"decide-combination"},
};

[[noreturn]] void refuse_vertices(decide_question question) {
    const auto [name, usage] = QUESTION_FORMS[question];
    if (usage) exit_with_error("usage: --%s %s\n", name, usage);
    exit_with_error("zorvik: --%s: strange coordinate \n", name);
}

/// A vertex can be parsed only when the size of the board is known; until then its length must do.
std::string plausible_vertex(const std::string& text) {
    // Three characters are enough for a letter and two digits, such as T19.
    if (text.size() > MAX_VERTEX_LENGTH) exit_with_error("Invalid board coordinate: %s\n", text.c_str());
    return text;
}

std::optional<Point> turned_vertex(const run_options& options, std::string_view text) {
    // Depends on board_size and the orientation as they stand at the call: decide_points calls it
    // after the game is set up, limit_search while options are still being read.
    const std::optional<Point> pos = parse_location(board_size, text);
    if (!pos) return std::nullopt;
    return rotate_coordinates(*pos, board_size, options.orientation);
}

template <decide_question question>
void ask(run_options& options, const char* vertex) {
    options.mode = MODE_DECIDE;
    options.question = question;
    // A second question replaces the first together with its vertices. Options without an argument
    // pass null and leave the list empty, as decide expects for them.
    options.decide_vertices.clear();
    if (vertex) options.decide_vertices.push_back(plausible_vertex(vertex));
}

template <decide_question question>
void ask_about_pair(run_options& options, const char* argument) {
    const std::string pair = argument;
    const std::size_t slash = pair.find('/');
    // Neither side may be empty: in "/D4" the slash is at 0, and in "D4/" slash + 1 equals the
    // size, 3.
    const bool has_both = slash != std::string::npos && slash > 0 && slash + 1 < pair.size();
    // Two vertices of three characters and the slash make 7, so D10/K10 just fits.
    if (!has_both || pair.size() > 2 * MAX_VERTEX_LENGTH + 1) refuse_vertices(question);
    // Has to run before the next line, because it clears the list that is filled there.
    ask<question>(options, nullptr);
    options.decide_vertices = {pair.substr(0, slash), pair.substr(slash + 1)};
}

void set_debug_influence(run_options& options, const char* argument) {
    options.debug_influence_vertex = plausible_vertex(argument);
}

void limit_search(run_options& options, const char* argument) {
    // Parsed at once, unlike the vertices of the questions, so --boardsize and --orientation count
    // only if they come before --limit-search.
    const std::optional<Point> center = turned_vertex(options, argument);
    if (!center) exit_with_error("zorvik: use --limit-search <pos>\n");
    search_mask_set_diamond(*center);
}

// ---- The game and the engine ----

void set_orientation(run_options& options, const char* argument) {
    options.orientation = number_within(argument, 0, NUM_SYMMETRIES - 1, "Invalid orientation");
}

void set_board_size(run_options&, const char* argument) {
    engine_clear_board(number_within(argument, MIN_BOARD, MAX_BOARD, "Unsupported board size"));
}

void set_handicap(run_options& options, const char* argument) {
    options.handicap = number_within(argument, 0, MAX_HANDICAP_OPTION, "Unsupported handicap");
}

void set_color(run_options& options, const char* argument) {
    options.color = one_of<Color>(argument, {{"white", WHITE}, {"black", BLACK}}, "Invalid color selection");
}

void set_komi(run_options&, const char* argument) {
    std::string_view text = argument;
    const std::optional<float> value = scan_c_float(text);
    if (!value) refuse(format_text("Invalid komi selection: %s\n", argument));
    komi = *value;
}

void set_outfile(run_options&, const char* argument) { outfilename = argument; }

void set_output_flags(run_options&, const char* argument) {
    // Starts afresh, so the last -O decides. Both letters may be given together, as in dv, and
    // other letters are ignored.
    output_flags = 0;
    for (const char letter : std::string_view(argument)) {
        if (letter == 'd') output_flags |= OUTPUT_MARK_DRAGONS;
        if (letter == 'v') output_flags |= OUTPUT_MOVE_VALUES;
    }
}

void set_level(run_options&, const char* argument) {
    level = leading_int(argument);
    // Widens the limits so that the chosen level lies within them: with limits of 5 and 10,
    // --level 12 moves the upper one to 12. A --min-level or --max-level given later sets its
    // limit without looking at the level.
    min_level = std::min(min_level, level);
    max_level = std::max(max_level, level);
}

// Passed by a clock option for the settings that it does not name.
constexpr int UNCHANGED = -1;

void run_clock(int main_time, int byo_yomi_time, int byo_yomi_stones) {
    clock_settings(main_time, byo_yomi_time, byo_yomi_stones);
    // Each clock option switches the clock on, even one that gives only a byo-yomi value.
    clock_enable();
}

void set_main_time(run_options&, const char* argument) {
    run_clock(leading_int(argument), UNCHANGED, UNCHANGED);
}

void set_byo_time(run_options&, const char* argument) {
    run_clock(UNCHANGED, leading_int(argument), UNCHANGED);
}

void set_byo_stones(run_options&, const char* argument) {
    run_clock(UNCHANGED, UNCHANGED, leading_int(argument));
}

void enable_autolevel(run_options&, const char*) {
    // Names no setting; the call is there to enable the clock, whose times the level is adapted
    // to.
    run_clock(UNCHANGED, UNCHANGED, UNCHANGED);
    clock_enable_autolevel();
}

void set_cache_size(run_options& options, const char* argument) {
    // Text without a number gives 0. The size is only stored here; run hands it to engine_init
    // after the last option.
    options.cache_megabytes = std::strtof(argument, nullptr);
}

void set_seed(run_options& options, const char* argument) { options.seed = leading_int(argument); }

void enable_profiling(run_options& options, const char*) {
    options.profile_patterns = true;
    pattern_profiling_init();
}

void enable_metamachine(run_options& options, const char*) { options.metamachine = true; }

// ---- The table ----

enum argument_kind { FLAG = no_argument, VALUE = required_argument, TOPIC = optional_argument };

struct option_row {
    const char* name;
    argument_kind argument;
    option_action* action;
    // 0 means that the option has a long name only; code_of then makes up a code for it.
    char letter = 0;
};

// Rows may be added or moved freely, since codes without a letter are worked out from the
// position, but a letter must stay unique: the lookup takes the first row with a matching code.
// getopt_long also accepts shortened long names while they are unambiguous, as --board for
// --boardsize, so a new name can make an abbreviation stop working.
constexpr option_row long_option_table[] = {
    {"mode", VALUE, choose_mode},
    {"replay", VALUE, choose_replay},
    {"quiet", FLAG, set<quiet, true>},
    {"silent", FLAG, set<quiet, true>},
    {"gtp-input", VALUE, choose_transport<GTP_INPUT_FILE>},
    {"gtp-connect", VALUE, choose_transport<GTP_CONNECT>},
    {"gtp-listen", VALUE, choose_transport<GTP_LISTEN>},
    {"gtp-dump-commands", VALUE, keep_text<&run_options::gtp_dump_file>},
    {"orientation", VALUE, set_orientation},
    {"gtp-initial-orientation", VALUE, set_orientation},
    {"gtp-version", VALUE, set_number<gtp_protocol_number>},
    {"infile", VALUE, keep_text<&run_options::infile>, 'l'},
    {"until", VALUE, keep_text<&run_options::until>, 'L'},
    {"outfile", VALUE, set_outfile, 'o'},
    {"output-flags", VALUE, set_output_flags, 'O'},
    {"boardsize", VALUE, set_board_size},
    {"color", VALUE, set_color},
    {"handicap", VALUE, set_handicap},
    {"komi", VALUE, set_komi},
    {"help", TOPIC, show_help, 'h'},
    {"copyright", FLAG, inform<print_copyright>},
    {"version", FLAG, inform<print_version, print_copyright>, 'v'},
    {"allpats", FLAG, set<allpats, true>, 'a'},
    {"printboard", FLAG, count_up<board_display_mode>, 'T'},
    {"printeyes", FLAG, set<board_display_mode, DISPLAY_EYES>, 'E'},
    {"debug", VALUE, toggle_debug_flags, 'd'},
    {"debug-flags", FLAG, inform<print_debug_flags>},
    {"depth", VALUE, set_number<depth_override>, 'D'},
    {"backfill-depth", VALUE, set_number<backfill_depth_override>, 'B'},
    {"branch-depth", VALUE, set_number<branch_depth_override>},
    {"backfill2-depth", VALUE, set_number<backfill2_depth_override>},
    {"break_chain-depth", VALUE, set_number<break_chain_depth_override>},
    {"superstring-depth", VALUE, set_number<superstring_depth_override>},
    {"fourlib-depth", VALUE, set_number<fourlib_depth_override>, 'F'},
    {"ko-depth", VALUE, set_number<ko_depth_override>, 'K'},
    {"aa-depth", VALUE, set_number<aa_depth_override>},
    {"owl-distrust", VALUE, set_number<owl_distrust_depth_override>},
    {"owl-branch", VALUE, set_number<owl_branch_depth_override>},
    {"owl-reading", VALUE, set_number<owl_reading_depth_override>},
    {"owl-node-limit", VALUE, set_number<owl_node_limit_override>},
    {"print-levels", FLAG, inform<print_levels>},
    {"level", VALUE, set_level},
    {"min-level", VALUE, set_number<min_level>},
    {"max-level", VALUE, set_number<max_level>},
    {"limit-search", VALUE, limit_search},
    {"clock", VALUE, set_main_time},
    {"byo-time", VALUE, set_byo_time},
    {"byo-period", VALUE, set_byo_stones},
    {"autolevel", FLAG, enable_autolevel},
    {"chinese-rules", FLAG, set<chinese_rules, true>},
    {"japanese-rules", FLAG, set<chinese_rules, false>},
    {"experimental-semeai", FLAG, unsupported},
    {"experimental-owl-ext", FLAG, set<experimental_owl_ext, true>},
    {"semeai-node-limit", VALUE, set_number<semeai_node_limit_override>},
    {"experimental-connections", FLAG, no_effect},
    {"standard-connections", FLAG, no_effect},
    {"standard-semeai", FLAG, unsupported},
    {"alternate-connections", FLAG, toggle_connections},
    {"with-break-in", FLAG, set<break_in_switch, true>},
    {"without-break-in", FLAG, set<break_in_switch, false>},
    {"cosmic-zorvik", FLAG, set<cosmic_mode, true>},
    {"no-cosmic-zorvik", FLAG, set<cosmic_mode, false>},
    {"large-scale", FLAG, set<large_scale_flag, true>},
    {"no-large-scale", FLAG, set<large_scale_flag, false>},
    {"options", FLAG, inform<print_build_options>},
    {"allow-suicide", FLAG, set<allow_suicide, true>},
    {"capture-all-dead", FLAG, set<capture_all_dead, true>},
    {"play-out-aftermath", FLAG, set<play_out_aftermath, true>},
    {"cache-size", VALUE, set_cache_size, 'M'},
    {"hash", VALUE, set_bits<hash_flags>, 'H'},
    {"worms", FLAG, set<print_worms, true>, 'w'},
    {"moyo", VALUE, set_bits<moyo_print_flags>, 'm'},
    {"benchmark", VALUE, choose_benchmark, 'b'},
    {"statistics", FLAG, set<show_statistics, true>, 'S'},
    {"trace", FLAG, count_up<trace_level>, 't'},
    {"seed", VALUE, set_seed, 'r'},
    {"decide-string", VALUE, ask<DECIDE_STRING>},
    {"decide-connection", VALUE, ask_about_pair<DECIDE_CONNECTION>},
    {"decide-dragon", VALUE, ask<DECIDE_DRAGON>},
    {"decide-owl", VALUE, ask<DECIDE_DRAGON>},
    {"decide-dragon-data", VALUE, ask<DECIDE_DRAGON_DATA>},
    {"decide-semeai", VALUE, ask_about_pair<DECIDE_SEMEAI>},
    {"decide-tactical-semeai", VALUE, ask_about_pair<DECIDE_TACTICAL_SEMEAI>},
    {"decide-position", FLAG, ask<DECIDE_POSITION>},
    {"decide-surrounded", VALUE, ask<DECIDE_SURROUNDED>},
    {"decide-eye", VALUE, ask<DECIDE_EYE>},
    {"decide-combination", FLAG, ask<DECIDE_COMBINATION>},
    {"decide-oracle", FLAG, choose_oracle},
    {"nofusekidb", FLAG, set<fusekidb_enabled, false>},
    {"nofuseki", FLAG, set<fuseki_disabled, true>},
    {"nojosekidb", FLAG, set<josekidb_enabled, false>},
    {"debug-influence", VALUE, set_debug_influence},
    {"showtime", FLAG, set<show_time, true>},
    {"showscore", FLAG, set<show_score, true>},
    {"score", VALUE, choose_score},
    {"printsgf", VALUE, choose_printsgf},
    {"profile-patterns", FLAG, enable_profiling},
    {"attack-by-pattern", FLAG, unsupported},
    {"defend-by-pattern", FLAG, unsupported},
    {"mirror", FLAG, set<play_mirror_go, true>},
    {"mirror-limit", VALUE, set_number<mirror_stones_limit>},
    {"metamachine", FLAG, enable_metamachine},
    {"resign-allowed", FLAG, set<resign_allowed, true>},
    {"never-resign", FLAG, set<resign_allowed, false>},
};

// ---- Parsing ----

/// What getopt_long returns for a word that is no option.
constexpr int PLAIN_WORD = 1;

/// What it returns for a row: its letter, or a number beyond all letters.
int code_of(const option_row& row) {
    // Character codes end at 255, so numbers from 256 on cannot meet a letter, PLAIN_WORD or the
    // '?' of an unknown option. The row's place in the table is added, so the row must be a
    // reference into the table and not a copy: "mode", the first, gets 256 and "replay" 257.
    constexpr int FIRST_LONG_CODE = 256;
    return row.letter ? row.letter : FIRST_LONG_CODE + static_cast<int>(&row - long_option_table);
}

/// Letters that are taken, one with its argument, and then refused: with the hint alone, not with the
/// parser's complaint about an unknown letter.
constexpr const char* RETIRED_LETTERS = "fgp:s";

std::string short_options() {
    std::string letters = "-";  // Hand over the plain words too, in their order.
    for (const option_row& row : long_option_table) {
        // The argument kind is also the number of colons that getopt_long expects: none for a
        // flag, one for a required argument, two for an optional one. Thus version adds "v",
        // infile "l:" and help "h::".
        if (row.letter) letters += row.letter + std::string(row.argument, ':');
    }
    return letters + RETIRED_LETTERS;
}

std::vector<option> long_options() {
    std::vector<option> options;
    // The null flag field makes getopt_long return the code instead of storing it.
    for (const option_row& row : long_option_table)
        options.push_back({row.name, row.argument, nullptr, code_of(row)});
    // getopt_long knows the end of the array by an entry of zeros.
    options.push_back({});
    return options;
}

}  // namespace

run_options parse_options(int argc, char** argv) {
    const std::string letters = short_options();
    const std::vector<option> names = long_options();
    run_options options;
    for (int code = 0; (code = getopt_long(argc, argv, letters.c_str(), names.data(), nullptr)) != -1;) {
        // An unknown option comes back as '?' and a retired letter as itself; neither has a row,
        // so both end in refuse.
        const option_row* row = std::ranges::find(long_option_table, code, code_of);
        if (code == PLAIN_WORD) {
            // The same field as --infile; whichever comes last on the command line names the
            // record.
            options.infile = optarg;
        } else if (row == std::end(long_option_table)) {
            refuse();
        } else {
            // For an optional argument optarg is set only when the word is attached, as in
            // --help=debug. For "--help debug" the next word is fetched here; at the end of the
            // line that is argv[argc], which is null. The word is not skipped, which does not
            // matter because show_help exits.
            row->action(options, row->argument == TOPIC && !optarg ? argv[optind] : optarg);
        }
    }
    // Reading ends at "--": the words after it are not taken for a record.
    if (options.mode == MODE_UNCHOSEN) options.mode = options.infile ? MODE_LOAD_AND_ANALYZE : MODE_GMP;
    return options;
}

std::vector<Point> decide_points(const run_options& options) {
    std::vector<Point> points;
    for (const std::string& vertex : options.decide_vertices) {
        // Keeps the order in which the vertices were written, so the first string or dragon of a
        // pair becomes points[0]. One bad vertex ends the program.
        const std::optional<Point> pos = turned_vertex(options, vertex);
        if (!pos) refuse_vertices(options.question);
        points.push_back(*pos);
    }
    return points;
}

const char* decide_option_name(decide_question question) { return QUESTION_FORMS[question].option_name; }

}  // namespace zorvik

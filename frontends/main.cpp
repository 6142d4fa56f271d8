// One run of the program: read the options, start the engine, set up the game, and hand over to a mode.

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>

#include "engine/analysis/influence.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/interface/game_info.h"
#include "engine/interface/sgf_loading.h"
#include "engine/interface/sgf_output.h"
#include "engine/interface/start_up.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/clock.h"
#include "engine/movegen/genmove.h"
#include "frontends/ascii/ascii_mode.h"
#include "frontends/batch/analyze.h"
#include "frontends/batch/benchmark.h"
#include "frontends/batch/decide.h"
#include "frontends/batch/replay.h"
#include "frontends/batch/score.h"
#include "frontends/gmp/gmp_mode.h"
#include "frontends/gtp/gtp_mode.h"
#include "frontends/help.h"
#include "frontends/options.h"
#include "port/process.h"
#include "port/streams.h"
#include "port/tcp.h"
#include "port/text.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

// In seconds, as --clock is: one hour. It is set before the options are read, so that they can
// replace it, and enabling the clock is left to the clock options.
constexpr int DEFAULT_MAIN_TIME = 3600;

game_info set_up_game(const run_options& options) {
    game_info game{.handicap = options.handicap};
    if (!options.infile) {
        // Takes board_size and komi as the options left them, so parse_options has to come first.
        sgf_tree_create_header(game.game_record, board_size, komi);
    } else if (read_game_record(game.game_record, *options.infile)) {
        game_info_play_sgf_tree(game, game.game_record, options.until, options.orientation);
    } else {
        exit_with_error("Cannot open or parse '%s'\n", options.infile->c_str());
    }
    // The vertex was kept as text while the options were read, and is parsed here, once the size
    // of the board is settled. One that does not parse is passed over without a message.
    if (const std::optional<Point> pos = parse_location(board_size, options.debug_influence_vertex)) {
        set_debug_influence_move(row_of(*pos), column_of(*pos));
    }
    return game;
}

/// Finds out before the work begins whether its result can be written. The file is emptied, even for a mode
/// that then finds it lacks a record, unless it is the game that was loaded: not every mode writes it again.
void prepare_outfile(const run_options& options) {
    if (outfilename.empty() || outfilename == "-" || options.mode == MODE_PRINTSGF) return;
    std::error_code unreadable;
    // Compares the files and not their names, so game.sgf and ./game.sgf count as the same. With
    // the error code, an output file that does not exist yet gives false instead of an exception.
    const bool holds_game =
        options.infile && std::filesystem::equivalent(*options.infile, outfilename, unreadable);
    // Append mode proves that the file can be opened for writing without emptying it, as "w" would
    // do to the loaded game.
    FILE* file = std::fopen(outfilename.c_str(), holds_game ? "a" : "w");
    if (!file) exit_with_error("Error: could not open '%s' for writing\n", outfilename.c_str());
    stream_fclose(file);
}

void require_infile(const run_options& options) {
    if (options.infile) return;
    const auto refuse = [](const char* name) {
        exit_with_error("zorvik: --%s must be used with -l\n", name);
    };
    if (options.mode == MODE_SCORE) refuse("score");
    if (options.mode == MODE_PRINTSGF) refuse("printsgf");
    if (options.mode == MODE_REPLAY) exit_with_error("You must use -l infile with replay mode.\n");
    // --decide-surrounded is the one question that may be asked without a record.
    if (options.mode == MODE_DECIDE && options.question != DECIDE_SURROUNDED)
        refuse(decide_option_name(options.question));
}

FILE* open_gtp_file(const std::string& filename, const char* access) {
    FILE* file = std::fopen(filename.c_str(), access);
    if (!file) exit_with_error("zorvik: Cannot open file %s\n", filename.c_str());
    return file;
}

/// [HOST:]PORT
tcp_address parse_tcp_address(std::string_view text) {
    tcp_address address;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        address.host = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // Text without a number becomes -1 and fails the range test. The test is made on the int,
    // because the cast below would turn 70000 into the valid port 4464.
    const int port = scan_int(text).value_or(-1);
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) {
        exit_with_error("A valid TCP/IP port number expected\n");
    }
    address.port = static_cast<std::uint16_t>(port);
    return address;
}

void serve_gtp(const run_options& options) {
    const bool verbose = trace_level != 0;
    // Stays the stream for the two TCP transports, whose cases below only open the connection; the
    // others replace it with a file.
    FILE* input = SOCKET_STREAM;
    switch (options.transport) {
        case GTP_STANDARD_STREAMS: input = stdin; break;
        case GTP_INPUT_FILE: input = open_gtp_file(options.gtp_source, "r"); break;
        case GTP_CONNECT: tcp_connect(parse_tcp_address(options.gtp_source)); break;
        case GTP_LISTEN: tcp_listen(parse_tcp_address(options.gtp_source), verbose); break;
    }
    FILE* dump = options.gtp_dump_file ? open_gtp_file(*options.gtp_dump_file, "w") : nullptr;

    // Replies go back over the socket if the commands came from it, and otherwise to standard
    // output, even when the commands are read from a file.
    run_gtp_mode(input, input == SOCKET_STREAM ? SOCKET_STREAM : stdout, dump, options.orientation);

    if (dump) stream_fclose(dump);
    // A command file was opened here and is closed here; standard input is left alone.
    if (options.transport == GTP_INPUT_FILE) stream_fclose(input);
    if (options.transport == GTP_LISTEN) tcp_wait_disconnect(verbose);
}

/// --color means the user's side at the terminal, the engine's side over GMP, and elsewhere whose turn it is.
void apply_color(const run_options& options, game_info& game) {
    // Tested before EMPTY, so over GMP the colour is taken over even when it is EMPTY.
    // MODE_UNCHOSEN needs no case, as parse_options has replaced it by now.
    if (options.mode == MODE_GMP || options.mode == MODE_SGMP) {
        game.computer_player = options.color;
    } else if (options.color == EMPTY || options.mode == MODE_BENCHMARK || options.mode == MODE_REPLAY) {
        return;
    } else if (options.mode == MODE_ASCII) {
        game.computer_player = OTHER_COLOR(options.color);
    } else {
        game.to_move = options.color;
    }
}

void play_at_terminal(const run_options& options, game_info& game) {
    if (!quiet) {
        print_version();
        print_copyright();
    }
    run_ascii_mode(game, options.infile.has_value(), options.until);
}

bool decide(const run_options& options, const game_info& game) {
    // Each question reads as many points as its option stored: one for ask with a vertex, two for
    // ask_about_pair, none for the position and the combination. The indexes below rely on that
    // agreement.
    const std::vector<Point> points = decide_points(options);
    switch (options.question) {
        case DECIDE_STRING: return decide_string(points[0]);
        case DECIDE_CONNECTION: return decide_connection(points[0], points[1]);
        case DECIDE_DRAGON: return decide_dragon(points[0]);
        case DECIDE_DRAGON_DATA: return decide_dragon_data(points[0]);
        case DECIDE_SEMEAI: return decide_semeai(points[0], points[1]);
        case DECIDE_TACTICAL_SEMEAI: return decide_tactical_semeai(points[0], points[1]);
        case DECIDE_POSITION: return decide_position();
        case DECIDE_SURROUNDED: return decide_surrounded(points[0]);
        case DECIDE_EYE: return decide_eye(points[0]);
        case DECIDE_COMBINATION: return decide_combination(game.to_move);
    }
    return false;
}

/// Returns whether the mode did its job.
bool run_chosen_mode(const run_options& options, game_info& game) {
    switch (options.mode) {
        case MODE_ASCII: play_at_terminal(options, game); return true;
        case MODE_GTP: serve_gtp(options); return true;
        case MODE_UNCHOSEN:
        case MODE_GMP:
        // Switches resigning off after the options are read, so --resign-allowed has no effect in
        // these modes.
        case MODE_SGMP: resign_allowed = false; return play_gmp(game, options.mode == MODE_SGMP);
        case MODE_LOAD_AND_ANALYZE: return load_and_analyze(game, options.orientation, options.metamachine);
        case MODE_SCORE: return score_game_record(game, options.orientation, options.score_method);
        case MODE_PRINTSGF: return sgf_print_position(game.to_move, options.printsgf_file);
        case MODE_BENCHMARK: return play_benchmark(game, options.benchmark_moves);
        case MODE_REPLAY: return replay_game(game, options.replay_color);
        case MODE_DECIDE: return decide(options, game);
    }
    return false;
}

bool run(int argc, char** argv) {
    std::set_new_handler(exit_out_of_memory);
    clock_settings(DEFAULT_MAIN_TIME, 0, 0);
    // Options act while they are being read, and --limit-search already parses a point against the
    // board size, so a board must be in place before parse_options.
    clear_board();
    const run_options options = parse_options(argc, argv);

    // A seed of 0 counts as given; the wall clock is used only when --seed is absent.
    engine_init(options.cache_megabytes, options.seed.value_or(static_cast<int>(get_wall_clock())));
    game_info game = set_up_game(options);
    prepare_outfile(options);
    require_infile(options);
    apply_color(options, game);
    const bool succeeded = run_chosen_mode(options, game);

    // Counterpart of pattern_profiling_init, which enable_profiling called while the options were
    // read; it waits until the mode has finished.
    if (options.profile_patterns) pattern_profiling_report();
    clock_write_autolevel_report(nullptr, game.computer_player);
    return succeeded;
}

}  // namespace
}  // namespace zorvik

// The exit status tells whether the mode did its job; a refused option or a file that cannot be
// opened ends the program earlier.
int main(int argc, char** argv) { return zorvik::run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE; }

// The command line. Most options set a variable of the module that they concern; what is left, the choice of
// a mode and what that mode works on, is collected here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/board/geometry.h"
#include "engine/interface/start_up.h"

namespace zorvik {

inline constexpr int MAX_HANDICAP_OPTION = 9;

/// Leave out the copyright notice and other chatter (--quiet).
inline bool quiet = false;

enum run_mode {
    MODE_UNCHOSEN,
    MODE_ASCII,
    MODE_GTP,
    MODE_GMP,
    MODE_SGMP,
    MODE_LOAD_AND_ANALYZE,
    MODE_SCORE,
    MODE_PRINTSGF,
    MODE_BENCHMARK,
    MODE_REPLAY,
    MODE_DECIDE,
};

enum decide_question {
    DECIDE_STRING,
    DECIDE_CONNECTION,
    DECIDE_DRAGON,
    DECIDE_DRAGON_DATA,
    DECIDE_SEMEAI,
    DECIDE_TACTICAL_SEMEAI,
    DECIDE_POSITION,
    DECIDE_SURROUNDED,
    DECIDE_EYE,
    DECIDE_COMBINATION,
};

/// Where GTP commands come from.
enum gtp_transport { GTP_STANDARD_STREAMS, GTP_INPUT_FILE, GTP_CONNECT, GTP_LISTEN };

struct run_options {
    run_mode mode = MODE_UNCHOSEN;

    float cache_megabytes = DEFAULT_CACHE_MEGABYTES;
    std::optional<int> seed;
    bool profile_patterns = false;
    std::string debug_influence_vertex;

    std::optional<std::string> infile;
    std::string until;
    int orientation = 0;
    int handicap = 0;
    Color color = EMPTY;  ///< EMPTY when none was chosen.

    gtp_transport transport = GTP_STANDARD_STREAMS;
    std::string gtp_source;  ///< The input file, or [HOST:]PORT.
    std::optional<std::string> gtp_dump_file;

    Color replay_color = GRAY;  ///< GRAY for both.
    std::string score_method;
    std::string printsgf_file;
    int benchmark_moves = 0;
    bool metamachine = false;  ///< Write the reading behind the analysed move instead of playing it.

    decide_question question = DECIDE_POSITION;
    std::vector<std::string> decide_vertices;
};

/// Carries out the options from left to right. An informative one prints its text and ends the process with
/// status 0; a wrong one, with a message and status 1.
run_options parse_options(int argc, char** argv);

/// The points that the decide question is about, on the board as it now is. If one is not on it, the
/// process ends.
std::vector<Point> decide_points(const run_options& options);

/// The name of the option that asks a question, such as "decide-string".
const char* decide_option_name(decide_question question);

}  // namespace zorvik

#include "frontends/help.h"

#include "engine/board/geometry.h"
#include "engine/reading/depths.h"
#include "frontends/options.h"
#include "port/streams.h"
#include "port/version.h"

namespace zorvik {
namespace {

// A printf format with one conversion, for the level; a literal percent sign added here would have
// to be doubled. The leading line break leaves an empty line below the version that show_help
// prints first.
constexpr char MAIN_USAGE[] = R"(
Usage: zorvik [-opts]
Examples:  zorvik --mode gtp --level 5
         To play against zorvik in level 5 from a GTP client
  zorvik --mode ascii -l game.sgf -L 123
         Resume game at move 123 in ASCII mode
  zorvik --score estimate -l game.sgf
         Give a rough score estimate of the end position in game.sgf

Main Options:
       --mode <mode>     Force the playing mode ('ascii', 'gmp', 'sgmp',
                         or 'gtp'). Default is ASCII.
                         If no terminal is detected GMP (Go Modem Protocol)
                         will be assumed.
       --quiet           Don't print copyright and informational messages
       --level <amount>  strength (default %d)
       --never-resign    Forbid Zorvik to resign
       --resign-allowed  Allow resignation (default)
       --gtp-input <file>Read gtp commands from file instead of stdin
       --gtp-connect [HOST:]PORT
                         Connect to given host (127.0.0.1 if omitted) and port
                         and receive GTP commands on the established connection
       --gtp-listen [HOST:]PORT
                         Wait for the first TCP/IP connection on the given port
                         (if HOST is specified, only to that host)
   -l, --infile <file>   Load name sgf file
   -L, --until <move>    Stop loading just before move is played. <move>
                         can be the move number or location (eg L10).
   -o, --outfile <file>  Write sgf output to file
   --printsgf <file>     Write position as a diagram to file (use with -l)
)";

// Goes on with the option list of MAIN_USAGE, which already ends in a line break, so the text
// starts right at the delimiter. Its one conversion takes a floating-point number of megabytes:
// %4.1f would print 8 as a blank and 8.0, four characters in all.
constexpr char ADJUSTMENT_USAGE[] = R"(   --min-level <amount>         minimum level for adjustment schemes
   --max-level <amount>         maximum level for adjustment schemes
   --autolevel                  adapt zorvik level during game to respect
                                the time specified by --clock <sec>.
Experimental options:
   --with-break-in         use the break-in code (on at level 10 by default)
   --without-break-in      do not use the break-in code
   --cosmic-zorvik          use center oriented influence
   --no-cosmic-zorvik       don't use center oriented influence (default)
   --large-scale           look for large scale captures
   --no-large-scale        don't seek large scale captures (default)
   --nofusekidb            turn off fuseki database
   --nofuseki              turn off fuseki moves entirely
   --nojosekidb            turn off joseki database
   --mirror                try to play mirror go
   --mirror-limit <n>      stop mirroring when n stones on board

Scoring:
   --score estimate        estimate score at loaded position
   --score finish          generate moves to finish game, then score
   --score aftermath       generate moves to finish, use best algorithm
   --score aftermath --capture-all-dead --chinese-rules   Tromp-Taylor score

Cache size (higher=more memory usage, faster unless swapping occurs):
   -M, --cache-size <megabytes>  RAM cache for hashing (default %4.1f Mb)

)";

// Needs three integers in this order: the smallest board, the largest board and the highest
// handicap. ADJUSTMENT_USAGE ends with an empty line, which separates the two texts.
constexpr char GAME_USAGE[] = R"(Game Options: (--mode ascii)
       --boardsize num   Set the board size to use (%d--%d)
       --color <color>   Choose your color ('black' or 'white')
       --handicap <num>  Set the number of handicap stones (0--%d)
       --komi <num>      Set the komi
       --clock <sec>     Initialize the timer.
       --byo-time <sec>  Initialize the byo-yomi timer.
       --byo-period <stones>  Initialize the byo-yomi period.

Informative Output:
   -v, --version         Display the version and copyright of Zorvik
   --options             Display configure options
   -h, --help            Display this help message
       --help debug      Display help about debugging options
       --copyright       Display copyright notice

)";

// Needs thirteen integers in the order in which the options are listed, the owl node limit last. A
// line with a number that is added, moved or dropped here needs the same change in
// print_debug_help; otherwise figures appear beside the wrong option or an argument is read that
// was not passed.
constexpr char DEBUG_USAGE[] = R"(
Debugging Options:

       --replay <color> replay the moves in a game for color.
                        (requires -l)
                     white: replay only white moves
                     black: replay only black moves
                     both:  replay all moves
   -a, --allpats                 test all patterns
   -T, --printboard              colored display of dragons
   -E, --printeyes               colored display of eye spaces
   -d, --debug <flags>           debugging output (see next item for bits)
       --debug-flags             print the debug flags for previous item
   -H, --hash <level>            hash (see zorvik.h for bits)
   -w, --worms                   print worm and dragon data and move reasons
   -m, --moyo <level>            moyo debugging, show moyo board
       --debuginfluence <move>   print influence map after making a move
   -b, --benchmark num           benchmarking mode - can be used with -l
   -S, --statistics              print statistics (for debugging purposes)

       --profile-patterns        print statistics for pattern usage
       --showtime                print timing diagnostic
   -t, --trace                   verbose tracing
   -O, --output-flags <flags>    optional output (use with -o)
                    d: mark dead and critical dragons
                    v: show values of considered moves
                    specify either 'd', 'v' or 'dv' (nothing by default)
       --showscore               print estimated score
   -r, --seed number             set random number seed
       --gtp-dump-commands <file>dump commands received in GTP mode
Options affecting depth settings and playing strength:
   -D, --depth <depth>          deep reading cutoff (default %d)
   -B, --backfill-depth <depth> deep reading cutoff (default %d)
   -F, --fourlib-depth <depth>  deep reading cutoff (default %d)
   -K, --ko-depth <depth>       deep reading cutoff (default %d)
   --branch-depth <depth>       deep reading cutoff (default %d)
   --backfill2-depth <depth>    deep reading cutoff (default %d)
   --break_chain-depth <depth>  deep reading cutoff (default %d)
   --superstring-depth <depth>  deep reading cutoff (default %d)
   --aa-depth <depth>           deep reading cutoff (default %d)
   --owl-distrust <depth>       owl distrust depth (default %d)
   --owl-branch <depth>         owl branching depth (default %d)
   --owl-reading <depth>        owl reading depth (default %d)
   --owl-node-limit <limit>     max nodes for owl reading (default %d)
Options providing detailed reading results etc.:
   --decide-string <string>     can this string live? (try with -o)
   --decide-connection <str/str> can these strings connect? (try with -o)
   --decide-dragon <dragon>     can this dragon live? (try with -o or -t)
   --decide-position            evaluate all dragons (try with -o or -t)
   --decide-eye <string>        evaluate the eye
   --decide-combination         search for combination attack (try with -o)
   --genmove <color>            generate a move for color
Other options:
   --attack-by-pattern          use pattern-based tactical reading for attack
   --defend-by-pattern          use pattern-based tactical reading for defense
)";

// The values are bits that can be added up for --debug, which reads hexadecimal as well as
// decimal: DEBUG_EYES with DEBUG_OWL is 0x0002 + 0x0004, so 0x6 or plain 6 names both. The list is
// only text, so a new flag has to be entered here by hand.
constexpr char DEBUG_FLAG_LIST[] = R"(DEBUG_INFLUENCE             0x0001
DEBUG_EYES                  0x0002
DEBUG_OWL                   0x0004
DEBUG_ESCAPE                0x0008
DEBUG_MATCHER               0x0010
DEBUG_DRAGONS               0x0020
DEBUG_SEMEAI                0x0040
DEBUG_LOADSGF               0x0080
DEBUG_HELPER                0x0100
DEBUG_READING               0x0200
DEBUG_WORMS                 0x0400
DEBUG_MOVE_REASONS          0x0800
DEBUG_OWL_PERFORMANCE       0x1000
DEBUG_BREAKIN               0x2000
DEBUG_FILLLIB               0x4000
DEBUG_READING_PERFORMANCE   0x8000
DEBUG_SCORING               0x010000
DEBUG_AFTERMATH             0x020000
DEBUG_ATARI_ATARI           0x040000
DEBUG_READING_CACHE         0x080000
DEBUG_TERRITORY             0x100000
DEBUG_OWL_PERSISTENT_CACHE  0X200000
DEBUG_TOP_MOVES             0x400000
DEBUG_MISCELLANEOUS         0x800000
DEBUG_ORACLE_STREAM         0x1000000
DEBUG_LARGE_SCALE           0x1000000
)";

// Fixed text: the features and numbers are written out, not taken from the engine's variables, so
// a changed limit does not show here until its line is edited as well.
constexpr char BUILD_OPTIONS[] = R"(configure option enabled: experimental break-ins
configure option enabled: experimental connections
configure option enabled: alternate connections
configure option enabled: resination allowed
Owl node limit: 1000
Semeai node limit: 500
Cache size: 8 MB
)";

constexpr char COPYRIGHT[] = R"(Copyright (C) 2026 the Zorvik authors.
See the README that comes with the program, or run `zorvik --help', for more information.
Zorvik comes with NO WARRANTY, to the extent permitted by law. It may be copied
and changed on the terms under which you received it from its authors.
)";

}  // namespace

void print_version() { stream_fprintf(stdout, "Zorvik %s\n", version_string()); }

void print_copyright() { stream_fputs(COPYRIGHT, stdout); }

// The three calls make one continuous text, so their order matters. The board and handicap limits
// are the same constants that set_board_size and set_handicap check against, which keeps the
// ranges shown equal to the ranges accepted.
void print_usage() {
    stream_fprintf(stdout, MAIN_USAGE, level);
    stream_fprintf(stdout, ADJUSTMENT_USAGE, DEFAULT_CACHE_MEGABYTES);
    stream_fprintf(stdout, GAME_USAGE, MIN_BOARD, MAX_BOARD, MAX_HANDICAP_OPTION);
}

void print_debug_help() {
    // Fills the depth variables with the figures of the default level, so it has to come before
    // they are printed.
    set_depths_for_level(DEFAULT_LEVEL);
    stream_fprintf(stdout, DEBUG_USAGE, depth, backfill_depth, fourlib_depth, ko_depth, branch_depth,
                   backfill2_depth, break_chain_depth, superstring_depth, aa_depth, owl_distrust_depth,
                   owl_branch_depth, owl_reading_depth, owl_node_limit);
}

void print_debug_flags() { stream_fputs(DEBUG_FLAG_LIST, stdout); }

void print_build_options() { stream_fputs(BUILD_OPTIONS, stdout); }

void print_levels() {
    // Walks from the default level down to 1, both included; higher levels are not shown. The
    // depths of level 1 are left in place at the end.
    for (int shown = DEFAULT_LEVEL; shown >= 1; shown--) set_depths_for_level(shown, true);
}

}  // namespace zorvik

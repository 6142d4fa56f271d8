/*
 * Turns a typed line into an ascii_command and cuts the argument out of that line. The parser and
 * ascii_text_after_command both look the word up through find_word, which compares a fixed number
 * of leading letters and takes the first hit in the table. The argument functions take the whole
 * line again, command included, and those that return text return views into it, so the line has
 * to outlive the result. The help texts are separate constants, so a new command has to be entered
 * there by hand as well.
 */
#include "frontends/ascii/commands.h"

#include <algorithm>

#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

// The first `significant_letters` of `name` are compared and whatever follows them is ignored:
// with 2 for "back", both "ba" and "bamboo" mean COMMAND_BACK. The name is still kept in full,
// because its length tells ascii_text_after_command where the argument starts.
struct command_word {
    std::string_view name;
    std::size_t significant_letters;
    ascii_command command;
};

/// The first word that matches counts, so "playblack" stands before "play" and "hurry" before "help".
constexpr command_word COMMAND_WORDS[] = {
    {"playblack", 9, COMMAND_PLAYBLACK},
    {"playwhite", 9, COMMAND_PLAYWHITE},
    {"showboard", 9, COMMAND_SHOWBOARD},
    {"showdragons", 9, COMMAND_SHOWDRAGONS},
    {"listdragons", 9, COMMAND_LISTDRAGONS},
    {"boardsize", 9, COMMAND_BOARDSIZE},
    {"freehandicap", 9, COMMAND_FREEHANDICAP},
    {"handicap", 5, COMMAND_HANDICAP},
    {"display", 7, COMMAND_DISPLAY},
    {"helpdebug", 7, COMMAND_HELPDEBUG},
    {"resign", 6, COMMAND_RESIGN},
    {"showmoyo", 6, COMMAND_SHOWMOYO},
    {"showterri", 6, COMMAND_SHOWTERRI},
    {"showarea", 6, COMMAND_SHOWAREA},
    {"depth", 5, COMMAND_DEPTH},
    {"switch", 5, COMMAND_SWITCH},
    {"komi", 4, COMMAND_KOMI},
    {"play", 4, COMMAND_PLAY},
    {"info", 4, COMMAND_INFO},
    {"force", 4, COMMAND_FORCE},
    {"hurry", 5, COMMAND_HURRY},
    {"level", 5, COMMAND_LEVEL},
    {"pass", 4, COMMAND_PASS},
    {"save", 3, COMMAND_SAVE},
    {"load", 3, COMMAND_LOAD},
    {"end", 3, COMMAND_END},
    {"move", 3, COMMAND_MOVE},
    {"undo", 3, COMMAND_UNDO},
    {"comment", 3, COMMAND_COMMENT},
    {"score", 3, COMMAND_SCORE},
    {"dead", 3, COMMAND_DEAD},
    {"capture", 3, COMMAND_CAPTURE},
    {"defend", 3, COMMAND_DEFEND},
    {"exit", 4, COMMAND_EXIT},
    {"quit", 4, COMMAND_QUIT},
    {"help", 1, COMMAND_HELP},
    {"back", 2, COMMAND_BACK},
    {"forward", 2, COMMAND_FORWARD},
    {"last", 2, COMMAND_LAST},
    {"goto", 2, COMMAND_GOTO},
    {"game", 2, COMMAND_GAME},
    {"count", 3, COMMAND_COUNT},
    {"continue", 4, COMMAND_CONTINUE},
};

// The raw string begins with a line break, which puts an empty line above the heading.
constexpr std::string_view HELP = R"(
Commands:
 back                Take back your last move
 boardsize           Set boardsize (on move 1 only)
 comment             Write a comment to outputfile
 depth <num>         Set depth for reading
 display             Display game board
 exit                Exit Zorvik
 force <move>        Force a move for current color
 forward             Go to next node in game tree
 goto <movenum>      Go to movenum in game tree
 level <amount>      Playing level (default = 10)
 handicap <num>      Set fixed handicap (on move 1 only)
 freehandicap <num>  Place free handicap (on move 1 only)
                     Omit <num> to place handicap yourself
 help                Display this help menu
 helpdebug           Display debug help menu
 info                Display program settings
 komi                Set komi (on move 1 only)
 last                Goto last node in game tree
 pass                Pass on your move
 play <num>          Play <num> moves
 playblack           Play as Black (switch if White)
 playwhite           Play as White (switch if Black)
 quit                Exit Zorvik
 resign              Resign the current game
 save <file>         Save the current game
 load <file>         Load a game from file
 score               Toggle display of score On/Off
 showboard           Toggle display of board On/Off
 switch              Switch the color you are playing
 undo                Take the last move back (same as back)
 <move>              A move of the format <letter><number>
)";

constexpr std::string_view DEBUG_HELP =
    "capture <pos>    try to capture indicated group\n"
    "dead             Toggle display of dead stones\n"
    "defend <pos>     try to defend indicated group\n"
    "listdragons      print dragon info \n"
    "showarea         display area\n"
    "showdragons      display dragons\n"
    "showmoyo         display moyo\n"
    "showterri        display territory\n";

// The letter may be of either case, and `i` is not a column, so "D4" passes and "i4" does not.
// Leading blanks are not skipped here, unlike in find_word.
bool looks_like_vertex(std::string_view text) {
    if (text.empty()) return false;
    const char letter = lower_case(text.substr(0, 1)).front();
    text.remove_prefix(1);
    return letter >= 'a' && letter <= 'z' && letter != 'i' && scan_int(text);
}

const command_word* find_word(std::string_view text) {
    // Text that is empty or all blanks gives npos, which std::min turns into the full size; what
    // remains is then empty and matches no entry.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // Order decides between overlapping prefixes: "forc" is caught by "force", while "for" lacks
    // its fourth letter and goes on to "forward", which needs just "fo".
    for (const command_word& word : COMMAND_WORDS) {
        if (text.starts_with(word.name.substr(0, word.significant_letters))) return &word;
    }
    return nullptr;
}

}  // namespace

ascii_command ascii_parse_command(std::string_view text) {
    // The vertex has to be tried first, since "h3" would otherwise match "help", which needs no
    // more than its first letter.
    if (looks_like_vertex(text)) return COMMAND_MOVE;
    if (text.starts_with('?')) return COMMAND_HELP;
    const command_word* word = find_word(text);
    return word ? word->command : COMMAND_INVALID;
}

std::string_view ascii_text_after_command(std::string_view text) {
    const command_word* word = find_word(text);
    // The cut uses the length of the full name: "komi 6.5" loses 4 + 1 characters and gives "6.5",
    // but the shortened "handi 3" has 7 characters against the 8 of "handicap" and gives nothing.
    // The size test also keeps substr from starting past the end, which would throw.
    return word && text.size() > word->name.size() ? text.substr(word->name.size() + 1) : std::string_view();
}

std::optional<int> ascii_number_of_command(std::string_view text) {
    text = ascii_text_after_command(text);
    const std::optional<int> number = scan_int(text);
    if (!number) ascii_refuse_syntax();
    return number;
}

void ascii_refuse_syntax() { stream_fputs("\nInvalid command syntax!\n", stdout); }

// The first scan_word drops the command and moves `text` on, so the length of the typed word does
// not matter: "sav game.sgf" gives "game.sgf".
std::string_view ascii_second_word(std::string_view text) {
    scan_word(text);
    return scan_word(text);
}

void ascii_print_help() { stream_fputs(HELP, stdout); }

void ascii_print_debug_help() { stream_fputs(DEBUG_HELP, stdout); }

}  // namespace zorvik

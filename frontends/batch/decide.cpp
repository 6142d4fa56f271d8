/*
 * Answers single questions about the position on the board by calling the engine's readers and
 * putting their result codes into sentences. A decide function first turns away points that do not
 * fit the question, then brings the engine to the state it needs through engine_reset, analyze_to
 * or prepare_owl_question, and then asks. All but decide_dragon_data and decide_surrounded ask
 * inside `traced`, which sets up the count and the dump. The count lives in the global
 * `variation_count`, which the report helpers print, so a report has to be made before the count
 * is restarted.
 */
#include "frontends/batch/decide.h"

#include <array>
#include <string>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/dragons/reports.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/surround.h"
#include "engine/board/codes.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/life/combinations.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/reading/connections.h"
#include "engine/reading/tactics.h"
#include "engine/reading/transposition_table.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {
namespace {

// ---- Asking ----

bool refuse(const char* message) {
    // True although nothing was read: callers return this as their own result, and a question that
    // does not fit is no failure to write the file.
    print_to_stderr("%s\n", message);
    return true;
}

// The stage decides which data the question finds afterwards. The owl, semeai and eye questions
// stop before the engine's own life and death reading, whereas combinations and surrounding run
// the full analysis.
void analyze_to(examine_stage stage) {
    engine_reset();
    silent_examine_position(stage);
}

/// Finds the dragons, but leaves their life and death to be read from scratch.
void prepare_owl_question() {
    analyze_to(STAGE_DRAGONS_NO_OWL);
    print_to_stderr("finished examine_position\n");
    // Results left over in the transposition table could answer parts of the question without
    // reading, and these would be missing from the count and the dump.
    tt_clear();
}

// Goes back to 1, the value that `traced` starts with, so that the next number printed does not
// include the reading before it.
void restart_count() { variation_count = 1; }

/// Counts the variations that `questions` read, and records them if there is an output file.
bool traced(const auto& questions) {
    // This object lives until the return, so the count is in force for all the questions and for
    // the closing of the dump.
    const ScopedValue counting(variation_count, 1);
    if (!outfilename.empty()) sgf_dump_begin();
    questions();
    // Without a file name no dump was begun, so none is ended and the result is true; the
    // questions have been asked in either case.
    return outfilename.empty() || sgf_dump_end(outfilename);
}

// ---- Answering ----

/// Such as "can be attacked with ko (good) at D4 (12 variations)". `kworm` is the worm of a gain or a loss.
std::string outcome(const char* verb, result_code code, Point move, Point kworm = NO_MOVE) {
    // A failure has no move to name, so it is dealt with before the sentence that prints one.
    if (code == FAILS) return engine_text("cannot be %s (%d variations)", verb, variation_count);
    // Stays empty for WIN: the verb "attacked", the move D4 and 12 variations give "can be
    // attacked at D4 (12 variations)".
    std::string condition;
    if (code == KO_A) condition = " with ko (good)";
    if (code == KO_B) condition = " with ko (bad)";
    if (code == GAIN) condition = engine_text(" with gain (captures %1m)", kworm);
    if (code == LOSS) condition = engine_text(" with loss (loses %1m)", kworm);
    return engine_text("can be %s%s at %1m (%d variations)", verb, condition, move, variation_count);
}

void show_shadow_if_asked() {
    if (!debugging(DEBUG_READING_PERFORMANCE)) return;
    print_to_stderr("Reading shadow: \n");
    show_reading_shadow();
}

// Connecting and cutting differ only in the reader and the verb, which the caller passes in.
void report_link(Point apos, Point bpos, const char* verb, result_code (*read)(Point, Point, Point*)) {
    restart_count();
    Point move = NO_MOVE;
    const result_code code = read(apos, bpos, &move);
    // `move` starts as NO_MOVE, so a win that leaves it there is one for which nothing need be
    // played. With a move, or with any other code, `outcome` words the answer.
    if (code == WIN && move == NO_MOVE) {
        print_to_stderr("%1m and %1m are %s as it stands (%d variations)\n", apos, bpos, verb,
                        variation_count);
    } else {
        print_to_stderr("%1m and %1m %s\n", apos, bpos, outcome(verb, code, move));
    }
}

/// One side of a dragon's life and death.
struct owl_question {
    result_code (*read)(Point target, Point* move, bool* certain, Point* kworm);
    const char* verb;
    const char* settled;  ///< What the dragon is when no move is needed.
};

// A win is always a win for the side that is asking: owl_attack winning without a move means "dead
// as it stands", owl_defend winning without one means "alive as it stands".
constexpr owl_question CAN_BE_KILLED = {owl_attack, "attacked", "dead"};
constexpr owl_question CAN_LIVE = {owl_defend, "defended", "alive"};

// What callers need once the sentence is printed: the code decides whether revise_dragon goes on,
// the other field how decide_dragon ends the line.
struct owl_answer {
    result_code code;
    bool certain;
};

/// Prints the answer without ending the line.
owl_answer report_owl(const owl_question& question, Point pos) {
    Point move = NO_MOVE;
    Point kworm = NO_MOVE;
    // Starts as true, so the answer is called uncertain only if the reader clears the flag.
    bool certain = true;
    const result_code code = question.read(pos, &move, &certain, &kworm);
    if (code == WIN && move == NO_MOVE) {
        print_to_stderr("%1m is %s as it stands", pos, question.settled);
    } else {
        print_to_stderr("%1m %s", pos, outcome(question.verb, code, move, kworm));
    }
    return {code, certain};
}

// Prints a new status but does not store it. If the attack fails the dragon is ALIVE and no
// defense is read; otherwise the defense decides between CRITICAL and DEAD. Any code except FAILS
// counts as success, so an attack that works by ko and a defense that wins give CRITICAL.
void revise_dragon(Point pos) {
    print_to_stderr("\nanalyzing %1m\n", pos);
    print_to_stderr("status=%s, escape=%d\n", status_name(dragon_crude_status(pos)),
                    dragon2_of(pos).escape_route);
    const char* status = "ALIVE";
    if (report_owl(CAN_BE_KILLED, pos).code != FAILS) {
        print_to_stderr("\n");
        restart_count();
        status = report_owl(CAN_LIVE, pos).code != FAILS ? "CRITICAL" : "DEAD";
    }
    print_to_stderr("\nstatus of %1m revised to %s\n", pos, status);
}

// `apos` must hold a stone before its opposite colour is asked for; an empty `bpos` or one of the
// same colour then fails the comparison.
bool are_opponents(Point apos, Point bpos) {
    return IS_STONE(board[apos]) && board[bpos] == OTHER_COLOR(board[apos]);
}

// `first` is both the dragon that moves and the one whose survival is `resulta`; `resultb` is its
// attack on `second`. One move starts the race, so both lines print the same point.
void report_semeai(Point first, Point second) {
    print_to_stderr("Analyzing semeai between %1m and %1m, %C moves first\n", first, second, board[first]);
    const semeai_result race = owl_analyze_semeai(first, second);
    print_to_stderr("Semeai defense of %1m: result %s %1m\n", first, result_name(race.resulta), race.move);
    print_to_stderr("Semeai attack of %1m: result %s %1m\n", second, result_name(race.resultb), race.move);
    print_to_stderr("%d nodes%s\n", variation_count, race.certain ? "" : ", uncertain result");
}

/// How well a string lives, as its own side sees it.
const char* fate(result_code survival) {
    // Indexed by the code itself, so the order must follow the values of result_code, from FAILS
    // at the front to WIN at the end. A change in those values needs the same change here.
    static constexpr std::array FATES = {
        "dead", "alive with ko (bad)", "alive with loss", "alive with gain", "alive with ko (good)", "alive",
    };
    return FATES[survival];
}

/// The race tells how well the side that moves first lives and how well it kills; the sentence says how
/// each string fares.
void report_tactical_semeai(Point apos, Point bpos, Point first) {
    // Only the roles in the reading depend on `first`; the sentence keeps `apos` before `bpos` in
    // both calls.
    const semeai_result race = owl_analyze_semeai(first, first == apos ? bpos : apos, SEMEAI_TACTICAL);
    const auto fate_of = [&](Point pos) {
        // `resultb` is the mover's success in killing the other string, so it is reversed to give
        // that string's own survival: a full win for the attacker becomes "dead", a failed attack
        // becomes "alive".
        return fate(pos == first ? race.resulta : reverse_result(race.resultb));
    };
    print_to_stderr("After %C at %1m, %1m is %s, %1m is %s (%d nodes)\n", board[first], race.move, apos,
                    fate_of(apos), bpos, fate_of(bpos), variation_count);
}

bool is_eye_of(Color color, Point pos) { return eyes_of(color)[pos].color == color; }

void report_eye(Color color, Point pos) {
    // The eye space is valued and named by its origin, so every point of it leads to the same
    // report.
    const Point origin = eyes_of(color)[pos].origin;
    const eye_verdict eye = eye_space_value(origin, eyes_of(color), half_eye);
    print_to_stderr("%s eyespace at %1m: %s\n", capitalized_color_name(color), origin,
                    eye_value_to_string(eye.value));
    // With an urgency of zero the value is the whole answer, and no points of attack or defense
    // are printed.
    if (eye_move_urgency(eye.value) > 0) {
        print_to_stderr("  vital points: %1m (attack) %1m (defense)\n", eye.attack_point, eye.defense_point);
    }
}

std::string marked_points(const PointMarks& marks) {
    std::string text;
    for (const Point pos : board_points()) {
        // The first point goes in bare and later ones after a comma, as in "D4, E5"; without marks
        // the text is empty.
        if (marks[pos]) text += engine_text(text.empty() ? "%1m" : ", %1m", pos);
    }
    return text;
}

}  // namespace

bool decide_string(Point str) {
    if (board[str] == EMPTY) return refuse("zorvik: --decide-string called on an empty vertex");
    engine_reset();
    return traced([str] {
        Point move = NO_MOVE;
        const result_code attack_code = attack(str, &move);
        print_to_stderr("%1m %s\n", str, outcome("attacked", attack_code, move));
        // A string that cannot be captured needs no defense, so the second question is asked only
        // after a successful attack.
        if (attack_code != FAILS) {
            show_shadow_if_asked();
            restart_count();
            const result_code defense_code = find_defense(str, &move);
            print_to_stderr("%1m %s\n", str, outcome("defended", defense_code, move));
        }
        show_shadow_if_asked();
    });
}

bool decide_connection(Point apos, Point bpos) {
    // Both points are checked before they are used as indices into the board.
    CHECK_AT(ON_BOARD1(apos), apos);
    CHECK_AT(ON_BOARD1(bpos), bpos);
    // Has to come before the comparison of colors, which two empty vertices would pass as equal.
    if (board[apos] == EMPTY || board[bpos] == EMPTY) {
        return refuse("zorvik: --decide-connection called on an empty vertex");
    }
    if (board[apos] != board[bpos]) {
        return refuse("zorvik: --decide-connection called for strings of different colors");
    }
    engine_reset();
    return traced([=] {
        report_link(apos, bpos, "connected", string_connect);
        report_link(apos, bpos, "disconnected", disconnect);
    });
}

bool decide_dragon(Point pos) {
    if (board[pos] == EMPTY) return refuse("zorvik: --decide-dragon called on an empty vertex");
    prepare_owl_question();
    return traced([pos] {
        // Both questions are asked whatever the first answer is, unlike in decide_string. Between
        // them the table is emptied and the count restarted, so the defense neither draws on the
        // reading of the attack nor includes its variations.
        for (const owl_question& question : {CAN_BE_KILLED, CAN_LIVE}) {
            print_to_stderr(report_owl(question, pos).certain ? "\n" : " result uncertain\n");
            tt_clear();
            restart_count();
        }
    });
}

bool decide_dragon_data(Point pos) {
    if (board[pos] == EMPTY) return refuse("zorvik: --decide-dragon-data called on an empty vertex");
    analyze_to(STAGE_WEAKNESS);
    print_to_stderr("Dragon at %1m:\n", pos);
    report_dragon(stderr, pos);
    // Nothing is written to the output file here, so there is no failure to report.
    return true;
}

bool decide_semeai(Point apos, Point bpos) {
    if (!are_opponents(apos, bpos)) return refuse("zorvik: --decide-semeai called on invalid data");
    prepare_owl_question();
    return traced([=] {
        report_semeai(apos, bpos);
        print_to_stderr("\n");
        report_semeai(bpos, apos);
    });
}

bool decide_tactical_semeai(Point apos, Point bpos) {
    if (!are_opponents(apos, bpos)) return refuse("zorvik: --decide-semeai called on invalid data");
    prepare_owl_question();
    return traced([=] {
        for (const Point first : {apos, bpos}) report_tactical_semeai(apos, bpos, first);
    });
}

bool decide_position() {
    constexpr int EASY_ESCAPE = 6;
    analyze_to(STAGE_DRAGONS_NO_OWL);
    tt_clear();
    return traced([] {
        for (const Point origin : dragon_origins()) {
            // An escape value of 5 is still examined, 6 is not. If no dragon is below the limit,
            // nothing is printed.
            if (dragon2_of(origin).escape_route < EASY_ESCAPE) revise_dragon(origin);
        }
    });
}

bool decide_eye(Point pos) {
    analyze_to(STAGE_DRAGONS_NO_OWL);
    // Can be asked only after the analysis, which works out the eye spaces.
    if (!in_eye_space(pos)) {
        print_to_stderr("The eye at %1m is not of a single color.\n", pos);
        return true;
    }
    if (board_display_mode != 0) show_colored_board(DISPLAY_PLAIN);
    return traced([pos] {
        // Each color has eye data of its own, so the point is looked up in both, and a report is
        // made for each color that claims it.
        for (const Color color : {BLACK, WHITE}) {
            if (is_eye_of(color, pos)) report_eye(color, pos);
        }
    });
}

bool decide_combination(Color color) {
    analyze_to(STAGE_FULL);
    return traced([color] {
        Point move = NO_MOVE;
        PointMarks defenses{};
        // The defending points start unmarked and are printed only when an attack is found.
        if (atari_atari(color, &move, &defenses, trace_level != 0) > 0) {
            print_to_stderr("Combination attack for %C at %1m, defense at %s\n", color, move,
                            marked_points(defenses));
        } else {
            print_to_stderr("No Combination attack for %C\n", color);
        }
    });
}

bool decide_surrounded(Point pos) {
    if (board[pos] == EMPTY) return refuse("location must not be empty!");
    analyze_to(STAGE_FULL);
    switch (compute_surround_status(pos, NO_MOVE, SHOW_SURROUND_STEPS)) {
        case SURROUNDED: print_to_stderr("the dragon at %1m is SURROUNDED!\n", pos); break;
        case WEAKLY_SURROUNDED: print_to_stderr("the dragon at %1m is WEAKLY SURROUNDED!\n", pos); break;
        // Takes in every other status, so anything but the two named ones is reported as not
        // surrounded.
        default: print_to_stderr("the dragon at %1m is not surrounded.\n", pos); break;
    }
    return true;
}

}  // namespace zorvik

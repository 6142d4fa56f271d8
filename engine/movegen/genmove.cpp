/*
 * Generates one move by passing a `move_search` through a chain of sources, each of which may
 * replace its `best`. A mirror move ends the chain at once. Otherwise the position is analysed,
 * reasons are filed and reviewed, and smaller sources follow: the endgame if the best value is
 * low, and the last three only while the answer is still a pass. Reasons pile up in shared stores,
 * so every later review weighs the old ones along with the new. The three public functions differ
 * only in the search they start and in whether resignation is considered.
 */
#include "engine/movegen/genmove.h"

#include <array>
#include <cstdio>
#include <optional>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/influence.h"
#include "engine/board/game.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/combinations.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/clock.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/move_value_map.h"
#include "engine/movegen/review.h"
#include "engine/movegen/second_thoughts.h"
#include "engine/movegen/sources/endgame.h"
#include "engine/movegen/sources/fill_liberty.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/movegen/sources/mirror.h"
#include "engine/movegen/sources/shapes.h"
#include "engine/movegen/valuation/top_moves.h"
#include "engine/movegen/valuation/weights.h"
#include "engine/reading/depths.h"
#include "engine/reading/timers.h"
#include "engine/reasons/search_mask.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "port/text.h"

namespace zorvik {
namespace {

// The two timers overlap: one spans the whole move while the other measures stages inside it, and
// the review runs its own timer 2 within a stage. The numbers must therefore stay distinct.
constexpr int MOVE_TIMER = 0;
constexpr int STAGE_TIMER = 1;

/// In a real game a threat is worth trying when nothing else is left, since it may be overlooked.
constexpr float PURE_THREAT_VALUE = 0.4F;
/// When the best move is worth no more than this, the small endgame moves may compete with it.
constexpr float ENDGAME_THRESHOLD = 6.0F;
/// A game with a move this big in it is not given up.
constexpr float TOO_BIG_TO_RESIGN = 10.0F;
/// What is reported for a move that was chosen without a valuation.
constexpr float NOMINAL_VALUE = 1.0F;

/// The leads from which a thrashing dragon is taken seriously, and is then pursued to the very end.
constexpr float LEAD_FOR_CAUTION = 5.0F;
constexpr float LEAD_FOR_AFTERMATH = 15.0F;

/// One move generation: what is asked for, and the best answer so far.
struct move_search {
    Color color;
    float pure_threat_value = 0.0F;
    // Borrowed for the length of the search; null allows every point.
    const PointMarks* allowed_moves = nullptr;

    // Set by `try_ordinary_moves` and kept, so that the endgame and semeai reviews judge the
    // dragon in the same way as the first one.
    bool use_thrashing_dragon = false;
    // Starting from a pass worth 0 puts the search under ENDGAME_THRESHOLD and makes `would_pass`
    // true until some source answers.
    valued_move best = {PASS_MOVE, 0.0F};

    bool allows(Point move) const {
        // NO_MOVE is tested first, so it never serves as an index into the marks.
        return move != NO_MOVE && (allowed_moves == nullptr || (*allowed_moves)[move] != 0);
    }
    bool would_pass() const { return best.move == PASS_MOVE; }
};

/// The number in the file "level", through which the strength can be changed during a game.
std::optional<int> read_level_file() {
    std::FILE* file = std::fopen("level", "r");
    if (file == nullptr) return std::nullopt;

    std::array<char, 128> line{};
    std::string_view text = std::fgets(line.data(), line.size(), file) != nullptr ? line.data() : "";
    std::fclose(file);
    return scan_int(text);
}

// The level has to be final before `engine_reset`, which sets the reading depths from it. A level
// from the file replaces the current one and is then still subject to the clock. The value map is
// zeroed because `record_move_value` only ever raises an entry.
void prepare_engine(Color color) {
    start_timer(MOVE_TIMER);
    reset_reading_statistics();
    move_value_map.fill(0.0F);
    clear_top_moves();

    if (const std::optional<int> requested = read_level_file()) {
        level = *requested;
        print_to_stderr("level = %d\n", level);
    }
    level = clock_adapt_level(level, color);
    engine_reset();
}

void show_analysis() {
    const auto show = [](const char* title, board_display mode) {
        print_to_stderr(title);
        show_colored_board(mode);
    };
    if (board_display_mode == DISPLAY_CRUDE_STATUS) {
        show("\n          dragon_status display:\n\n", DISPLAY_CRUDE_STATUS);
        show("\n           owl_status display:\n\n", DISPLAY_OWL_STATUS);
        show("\n           matcher_status display:\n\n", DISPLAY_STATUS);
    } else if (board_display_mode != DISPLAY_PLAIN) {
        show(board_display_mode == DISPLAY_EYES ? "\n          eye display:\n\n" : "",
             static_cast<board_display>(board_display_mode));
    }
}

// Every stage must have taken back its trial stones by the time it ends; a stone left on the stack
// would distort all later reading.
void end_stage(const char* name) {
    CHECK(stackp == 0);
    report_elapsed_time(STAGE_TIMER, name);
}

// The valuation weights depend on the mean score and on the influence, so the full examination
// comes first.
void analyze(Color color) {
    start_timer(STAGE_TIMER);
    examine_position(STAGE_FULL);
    end_stage("examine position");

    set_valuation_weights(color, mean_score(color), influence_decided_fraction(color));
    show_analysis();
}

// When no move has a positive value, the earlier `best` stays. Otherwise it is replaced even by a
// lower value, since the review has valued all candidates afresh.
void review(move_search& search, const char* verdict = "Move generation likes %1m with value %f\n") {
    const std::optional<valued_move> choice =
        review_move_reasons(search.color, search.pure_threat_value, pessimistic_score(search.color),
                            search.allowed_moves, search.use_thrashing_dragon);
    if (!choice) return;
    search.best = *choice;
    trace(verdict, choice->move, choice->value);
}

/// Takes a move that no reason speaks for, but that is better than a pass.
void settle_for(move_search& search, Point move) {
    search.best = {move, NOMINAL_VALUE};
    record_top_move(move, NOMINAL_VALUE);
    record_move_value(move, NOMINAL_VALUE);
}

// ---- The sources of moves, from the largest to the smallest ----

bool try_mirror_move(move_search& search) {
    if (!play_mirror_go) return false;
    // The limit is inclusive: with a limit of 20, a board of 20 stones is still mirrored and one
    // of 21 is not.
    if (mirror_stones_limit >= 0 && stones_on_board(WHITE | BLACK) > mirror_stones_limit) return false;

    const Point move = mirror_go_move(search.color);
    if (!search.allows(move)) return false;
    trace("genmove() recommends mirror move at %1m\n", move);
    search.best = {move, NOMINAL_VALUE};
    return true;
}

// Fuseki, mirror-breaking, shape and combination moves all have to be filed before the single
// review at the end. The thrashing dragon is decided before it too, because the flag is handed to
// the review.
void try_ordinary_moves(move_search& search) {
    const Color color = search.color;
    collect_move_reasons(color);
    end_stage("generate move reasons");

    if (!limit_search_flag) find_fuseki_moves(color);
    CHECK(stackp == 0);
    break_mirror_go(color);
    search.use_thrashing_dragon = !scoring_active && !limit_search_flag &&
                                  revise_thrashing_dragon(color, pessimistic_score(color), LEAD_FOR_CAUTION);
    find_shape_moves(color);
    end_stage("shapes");

    combination_attack_search(color);
    end_stage("combinations");

    review(search);
    end_stage("review move reasons");
}

// Adds endgame reasons to those already filed and reviews everything again, so an earlier best
// worth 5 can still win against the new moves.
void try_endgame_moves(move_search& search) {
    if (skip_endgame_phase || limit_search_flag) return;
    find_endgame_pattern_moves(search.color);
    find_endgame_moves(search.color);
    review(search);
    end_stage("endgame");
}

void try_revised_semeais(move_search& search) {
    // Shapes and endgame patterns are matched again only if a semeai status was revised; otherwise
    // the reasons are unchanged and another review would bring nothing new.
    if (revise_semeai(search.color)) {
        find_shape_moves(search.color);
        find_endgame_pattern_moves(search.color);
        review(search, "Upon reconsideration move generation likes %1m with value %f\n");
    }
    end_stage("move reasons with revised semeai status");
}

void try_filling_liberty(move_search& search) {
    const Point move = fill_liberty(search.color);
    if (!search.allows(move)) return;
    trace("Filling a liberty at %1m\n", move);
    settle_for(search, move);
    end_stage("fill liberty");
}

void try_aftermath(move_search& search) {
    const Color color = search.color;
    // The lead must exceed 15 even on the pessimistic bound: at exactly 15.0 a thrashing dragon
    // alone does not start the aftermath.
    const bool can_afford_caution =
        thrashing_dragon != NO_MOVE && pessimistic_score(color) > LEAD_FOR_AFTERMATH;
    if (scoring_active || !(play_out_aftermath || capture_all_dead || can_afford_caution)) return;

    Point move = aftermath_genmove(color, /*capture_dead=*/false, search.allowed_moves);
    // Dead stones are captured only after the first call has nothing left to play.
    if (move == PASS_MOVE && capture_all_dead) {
        move = aftermath_genmove(color, /*capture_dead=*/true, search.allowed_moves);
    }
    if (move == PASS_MOVE) return;
    // This move skips the review and its legality tests, hence the check here.
    CHECK_AT(is_legal(move, color), move);
    trace("Aftermath move at %1m\n", move);
    settle_for(search, move);
    end_stage("aftermath_genmove");
}

// ---- The pipeline ----

void report_effort(Point move) {
    if (show_statistics) print_reading_statistics();
    if (!show_time) return;

    const double seconds = report_elapsed_time(MOVE_TIMER, "TIME to generate move at ", move);
    total_move_time += seconds;
    if (seconds > slowest_move_time) {
        slowest_move_time = seconds;
        slowest_move = move;
        // The move has not been played yet, so its number is one past `movenum`.
        slowest_move_number = movenum + 1;
    }
}

valued_move generate_move_core(move_search search, bool* resign = nullptr) {
    const Color color = search.color;
    // Cleared before anything can return, so the caller's flag is defined even after a mirror
    // move.
    set_if_wanted(resign, false);
    prepare_engine(color);
    // Taken after `prepare_engine`, whose reset changes the depths. The check at the end then
    // catches a stage that altered `depth` without restoring it.
    const int save_depth = depth;

    // Returns before analysis, resignation and the effort report. Callers that want the analysis
    // itself, such as the handicap placement, switch mirroring off first.
    if (try_mirror_move(search)) return search.best;

    analyze(color);
    try_ordinary_moves(search);
    if (search.best.value <= ENDGAME_THRESHOLD) try_endgame_moves(search);
    if (search.would_pass()) try_revised_semeais(search);
    if (search.would_pass()) try_filling_liberty(search);
    if (search.would_pass()) try_aftermath(search);

    const auto [move, value] = search.best;
    if (move == PASS_MOVE) {
        trace("I pass.\n");
    } else {
        trace("genmove() recommends %1m with value %f\n", move, value);
    }

    // Even the optimistic score has to look lost, and a move worth 10 or more rules resignation
    // out. The move is still returned along with the flag.
    if (resign != nullptr && resign_allowed && value < TOO_BIG_TO_RESIGN &&
        should_resign(color, optimistic_score(color), move)) {
        trace("... though, genmove() thinks the position is hopeless\n");
        *resign = true;
    }
    report_effort(move);

    CHECK(move == PASS_MOVE || ON_BOARD1(move));
    CHECK(stackp == 0);
    CHECK(test_gray_border() < 0);
    CHECK(depth == save_depth);
    return search.best;
}

}  // namespace

Point genmove(Color color, float* value, bool* resign) {
    const valued_move best =
        generate_move_core({.color = color, .pure_threat_value = PURE_THREAT_VALUE}, resign);
    set_if_wanted(value, best.value);
    return best.move;
}

// Without a `resign` pointer the resignation test is skipped, and the threat value stays at its
// default of 0.
Point plain_genmove(Color color, float* value) {
    const valued_move best = generate_move_core({.color = color});
    set_if_wanted(value, best.value);
    return best.move;
}

Point genmove_restricted(Color color, const PointMarks& allowed_moves) {
    return generate_move_core({.color = color, .allowed_moves = &allowed_moves}).move;
}

}  // namespace zorvik

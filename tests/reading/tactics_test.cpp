/*
 * The tactical reader is checked by problems with known results and by the depth at which each
 * kind of reading stops. Problem tables pair a diagram with the expected code and, where it is
 * unique, the move; ladder tests share one setup that differs only in its breakers. Depth tests
 * shift the limits with a scoped `DeeperReading` and forget earlier results, because a remembered
 * answer would hide whether anything was read. Board, limits, caches and node counters are global,
 * so the order of setup, shift, clearing and question matters.
 */
#include "engine/reading/tactics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/vertex.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics/fast_defense.h"
#include "engine/reading/tactics/search.h"
#include "engine/reading/transposition_table.h"
#include "engine/records/tactical_points.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// A result and the move that gets it; no move is named where several do.
struct answer {
    result_code code;
    const char* move = nullptr;
};

struct tactical_problem {
    const char* name;
    const char* diagram;  ///< The lower left corner of a 9x9 board.
    const char* target;
    answer attack;
    answer defense;
    // Played after the setup, because a diagram alone cannot tell that a ko was just taken. In
    // KO_FOR_LIFE Black C1 takes D1, and White may not retake at once.
    const char* black_just_played = "";
};

// White is in atari but for the ko at C1 and D1, which also decides about the three black stones.
constexpr const char* KO_FOR_LIFE = R"(
    X X X O O O .
    O O O X X O O
    . O . O X . O)";

// The ladder is broken, but not the net at D4.
constexpr const char* NET = R"(
    . . . . . O O
    . . . . . . O
    . . . . . . .
    . X . . . . .
    . X O . . . .
    . . X X . . .
    . . . . . . .)";

// White E4 is taken at E3, but White takes the three stones back at E4.
constexpr const char* THROW_IN_TAKEN_BACK = R"(
    . . . . X X X
    . . . O X X X
    . . O X O X .
    . . O X . O .
    . . . O O . .
    . . . . . . .)";

// Black A3 leaves White only B1 for the capture, and B1 takes the three stones back.
constexpr const char* SNAPBACK_TO_BE = R"(
    . X . .
    . X X .
    O O X .
    . X O O)";

// KO_A goes to the side that can take the ko first, KO_B to the side that needs a threat before
// it. The last three entries show this on one diagram: A2 falls to C1 as KO_A at first, but after
// Black C1 it falls to A1 outright and its defense drops to KO_B. A defense code has to be read
// together with the attack: the string with two eyes has FAILS for both, as it cannot be taken and
// no saving move is reported.
const tactical_problem PROBLEMS[] = {
    {"a net where the ladder is broken", NET, "C3", {WIN}, {WIN}},
    {"snapback",
     R"(
        X X X . .
        O O X O .
        . . O O .)",
     "A2",
     {WIN, "B1"},
     {WIN, "B1"}},
    {"taking the stone would be a snapback",
     R"(
        X X X . .
        O O X O .
        . X O O .)",
     "B1",
     {FAILS},
     {WIN}},
    {"a stone in atari is saved by setting up a snapback", SNAPBACK_TO_BE, "B1", {WIN, "A1"}, {WIN, "A3"}},
    {"capturing the throw-in is no escape where it is taken back",
     THROW_IN_TAKEN_BACK,
     "D4",
     {WIN, "E3"},
     {FAILS}},
    {"connect and die",
     R"(
        X X X X X . . .
        X O O X X O O .
        . X . O . O . .)",
     "B2",
     {WIN, "C1"},
     {FAILS}},
    {"a second-line stone is driven to the edge",
     R"(
        . . X . .
        . X O . .
        . . . . .)",
     "C2",
     {WIN, "D2"},
     {WIN}},
    {"crawling along the edge leads nowhere",
     R"(
        . X X X .
        . X O X .
        . . . . .)",
     "C2",
     {WIN, "C1"},
     {FAILS}},
    {"crawling to a friend",
     R"(
        . X X X O .
        . X O X O .
        . X . O O .)",
     "C2",
     {WIN, "C1"},
     {WIN, "C1"}},
    {"the atari needs a backfill first",
     R"(
        X X X X . .
        O O O X O O
        . O . . O .)",
     "A2",
     {WIN, "D1"},
     {WIN, "D1"}},
    {"saved by capturing a link of the chain",
     R"(
        . . O . .
        . O X . .
        X X O X .
        . X . X .)",
     "C2",
     {WIN, "C1"},
     {WIN, "D3"}},
    {"three liberties on the second line",
     R"(
        . X X X X X .
        . X O O O X .
        . . . . . . .)",
     "C2",
     {WIN},
     {FAILS}},
    {"two eyes",
     R"(
        X X X X X
        O O O O X
        . O . O X)",
     "A2",
     {FAILS},
     {FAILS}},
    {"a stone in a ko",
     R"(
        . . X O .
        . X O . O
        . . X O .
        . . . . .)",
     "C3",
     {KO_A, "D3"},
     {WIN, "D3"}},
    {"the attacker takes the ko first", KO_FOR_LIFE, "A2", {KO_A, "C1"}, {WIN, "F1"}},
    {"the defender must find a threat first", KO_FOR_LIFE, "A2", {WIN, "A1"}, {KO_B, "D1"}, "C1"},
    {"the attacker must find a threat first", KO_FOR_LIFE, "E1", {KO_B, "D1"}, {WIN, "A1"}, "C1"},
};

// Works for any reader with this signature, here `attack`, `find_defense` and `simple_ladder`. The
// move is compared as a vertex, and only if the expected answer names one, so a problem with
// several solutions does not depend on the order in which they are tried.
void expect_answer(result_code (*read)(Point, Point*), Point str, answer expected) {
    Point move = NO_MOVE;
    EXPECT_EQ(read(str, &move), expected.code);
    if (expected.move) {
        EXPECT_EQ(location_string(move), expected.move);
    }
}

TEST(Tactics, SolvesTheClassicProblemsForEitherSide) {
    for (const tactical_problem& problem : PROBLEMS) {
        SCOPED_TRACE(problem.name);
        set_up_board(problem.diagram, 9);
        play_moves(problem.black_just_played);
        expect_answer(attack, at(problem.target), problem.attack);
        expect_answer(find_defense, at(problem.target), problem.defense);
    }
}

// White K10 has two liberties, K9 and L10. Black at K9 drives it to the upper right, Black at L10
// to the lower left, so Q16 breaks the first ladder and D4 the second.
void set_up_ladder(const char* breakers) {
    new_board(19);
    place_stones(WHITE, "K10");
    place_stones(BLACK, "J10 K11 L9");
    place_stones(WHITE, breakers);
}

TEST(Tactics, LadderRunsAwayFromItsBreaker) {
    const std::pair<const char*, answer> cases[] = {
        {"D4", {WIN, "K9"}}, {"Q16", {WIN, "L10"}}, {"D4 Q16", {FAILS}}};
    for (const auto& [breakers, expected] : cases) {
        SCOPED_TRACE(breakers);
        set_up_ladder(breakers);
        expect_answer(simple_ladder, at("K10"), expected);
        // The full reader must reach the same verdict as the ladder reader, but it may get there
        // by another move.
        EXPECT_EQ(attack(at("K10")), expected.code);
    }
}

// After Black L10 the only liberty of K10 is K9. Forbidding that point takes away White's way out,
// so the ladder works in spite of both breakers.
TEST(Tactics, RestrictedLadderAvoidsForbiddenPoints) {
    set_up_ladder("D4 Q16");
    Point move = NO_MOVE;
    EXPECT_EQ(restricted_attack2(at("K10"), &move, {}), FAILS);
    EXPECT_EQ(restricted_attack2(at("K10"), &move, points_at("K9")), WIN);
    EXPECT_EQ(move, at("L10"));
}

// The verdict does not matter here, only that the reading ends long before the limit on tried
// moves. The counter is reset first because it also holds the moves of earlier readings.
TEST(Tactics, RestrictedLadderDoesNotRetakeAKoForEver) {
    set_up_board(R"(
        . X O O
        X O O .
        X X X O
        . X X X)");
    reset_trymove_counter();
    restricted_attack2(at("A3"), nullptr, {});
    EXPECT_LT(get_trymove_counter(), MAX_TRIED_MOVES / 2);
}

TEST(Tactics, FewerLibertiesCountAsSafeDeepInTheSearch) {
    const char* const four_liberties = R"(
        . X X X X X X
        . X O O O O X
        . X . . . . X)";
    set_up_board(four_liberties, 9);
    EXPECT_EQ(attack(at("C2")), WIN);

    // A shift by minus the limit leaves a limit of 0, which the current position just meets. One
    // more puts it beyond, and the string with four liberties is taken as safe without reading.
    const DeeperReading shallower(-fourlib_depth - 1);
    // A1 is a sentinel that tells two outcomes apart: a failed attack leaves the caller's move
    // untouched, while a defense that needs no move overwrites it with NO_MOVE.
    Point move = at("A1");
    EXPECT_EQ(attack(at("C2"), &move), FAILS);
    EXPECT_EQ(move, at("A1"));
    EXPECT_EQ(find_defense(at("C2"), &move), WIN);
    EXPECT_EQ(move, NO_MOVE);
}

// At first Black A1 has no liberty and takes nothing, and Black F1 would fill the last liberty of
// his own three stones. Once C1 has taken the ko stone, A1 captures the white string, and White
// can retake at D1 only after a threat.
TEST(Tactics, SafeMoveFollowsTheGame) {
    set_up_board(KO_FOR_LIFE, 9);
    EXPECT_EQ(safe_move(at("A1"), BLACK), FAILS);
    EXPECT_EQ(safe_move(at("F1"), BLACK), FAILS);
    EXPECT_EQ(safe_move(at("C1"), BLACK), KO_A);
    play_moves("C1");
    EXPECT_EQ(safe_move(at("A1"), BLACK), WIN);
    EXPECT_EQ(safe_move(at("D1"), WHITE), KO_B);
}

TEST(Tactics, DoubleAtariCapturesOneOfTwoSafeStones) {
    set_up_board(R"(
        . . O . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . O . X O . . O .
        . . X O a . . . .
        . . . . . . . . .
        . O . . . . O . .
        . . . . O . . . .
        . . . . . . . . .)");
    const Point left = at("D5");
    const Point right = at("E6");
    // Neither stone may fall on its own, or the win of `attack_either` below would prove nothing
    // about the double atari.
    ASSERT_EQ(attack(left), FAILS);
    ASSERT_EQ(attack(right), FAILS);
    // Black E5 leaves D5 only D4 and E6 only F6, and White can answer just one of them. H6 is too
    // far away to share such a move with D5.
    EXPECT_EQ(attack_either(left, right), WIN);
    EXPECT_EQ(attack_either(left, at("H6")), FAILS);
    EXPECT_EQ(defend_both(left, right), WIN);

    // `defend_both` assumes that White is to move. With the double atari already on the board one
    // white move is no longer enough.
    play_moves("E5");
    EXPECT_EQ(defend_both(left, right), FAILS);
}

TEST(Tactics, BreakThroughDependsOnWhatStandsAroundTheWall) {
    const char* const wall = R"(
        . . . O . . .
        . . O X O . .
        . . . X . . .
        . . . X . . .
        . . . . . . .)";
    struct surroundings {
        const char* black;
        const char* white;
        result_code expected;
    };
    // The wall and the black stones pushing against it stay the same. What changes is the support
    // on either side, and with it the result, from a solid wall through a partial success to a
    // full one.
    const surroundings cases[] = {
        {"", "B5 C6 E6 F5", FAILS},
        {"B6 C7", "B3 B4 D6 E6 F5 F4", PARTIAL_BREAK_THROUGH},
        {"B4 D6", "", WIN},
    };
    for (const auto& [black, white, expected] : cases) {
        set_up_board(wall, 13);
        place_stones(BLACK, black);
        place_stones(WHITE, white);
        EXPECT_EQ(break_through(at("C4"), at("D5"), at("E4")), expected) << black << " / " << white;
    }
}

TEST(Tactics, ThreatsAreMovesAfterWhichTheStringFalls) {
    set_up_ladder("D4 Q16");
    TacticalPoints moves{};
    TacticalCodes codes{};
    const int count = attack_threats(at("K10"), moves, codes);
    EXPECT_EQ(move_list_lookup(at("K9"), moves, codes), WIN);
    EXPECT_EQ(move_list_lookup(at("L11"), moves, codes), WIN);
    // A threat is one black move that White leaves unanswered. Each reported code is verified by
    // playing the move and attacking again with Black to move.
    for (int k = 0; k < count; k++) {
        const TriedMove threat(moves[k], BLACK, "threat");
        EXPECT_EQ(attack(at("K10")), codes[k]);
    }

    // Without breakers the string can be taken at once, so no move counts as a mere threat.
    set_up_ladder("");
    EXPECT_EQ(attack_threats(at("K10"), moves, codes), 0);
}

TEST(TacticalPoints, KeepTheBestMovesAndTheMoreCautiousCode) {
    // The list has room for three. 21, 22 and 23 fill it, 24 with KO_B is no better than the worst
    // entry and is dropped, and 25 with WIN pushes out 21. A move that is listed already keeps the
    // weaker of its codes: 23 stays at KO_A when WIN is offered, and 22 falls from WIN to KO_A,
    // behind 25.
    std::array<Point, 3> moves{};
    std::array<result_code, 3> codes{};
    const std::pair<Point, result_code> entries[] = {{21, KO_B}, {22, WIN}, {23, KO_A}, {24, KO_B},
                                                     {25, WIN},  {23, WIN}, {22, KO_A}};
    for (const auto& [move, code] : entries) move_list_set_code(move, code, moves, codes);
    EXPECT_EQ(moves, (std::array{25, 22, 23}));
    EXPECT_EQ(codes, (std::array{WIN, KO_A, KO_A}));
    EXPECT_EQ(move_list_lookup(21, moves, codes), FAILS);
}

/// Forgets every result, so that the next question is read afresh.
void forget_what_was_read() {
    clear_persistent_caches();
    tt_clear();
}

/// The nodes that a question takes when nothing about it is known yet.
std::int64_t nodes_to_read(const std::function<void()>& question) {
    // The counter runs on through all readings, so the cost is a difference. Without the clearing
    // first, a stored answer would make any question look free.
    forget_what_was_read();
    const std::int64_t before = get_reading_node_counter();
    question();
    return get_reading_node_counter() - before;
}

TEST(Tactics, AStringIsReadAsFarAsTheDepthForItsLibertiesAndNoFurther) {
    struct cut_off {
        const char* liberties;
        const char* diagram;
        // The global limit that governs strings with this number of liberties. A pointer is kept
        // so that the shifts below are computed from its current value.
        int* limit;
    };
    const cut_off cases[] = {
        {"three", R"(
            . X X X X X .
            . X O O O X .
            . . . . . . .)",
         &depth},
        {"four", R"(
            . X X X X X X
            . X O O O O X
            . X . . . . X)",
         &fourlib_depth},
    };
    for (const auto& [liberties, diagram, limit] : cases) {
        SCOPED_TRACE(liberties);
        set_up_board(diagram, 9);
        const Point str = at("C2");
        {
            // The block ends this shift before the next one is computed from `*limit`, so both
            // start from the normal depth.
            const DeeperReading last_level_read(-*limit);
            EXPECT_GT(nodes_to_read([&] { attack(str); }), 0);
            // Nothing is cleared between the attack above and this repetition, so its result must
            // be found again without a new node.
            const std::int64_t nodes = get_reading_node_counter();
            attack_search(str);
            EXPECT_EQ(get_reading_node_counter(), nodes) << "the table answers at the last level too";
            EXPECT_GT(nodes_to_read([&] { find_defense(str); }), 0);
        }
        // One level further the verdict is given without a single node: the attack fails, and the
        // defense succeeds with no move to play.
        const DeeperReading beyond(-*limit - 1);
        EXPECT_EQ(nodes_to_read([&] { EXPECT_EQ(attack(str), FAILS); }), 0);
        Point move = at("A1");
        EXPECT_EQ(nodes_to_read([&] { EXPECT_EQ(find_defense(str, &move), WIN); }), 0);
        EXPECT_EQ(move, NO_MOVE);
    }
}

TEST(Tactics, ADefenceOfThreeLibertiesBeyondTheDepthIsRememberedAsSafe) {
    set_up_board(R"(
        . X X X X X .
        . X O O O X .
        . . . . . . .)",
                 9);
    // A result left by an earlier test could satisfy the lookups below, so the stores have to be
    // empty before the single question is asked.
    forget_what_was_read();
    const DeeperReading beyond(-depth - 1);
    EXPECT_EQ(find_defense(at("C2")), WIN);
    const std::optional<cached_result> remembered = search_reading_cache(FIND_DEFENSE, at("C2"));
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->result, WIN);
    EXPECT_FALSE(search_reading_cache(ATTACK, at("C2"))) << "an attack beyond its depth is not even asked";
}

// White at the marked point makes a string of four stones with four liberties, which Black can
// take at the normal depth. The same question is put three times. The more lenient answer of the
// shallow level must not be handed out once the normal depth is back.
TEST(Tactics, SafeMoveRemembersOnlyWhatItReadAtTheDepthsOfTheLevel) {
    set_up_board(R"(
        . X X X X X X
        . X O O O * X
        . X . . . . X)",
                 9);
    const Point move = marked('*');
    EXPECT_EQ(safe_move(move, WHITE), FAILS);
    {
        const DeeperReading shallower(-fourlib_depth - 1);
        EXPECT_EQ(safe_move(move, WHITE), WIN) << "four liberties are safe at this depth";
    }
    EXPECT_EQ(safe_move(move, WHITE), FAILS);
}

// After Black C1 White lives only by retaking the ko. Up to `ko_depth` this is found as KO_B, and
// one level beyond it the ko is no longer considered and the defense fails.
TEST(Tactics, AKoIsTakenAfterAThreatUpToTheKoDepth) {
    set_up_board(KO_FOR_LIFE, 9);
    play_moves("C1");
    {
        const DeeperReading last_level_with_kos(-ko_depth);
        forget_what_was_read();
        EXPECT_EQ(find_defense(at("A2")), KO_B);
    }
    const DeeperReading beyond(-ko_depth - 1);
    forget_what_was_read();
    EXPECT_EQ(find_defense(at("A2")), FAILS);
}

// Two liberties are read in full for ten levels past `depth`. At the eleventh only ladders are
// left, and since the ladder is broken here, the net at D4 is no longer found.
TEST(Tactics, FarBeyondTheDepthTwoLibertiesAreReadOnlyAsALadder) {
    set_up_board(NET, 9);
    {
        const DeeperReading last_level_of_full_reading(-depth - 10);
        forget_what_was_read();
        EXPECT_EQ(attack(at("C3")), WIN);
    }
    const DeeperReading ladders_only(-depth - 11);
    forget_what_was_read();
    EXPECT_EQ(attack(at("C3")), FAILS);
}

// Black's rescue is A3, a move that neither extends nor captures. It is tried no deeper than
// `backfill_depth`, and beyond that B1 counts as lost.
TEST(Tactics, ASnapbackIsSetUpUpToTheBackfillDepth) {
    set_up_board(SNAPBACK_TO_BE, 9);
    {
        const DeeperReading last_level_with_backfills(-backfill_depth);
        forget_what_was_read();
        EXPECT_EQ(find_defense(at("B1")), WIN);
    }
    const DeeperReading beyond(-backfill_depth - 1);
    forget_what_was_read();
    EXPECT_EQ(find_defense(at("B1")), FAILS);
}

/// Where `fast_defense` saves the string at `target`, or "" for nowhere; `deep` reads as far down as four
/// liberties count as safe.
struct quick_rescue {
    const char* name;
    const char* diagram;  ///< The lower left corner of a 9x9 board.
    const char* target;
    bool deep;
    const char* defense;
};

// E3 takes E4 and E5 for three liberties; the stones around them have six more.
constexpr const char* TWO_STONES_AT_THE_LAST_LIBERTY = R"(
    . . . . . . .
    . . . O X X X
    . . O X O X X
    . . O X O X .
    . . O X . O .
    . . . O . . .
    . . . . . . .)";

// Neighbouring entries differ in a detail that tips the balance. Black D3 in the first joins D4 to
// D2 with the liberties C3, E3, C2, E2 and D1. These five are enough, White E2 makes them four,
// which do only deep in the reading, and White C2 as well makes them three, which never do. In the
// entry for C2 the string has three liberties and takes two stones that touch it, again five.
const quick_rescue QUICK_RESCUES[] = {
    {"an extension to five liberties", R"(
        . . . . . . .
        . . . O . . .
        . . O X O . .
        . . . . . . .
        . . . X . . .
        . . . . . . .)",
     "D4", false, "D3"},
    {"four liberties are not enough", R"(
        . . . . . . .
        . . . O . . .
        . . O X O . .
        . . . . . . .
        . . . X O . .
        . . . . . . .)",
     "D4", false, ""},
    {"but they are deep in the reading", R"(
        . . . . . . .
        . . . O . . .
        . . O X O . .
        . . . . . . .
        . . . X O . .
        . . . . . . .)",
     "D4", true, "D3"},
    {"three liberties are not even then", R"(
        . . . . . . .
        . . . O . . .
        . . O X O . .
        . . . . . . .
        . . O X O . .
        . . . . . . .)",
     "D4", true, ""},
    {"a single stone taken at the last liberty may be a snapback", THROW_IN_TAKEN_BACK, "D4", false, ""},
    {"so may two", TWO_STONES_AT_THE_LAST_LIBERTY, "D4", false, ""},
    {"three are left to the reading where White can play under the stones", R"(
        . . . . . . . .
        . . . O X X X .
        . . O X O O X .
        . . O X O X X .
        . . O X . O . .
        . . . O O . . .
        . . . . . . . .)",
     "D4", false, ""},
    {"but three are taken where White cannot", R"(
        . . . . . . . .
        . . . O X X X .
        . . O X O O X .
        . . O X O X X .
        . . O X . O . .
        . . . O . . . .
        . . . . . . . .)",
     "D4", false, "E3"},
    {"but not where the string has another liberty", R"(
        . . . . . . .
        . . . O X X .
        . . O X O X .
        . . . X O X .
        . . O X . O .
        . . . O O . .
        . . . . . . .)",
     "D4", false, "E3"},
    {"nor where the capture is away from the last liberty", R"(
        . . . . . . .
        . . . O X X .
        . . O X O X .
        . . . X O X .
        . . O O . O .
        . . . O O . .
        . . . . . . .)",
     "D4", false, "E3"},
    {"five liberties around the captured stones are enough", R"(
        . . . . . . .
        . . . O X X .
        . . O X O X .
        . . . X O X O
        . . O X . O .
        . . . O O . .
        . . . . . . .)",
     "D4", false, "E3"},
    {"but four are not", R"(
        . . . . . . .
        . . . O X X O
        . . O X O X .
        . . . X O X O
        . . O X . O .
        . . . O O . .
        . . . . . . .)",
     "D4", false, ""},
    {"a capture that touches the string with as many stones as it lacks liberties", R"(
        . . . . . .
        . O . O . .
        O X X X . O
        . X O O . .)",
     "C2", false, "E1"},
    {"but not one that takes a ko", R"(
        . . . . . . .
        . . O . O . .
        . O X X O . .
        O . X O . O .
        . . . X O . .)",
     "C3", true, ""},
};

TEST(Tactics, FastDefenseTakesOnlyTheLibertiesAndCapturesThatNeedNoReading) {
    for (const quick_rescue& rescue : QUICK_RESCUES) {
        SCOPED_TRACE(rescue.name);
        set_up_board(rescue.diagram, 9);
        // The optional keeps the shift in force until the end of this pass, which a block inside
        // an `if` would not. The rescuing move itself takes one level, so with the limit brought
        // to 0 the string is already past it when its liberties are judged.
        const std::optional<DeeperReading> deep =
            rescue.deep ? std::make_optional<DeeperReading>(-fourlib_depth) : std::nullopt;
        const Point str = at(rescue.target);
        EXPECT_EQ(fast_defense(str, findlib(str)), *rescue.defense ? at(rescue.defense) : NO_MOVE);
    }
}

}  // namespace
}  // namespace zorvik

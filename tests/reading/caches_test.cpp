/*
 * Checks the limits on reading and the two stores of its results, the transposition table and the
 * persistent caches. The limits are globals that set_depths_for_level fills from a playing level
 * and that increase_depths and decrease_depths then shift. The cache tests store results at chosen
 * depths or costs, then change the board, the limits or the load and ask which results still
 * answer. Board, limits and tables are shared by all the tests, so a test sets up the board it
 * needs, and several put back the default level or a larger table at their end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "engine/board/scoped_value.h"
#include "engine/board/strings.h"
#include "engine/reading/cache/cache_table.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/transposition_table.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// Each row lists its numbers in the order of the array compared below. The INT_MIN row shows that
// depths level off at a floor instead of wrapping round.
TEST(Depths, FollowTheLevelAndStayInRangeAtAnyLevel) {
    const std::pair<int, std::array<int, 8>> cases[] = {
        {12, {18, 7, 8, 10, 9, 7, 2250, 900}}, {9, {16, 6, 6, 8, 7, 7, 1000, 400}},
        {8, {15, 5, 5, 7, 7, 7, 900, 266}},    {7, {15, 5, 5, 7, 7, 0, 800, 266}},
        {1, {9, 2, 0, 1, 1, 0, 200, 23}},      {INT_MIN, {6, 1, 0, 1, 1, 0, 100, 0}},
    };
    for (const auto& [playing_level, expected] : cases) {
        set_depths_for_level(playing_level);
        EXPECT_EQ((std::array{depth, owl_distrust_depth, aa_depth, ko_depth, fourlib_depth, superstring_depth,
                              owl_node_limit, breakin_node_limit}),
                  expected)
            << playing_level;
    }
    // At the highest level the limit must still exceed the 1000 nodes of level 9, which a product
    // that overflowed into a negative number would not.
    set_depths_for_level(INT_MAX);
    EXPECT_GT(owl_node_limit, 1000);
    set_depths_for_level(DEFAULT_LEVEL);
}

TEST(Depths, TakeTheLimitsAsTheyAreGivenHoweverLarge) {
    {
        // The overrides are read when the level is set, so set_depths_for_level has to run while
        // these three values are in force.
        const ScopedValue depth_option(depth_override, 200'000'000);
        const ScopedValue owl_option(owl_node_limit_override, INT_MAX);
        const ScopedValue semeai_option(semeai_node_limit_override, 150'000'000);
        set_depths_for_level(DEFAULT_LEVEL);
        EXPECT_EQ((std::array{depth, owl_node_limit, semeai_node_limit}),
                  (std::array{200'000'000, INT_MAX, 150'000'000}));
    }
    // With the overrides gone, the limits grow by half for each level above 10. Level 12 has 1000
    // * 1.5 * 1.5 = 2250 owl nodes, and level 40 has 1000 * 1.5^30 = 191'751'059, which still fits
    // an int.
    set_depths_for_level(40);
    EXPECT_EQ((std::array{owl_node_limit, connection_node_limit}), (std::array{191'751'059, 383'502'118}));

    for (const int extreme : {INT_MAX, INT_MIN}) {  // So deep that no search can tell, and still a step away.
        const ScopedValue depth_option(depth_override, extreme);
        set_depths_for_level(DEFAULT_LEVEL);
        // The depth is read back rather than compared with the option, since the level may bring
        // an extreme value into range. It must stay a step away from both ends of int: if it stuck
        // at INT_MAX, one step up, two down and one up would end at INT_MAX - 1.
        const int given = depth;
        increase_depths();
        decrease_depths();
        decrease_depths();
        increase_depths();
        EXPECT_EQ(depth, given) << extreme;
    }
    set_depths_for_level(DEFAULT_LEVEL);
}

TEST(Depths, SavedDepthsComeBackWhateverWasSetMeanwhile) {
    const auto tactical = [] {
        return std::array{depth,        backfill_depth, backfill2_depth, break_chain_depth, superstring_depth,
                          branch_depth, fourlib_depth,  ko_depth};
    };
    set_depths_for_level(DEFAULT_LEVEL);
    const auto of_level = tactical();
    // Eight different numbers, so that two depths swapped between the argument and the globals
    // would show.
    save_and_set_depths({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(tactical(), (std::array{1, 2, 3, 4, 5, 6, 7, 8}));
    // A change made after the saving must not leak into what is restored.
    depth = 99;
    restore_saved_depths();
    EXPECT_EQ(tactical(), of_level);
}

TEST(TranspositionTable, AShallowResultGivesOnlyItsMove) {
    new_board(9);
    const tt_question question = {ATTACK, at("C3")};
    tt_store(question, 5, WIN, FAILS, at("C4"));
    // The shallower result must not displace the one read to depth 5, neither its value nor its
    // move.
    tt_store(question, 2, FAILS, FAILS, NO_MOVE);

    EXPECT_EQ(tt_lookup(question, 5).value1, WIN);
    // One step deeper than the stored 5, the value no longer counts, but the move is still handed
    // out as a hint.
    EXPECT_FALSE(tt_lookup(question, 6).trusted);
    EXPECT_EQ(tt_lookup(question, 6).move, at("C4"));
    EXPECT_FALSE(tt_lookup({FIND_DEFENSE, at("C3")}, 5).found);
}

TEST(TranspositionTable, TheSmallestTableKeepsItsDearestResult) {
    new_board(9);
    tt_init(-1.0);
    // The kind of question outweighs the depth: this owl result at depth 1 stays, while the two
    // attacks at depth 20 compete for the other slot and the later one wins it.
    tt_store({OWL_ATTACK, at("A1")}, 1, WIN, FAILS, NO_MOVE);
    tt_store({ATTACK, at("B1")}, 20, WIN, FAILS, NO_MOVE);
    tt_store({ATTACK, at("C1")}, 20, WIN, FAILS, NO_MOVE);

    EXPECT_TRUE(tt_lookup({OWL_ATTACK, at("A1")}, 1).trusted);
    EXPECT_FALSE(tt_lookup({ATTACK, at("B1")}, 1).found);
    EXPECT_TRUE(tt_lookup({ATTACK, at("C1")}, 1).trusted);
    tt_init(8 << 20);
}

TEST(PersistentCache, AResultOutlivesOnlyDistantMovesOnTheSameBoard) {
    const Point stone = point_at(1, 1);
    // The size has to be set before the board is cleared, and the stone is put down after that.
    const auto start_with_stone = [&](int size) {
        board_size = size;
        clear_board();
        commit_move(stone, BLACK);
    };
    clear_persistent_caches();
    start_with_stone(MAX_BOARD);
    // The shadow is emptied before storing, so that points left from earlier reading do not become
    // part of what the result depends on.
    reading_shadow.fill(0);
    store_reading_cache(ATTACK, stone, FAILS, NO_MOVE, 50);

    play_moves("Q4", WHITE);
    purge_all_persistent_caches();
    EXPECT_TRUE(search_reading_cache(ATTACK, stone));
    {
        // While this object lives, questions are asked deeper than the result was read, so the
        // entry does not answer.
        const DeeperReading deeper;
        EXPECT_FALSE(search_reading_cache(ATTACK, stone));
    }
    // No purge runs between this nearby move and the search, so the search itself has to notice
    // the changed surroundings.
    play_moves("C17", WHITE);
    EXPECT_FALSE(search_reading_cache(ATTACK, stone));

    // The same point with the same stone, but on a board of another size.
    start_with_stone(9);
    EXPECT_FALSE(search_reading_cache(ATTACK, stone));
}

TEST(PersistentCache, AnUncertainResultDoesNotAnswerALongerSearch) {
    new_board(9);
    play_moves("C3");
    PointMarks goal{};
    mark_string_stones(at("C3"), goal);
    store_owl_cache({OWL_ATTACK, at("C3")}, {.certain = false}, 500, goal, BLACK);
    store_owl_cache({OWL_DEFEND, at("C3")}, {.result = WIN}, 500, goal, BLACK);

    // One node more is enough to turn away the uncertain result. The other one left .certain at
    // its default and still answers.
    const ScopedValue longer(owl_node_limit, owl_node_limit + 1);
    EXPECT_FALSE(search_owl_cache({OWL_ATTACK, at("C3")}));
    EXPECT_TRUE(search_owl_cache({OWL_DEFEND, at("C3")}));
}

TEST(PersistentCache, DumpsEveryEntry) {
    new_board(9);
    play_moves("C3");
    clear_persistent_caches();
    PointMarks goal{};
    mark_string_stones(at("C3"), goal);
    store_owl_cache({OWL_ATTACK, at("C3")}, {.result = WIN, .move = at("D3")}, 500, goal, BLACK);
    store_owl_cache({OWL_DEFEND, at("C3")}, {.result = KO_A, .move = at("C4")}, 400, goal, BLACK);

    testing::internal::CaptureStderr();
    owl_cache.dump();
    const std::string dump = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(dump.starts_with("Entire content of owl cache:\nmovenum         = 1\n")) << dump;
    const std::size_t attack =
        dump.find("routine         = owl_attack\napos            = C3\nresult          = WIN\n");
    // A missing entry fails in either case: npos is the largest size_t, so a lost attack breaks
    // the order below, and a lost defense makes the last search start at npos and find nothing.
    const std::size_t defense = dump.find("routine         = owl_defend\n");
    EXPECT_LT(attack, defense) << dump;
    EXPECT_NE(dump.find("move            = C4\n", defense), std::string::npos) << dump;
}

/// All the limits, in the order in which --print-levels lists them.
std::string limits_now() {
    // The expected strings below rely on this order. The thirteenth number, for instance, is
    // owl_node_limit.
    const int limits[] = {depth,
                          branch_depth,
                          backfill_depth,
                          backfill2_depth,
                          break_chain_depth,
                          owl_distrust_depth,
                          owl_branch_depth,
                          owl_reading_depth,
                          aa_depth,
                          ko_depth,
                          fourlib_depth,
                          superstring_depth,
                          owl_node_limit,
                          semeai_branch_depth,
                          semeai_branch_depth2,
                          semeai_node_limit,
                          connect_depth,
                          connect_depth2,
                          connection_node_limit,
                          breakin_depth,
                          breakin_node_limit};
    std::string text;
    for (int value : limits) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

// Below level 8 each level keeps two thirds of the semeai, connection and break-in nodes, rounded
// down at the end: level 5 has 400 * 8 / 27 = 118 break-in nodes.
TEST(Depths, EveryLimitOfTheLevels) {
    const std::pair<int, const char*> cases[] = {
        {12, "18 15 14 7 9 7 9 21 8 10 9 7 2250 13 7 1125 68 24 4500 18 900"},
        {10, "16 13 12 5 7 6 8 20 6 8 7 7 1000 12 6 500 64 20 2000 14 400"},
        {9, "16 13 12 5 7 6 8 20 6 8 7 7 1000 12 6 500 64 20 2000 14 400"},
        {8, "15 12 11 4 6 5 7 19 5 7 7 7 900 11 5 333 62 18 1333 12 266"},
        {7, "15 12 11 4 6 5 7 19 5 7 7 0 800 11 5 333 62 18 1333 12 266"},
        {5, "13 10 9 2 4 4 6 18 3 5 5 0 650 10 4 148 58 14 592 8 118"},
        {1, "9 6 5 1 2 2 4 16 0 1 1 0 200 8 2 29 50 6 117 2 23"},
        {0, "8 5 4 1 2 1 4 16 0 1 1 0 150 8 2 19 48 4 78 2 15"},
    };
    for (const auto& [playing_level, expected] : cases) {
        set_depths_for_level(playing_level);
        EXPECT_EQ(limits_now(), expected) << "level " << playing_level;
    }
    set_depths_for_level(DEFAULT_LEVEL);
}

TEST(Depths, AQuestionAskedDeeperMovesOnlyTheTacticalDepthsAndTheBreakIns) {
    set_depths_for_level(DEFAULT_LEVEL);
    increase_depths();
    // Compared with the row of level 10, ko_depth goes from 8 to 9 and breakin_depth from 14 to
    // 15, while owl_distrust_depth and the node limits stay.
    EXPECT_EQ(limits_now(), "17 14 13 6 8 6 8 20 6 9 8 8 1000 12 6 500 64 20 2000 15 400");
    EXPECT_EQ(depth_offset, 1);
    // Setting a level also clears the offset, without a matching decrease_depths.
    set_depths_for_level(DEFAULT_LEVEL);
    EXPECT_EQ(depth_offset, 0);
}

TEST(TranspositionTable, AResultReadAsDeepReplacesTheOldOne) {
    new_board(9);
    const tt_question question = {ATTACK, at("C3")};
    tt_store(question, 5, WIN, FAILS, at("C4"));
    // Equal depth is enough to replace a result, even a WIN by a KO_A.
    tt_store(question, 5, KO_A, FAILS, at("D3"));
    const tt_answer answer = tt_lookup(question, 5);
    EXPECT_EQ(answer.value1, KO_A);
    EXPECT_EQ(answer.move, at("D3"));
}

// In "A5 B3 B6 C1", A takes the first slot and B the second. B6 beats A5, so they change places,
// and C1 then ousts A from the second slot although it is worth less.
TEST(TranspositionTable, ABucketKeepsItsMostValuableResultAndTheLatestOfTheOthers) {
    // Results of one kind, stored in this order at these remaining depths; then those still found.
    const std::pair<const char*, const char*> cases[] = {
        {"A5 B5 F1", "A F"},     // a newcomer as valuable as the first waits in the second slot
        {"A5 B5 C6", "B C"},     // a more valuable one takes the first slot, and the equal second stays
        {"A5 B3 C6", "A C"},     // the first moves down over a second worth less
        {"A5 B3 B5 C6", "B C"},  // read again only as deep as the first, the second stays second
        {"A5 B3 B6 C1", "B C"},  // read again deeper, it moves up, and the first moves down
        {"A31 B32", "A"},        // nothing deeper than 31 is stored
    };
    new_board(9);
    tt_init(-1.0);  // a single bucket
    for (const auto& [stores, expected] : cases) {
        tt_clear();
        std::istringstream entries(stores);
        for (std::string entry; entries >> entry;) {
            // An entry such as "A31" is the point A1 at remaining depth 31.
            tt_store({ATTACK, at(entry.substr(0, 1) + "1")}, std::stoi(entry.substr(1)), WIN, FAILS, NO_MOVE);
        }
        std::string found;
        for (const char* name : {"A", "B", "C", "F"}) {
            // Asking at depth 0 lets even the shallowest result count, so this tells just whether
            // it is still there.
            if (tt_lookup({ATTACK, at(std::string(name) + "1")}, 0).trusted)
                found += (found.empty() ? "" : " ") + std::string(name);
        }
        EXPECT_EQ(found, expected) << stores;
    }
    tt_init(8 << 20);
}

TEST(PersistentCache, AFullCacheMakesRoomOnlyForADearerResult) {
    new_board(MAX_BOARD);
    clear_persistent_caches();
    reading_shadow.fill(0);
    PointList stones;
    // A hundred stones fill the cache, and the last two are for the newcomers.
    for (Point pos = point_at(0, 0); std::ssize(stones) < 102; pos += 2) {
        if (!ON_BOARD1(pos)) continue;
        place_setup_stone(pos, BLACK);
        stones.push_back(pos);
    }
    // A full cache: the first result cost 10 nodes, the second 12 and the others 20.
    for (int k = 0; k < 100; ++k)
        store_reading_cache(ATTACK, stones[k], WIN, NO_MOVE, k == 0 ? 10 : k == 1 ? 12 : 20);
    // This search is a step of the test, not just a check: without it the first result would still
    // be worth 10 and give way to the newcomer of 12.
    ASSERT_TRUE(search_reading_cache(ATTACK, stones[0])) << "a use makes it worth 20";

    store_reading_cache(ATTACK, stones[100], WIN, NO_MOVE, 12);
    EXPECT_FALSE(search_reading_cache(ATTACK, stones[100])) << "nothing is worth less";
    // The cheapest is now the second result at 12. An equal newcomer was refused, and 13 is just
    // enough.
    store_reading_cache(ATTACK, stones[101], WIN, NO_MOVE, 13);
    EXPECT_TRUE(search_reading_cache(ATTACK, stones[101]));
    EXPECT_FALSE(search_reading_cache(ATTACK, stones[1])) << "the cheapest made room";
    EXPECT_TRUE(search_reading_cache(ATTACK, stones[0]));
}

TEST(PersistentCache, AnAgedBreakInGivesWayToACheaperOne) {
    new_board(MAX_BOARD);
    clear_persistent_caches();
    place_stones(BLACK, "C3");
    const PointMarks goal{};
    const auto store = [&](std::uint64_t signature, int cost) {
        store_breakin_cache(BREAK_IN, at("C3"), {signature}, WIN, NO_MOVE, cost, 100, goal);
    };
    const auto kept = [](std::uint64_t signature) {
        return search_breakin_cache(BREAK_IN, at("C3"), {signature}, 100).has_value();
    };
    // A full cache of 150 results that cost 20 nodes each.
    for (std::uint64_t signature = 1; signature <= 150; ++signature) store(signature, 20);
    // The signature alone tells these results apart, as routine and point are the same for all of
    // them.
    store(151, 16);
    ASSERT_FALSE(kept(151)) << "nothing is worth less";

    play_moves("Q16", WHITE);
    purge_all_persistent_caches();
    // The same cost of 16 that was refused against 20 now beats 20 * 3 / 4 = 15.
    store(152, 16);
    EXPECT_TRUE(kept(152)) << "each old result is worth three quarters of 20 now";
}

TEST(PersistentCache, APurgeOnAnotherBoardDropsEveryEntryWithoutReplayingIt) {
    const auto contents = [] {
        testing::internal::CaptureStderr();
        reading_cache.dump();
        return testing::internal::GetCapturedStderr();
    };
    const std::string empty = "Entire content of reading cache:\n";
    new_board(MAX_BOARD);
    place_stones(WHITE, "C3");
    {
        // The result is stored while this move is on the board, so the entry depends on a stone at
        // Q16.
        const TriedMove far(at("Q16"), BLACK, "test");
        reading_shadow.fill(0);
        store_reading_cache(ATTACK, at("C3"), FAILS, NO_MOVE, 50);
    }
    // Makes sure that there is an entry to drop, as the last check would otherwise pass for
    // nothing.
    ASSERT_NE(contents(), empty);

    board_size = 9;  // Q16 is off this board
    clear_board();
    // C3 is occupied as before, so the missing stone is no reason for the entry to go.
    place_stones(WHITE, "C3");
    purge_all_persistent_caches();
    EXPECT_EQ(contents(), empty);
}

}  // namespace
}  // namespace zorvik

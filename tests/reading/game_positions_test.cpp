// The readers held against themselves, on every string of some positions from a game.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/reading/connections.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "engine/reading/transposition_table.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

constexpr int GAME_STAGES[] = {60, 110, 160, SAMPLE_GAME_LENGTH};

// Reading plays its moves on these globals and has to put every one of them back.
// `read_everything` takes the state once at the start and compares it after each string and its
// pairs.
auto reading_state() {
    return std::tuple(board, position_hash.bits, stackp, ko_point, komaster, kom_pos, depth, depth_offset,
                      connection_node_limit);
}

/// Every reader's verdict on every string, and on every pair of friends that stand close together.
std::vector<result_code> read_everything() {
    // Results remembered from the run before would hide a difference between the two runs, so both
    // stores are emptied first.
    tt_clear();
    clear_persistent_caches();
    const auto before = reading_state();
    std::vector<result_code> results;
    for (Point str : all_strings()) {
        results.insert(results.end(), {attack(str), find_defense(str)});
        for (Point partner : all_strings()) {
            // Requiring `partner` to be greater than `str` visits a pair once and never pairs a
            // string with itself. The limit of 5 admits a knight's move, 1 + 4, but not a diagonal
            // jump, 4 + 4, measured between the points that stand for the strings.
            if (partner <= str || board[partner] != board[str] || squared_distance(str, partner) > 5)
                continue;
            results.insert(results.end(), {attack_either(str, partner), defend_both(str, partner),
                                           quick_disconnect(str, partner)});
            for (bool by_distances : {true, false}) {
                const ScopedValue reader(alternate_connections, by_distances);
                results.insert(results.end(), {string_connect(str, partner), disconnect(str, partner)});
            }
        }
        EXPECT_TRUE(reading_state() == before);
    }
    return results;
}

// The verdicts are compared by position in the list, so both runs must visit the strings in the
// same order. Only the colours differ between the two positions.
TEST(ReadingInGames, LeavesNoTraceAndIgnoresWhichColourIsWhich) {
    for (int moves : GAME_STAGES) {
        play_sample_game(moves);
        transform_position(0);
        const std::vector<result_code> results = read_everything();
        transform_position(0, true);
        EXPECT_EQ(read_everything(), results) << "after move " << moves;
    }
}

TEST(ReadingInGames, WinningMovesHaveNoAnswer) {
    for (int moves : GAME_STAGES) {
        play_sample_game(moves);
        for (Point str : all_strings()) {
            const Color color = board[str];
            const attack_and_defense status = attack_defend_codes(str);
            if (status.acode == WIN) {
                const TriedMove tried(status.apos, OTHER_COLOR(color), "attack");
                // The move must be legal and either take the string at once or leave it without
                // defense. Testing for EMPTY first keeps `find_defense` from being asked about a
                // string that is gone.
                EXPECT_TRUE(tried && (board[str] == EMPTY || find_defense(str) == FAILS))
                    << moves << ": " << vertices_of({str});
            }
            if (status.dcode == WIN) {
                const TriedMove tried(status.dpos, color, "defense");
                EXPECT_TRUE(tried && attack(str) == FAILS) << moves << ": " << vertices_of({str});
            }
        }
    }
}

}  // namespace
}  // namespace zorvik

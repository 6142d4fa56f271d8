/*
 * Tests the book maker from reading records to choosing full-board replies and joseki. Games are
 * added in several orientations, so the expected counts come out only if symmetric positions are
 * merged.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/board/symmetry.h"
#include "tests/support/diagram.h"
#include "tools/book_maker/full_board.h"
#include "tools/book_maker/joseki.h"

namespace zorvik::book_maker {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Adds a game several times, each in another orientation.
void add_games(std::vector<Line>& games, int count, const char* vertices) {
    const PointList moves = points_at(vertices);
    for (int k = 0; k < count; k++) games.push_back(turned({moves.begin(), moves.end()}, k % NUM_SYMMETRIES));
}

TEST(BookMaker, ReadsOnlyEvenGamesOfItsSizeAndRange) {
    new_board(9);
    std::istringstream records(
        "before\t\t(;SZ[9];B[aa])\n"
        "whole\t\t(;SZ[9];B[ee];W[ec])\n"
        "larger\t\t(;SZ[13];B[ee])\n"
        "handicap\t\t(;SZ[9]AB[cc][gg];W[ee])\n"
        "(;SZ[9];B[cg];W[cg];B[aa])\n"
        "behind\t\t(;SZ[9];B[aa])\n");
    // Records count from 0, so "before" and "behind" fall outside the range. The game without tabs
    // is read too, but ends after C3 because its second move is on an occupied point.
    EXPECT_EQ(read_games(records, {1, 4}), (std::vector<Line>{{at("E5"), at("E7")}, {at("C3")}}));
}

TEST(BookMaker, MergesSymmetriesAndTranspositionsAndKeepsTheCommonest) {
    new_board(9);
    std::vector<Line> games;
    add_games(games, 8, "C7 E5 G3 C3");
    add_games(games, 4, "G3 E5 C7 G7");
    add_games(games, 2, "C7 E5 G3 E3");  // Too rare beside the first reply.
    add_games(games, 3, "E5");
    // C7 counts 8 + 4 + 2 = 14. After three stones C3 and G7 are mirror images, giving 8 + 4 = 12,
    // while E3 with 2 is dropped.
    EXPECT_EQ(make_full_board_book(games, {.records = 100, .stones = 3}),
              ": C7=14 E5=3\nC7 : E5=14\nC7 E5 : G3=14\nC7 E5 G3 : G7=12\n");
    // The limit counts replies, not positions: E5=3 disappears although its position stays.
    EXPECT_EQ(make_full_board_book(games, {.records = 2, .stones = 3}), ": C7=14\nC7 : E5=14\n");
}

TEST(BookMaker, ClassesAJosekiByHowPromptlyItWasPlayed) {
    new_board(19);
    std::vector<Line> games;
    // White plays elsewhere at Q16, D16 and K17 before C4, hence less_urgent; D3 is answered at
    // once and is urgent.
    add_games(games, 40, "D4 C3 D3 Q16 Q4 D16 R10 K17 K10 C4");
    add_games(games, 8, "D3 D5 C5");
    add_games(games, 2, "D3 D5 Q16");
    const auto joseki_without = [&](const std::string& by_hand) {
        pattern_compiler::Diagnostics diagnostics;
        const auto tree = build_joseki_tree(pattern_compiler::split_lines("text", by_hand),
                                            *pattern_compiler::find_dialect("joseki"), diagnostics);
        return joseki_text(choose_joseki(games, 8, tree));
    };
    EXPECT_EQ(joseki_without(""),
              "JH101: D4 C3 D3[urgent area=G7] C4[less_urgent shape=9 area=G7]\n"
              "JK101: D3 D5 C5[standard area=G7]\n");
    // C4 E4 E3 is D3 D5 C5 mirrored in the diagonal, so the joseki written by hand suppresses the
    // generated one.
    EXPECT_THAT(joseki_without("JK1: C4 E4 E3[urgent]"), Not(HasSubstr("JK")));
}

}  // namespace
}  // namespace zorvik::book_maker

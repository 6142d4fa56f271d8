/*
 * Checks the conversions between the board and text, namely the engine's own format letters,
 * vertices, board drawings and game records, together with some numeric helpers. Vertices count
 * rows from the bottom, while point_at and the letters of a game record count them from the top,
 * so A1 on a 19x19 board is row 18, column 0. The letters are read with the board size set last,
 * which is why tests call new_board first.
 */
#include <gmock/gmock.h>

#include "engine/board/drawing.h"
#include "engine/board/numeric.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "port/streams.h"
#include "sgf/tree.h"
#include "sgf/writer.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

using testing::HasSubstr;

TEST(Text, ConversionsNamePointsAndColours) {
    new_board(MAX_BOARD);
    // %1m takes a point as one number, and %m takes a row and a column. Values off the board, such
    // as 20 or row -1, are printed as numbers in brackets instead of being refused.
    EXPECT_EQ(engine_text("%1m %1m %1M| %1m %1m", 21, 399, at("J4"), PASS_MOVE, 20), "A19 T1 J4 | PASS [20]");
    EXPECT_EQ(engine_text("%m %m %C %f %x %c%s", 0, 8, -1, 3, BLACK, 2.5F, 255, 'a', "b"),
              "J19 [-1,3] black 2.50 ff ab");
    EXPECT_EQ(engine_text("%q"), "\n\nUnknown format character 'q'\n");
}

TEST(Text, OutputIsIndentedByTheTriedMoves) {
    new_board(9);
    const TriedMove tried(at("C3"), BLACK, "test");
    EXPECT_EQ(printed_text([](FILE* stream) {
                  print_to_stream(stream, "one");
                  print_to_stream(stream, "%o two");
              }),
              "  one two");
}

TEST(Text, OnlyVerticesOnTheBoardAreParsed) {
    EXPECT_EQ(parse_location(19, "a1"), point_at(18, 0));
    EXPECT_EQ(parse_location(19, "T19"), point_at(0, 18));
    // The last text is 2 to the power of 32, plus 1: read into 32 bits it would wrap round to 1
    // and pass for A1.
    for (const char* text : {"", "a", "z4", "a20", "a0", "a-1", "44", "a4294967297"}) {
        EXPECT_FALSE(parse_location(19, text)) << text;
    }
}

TEST(Text, StarPoints) {
    const std::pair<int, const char*> cases[] = {
        {4, ""},
        {5, "B4 D4 C3 B2 D2"},
        {8, "C6 F6 C3 F3"},
        {9, "C7 G7 E5 C3 G3"},
        {13, "D10 G10 K10 D7 G7 K7 D4 G4 K4"},
    };
    for (const auto& [size, expected] : cases) {
        new_board(size);
        PointList stars;
        for (Point pos : board_points()) {
            // Points are visited row by row from the top, so the expected lists have the same
            // order. Size 8 has no middle point and hence four stars, while size 4 has none.
            if (plain_point_char(pos) == '+') stars.push_back(pos);
        }
        EXPECT_EQ(vertices_of(stars), expected);
    }
}

TEST(Text, TheTraceRecordsAKoRetakeBehindAThreat) {
    new_board(9);
    sgf_tree tree;
    sgf_tree_create_header(tree, board_size, 0.0F);
    const ScopedValue tracing(sgf_dumptree, &tree);
    // The temporary is taken back at the end of this statement. The trace then stands at the root
    // again, but the nodes it wrote remain in the tree.
    EXPECT_TRUE(TriedMove::ko(at("A9"), WHITE, "retake"));

    EXPECT_EQ(tree.last_node, tree.root_node.get());
    EXPECT_THAT(sgf_write_text(*tree.root_node),
                testing::AllOf(HasSubstr("tenuki (answers ko threat)"), HasSubstr("tryko: retake")));
}

TEST(TextDeathTest, AFailedCheckReportsTheGame) {
    new_board(9);
    place_stones(WHITE, "A9");
    play_moves("C7 pass");
    // The failing call ends its process, so it runs in a child process. The report must hold the
    // whole game: the stone that was set up, the move at C7 and the pass, written as an empty W[].
    EXPECT_EXIT(
        commit_move(at("C7"), BLACK), testing::ExitedWithCode(1),
        testing::AllOf(HasSubstr("board[pos] == EMPTY near C7***"), HasSubstr("AW[aa]\n;B[cc];W[]\n)\n")));
}

TEST(Numbers, SymmetriesHaveInversesAndCurvesLevelOff) {
    for (int symmetry = 0; symmetry < NUM_SYMMETRIES; ++symmetry) {
        // This point lies on no axis or diagonal of the board, so no symmetry but the identity
        // leaves it in place and a wrong inverse cannot go unnoticed.
        const Point pos = point_at(1, 3);
        EXPECT_EQ(inverse_rotate_coordinates(rotate_coordinates(pos, 9, symmetry), 9, symmetry), pos);
    }
    constexpr std::array SAMPLES = {1.0F, 3.0F, 7.0F};
    // Three samples over 0 to 2 stand at 0, 1 and 2, so 1.5 is halfway between 3 and 7. Outside
    // the range the nearest end value holds.
    const interpolation_table curve = {0.0F, 2.0F, SAMPLES};
    for (const auto& [x, y] : {std::pair(-1.0F, 1.0F), {1.5F, 5.0F}, {2.0F, 7.0F}, {9.0F, 7.0F}}) {
        EXPECT_FLOAT_EQ(table_interpolate(curve, x), y);
    }
}

TEST(Numbers, AFixedRemainderIsTheRemainderForEveryWordAndDivisor) {
    // The sizes of a table of transpositions run from one bucket to the most that a word can name; the worst
    // words for a reciprocal are those next to multiples of the divisor and the largest.
    constexpr std::uint32_t LARGEST = UINT32_MAX;
    for (const std::uint32_t divisor :
         {1U, 2U, 3U, 7U, 1U << 16, 349525U, 699050U, (1U << 31) + 1, LARGEST - 1, LARGEST}) {
        const FixedRemainder remainder(divisor);
        std::uint32_t word = 2654435761U;
        for (int k = 0; k < 10000; ++k, word = word * 1664525U + 1013904223U)
            EXPECT_EQ(remainder.of(word), word % divisor);
        // For the divisor 7 the second multiple is 4294967292. Where multiple + 1 exceeds the
        // largest word it wraps to 0, which is well defined for unsigned numbers and still a fair
        // question.
        for (const std::uint32_t multiple : {divisor, LARGEST / divisor * divisor}) {
            for (const std::uint32_t near : {multiple - 1, multiple, multiple + 1})
                EXPECT_EQ(remainder.of(near), near % divisor) << divisor << " " << near;
        }
        EXPECT_EQ(remainder.of(0), 0U);
        EXPECT_EQ(remainder.of(LARGEST), LARGEST % divisor) << divisor;
    }
}

}  // namespace
}  // namespace zorvik

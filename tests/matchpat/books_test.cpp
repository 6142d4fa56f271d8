/*
 * Compiles short texts of corner sequences and opening positions with the pattern compiler, runs
 * the matchers on small set-up boards and compares the moves they report with the expected ones.
 * The table-driven tests share one helper, which sets up a position in its variants and asks a
 * callback for the moves, so the callback decides which matcher and which database are tried. One
 * more test needs no board: it walks the nodes of `joseki_database` along a known path and looks
 * at the pattern it ends on. Compiler errors stop a test before its database is used.
 */
#include <gmock/gmock.h>

#include "engine/board/position.h"
#include "engine/board/symmetry.h"
#include "engine/matchpat/corner.h"
#include "engine/matchpat/fullboard.h"
#include "tests/support/diagram.h"
#include "tools/pattern_compiler/books.h"

namespace zorvik {
namespace {

using namespace pattern_compiler;

// A position as drawn in one orientation, with the moves expected there; `expect_moves` derives
// the other variants from it.
struct book_case {
    int size;
    const char* black;
    const char* white;
    Color to_move;
    const char* moves;  ///< Each as often as it is reported.
};

/// Holds `propose` to a case in all orientations and with the colours swapped.
void expect_moves(const book_case& row, const std::function<PointList(Color)>& propose) {
    for (int symmetry = 0; symmetry < NUM_SYMMETRIES; symmetry++) {
        for (const bool swapped : {false, true}) {
            // `transform_position` changes the board itself, so the position has to be set up anew
            // for each variant.
            new_board(row.size);
            place_stones(BLACK, row.black);
            place_stones(WHITE, row.white);
            PointList expected = points_at(row.moves);
            // The expected moves turn by the same symmetry as the stones. They are turned one by
            // one, so a move listed twice stays listed twice.
            for (Point& move : expected) move = rotate_coordinates(move, row.size, symmetry);
            transform_position(symmetry, swapped);
            // Swapping the stones' colours hands the turn to the other side too; otherwise the
            // matcher would be asked about a different position.
            EXPECT_EQ(vertices_of(propose(swapped ? OTHER_COLOR(row.to_move) : row.to_move)),
                      vertices_of(expected))
                << row.black << " / " << row.white << ", symmetry " << symmetry
                << (swapped ? ", swapped" : "");
        }
    }
}

TEST(CornerMatcher, FindsSequencesInEveryCornerUnlessSpoiled) {
    Diagnostics diagnostics;
    // A dash is a pass. In J1 Black has C6, White D4, Black passes, and C8 is White's again. In J3
    // White passes after A3, so Black's A1 takes the stone on A2, and White's C3 answers Black's
    // A1, A3 and B2.
    const joseki_tree tree = build_joseki_tree(split_lines("text", R"(
        J1: C6 D4 - C8[less_urgent area=G10] F6[standard]
        J2: D4 C3[standard] C4[urgent]
        J3: B2 A2 A3 - A1 C3[minor]  # The white stone is captured.
    )"),
                                               *find_dialect("joseki"), diagnostics);
    ASSERT_THAT(diagnostics.errors(), testing::IsEmpty());
    std::vector<corner_pattern> patterns;
    for (const joseki_move& move : tree.moves) {
        // A variation refers to its pattern by index, so the records must follow the order of the
        // tree's moves. Offsets count from zero: a shape of 10 rows and 7 columns has its far
        // corner at (9, 6).
        patterns.push_back(
            {pack_offset({move.drawn.shape.rows - 1, move.drawn.shape.columns - 1}), move.rotations_only});
    }
    const corner_database database = {tree.first_stone_count, tree.variations, patterns};

    // H10 lies one column beyond the area that J1 sets up to G10, so C8 is still found there. D4
    // with C3 is no longer its own mirror image once C4 is added, so C4 is reported together with
    // its reflection D3.
    const book_case cases[] = {
        {19, "C6", "D4", WHITE, "C8"},     {19, "C6", "D4", BLACK, ""},    {19, "C6 G10", "D4", WHITE, ""},
        {19, "C6 H10", "D4", WHITE, "C8"}, {19, "C6", "D4 A1", WHITE, ""}, {9, "C6", "D4", WHITE, ""},
        {19, "C6", "D4 C8", BLACK, "F6"},  {13, "D4", "", WHITE, "C3"},    {19, "D4", "C3", BLACK, "C4 D3"},
        {19, "A1 A3 B2", "", WHITE, "C3"}, {19, "A1 A3", "B2", WHITE, ""},
    };
    for (const book_case& row : cases) {
        expect_moves(row, [&](Color color) {
            PointList moves;
            match_corner_patterns([&](const corner_match& match) { moves.push_back(match.move); }, color,
                                  database);
            return moves;
        });
    }
}

TEST(CornerMatcher, KnowsFourAnswersToTheLowPincer) {
    // The path of the pincer: the approach, the point, and the pincer, the last two of the other colour.
    const corner_variation path[] = {
        {pack_offset({5, 2}), 0, 1}, {pack_offset({3, 3}), 3, 1}, {pack_offset({7, 2}), 3, 2}};
    // The nodes for the first stone stand at the front of the array; the children of a later node
    // are a run of `child_count` nodes from `first_child`.
    std::span<const corner_variation> children =
        joseki_database.variations.first(joseki_database.first_stone_count);
    const corner_variation* node = nullptr;
    for (const corner_variation& step : path) {
        const auto found = std::ranges::find_if(children, [&](const corner_variation& child) {
            return std::tuple(child.offset, child.color_relation, child.stone_count) ==
                   std::tuple(step.offset, step.color_relation, step.stone_count);
        });
        const pattern_point point = unpack_offset(step.offset);
        // A failed ASSERT leaves the test, so the end iterator is not dereferenced below.
        ASSERT_NE(found, children.end()) << "no node at " << point.i << ", " << point.j;
        node = &*found;
        children = joseki_database.variations.subspan(node->first_child, node->child_count);
    }
    // A node may have no pattern of its own, and then this value must not be used as an index.
    ASSERT_NE(node->pattern, NO_CORNER_PATTERN);
    const corner_pattern& pincer = joseki_database.patterns[node->pattern];
    EXPECT_STREQ(pincer.name, "JH1");
    EXPECT_EQ(pincer.classes, CLASS_FIXED_VALUE | CLASS_JOSEKI_LESS_URGENT | CLASS_SACRIFICE);
    EXPECT_EQ(pincer.area_corner, pack_offset({9, 6}));
    // The children of the pincer's node are the continuations after it, one for each answer.
    EXPECT_EQ(node->child_count, 4);
}

TEST(FullboardMatcher, FindsExactlyThePosition) {
    Diagnostics diagnostics;
    const std::vector<book_position> book = build_opening_book(
        split_lines("text", ": E5=9\n E5 : C4=3\n E5 C4 : G6=5 D3=2"), *find_dialect("fuseki9"), diagnostics);
    ASSERT_THAT(diagnostics.errors(), testing::IsEmpty());
    std::vector<fullboard_pattern> records;
    // A position with several replies becomes several records with the same stones: after E5 and
    // C4 there is one for G6 and one for D3.
    for (const book_position& position : book) {
        for (const book_reply& reply : position.replies)
            records.push_back({position.stones, "", reply.move, reply.weight});
    }

    // The empty board looks the same in eight orientations, so its one reply is reported eight
    // times. A stone on E5 keeps that symmetry, and C4 spreads to its eight images. White's C4
    // lies on neither an axis nor a diagonal, so only one orientation fits, and G6 and D3 come
    // once each.
    const book_case cases[] = {
        {9, "", "", BLACK, "E5 E5 E5 E5 E5 E5 E5 E5"},
        {9, "E5", "", WHITE, "C4 C6 D3 D7 F3 F7 G4 G6"},
        {9, "E5", "", BLACK, ""},
        {9, "E5", "C4", BLACK, "G6 D3"},
        {9, "E5 A1", "C4", BLACK, ""},
        {9, "E5", "C3", BLACK, ""},
    };
    for (const book_case& row : cases) {
        expect_moves(row, [&](Color color) {
            PointList moves;
            match_fullboard_patterns([&](const fullboard_match& match) { moves.push_back(match.move); },
                                     color, records);
            return moves;
        });
    }
}

}  // namespace
}  // namespace zorvik

// The opening books, the joseki tree and the opening patterns, as they are built into the engine.

#include <gtest/gtest.h>

#include <set>

#include "engine/board/move_stack.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/board/symmetry.h"
#include "engine/matchpat/corner.h"
#include "engine/matchpat/fullboard.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// The pairs hold references, so the books are not copied. The first test relies on that when it
// takes a record's index and its identity from its address.
const std::pair<int, const FullboardDatabase&> BOOKS[] = {
    {9, fuseki_database_9}, {13, fuseki_database_13}, {19, fuseki_database_19}};

/// Sets up stones that are drawn for `color`, in one orientation.
void set_up_stones(int size, std::span<const colored_move> stones, int symmetry, Color color) {
    new_board(size);
    for (const auto& [pos, stone] : stones) {
        // The stones turn with the board and change colour together, so the position means the
        // same for `color` as the drawn one does for Black.
        place_setup_stone(rotate_coordinates(pos, size, symmetry),
                          color == BLACK ? stone : OTHER_COLOR(stone));
    }
}

/// Each record is tried in another of the sixteen ways, so that all are covered many times.
struct orientation {
    int symmetry;
    Color color;

    // The symmetry changes fastest and the colour after each full round: with eight symmetries,
    // record 11 gets symmetry 3 and White, and record 16 starts again with symmetry 0 and Black.
    explicit orientation(std::ptrdiff_t number)
        : symmetry(static_cast<int>(number % NUM_SYMMETRIES)),
          color(number / NUM_SYMMETRIES % 2 == 0 ? BLACK : WHITE) {}
};

TEST(OpeningBooks, ProposeEachOfTheirMovesLegallyAndTheCommonestFirst) {
    for (const auto& [size, book] : BOOKS) {
        ASSERT_FALSE(book.empty());
        // Book records store their stones as offsets from the middle of the board, here (9, 9) on
        // 19x19. They are first laid out unturned, with the side to move as Black; set_up_stones()
        // then applies the orientation.
        const Point center = point_at(size / 2, size / 2);
        for (const fullboard_pattern& record : book) {
            std::vector<colored_move> stones;
            for (const pattern_element& stone : record.patn) {
                stones.push_back(
                    {transformed_point(center, stone.offset, 0), stone.att == ELEMENT_OWN ? BLACK : WHITE});
            }
            const orientation way(&record - book.data());
            set_up_stones(size, stones, way.symmetry, way.color);

            std::vector<fullboard_match> matches;
            match_fullboard_patterns([&](const fullboard_match& match) { matches.push_back(match); },
                                     way.color, book);
            // The record is looked for by address, because another record with the same move would
            // not prove that this one matches. The test stops here on failure, since
            // matches.front() below needs at least one match.
            ASSERT_NE(std::ranges::find(matches, &record, &fullboard_match::pattern), matches.end());
            EXPECT_LE(matches.size(), 72U);
            // Matches must arrive with the highest value first. It is enough to compare this
            // record with the front one, as each record of the book gets its turn.
            EXPECT_LE(record.value, matches.front().pattern->value);
            for (const fullboard_match& match : matches) {
                EXPECT_TRUE(is_legal(match.move, way.color)) << size << " " << record.name;
            }
            // A joseki pattern of these classes speaks against its move. If it matched on a move
            // that the book proposes in the same position, the two sources would contradict each
            // other, so the count has to be zero.
            const auto objects = [&](const corner_match& joseki) {
                if (!joseki.pattern->has_class(CLASS_ANTISUJI | CLASS_JOSEKI_TRICK)) return;
                EXPECT_EQ(std::ranges::count(matches, joseki.move, &fullboard_match::move), 0)
                    << joseki.pattern->name << " forbids a book move on " << size << ", " << record.name;
            };
            match_corner_patterns(objects, way.color, joseki_database);
        }
    }
}

/// Checks the moves at and below `nodes`; `stones` is the path that leads there, its first stone black.
void expect_joseki_to_be_legal(std::span<const corner_variation> nodes, std::vector<colored_move>& stones) {
    // Walks the tree depth first. A node's own stone is not yet in `stones` when its pattern is
    // tested: the board shows the position before the move, and the move is what the matcher has
    // to find.
    for (const corner_variation& node : nodes) {
        const Point pos = transformed_point(point_at(0, 0), node.offset, 0);
        // The colour is stored relative to the first stone of the path: a relation of zero gives
        // Black, and the bits in which BLACK and WHITE differ give White.
        const auto stone = static_cast<Color>(BLACK ^ node.color_relation);
        // A node without a pattern is just a step on the way to longer variations, so there is no
        // move to look for.
        if (node.pattern != NO_CORNER_PATTERN) {
            const orientation way(node.pattern);
            set_up_stones(MAX_BOARD, stones, way.symmetry, way.color);
            const Color to_move = way.color == BLACK ? stone : OTHER_COLOR(stone);
            PointList moves;
            match_corner_patterns([&](const corner_match& match) { moves.push_back(match.move); }, to_move,
                                  joseki_database);
            // The expected move must be turned by the same symmetry as the stones, just as
            // `to_move` follows their colour swap. Other patterns may match too, so the move need
            // only be among those found.
            const Point move = rotate_coordinates(pos, MAX_BOARD, way.symmetry);
            EXPECT_TRUE(moves.contains(move) && is_legal(move, to_move))
                << joseki_database.patterns[node.pattern].name;
        }
        // The stone is added for the children and taken off again afterwards, so that the next
        // sibling starts from the same path.
        stones.push_back({pos, stone});
        expect_joseki_to_be_legal(joseki_database.variations.subspan(node.first_child, node.child_count),
                                  stones);
        stones.pop_back();
    }
}

TEST(Joseki, AreAllReachedAndLegal) {
    // With an empty database the walk below would check nothing and still pass.
    ASSERT_FALSE(joseki_database.patterns.empty());
    std::vector<colored_move> stones;
    expect_joseki_to_be_legal(joseki_database.variations.first(joseki_database.first_stone_count), stones);
}

TEST(OpeningBooks, VaryWithTheSeed) {
    for (const auto& [size, book] : BOOKS) {
        std::set<std::vector<Point>> openings;
        for (int seed = 1; seed <= 20; seed++) {
            new_board(size);
            std::vector<Point> moves;
            for (Color color = BLACK; moves.size() < 8; color = OTHER_COLOR(color)) {
                // The seed is set anew before each move, not once for a game. A sequence therefore
                // depends on its seed and on the positions it reaches, not on how many random
                // numbers earlier moves used up.
                const ScopedSeed seeded(seed);
                reset_move_reasons();
                find_fuseki_moves(color);
                const PointList drawn =
                    points_where([](Point pos) { return candidate_moves[pos].min_value == 75; });
                // The chosen move is recognised by its minimum value of 75. When there is none,
                // the book has no answer and the sequence ends short of eight moves, but still
                // counts as an opening.
                if (drawn.empty()) break;
                moves.push_back(drawn.front());
                commit_move(moves.back(), color);
            }
            openings.insert(moves);
        }
        // Twenty seeds need not give twenty openings, but at least half as many must differ.
        EXPECT_GE(openings.size(), 10U) << size;
    }
}

/// The book's choice is filed above every other move that it knows for the position, and those just below it.
TEST(OpeningBooks, FileTheirOtherMovesJustBelowTheChosenOne) {
    for (const auto& [size, book] : BOOKS) {
        new_board(size);
        reset_move_reasons();
        find_fuseki_moves(BLACK);
        PointList known;
        // Several records can propose the same move, so duplicates are dropped.
        match_fullboard_patterns([&](const fullboard_match& match) { known.push_unique(match.move); }, BLACK,
                                 book);
        const PointList chosen = points_where([](Point pos) { return candidate_moves[pos].min_value == 75; });
        // Two moves at 75 would leave the choice open, and with none front() would have nothing to
        // return.
        ASSERT_EQ(chosen.size(), 1U) << size;
        EXPECT_TRUE(known.contains(chosen.front())) << size;
        for (Point pos : known) {
            EXPECT_EQ(candidate_moves[pos].min_value, pos == chosen.front() ? 75 : 74) << size;
        }
    }
}

/// What the opening sources file for White's move at `vertex`.
const move_candidate& proposal_at(const char* vertex, int size, const char* black, const char* white) {
    // Builds the position from nothing and examines it before the sources run, as they work on
    // that analysis. The result refers to an entry of the shared candidate table, so it must be
    // read before the next call, which files its own proposals there.
    new_board(size);
    place_stones(BLACK, black);
    place_stones(WHITE, white);
    engine_reset();
    examine_position(STAGE_FULL);
    find_fuseki_moves(WHITE);
    find_shape_moves(WHITE);
    return candidate_moves[at(vertex)];
}

TEST(Joseki, ClassesGiveTheirValues) {
    // This switches off both the book and the opening patterns, as the last test shows, so the
    // values below are not mixed with theirs.
    const ScopedValue no_patterns(fuseki_disabled, true);
    const struct {
        int size;
        const char* black;
        const char* white;
        const char* move;
        float least;
        float most;
    } cases[] = {
        {19, "C6", "D4", "C8", 24.12F, 24.12F},             // Less urgent, and fixed on a large board...
        {13, "C6", "D4", "C8", 16.42F, HUGE_MOVE_VALUE},    // ...but not on a small one.
        {19, "C4", "D3", "D4", 35, HUGE_MOVE_VALUE},        // Standard.
        {19, "C3 C2", "D4 D3", "C4", 40, HUGE_MOVE_VALUE},  // Urgent.
    };
    for (const auto& [size, black, white, move, least, most] : cases) {
        const move_candidate& candidate = proposal_at(move, size, black, white);
        EXPECT_NEAR(candidate.min_value, least, 0.01) << black << " / " << white;
        EXPECT_NEAR(candidate.max_value, most, 0.01) << black << " / " << white;
    }

    // Called for what it leaves in the candidate table: the same position must rule out C2 but not
    // C4.
    proposal_at("C2", 19, "C3", "D4");
    EXPECT_TRUE(is_antisuji_move(at("C2")));
    EXPECT_FALSE(is_antisuji_move(at("C4")));
}

TEST(Joseki, ALadderBreakerRulesOutTheCut) {
    const ScopedValue no_patterns(fuseki_disabled, true);
    // The second position differs by four black stones in the upper right. They must cost G3 its
    // standard value of 35, whatever smaller value it may keep.
    EXPECT_EQ(proposal_at("G3", 19, "F3 C6 G4", "D4 H3 F4").min_value, 35);
    EXPECT_LT(proposal_at("G3", 19, "F3 C6 G4 Q14 Q15 R15 R16", "D4 H3 F4").min_value, 35);
    // The cut at D6 runs in a ladder to G9 and on towards the upper right, unless a stone there stops it.
    EXPECT_EQ(proposal_at("F3", 19, "D3 C5 C4 E3 Q4", "D5 C6 D4 E5").min_value, 35);
    EXPECT_LT(proposal_at("F3", 19, "D3 C5 C4 E3 L13", "D5 C6 D4 E5").min_value, 35);
}

TEST(OpeningSources, AreSwitchedOffOneByOne) {
    // Each source gets a position of its own and is named if its move reaches its threshold. For
    // the book 74 is enough, because D4 may be one of the moves that were not chosen. The joseki
    // move C8 is worth 24.12, just above its limit of 24.
    const auto sources_at_work = [] {
        std::string names;
        if (proposal_at("D4", 19, "Q16", "").min_value >= 74) names += "book ";
        if (proposal_at("C8", 19, "C6", "D4").min_value > 24) names += "joseki ";
        if (proposal_at("F3", 19, "D4 K4 Q4 Q16 D16", "").min_value > 24) names += "patterns";
        return names;
    };
    // All three must show up first, or a name missing further down would prove nothing about the
    // switches.
    EXPECT_EQ(sources_at_work(), "book joseki patterns");
    {
        const ScopedValue off(fusekidb_enabled, false);
        EXPECT_EQ(sources_at_work(), "joseki patterns");
    }
    {
        const ScopedValue off(josekidb_enabled, false);
        EXPECT_EQ(sources_at_work(), "book patterns");
    }
    const ScopedValue off(fuseki_disabled, true);
    EXPECT_EQ(sources_at_work(), "joseki ");
}

}  // namespace
}  // namespace zorvik

// The plain and the state-machine matcher, held against laying each drawing on every point in all eight ways.
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/matchpat/match.h"
#include "engine/records/dragon_data.h"
#include "tests/support/diagram.h"
#include "tests/support/pattern_text.h"

namespace zorvik {
namespace {

using namespace pattern_compiler;

/// A pattern's name, its move, and what it asks of which cells: the same for symmetric ways of laying it
/// down.
using Footprint = std::tuple<std::string, Point, std::map<pattern_point, Contents>>;

pattern_point coordinates(Point pos) { return {row_of(pos), column_of(pos)}; }

// Keys are board coordinates, not points, because cells of the margin may fall beyond the board's
// edge. Two ways of laying a symmetric drawing that cover the same cells with the same demands
// therefore compare equal.
Footprint footprint(const drawn_pattern& drawn, const PointMapping& to_board) {
    std::map<pattern_point, Contents> cells;
    // The ring of cells around the drawing counts too: a drawing of 2 rows and 3 columns yields 4
    // * 5 = 20 cells.
    for (int i = -1; i <= drawn.shape.rows; i++) {
        for (int j = -1; j <= drawn.shape.columns; j++)
            cells[to_board({i, j})] = drawn.shape.contents({i, j});
    }
    const std::optional<pattern_point> move = drawn.move();
    return {drawn.name, move ? point_at(to_board(*move).i, to_board(*move).j) : NO_MOVE, cells};
}

// Lays the drawing's cell {0, 0} on origin, turned by t. Without a goal the last condition holds
// from the start; with one, at least one listed stone must lie on a marked point.
bool fits_naively(const drawn_pattern& drawn, pattern_point origin, int t, Color color,
                  const PointMarks* goal) {
    const auto cell_at = [&](pattern_point p) {
        const pattern_point q = origin + transform_point(p, t);
        // The bounds test comes first, so coordinates off the board never index it.
        return ON_BOARD2(q.i, q.j) ? cell_for(board[point_at(q.i, q.j)], color) : CELL_OFF_BOARD;
    };
    bool touches_goal = goal == nullptr;
    for (const auto& [p, kind] : drawn.shape.elements) {
        // The accepted cells form a bit set indexed by cell value: the mask 0b101 admits the
        // values 0 and 2 and refuses 1.
        if ((accepted_cells(kind) >> cell_at(p) & 1) == 0) return false;
        const pattern_point q = origin + transform_point(p, t);
        if (!touches_goal && (drawn.listed & kind_bit(kind)) != 0)
            touches_goal = (*goal)[point_at(q.i, q.j)] != 0;
    }
    // The whole rectangle and its ring are tested here, so a demand on a cell outside the drawing,
    // such as where the edge runs, can also rule a placement out.
    for (int i = -1; i <= drawn.shape.rows; i++) {
        for (int j = -1; j <= drawn.shape.columns; j++) {
            if ((drawn.shape.contents({i, j}) >> cell_at({i, j}) & 1) == 0) return false;
        }
    }
    return touches_goal;
}

// Tries every pattern on every point in every transformation, which on a 19 by 19 board makes 361
// * 8 = 2888 placements for each pattern.
std::set<Footprint> naive_fits(const std::vector<compiled_pattern>& patterns, Color color,
                               const PointMarks* goal) {
    std::set<Footprint> fits;
    for (const compiled_pattern& compiled : patterns) {
        for (const Point pos : board_points()) {
            for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
                if (!fits_naively(compiled.drawn, coordinates(pos), t, color, goal)) continue;
                // The set merges equal placements: "X * X" fits from its left stone and, turned
                // about, from its right one, but counts once.
                fits.insert(footprint(compiled.drawn, [&](pattern_point p) {
                    return coordinates(pos) + transform_point(p, t);
                }));
            }
        }
    }
    return fits;
}

// Returns a vector rather than a set, so that a fit reported twice stays visible to the caller.
std::vector<Footprint> reported_fits(pattern_database& database,
                                     const std::vector<compiled_pattern>& patterns, Color color,
                                     const PointMarks* goal) {
    std::vector<Footprint> fits;
    const auto record = [&](const pattern_match& match) {
        // The position in the database serves as index into patterns, so both must hold the same
        // patterns in the same order.
        const compiled_pattern& compiled = patterns[match.pattern - database.patterns.data()];
        fits.push_back(footprint(compiled.drawn, [&](pattern_point p) {
            // A match is placed by its anchor, the naive search by cell {0, 0}. Taking each cell's
            // offset from the anchor before turning it brings both to the same board coordinates.
            return coordinates(match.anchor) +
                   transform_point(compiled.place.offset_of(p), match.transformation);
        }));
        // The matcher's own move replaces the one derived from the drawing, so that a wrong move
        // shows up as a mismatch.
        if (compiled.drawn.move()) std::get<Point>(fits.back()) = match.move();
    };
    match_patterns(record, color, database, goal);
    // Sorting gives the order in which a set iterates, which the element-by-element comparison
    // needs.
    std::ranges::sort(fits);
    return fits;
}

class Matcher : public testing::Test {
protected:
    // Dragon records are global, so statuses set by one test would otherwise reach the next.
    void SetUp() override { dragon.fill({}); }

    std::mt19937 generator = std::mt19937(7);
};

TEST_F(Matcher, ReportsEachNaiveFitOnceOnEverySize) {
    // The named patterns add chosen symmetries to the random ones: none for Knight, a half turn
    // for HalfTurn, all eight ways for Cross.
    const std::string text = random_pattern_text(80, 1, 4, generator) +
                             "Knight:\n X . .\n . * .\n . O .\n"
                             "HalfTurn:\n X . ?\n O * O\n ? . X\n"
                             "Line:\n X * X\n"
                             "Diagonal:\n X ?\n ? *\n"
                             "Cross:\n ? X ?\n X * X\n ? X ?\n"
                             "Margin:\n ? ? ? ?\n * X ? ?\n";
    for (const char* dialect : {"pat", "aa_attackpat"}) {
        TextDatabase patterns(dialect, text);
        size_t total = 0;
        // Every size from 1 to 19 occurs, in jumps between large and small, so anything left over
        // from the previous board would show.
        for (const int size :
             {19, 1, 9, 2, 13, 3, 18, 4, 17, 5, 16, 6, 15, 7, 14, 8, 12, 10, 11, 3, 4, 2, 19}) {
            play_random_game(size, size * size / 2, generator);
            PointMarks goal = {};
            // Only stones can be marked, about one in sixteen. The generator is not advanced for
            // empty points.
            for (const Point pos : board_points()) goal[pos] = board[pos] != EMPTY && generator() % 16 == 0;
            const Color color = size % 2 == 0 ? WHITE : BLACK;
            for (const PointMarks* wanted : std::array<const PointMarks*, 2>{nullptr, &goal}) {
                const std::set<Footprint> expected = naive_fits(patterns.compiled, color, wanted);
                // Equality covers length as well, so a duplicate report fails even if its
                // footprint is expected.
                EXPECT_TRUE(std::ranges::equal(
                    reported_fits(patterns.database, patterns.compiled, color, wanted), expected))
                    << dialect << " on size " << size << (wanted != nullptr ? " with a goal" : "");
                total += expected.size();
            }
        }
        // Guards against a run in which both sides agree merely because hardly anything fits.
        EXPECT_GT(total, 1000U);
    }
}

TEST_F(Matcher, BuiltInDatabasesFitWhereTheirTextSays) {
    const std::map<std::string, pattern_database*> databases = {{"pat", &pat},
                                                                {"barrierspat", &barrierspat},
                                                                {"conn", &conn},
                                                                {"owl_attackpat", &owl_attackpat},
                                                                {"owl_defendpat", &owl_defendpat},
                                                                {"owl_vital_apat", &owl_vital_apat}};
    for (const auto& [name, database] : databases) {
        Diagnostics diagnostics;
        const dialect& rules = *find_dialect(name);
        const SourceLines lines = shipped_sources(name, diagnostics);
        const auto patterns = lay_out_patterns(parse_patterns(lines, rules, diagnostics), rules, diagnostics);
        // Must stop the test on a mismatch, since reported_fits indexes patterns by position in
        // the database.
        ASSERT_EQ(patterns.size(), database->patterns.size()) << name;

        play_sample_game(SAMPLE_GAME_LENGTH);
        const std::vector<Footprint> reported = reported_fits(*database, patterns, BLACK, nullptr);
        // Turning the reports into a set drops duplicates, so this checks which fits are found,
        // not how often.
        EXPECT_TRUE(std::set(reported.begin(), reported.end()) == naive_fits(patterns, BLACK, nullptr))
            << name;
    }
}

TEST_F(Matcher, ClassesTestTheStatusOfListedStones) {
    TextDatabase patterns("pat",
                          "OwnAlive: O_alive\n O * X\n"
                          "OwnNot: O_not_alive\n O * X\n"
                          "FoeAlive: X_alive\n O * X\n"
                          "FoeNot: X_not_alive\n O * X\n");
    // In the patterns O is the side to match for, here Black, so O falls on the black stone at A1
    // and X on the white one at C1.
    set_up_board("X . O", 5);
    // A critical stone counts as not alive for its owner but as both for the opponent; an unknown
    // one passes all four classes.
    const std::pair<status_code, std::string> cases[] = {{DEAD, "OwnNot FoeNot "},
                                                         {ALIVE, "OwnAlive FoeAlive "},
                                                         {CRITICAL, "OwnNot FoeAlive FoeNot "},
                                                         {UNKNOWN, "OwnAlive OwnNot FoeAlive FoeNot "}};
    for (const auto& [status, expected] : cases) {
        dragon[at("A1")].status = dragon[at("C1")].status = status;
        std::string names;
        match_patterns([&](const pattern_match& match) { names += match.pattern->name + std::string(" "); },
                       BLACK, patterns.database);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(Matcher, ModesAndGoalChooseTheAnchors) {
    TextDatabase patterns("pat",
                          "Own: anchor(O)\n O * X\n"
                          "Foe: cut anchor(X)\n O * X\n");
    set_up_board("X . O", 5);
    std::string seen;
    const auto record = [&](const pattern_match& match) {
        seen += engine_text("%s %C %1m, ", match.pattern->name, match.color, match.anchor);
    };
    // The color reported is that of the stone under the anchor: white for C1, black for A1. In the
    // opposite mode below it is the other color.
    match_patterns(record, MATCH_AS_ANCHOR, patterns.database);
    EXPECT_EQ(std::exchange(seen, ""), "Own white C1, Own black A1, ");
    match_patterns(record, MATCH_AGAINST_ANCHOR, patterns.database);
    EXPECT_EQ(std::exchange(seen, ""), "Foe white A1, Foe black C1, ");
    PointMarks goal = {};
    goal[at("A1")] = 1;
    // Foe is anchored at C1, outside the goal, yet is reported because its other stone lies on A1.
    match_patterns(record, BLACK, patterns.database, &goal);
    EXPECT_EQ(std::exchange(seen, ""), "Foe black C1, Own black A1, ");
    // Here the anchor itself must lie in the goal, which leaves only Own.
    match_patterns_goal_anchor(record, BLACK, patterns.database, &goal, true);
    EXPECT_EQ(seen, "Own black A1, ");
}

}  // namespace
}  // namespace zorvik

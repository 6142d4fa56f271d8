/*
 * Checks the solver for drawn eye shapes in three ways: against known values, against drawings
 * that it must refuse, and against the engine's own verdict on the same shape. The last way relies
 * on shared state, as a successful analysis leaves its position on the global board, where the
 * verdict is then read. The audit tests at the end run on shapes given as points of an otherwise
 * empty board.
 */
#include <gtest/gtest.h>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/board/strings.h"
#include "engine/interface/eye_graph_solver.h"
#include "engine/interface/eye_shape_audit.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

TEST(EyeGraphSolver, FindsValuesAndVitalPoints) {
    // Each row holds the drawing, its value and the drawing with the solver's marks. A "%" in the
    // input starts a new row, which is a line break in the result.
    const char* const shapes[][3] = {
        {"..", "1111", ".."},
        {"O.%...", "1122", " . \n.*."},
        {"....", "1222", ".<<."},
        {"..%..", "1112", ">>\n>>"},
        {"!.", "0011", "@."},
        {".!.", "0022", ".@."},
        {"!..", "0111", "(<."},
        {"$", "0000", "$"},
        {"|.%|.X.%+---", "1122", "|.  \n|*X.\n+---"},
        {"...|", "1122", ".*.|"},
        {"OO!%!..%OO.%O..%!..", "1122", "  )\n@.>\n  .\n .>\n)*."},
        {".X.%XO.%...", "1222", ".X.\nX.<\n.<."},  // The cut-off white stone can be taken and played on.
    };
    new_board(19);
    for (const auto& [drawing, value, solved] : shapes) {
        const auto analysis = analyze_eyegraph(drawing);
        // Has to stop the test, since the lines below look into the result.
        ASSERT_TRUE(analysis) << drawing;
        EXPECT_EQ(eye_value_to_string(analysis->value), value) << drawing;
        EXPECT_EQ(analysis->drawing, solved);
    }
}

TEST(EyeGraphSolver, RefusesWhatDoesNotFitAndKeepsTheGame) {
    const std::pair<int, const char*> misfits[] = {
        {9, ".........."},          // wider than the board
        {3, "."},                   // no room for the attacker's idle moves
        {5, "."},                   // or they would cover the shape
        {7, "!.!"},                 // nor for the groups at the margins
        {19, ".....%.....%....."},  // too many points
        {19, "X"},                  // a stone without a liberty
    };
    testing::internal::CaptureStderr();
    for (const auto& [size, drawing] : misfits) {
        // The single stone stands for a game in progress: a count other than 1 afterwards means
        // that the refused drawing has left stones behind or removed this one.
        set_up_board("X", size);
        EXPECT_FALSE(analyze_eyegraph(drawing)) << drawing;
        EXPECT_EQ(stones_on_board(WHITE | BLACK), 1) << drawing;
    }
    // Only one of the six refusals may print anything.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "analyze_eyegraph: too large eyespace, 18 vertices\n");
}

/// What the engine makes of the one eye space in the middle of the board that the solver has left.
eye_verdict verdict_on_solved_board() {
    constexpr int LARGEST_NAKADE = 6;
    EyeMap eye;
    HalfEyeMap heye;
    // The largest shape tested has six points, one of which stays empty, so a filling adds five
    // stones at most and the condition is false for any string made of them alone.
    build_eye_domains(nullptr, &eye, [](Point stone) { return countstones(stone) > LARGEST_NAKADE; });
    return eye_space_value(eye[at("K10")].origin, eye, heye);
}

TEST(EyeGraphSolver, AgreesWithTheTableOnEveryFillingOfTheDeadShapes) {
    new_board(19);
    for (std::string_view shape : {"...", "....", "..%..", "O.%...", "..%...", "O.%...%O.", "..%...%O."}) {
        const auto points = std::ranges::count(shape, '.');
        // Each bit stands for one empty point. Three points give fillings 0 to 6; 7 would leave no
        // point empty.
        for (unsigned filling = 0; filling + 1 < 1U << points; ++filling) {
            std::string drawing(shape);
            unsigned stones = filling;
            for (char& cell : drawing) {
                if (cell != '.') continue;
                // The lowest bit goes to the first point, so filling 5, binary 101, turns "...."
                // into "X.X.".
                if (stones & 1U) cell = 'X';
                stones >>= 1;
            }
            // Must run first, because it puts on the board the position that the next line judges.
            const eye_value solved = analyze_eyegraph(drawing).value().value;
            const eye_value listed = verdict_on_solved_board().value;
            // Only the least and the greatest number of eyes are compared, not the full values.
            EXPECT_EQ(min_eyes(listed), min_eyes(solved)) << drawing;
            EXPECT_EQ(max_eyes(listed), max_eyes(solved)) << drawing;
        }
    }
}

TEST(EyeShapeAudit, TheOwlIsConsistentOnTheStandardShapes) {
    for (const char* shape : {"D1 E1 F1", "D1 E1 F1 G1", "D1 E1 D2 E2", "D5 E5 F5 E6", "D5 E5 F5 E6 D6",
                              "D5 E5 F5 E6 E4", "D5 E5 F5 E6 E4 D6"}) {
        new_board(13);
        EXPECT_EQ(test_eyeshape(points_at(shape)), 0) << shape;
    }
}

TEST(EyeShapeAudit, RefusesShapesWithoutRoomOrBeyondCounting) {
    new_board(2);
    EXPECT_FALSE(test_eyeshape(board_points()));
    new_board(9);
    // 31 points have 2^31 fillings, one more than the largest 32-bit int.
    EXPECT_FALSE(test_eyeshape(board_points().first(31)));
}

}  // namespace
}  // namespace zorvik

/*
 * Checks the pattern compiler from two sides: some tests read the databases that the program
 * ships, such as conn and pat, and the others compile small pattern texts written in the tests
 * themselves. Those texts pass through lines_of and go into a TextDatabase where the finished
 * records matter, or through split_lines and find_dialect into compile_database where the
 * generated code or the messages matter. The dialect named beside a text decides what its headings
 * and clauses may say, so the same words can be valid in one row and refused in another. Errors
 * are collected in diagnostics instead of being thrown, which is why table tests assert an empty
 * list before they read patterns[0].
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/matchpat/classes.h"
#include "tests/support/pattern_text.h"
#include "tools/pattern_compiler/compile.h"

namespace zorvik {
namespace {

using namespace pattern_compiler;
using testing::HasSubstr;

/// In the tables below a slash starts a new line.
std::string lines_of(std::string text) {
    std::ranges::replace(text, '/', '\n');
    return text;
}

// Pins one record field by field, so a change of packing, anchor or element order shows up here
// before it reaches the matcher. The expected numbers can be worked out by hand from the drawing
// below.
TEST(PatternCompiler, LaysOutTheShippedCutAtAOnePointJump) {
    // CB1b as it is drawn, the anchor on top:  ? O .
    //                                          X * O
    //                                          ? O .
    const auto named = [](const pattern& record) { return std::string_view(record.name) == "CB1b"; };
    // The names are compared as string views, by their characters, since comparing pointers would
    // depend on where the text is stored. The assertion after it must come before the iterator is
    // dereferenced.
    const auto found = std::ranges::find_if(conn.patterns, named);
    ASSERT_NE(found, conn.patterns.end());
    const pattern& record = *found;
    // The shape mirrors itself about the row of the move, which alone would leave four turns. The
    // count stays at eight because the mirror would carry the anchor on the top stone to the
    // bottom one; the turn_about rows further down show the same 4 and 8 side by side.
    EXPECT_EQ(record.transform_count, 8);
    EXPECT_EQ(record.classes, CLASS_CUT);
    EXPECT_EQ(record.helper_flags, HAS_CONSTRAINT);
    EXPECT_EQ(record.anchor_kind, ANCHOR_OWN);
    EXPECT_FLOAT_EQ(record.match_cost, 10.0F);
    EXPECT_EQ(unpack_offset(record.move_position), (pattern_point{1, 0}));
    // Two bits a point and four points a row, for rows and columns -1 to 2 about the anchor. The
    // bytes 00, 3C, FC, 3C are the four rows: a point that is drawn gives 11, and one that is a
    // question mark or outside the drawing gives 00.
    EXPECT_EQ(record.grid_and_mask[0], 0x003CFC3CU);
    // Under the mask an own stone is 01, an opponent's 10 and an empty point 00. The row X * O is
    // therefore 10 00 01 00, or 84, and the rows that hold just an own stone above the anchor
    // column are 10.
    EXPECT_EQ(record.grid_value[0], 0x00108410U);
    // The same shape after a half turn about the anchor. The middle row now lies above it as O *
    // X, giving FC in the mask and 48 in the value, while the row with the second stone has moved
    // to row -2, outside the grid, and leaves no bits.
    EXPECT_EQ(record.grid_and_mask[2], 0xFCF00000U);
    EXPECT_EQ(record.grid_value[2], 0x48100000U);
    EXPECT_EQ(std::tuple(record.mini, record.minj, record.maxi, record.maxj), std::tuple(0, -1, 2, 1));
    EXPECT_EQ(record.edge_flags, 0);
    std::vector<std::pair<pattern_point, int>> listed;
    // The two points of row 2 must be listed as elements, since some turns put them outside the
    // grid, as the half turn above does. The opponent's stone beside the move is listed as well,
    // although the grid covers it in every turn, and it comes first.
    for (const pattern_element& element : record.patn)
        listed.emplace_back(unpack_offset(element.offset), element.att);
    EXPECT_EQ(listed, (std::vector<std::pair<pattern_point, int>>{
                          {{1, -1}, ELEMENT_OPPONENT}, {{2, 0}, ELEMENT_OWN}, {{2, 1}, ELEMENT_EMPTY}}));
}

// A lost turn makes the matcher miss positions, and a superfluous one makes it report the same fit
// twice. Counts follow from symmetry: one mirror halves the eight turns to 4, two mirrors leave 2.
// A half turn also halves them, but has a constant of its own, because the four rotations show
// such a shape just two ways, while they show all four looks of a mirrored one.
TEST(PatternCompiler, TurnsEachConnectionPatternAboutItsAnchor) {
    // A shape that is symmetric only about another of its stones keeps every turn about its own anchor where
    // the heading turns it about that stone.
    constexpr int HALF = HALF_TURN_SYMMETRIC;  // the knight's moves, which a half turn maps onto themselves
    const std::map<std::string_view, int> turns = {
        {"CB1b", 8},     {"CB2b", 8},  {"CB3b", 8},     {"CB7", 4},   {"CB11b", 8}, {"CB15b", 8},
        {"CB16", 8},     {"CB17", 4},  {"CB18", 8},     {"EC1", 4},   {"EC1b", 4},  {"EC3a", 8},
        {"CC101", 2},    {"CC103", 2}, {"CC104", 8},    {"CC105", 2}, {"CC106", 8}, {"CC107", 8},
        {"CC108", 4},    {"CC109", 8}, {"CC401", 8},    {"CC402", 8}, {"CC501", 4}, {"CC502", 4},
        {"CC502b", 4},   {"CC503", 2}, {"CC504", 4},    {"CC505", 2}, {"CC506", 2}, {"CC506b", 8},
        {"CC507", HALF}, {"CC508", 8}, {"CC509", HALF}, {"CC511", 4},
    };
    // Patterns that the table does not name are passed over, so a renamed or deleted pattern would
    // go unnoticed in the loop. Comparing the number found with the size of the table turns that
    // into a failure.
    std::size_t found = 0;
    for (const pattern& record : conn.patterns) {
        if (const auto known = turns.find(record.name); known != turns.end()) {
            EXPECT_EQ(record.transform_count, known->second) << record.name;
            found++;
        }
    }
    EXPECT_EQ(found, turns.size());
}

TEST(PatternCompiler, ShipsNoMovePatternThatCanHaveNoEffect) {
    // A move gets its reasons from classes beyond these tests, from attributes, an action or a helper.
    constexpr ClassBits TESTS_ONLY = CLASS_OWN_ALIVE | CLASS_OWN_NOT_ALIVE | CLASS_OPPONENT_ALIVE |
                                     CLASS_OPPONENT_NOT_ALIVE | CLASS_SACRIFICE | CLASS_MUTUAL;
    // All three move databases have to pass, since a match that yields nothing still costs time
    // for the matching and for its constraint.
    for (const pattern_database* database : {&pat, &endpat, &openingpat}) {
        for (const pattern& record : database->patterns) {
            // Clearing the test classes leaves the classes that give a reason. A record with
            // nothing but CLASS_SACRIFICE comes out as 0 and needs an attribute, an action or a
            // helper to pass.
            const bool acts = (record.classes & ~TESTS_ONLY) != 0 || !record.attributes.empty() ||
                              record.has_action() || record.helper != nullptr;
            EXPECT_TRUE(acts) << record.name;
        }
    }
}

TEST(PatternCompiler, LaysOutAPatternAboutTheAnchorOfItsHeadingAsItIsDrawn) {
    // A state machine would otherwise take whichever stone and turn keep it small.
    for (const char* database : {"pat", "owl_defendpat", "owl_attackpat"}) {
        // The owl dialects take a value in the heading, so the same drawing needs 50 in front
        // there and nothing in pat.
        const std::string value = std::string_view(database) == "pat" ? "" : "50 ";
        const TextDatabase text(database, lines_of("Name: " + value + "anchor(Y) / O * . / Y . Z / -----"));
        ASSERT_THAT(text.diagnostics.errors(), testing::IsEmpty());
        const pattern& record = text.database.patterns[0];
        EXPECT_EQ(record.anchor_kind, ANCHOR_OPPONENT) << database;
        // Y is drawn in the lower row at the left, the move one row up and one column to the
        // right, hence (-1, 1).
        EXPECT_EQ(unpack_offset(record.move_position), (pattern_point{-1, 1})) << database;
        // Height and width are the greatest offsets, not counts: two rows give 1 and three columns
        // give 2. The row of dashes is an edge and adds no row of points.
        EXPECT_EQ(std::tuple(record.height, record.width, record.edge_flags), std::tuple(1, 2, EDGE_BOTTOM))
            << database;
    }
}

// In drawing order the first element would be the O at the left. The barrier has to come first and
// the point named by wall(a) second, whatever stones stand before them.
TEST(PatternCompiler, ListsBarriersThenMarksFirst) {
    const TextDatabase text("barrierspat", lines_of("Wall: O_barrier wall(a) / O ! a O / X . . ."));
    EXPECT_EQ(text.database.patterns[0].patn[0].att, ELEMENT_BARRIER);
    EXPECT_EQ(text.database.patterns[0].patn[1].att, ELEMENT_MARK);
}

// The cost depends on the order of the terms as well as on their kind. The first row works out as
// 0.01 + 0.006 + 0.0036 + 0.216 = 0.2356: three looks at 0.01 and a reading at 1, each place
// further back weighed by another 0.6. The row with the two moyo tests gives 0.01 + 0.006 + 0.36 =
// 0.376 in the same way.
TEST(PatternCompiler, PricesConstraints) {
    const std::tuple<const char*, const char*, float> cases[] = {
        {"pat", "marginal_eye(*) and proper_eye(a) and proper_eye(b) and not attack(P after X*)", 0.2356F},
        {"pat", "dead(Q) and not dead(P) and disconnect(*, Q after O*) and not attack(Q after O* Oa)",
         3.832F},
        {"pat", "attack_either(a, P after X* Oa) or attack(Q after X* Oa)", 3.6F},
        {"pat", "O_moyo(a) and X_moyo(b) and attack(Y after O*)", 0.376F},
        {"pat", "not proper_eye(a) and not captures(O*) and not captures(X*)", 0.0292F},
        {"pat", "not scoring", 0.0F},
        {"pat", "empty(p) and attack(Y after O*)", 1.0F},  // a look at the board takes no place
        {"owl_defendpat", "not (goal(P) and goal(Q) or disconnect(P, Q after O*))", 3.616F},
        {"owl_defendpat", "escape(a, b, p) > 0", 0.0196F},
        {"owl_defendpat", "lunch_eyes(Y) and lunch_eyes(Z) and not defend_both(Y, Z after O*)", 1.16F},
        {"owl_defendpat", "O_at(a, b, p) and lunch_eyes(Y) and not defend(Y after O* Oa)", 0.4F},
        {"owl_attackpat", "libs(Y) == 2 and libs(P) > 1 and libs(O*) > 1", 0.034F},
        {"owl_attackpat", "1", 1.0F},
    };
    for (const auto& [database, constraint, cost] : cases) {
        const std::string value = std::string_view(database) == "pat" ? "" : "50";
        // One drawing serves all the constraints, so it has to offer every letter they use: stones
        // P, Q, Y and Z and the points a, b and p.
        const TextDatabase text(database,
                                lines_of("Name: " + value + "/ P * a Q / Y b p Z / if " + constraint));
        ASSERT_THAT(text.diagnostics.errors(), testing::IsEmpty());
        EXPECT_NEAR(text.database.patterns[0].match_cost, cost, 1e-5) << constraint;
    }
}

// A symmetry counts when it maps the shape, the edge, the constraint and the action onto
// themselves. Y * Z has two mirrors and gets 2 turns, but with libs(Y) > libs(Z) the left-right
// mirror changes the question and 4 remain. Swapping the sides of `or`, `+` or `==` changes
// nothing, while the order of moves within one sequence does count.
TEST(PatternCompiler, FindsTheSymmetryOfShapeMoveAndConstraint) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"pat", "/ ? O ? / O * O / ? O ?", 1},
        {"pat", "/ O * O", 2},
        {"pat", "/ O * O / -----", 4},
        {"pat", "/ O . * O", 4},
        {"conn", "connect / O . / . . / . O", HALF_TURN_SYMMETRIC},
        {"conn", "cut / ? P . / X * O / ? Q . / if not connect(P, Q after X*)", 4},
        {"conn", "cut anchor(P) / ? P . / X * O / ? Q . / if not connect(P, Q after X*)", 4},
        {"conn", "cut turn_about(P) / ? P . / X * O / ? Q . / if not connect(P, Q after X*)", 8},
        {"conn", "cut turn_about(P) / X * X / O P O", 4},
        {"pat", "/ Y * / O Z / if libs(Y) > 1 and libs(Z) > 1 and attack_either(Y, Z after O*)", 4},
        {"pat", "/ Y * / O Z / if libs(Y) > 1", 8},
        {"pat", "/ Y * / O Z / do threatens(Y)", 8},
        {"barrierspat", "O_barrier / O : O", 2},
        {"barrierspat", "intrusion 30 / O ! O", 4},
        // Each kind of symmetry: a mirror along either diagonal, both diagonals, the quarter turns alone.
        {"pat", "/ O * X", 4},
        {"pat", "/ * O / O X", 4},
        {"pat", "/ Y * / O Z", 4},
        {"pat", "/ * O ? / O X ?", 8},
        {"pat", "/ X . O / . * . / O . X", 2},
        {"pat", "/ ? O ? ? ? / ? ? ? ? O / ? ? * ? ? / O ? ? ? ? / ? ? ? O ?", HALF_TURN_SYMMETRIC},
        // A corner turns with the shape.
        {"pat", "/ | . O / | * . / +----", 4},
        {"pat", "/ | * O / | O . / +----", 8},
        // What the terms make of points that a mirror swaps.
        {"pat", "/ O * O / if not scoring and safe(O*)", 2},
        {"pat", "/ Y * Z / if libs(Y) > 1 or libs(Z) > 1", 2},
        {"pat", "/ Y * Z / if libs(Y) + libs(Z) > 3", 2},
        {"pat", "/ Y * Z / if libs(Y) == libs(Z)", 2},
        {"pat", "/ Y * Z / if libs(Y) != libs(Z)", 2},
        {"pat", "/ Y * Z / if libs(Y) > libs(Z)", 4},
        {"pat", "/ Y * Z / if libs(Y) - libs(Z) > 0", 4},
        {"pat", "/ Y * Z / do threatens(Y), threatens(Z)", 2},
        {"pat", "/ Y * Z / do threatens(Y)", 4},
        {"pat", "/ a * b / ? O ? / if O_at(a, b)", 4},
        {"pat", "/ a * b / ? O ? / if O_along_edge(a, b)", 8},
        {"pat", "/ a * b / ? O ? / do antisuji(a, b)", 4},
        {"pat", "/ a * b / ? O ? / do antisuji(a)", 8},
        {"pat", "/ Y * Z / . a . / if break_through(Y, a, Z after O* Xa)", 4},
        {"pat", "/ a * b / ? Y ? / if attack(Y after Xa Xb)", 8},
        {"pat", "/ a * b / ? Y ? / if attack(Y after Xa) and attack(Y after Xb)", 4},
        {"owl_attackpat", "50 / Y * Z", 2},
        {"owl_attackpat", "50 combination string(Y) / Y * Z", 4},
        // A helper looks for its stones on one side of the move.
        {"pat", "/ O . O / X * X / -----", 4},
        {"pat", "edge_followup / O . O / X * X / -----", 8},
    };
    for (const auto& [database, text, count] : cases) {
        const TextDatabase patterns(database, lines_of(std::string("Name: ") + text));
        ASSERT_THAT(patterns.diagnostics.errors(), testing::IsEmpty()) << text;
        EXPECT_EQ(patterns.database.patterns[0].transform_count, count) << text;
    }
}

// Within each pair the shapes are identical, and the patterns differ in a class, in a heading word
// or in the colour of a move that is read. A comparison by shape alone would refuse the second of
// each.
TEST(PatternCompiler, TellsPatternsApartByWhatTheyAskAsWellAsByShape) {
    const char* const cases[] = {
        "AB: cut / O * X / CD: connect / O * X",
        "AB: / O * O / ----- / CD: unopposed / O * O / -----",
        "AB: / a * / Y . / if attack(Y after Xa) / CD: / a * / Y . / if attack(Y after Oa)",
    };
    for (const char* text : cases) {
        const TextDatabase patterns("pat", lines_of(text));
        EXPECT_THAT(patterns.diagnostics.errors(), testing::IsEmpty()) << text;
    }
}

TEST(PatternCompiler, TranslatesSequencesAndChoices) {
    Diagnostics diagnostics;
    const std::string text =
        "Name: / * a / p X / if O_at(p) and libs(p) > 1 / or not attack(a after X* Xa)"
        "/ do if weak(X) then replace(a, p) else antisuji(*)";
    // This calls the compiler directly, because the test looks at the generated text, not at a
    // record.
    const std::string code =
        compile_database(split_lines("text", lines_of(text)), *find_dialect("pat"), diagnostics).code;
    EXPECT_THAT(diagnostics.errors(), testing::IsEmpty());
    // Black plays twice in X* Xa, so a pass goes between the two moves to keep the colours
    // alternating. The point a, one to the right of the move, appears as offset 721, and p, one
    // below it, as 685.
    EXPECT_THAT(
        code,
        HasSubstr(
            "(not play_attack_defend_n(other, true, {move, PASS_MOVE, transformed_point(move, 721, t)}"));
    EXPECT_THAT(code,
                HasSubstr("(transformed_point(move, 685, t), move); } } else { add_antisuji_move(move); }"));
}

TEST(PatternCompiler, RefusesByLineWhatWouldGoWrongInPlay) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pat", "AB: / O * / AB: / X *", "3: the name AB is taken"},
        {"pat", "AB: cut / O * X / CD: cut shape=1 / X / * / O", "3: CD repeats AB"},
        {"pat", "AB: / | O X / | X * / ---- / CD: / | X * / | O X / ----", "5: no legal position"},
        {"pat", "AB: / O * / . . .", "3: this row differs"},
        {"pat", "AB: / O * a a", "2: `a` stands twice"},
        {"pat", "AB: / O .", "1: AB needs a move"},
        {"pat", "AB: / o *", "1: AB has no stone"},
        {"pat", "AB: / O * O / if libs(O) > 1", "3: `O` names no single point"},
        {"pat", "AB: / O * p / if O_at(p) or libs(p) > 1", "3: `libs` needs a stone at `p`"},
        {"pat", "AB: / O * p / if safe(Xp)", "3: `safe` needs an empty point"},
        {"pat", "AB: / O * a / if attack(a after O*)", "3: `attack` asks about `a`"},
        {"pat", "AB: / O * a / if connect(O, a after O* Xa)", "3: `connect` needs stones of one colour"},
        {"pat", "AB: / Y * Z / ? a . / if break_through(Y, a, Z after O* Xa)",
         "4: `break_through` needs a block"},
        {"pat", "AB: / O * a / if attack(a after * a)", "3: say who plays `*`"},
        {"pat", "AB: / O * / if libs(O)", "3: `libs` gives a number"},
        {"pat", "AB: / O * / if (weak(O) and", "3: the clause ends too early"},
        {"pat", "AB: / O * / if goal(O)", "3: `goal` is not allowed"},
        {"pat", "AB: / O * a / if exchange_threatens(O, *, a)", "3: `exchange_threatens` needs an enemy"},
        {"pat", "AB: escape / O *", "1: `escape` means nothing"},
        {"owl_defendpat", "AB: 50 / X *", "1: AB has no point for a stone of the goal"},
        {"owl_attackpat", "AB: 50 combination / X *", "1: AB needs one target"},
        {"barrierspat", "AB: intrusion 30 / O :", "1: AB has a kind of mark"},
        {"barrierspat", "AB: X_barrier intrusion 30 / O ! O", "1: AB needs exactly one class"},
        {"influencepat", "AB: enhance invade 30 / O *", "1: AB needs exactly one class"},
        {"joseki", "J1: D4 D4", "1: `D4` is not a legal move"},
        {"joseki", "J1: D4 F3[standard] / J2: D4 C6[minor]", "2: C6 repeats"},
        {"joseki", "J1: D4 F3[standard area=E5]", "1: the area of F3"},
        {"joseki", "J1: D4 F3[standard if O_at(K10)]", "1: `K10` names no single point"},
        {"fuseki9", "A2 - B1 : A1=1", "1: `A1` is not a legal move"},
        {"fuseki9", "C3 : E5=1 / G7 : E5=1", "2: this position repeats"},
        {"fuseki9", ": C3=2 G7=1", "1: two replies are the same"},
    };
    for (const auto& [database, text, message] : cases) {
        // A fresh collector for each row, or the errors of earlier rows would add to the list and
        // the match against a single element would fail.
        Diagnostics diagnostics;
        compile_database(split_lines("text", lines_of(text)), *find_dialect(database), diagnostics);
        EXPECT_THAT(diagnostics.errors(), testing::ElementsAre(HasSubstr(std::string("text:") + message)))
            << text;
    }
}

// Two limits are tested separately: the number of states, and the number of patterns that can end
// in one state.
TEST(PatternCompiler, RefusesStateMachinesThatOutgrowTheMatcher) {
    // Each pattern looks at one far point of its own, so any set of them can fit together.
    std::string independent;
    for (int k = 0; k < 20; k++) {
        // Forty-five cells make nine rows of five, with the stone and the move in the fifth. The
        // string is built anew for each pattern so that it carries one `o`; k stays below 20 and
        // thus within the four rows above the stone. Twenty independent points allow 2^20 sets of
        // patterns still in play, against the 65536 that 16 bits can number.
        std::string cells = std::string(20, '?') + "??X*?" + std::string(15, '?') + ".....";
        cells[k] = 'o';
        independent += "Name" + std::to_string(k) + ":\n";
        for (size_t row = 0; row < cells.size(); row += 5) independent += cells.substr(row, 5) + "\n";
    }
    const TextDatabase vague("aa_attackpat", independent);
    EXPECT_THAT(vague.diagnostics.errors(), testing::ElementsAre(HasSubstr("beyond 16 bits")));

    std::string same_shape;
    // All 25 fit wherever one does, so a single state has to report them all. The differing
    // liberty counts keep them from being refused as repeats of one another.
    for (int k = 0; k < 25; k++)
        same_shape += "Name" + std::to_string(k) + ":\nX *\nif libs(X) == " + std::to_string(k) + "\n";
    EXPECT_THAT(TextDatabase("aa_attackpat", same_shape).diagnostics.errors(),
                testing::ElementsAre(HasSubstr("too many")));
}

}  // namespace
}  // namespace zorvik

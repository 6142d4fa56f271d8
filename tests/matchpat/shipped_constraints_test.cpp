#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/board/scoped_value.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/owl_data.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/examine.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"
#include "tests/support/diagram.h"
#include "tests/support/pattern_text.h"
#include "tests/support/shipped_patterns.h"
#include "tools/pattern_compiler/compile.h"

namespace zorvik {
namespace {

/// A constraint's price follows its terms, so it shows that the record asks what it should and nothing more.
TEST(ShippedPatterns, AskWhatTheirConstraintsSay) {
    const std::tuple<pattern_database*, const char*, float> cases[] = {
        {&barrierspat, "Barrier6b", 1.0F},  // whether the stone can be saved, read once
        {&pat, "Conn308", 3.0F},            // one reading of two targets
        {&pat, "EC8", 10.0F},               // one connection reading of the position as it is
        {&pat, "EC56", 10.0F},
        {&pat, "Sente13b", 0.616F},  // liberties, the move's liberties, its safety and the atari
        {&owl_attackpat, "A1020", 0.01F * (1 - std::pow(0.6F, 9)) / 0.4F},  // nine escape values
    };
    for (const auto& [database, name, cost] : cases) {
        EXPECT_NEAR(shipped(*database, name).match_cost, cost, 1e-5) << name;
    }
}

/// The translation of a database's folder.
std::string code_of(const std::string& name) {
    pattern_compiler::Diagnostics diagnostics;
    const pattern_compiler::SourceLines lines = shipped_sources(name, diagnostics);
    std::string code = compile_database(lines, *pattern_compiler::find_dialect(name), diagnostics).code;
    EXPECT_THAT(diagnostics.errors(), testing::IsEmpty()) << name;
    return code;
}

TEST(ShippedPatterns, PutEveryHelperOfTheirVocabularyToUse) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"owl_defendpat", "adjacent_single_stone_ko(", 2},
        {"owl_attackpat", "adjacent_single_stone_ko(", 2},
        {"owl_defendpat", "liberty_is_ko_capture(", 2},
        {"barrierspat", "defense_threatens_two_strings(", 1},
        {"barrierspat", "neighbor_in_atari_capturable(", 1},
        {"barrierspat", "neighbor_in_atari_attackable(", 1},
    };
    for (const auto& [database, helper, users] : cases) {
        const std::string code = code_of(database);
        std::ptrdiff_t calls = 0;
        for (std::size_t at = code.find(helper); at != std::string::npos; at = code.find(helper, at + 1))
            calls++;
        EXPECT_EQ(calls, users) << database << " " << helper;
    }
}

TEST(ShippedPatterns, AttachUnderneathForItsFollowupAlone) {
    const pattern& record = shipped(pat, "EB1605");
    ASSERT_EQ(record.attributes.size(), 1U);
    EXPECT_EQ(record.attributes[0].kind, ATTRIBUTE_FOLLOWUP);
    EXPECT_EQ(record.attributes[0].value, 5.0F);
}

TEST(ShippedPatterns, OnlyAStoneThatCannotBeSavedLetsTheEdgeBelowItGo) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},            // the white stone is attacked by nobody
        {"C3", ""},          // it can be attacked, and saved
        {"B2 C3", "C2 C2"},  // it cannot escape along the edge; either black stone closes it
    };
    for (const auto& [black, barrier] : cases) {
        set_up_board(R"(. . . . .
                        . . . . .
                        . . O X .
                        . . . . .)",
                     9);
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(barrierspat, "Barrier6b", WHITE), barrier) << black;
    }
}

TEST(ShippedPatterns, ForestallAnAtariOnlyWhereItWouldCaptureForCertain) {
    // White extends at the move before the atari there drives the stone into a ladder.
    const std::pair<const char*, const char*> cases[] = {{"", "E6"}, {"G3", ""}};
    for (const auto& [breaker, extension] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . X . . . . .
                        . . X O * . . . .
                        . . X . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(WHITE, breaker);
        examine(STAGE_FULL);
        EXPECT_EQ(accepted_at(pat, "Sente13b", WHITE), extension) << breaker;
    }
}

TEST(ShippedPatterns, ConnectRatherThanFightAKoThatWeCanTakeAtOnce) {
    // Either connection answers the ko at k, but not while White needs a threat to retake it.
    for (const bool just_taken : {false, true}) {
        set_up_board(R"(. . . . . . .
                        . . X O + . .
                        . X k y O . .
                        . . X O * . .
                        . . . . . . .)",
                     9);
        if (just_taken) {
            place_stones(WHITE, vertices_of({marked('k')}));
            commit_move(marked('y'), BLACK);
        } else {
            place_stones(BLACK, vertices_of({marked('y')}));
        }
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(pat, "CC78", WHITE), just_taken ? "" : vertices_of({marked('+'), marked('*')}))
            << just_taken;
    }
}

TEST(ShippedPatterns, StepBetweenTwoStonesOnlyWhereNeitherCanBeCaptured) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "E4"},        // both white stones have room
        {"F6 G5", ""},     // the one at F5 is in atari
        {"D3 E2 F3", ""},  // so is the one at E3
    };
    for (const auto& [black, step] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . O . . .
                        . . . . * X . . .
                        . . . . O . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(pat, "CC11", BLACK), step) << black;
    }
}

TEST(ShippedPatterns, BuildTheIronPillarOnlyWhileTheGameGoesOn) {
    for (const bool scoring : {false, true}) {
        set_up_board(R"(. . . . . . . . . . . . .
                        . . . . . . X . . X . . X
                        . . . . . . . . . * . . .
                        . . . . . . . . . . . . .
                        . . . . . . . . . . . . .)",
                     19);
        examine(STAGE_WORMS);
        const ScopedValue counting(scoring_active, scoring);
        // Turned about its far stone, the pillar fits from either end of the framework.
        EXPECT_EQ(accepted_at(pat, "Reinforce102", BLACK), scoring ? "" : "K3 K3") << scoring;
    }
}

TEST(ShippedPatterns, GiveATwoSpaceExtensionEyesOnlyWhileItIsWeakButNotLost) {
    // A weakness of 0.4 or less needs no help, and one of 0.7 or more is beyond it.
    const std::pair<float, const char*> cases[] = {
        {0.3F, ""}, {0.5F, "D2 E2"}, {0.65F, "D2 E2"}, {0.75F, ""}};
    for (const auto& [weakness, moves] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . X . . X . . .
                        . . . . . . . . .
                        . . . . . . . . .)",
                     9);
        examine(STAGE_FULL);
        for (const char* stone : {"C3", "F3"}) dragon2_of(at(stone)).weakness = weakness;
        EXPECT_EQ(accepted_at(pat, "ES3a", BLACK), moves) << weakness;
    }
}

TEST(ShippedPatterns, TakeADeadCuttingStoneOffOnlyIfItCutsOnceAndNoOneIsCounting) {
    const struct {
        int cuts;
        bool scoring;
        const char* capture;
    } cases[] = {{1, false, "E3 E3"}, {2, false, ""}, {1, true, ""}};
    for (const auto& c : cases) {
        set_up_board(R"(. . . . . . .
                        . . . X X . .
                        . . X O * X .
                        . . . X X . .
                        . . . . . . .)",
                     9);
        examine(STAGE_FULL);
        const Point stone = at("D3");
        ASSERT_EQ(dragon[stone].status, DEAD);
        worm[stone].cutstone2 = c.cuts;
        for (const char* watcher : {"D4", "D2"}) dragon2_of(at(watcher)).weakness = 0.5F;
        const ScopedValue counting(scoring_active, c.scoring);
        EXPECT_EQ(accepted_at(pat, "CD82", BLACK), c.capture) << c.cuts << ' ' << c.scoring;
    }
}

TEST(ShippedPatterns, CutOnlyWhereTheStoneCutOffHasRoomToFight) {
    for (const int liberties2 : {3, 4}) {
        set_up_board(R"(. . . . . . .
                        . . . X O . .
                        . . . O * . .
                        . . . . X . .
                        . . . . . . .)",
                     9);
        examine(STAGE_FULL);
        worm[at("D4")].liberties2 = liberties2;
        EXPECT_EQ(accepted_at(pat, "CC7", BLACK), liberties2 > 3 ? "E3" : "") << liberties2;
    }
}

TEST(ShippedPatterns, BlockBetweenTwoStringsOnlyWhereBlackCanSaveBothAfterTheLink) {
    // Were White to play at the move, neither of the strings that it links could be caught.
    const std::pair<const char*, const char*> cases[] = {
        {"", "F4"},           // both have room
        {"D6 E7 F6", ""},     // the string above would be left with one liberty
        {"E3 F2 G3 G4", ""},  // and so would the one below
    };
    for (const auto& [black, block] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . O . . . .
                        . . . X O . . . .
                        . . X . X * . . .
                        . . . . . O . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(pat, "CC8", BLACK), block) << black;
    }
}

TEST(ShippedPatterns, AttachUnderneathOnlyBesideAStoneThatIsNotWeak) {
    for (const float weakness : {0.3F, 0.6F}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . X . O . . . . .
                        . . . * . . . . .
                        . . . . . . . . .)",
                     9);
        examine(STAGE_FULL);
        dragon2_of(at("D3")).weakness = weakness;
        EXPECT_EQ(accepted_at(pat, "EB1605", BLACK), weakness > 0.4F ? "" : "D2") << weakness;
    }
}

TEST(ShippedPatterns, ConnectAlongTheSideOnlyWhileTheStoneThereIsShortOfLiberties) {
    // White's stone beside the move has three liberties; a stone above it gives the string five.
    for (const auto& [white, connection] : {std::pair{"", "C4"}, {"D5", ""}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . * O . . . . .
                        . . O X X . . . .
                        . . . . . . . . .
                        . . . . . . . . .)",
                     9);
        place_stones(WHITE, white);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(owl_attackpat, "A1", WHITE), connection) << white;
    }
}

TEST(ShippedPatterns, ExtendBeforeTheAtariUnlessBothItsEyesWouldBeFalse) {
    // White's stone at F2 makes the eye at b false; one at F4 as well makes the eye at a false too.
    const std::pair<const char*, const char*> cases[] = {{"", "D2"}, {"F2", "D2"}, {"F2 F4", ""}};
    for (const auto& [white, extension] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . O X X a . . . .
                        . . O * X . . . .
                        . . . . b . . . .)",
                     9);
        place_stones(WHITE, white);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(owl_attackpat, "A516", WHITE), extension) << white;
    }
}

TEST(ShippedPatterns, CloseTwoEyesAtOnceOnlyWhereTheFirstHasMoreThanOneDiagonalAgainstIt) {
    // The eye at b has the edge against it. The stone at C3 costs the eye at a one diagonal while it can be
    // captured, and two once Black's stones beside it make it safe.
    for (const auto& [black, move] : {std::pair{"", ""}, {"B3 C4", "C2"}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . X O O O . . .
                        O O * a O O . . .
                        . O O O b O . . .)",
                     9);
        place_stones(BLACK, black);
        examine(STAGE_DRAGONS_NO_OWL);
        owl_data& owl = owl_setup_goal(at("E2"));
        owl_eye_and_lunch_scores(owl, OWL_DEFENDER);
        ASSERT_EQ(owl.half_eye[marked('b')].value, 2.0F);
        EXPECT_EQ(accepted_at(owl_defendpat, "D701", WHITE), move) << black;
    }
}

TEST(ShippedPatterns, CaptureACuttingStoneToConnectOnlyTwoDragons) {
    // With a black stone at +, White's stones above and beside the cut are two dragons; without it they are
    // one already.
    for (const bool cut : {true, false}) {
        set_up_board(R"(. . . . . . . .
                        . X . O . . . .
                        . X X O . . . .
                        . . + O . . . .
                        . O O X * . . .
                        . . . O . . . .
                        . . . . . . . .)",
                     9);
        if (cut) place_stones(BLACK, vertices_of({marked('+')}));
        examine(STAGE_FULL);
        ASSERT_EQ(is_same_dragon(at("D4"), at("C3")), !cut);
        EXPECT_EQ(accepted_at(pat, "CC71", WHITE), cut ? "E3" : "") << cut;
    }
}

TEST(ShippedPatterns, AtariFromTheOutsideOnlyWhereTheStonesThenRunIntoTheEdge) {
    // Once Black has stepped down to J3, White's hane at J5 catches the three stones against the edge, unless
    // Black's stones above or below take them in. The stones below could not save the two at H4 from an
    // atari at J3; what counts is the fight after Black's step.
    const std::pair<const char*, const char*> cases[] = {{"", "G4"}, {"H6 J6", ""}, {"F3 G2 H2", ""}};
    for (const auto& [black, atari] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . O .
                        . . . . . . * X X
                        . . . . . . O O .
                        . . . . . . . . .
                        . . . . . . . . .)",
                     9);
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(pat, "RE4", WHITE), atari) << black;
    }
}

TEST(ShippedPatterns, SlideDiagonallyOnlyOnTheBorderBetweenTwoFrameworks) {
    // White's diagonal move at K2 between the stones at J3 and L3 pays where White's framework reaches M2 and
    // Black's reaches H2.
    const struct {
        const char* black;
        const char* white;
        const char* move;
    } cases[] = {
        {"D4 F3 D7 G5", "M4 N3 O6 Q4 Q7", "K2"},
        {"", "E4 G3 M4 N3 O6 Q4 Q7", ""},  // H2 lies in no framework of Black's
        {"D4 F3 D7 G5", "O6 Q4 Q7", ""},   // White's stones are too far off to claim M2
    };
    for (const auto& c : cases) {
        new_board(19);
        place_stones(BLACK, "J3");
        place_stones(WHITE, "L3");
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        EXPECT_EQ(accepted_at(pat, "EB313", WHITE), c.move) << c.black << " / " << c.white;
    }
}

TEST(ShippedPatterns, TakeALibertyFromADeadGroupOnlyWhereItIsLargeAndNoOneIsCounting) {
    // White's weak stone at C5 has fewer liberties than Black's group below, which is taken as dead. Either
    // liberty of the stone that touches the group, at * or at a, takes one from it.
    const struct {
        float size;
        bool scoring;
        const char* move;
    } cases[] = {{8.5F, false, "D5 C4"}, {8.0F, false, ""}, {8.5F, true, ""}};
    for (const auto& c : cases) {
        set_up_board(R"(. . . . . . . .
                        . . . . . . . .
                        . . O O O O . .
                        . . . . . . . .
                        . X O * . . . .
                        . . a X X X . .
                        . . . X . X . .
                        . . . X X X . .
                        . . . . . . . .)",
                     9);
        examine(STAGE_FULL);
        const Point group = at("D4");
        change_dragon_status(group, DEAD);
        for (Point pos : board_points()) {
            if (board[pos] == BLACK && is_same_dragon(pos, group)) dragon[pos].effective_size = c.size;
        }
        dragon2_of(at("C5")).weakness = 0.6F;
        const ScopedValue counting(scoring_active, c.scoring);
        EXPECT_EQ(accepted_at(pat, "CD99", WHITE), c.move) << c.size << ' ' << c.scoring;
    }
}

}  // namespace
}  // namespace zorvik

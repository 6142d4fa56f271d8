// Finding every place, colour and orientation at which the patterns of a database fit the board:
//
//     match_patterns([&](const pattern_match& match) {
//         if (match.constraint_holds()) propose(match.move(), match.pattern->value);
//     }, color, owl_defendpat, &goal);
//
// The callback may try moves, but must leave the board as it found it.
#pragma once

#include "engine/board/geometry.h"
#include "engine/matchpat/callback.h"
#include "engine/matchpat/databases.h"
#include "engine/matchpat/pattern.h"

namespace zorvik {

/// Evaluate and report patterns even where they cannot change the outcome (--allpats).
inline bool allpats = false;

struct pattern_match;

enum pattern_event { PATTERN_FITTED, PATTERN_ACCEPTED };

/// Set only by the report tool, which counts what becomes of each pattern.
inline void (*pattern_observer)(const pattern_match& match, pattern_event event) = nullptr;

/// One fit of a pattern. The matcher has tested the shape and the dragon statuses, and nothing else.
struct pattern_match {
    Point anchor;
    Color color;  ///< The colour drawn as `O`.
    const zorvik::pattern* pattern;
    int transformation;

    Point move() const { return transformed_point(anchor, pattern->move_position, transformation); }

    /// The board point of one of `pattern->patn`.
    Point point(const pattern_element& element) const {
        return transformed_point(anchor, element.offset, transformation);
    }

    /// The board point that one of `pattern->attributes` aims at.
    Point point(const pattern_attribute& attribute) const {
        return transformed_point(move(), attribute.offset, transformation);
    }

    /// Whether the constraint holds; true without one.
    bool constraint_holds() const {
        if (pattern->has_constraint() && !ask(TEST_CONSTRAINT)) return false;
        if (pattern->helper == nullptr) observe(PATTERN_ACCEPTED);
        return true;
    }

    /// Whether the hand-written helper accepts; true without one.
    bool helper_accepts() const {
        if (pattern->helper == nullptr) return true;
        if (!pattern->helper(*pattern, transformation, move(), color)) return false;
        observe(PATTERN_ACCEPTED);
        return true;
    }

    void observe(pattern_event event) const {
        if (pattern_observer != nullptr) pattern_observer(*this, event);
    }

    /// Whether an intrusion also counts as the follow-up of a move; true without a test for that.
    bool followup_holds() const { return !pattern->has_action() || ask(TEST_FOLLOWUP); }

    /// Performs the action, if there is one.
    void perform_action() const {
        if (pattern->has_action()) ask(PERFORM_ACTION);
    }

private:
    bool ask(helper_request request) const {
        return pattern->generated_helper(transformation, move(), color, request);
    }
};

using PatternCallback = MatchCallback<pattern_match>;

/// Ways to match for both colours in one call, White first.
enum match_mode {
    MATCH_AS_ANCHOR = 6,       ///< Each colour anchored on its own stones.
    MATCH_AGAINST_ANCHOR = 7,  ///< Each colour anchored on the other's stones.
};

/// Reports every fit for `color`: white anchors first, then black ones, each in board order. With a goal,
/// only the fits that list a stone of the goal.
void match_patterns(PatternCallback callback, Color color, pattern_database& database,
                    const PointMarks* goal = nullptr);

/// The same for both colours.
void match_patterns(PatternCallback callback, match_mode mode, pattern_database& database,
                    const PointMarks* goal = nullptr);

/// As match_patterns; with `anchor_in_goal` only the stones of the goal are anchors.
void match_patterns_goal_anchor(PatternCallback callback, Color color, pattern_database& database,
                                const PointMarks* goal, bool anchor_in_goal);

/// Prepares the state-machine matcher; part of the engine's start-up, after transformation_offsets_init.
void init_dfa_matching();

/// --profile-patterns: warns that this program does not profile patterns, and has nothing to report.
void pattern_profiling_init();
inline void pattern_profiling_report() {}

}  // namespace zorvik

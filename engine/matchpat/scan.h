// What the plain matcher and the state-machine matcher share. Consumers include match.h.
#pragma once

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/matchpat/match.h"
#include "engine/records/dragon_data.h"

namespace zorvik {

/// The classes that ask about the dragons of a pattern's stones.
inline constexpr ClassBits STATUS_CLASSES =
    CLASS_OWN_ALIVE | CLASS_OWN_NOT_ALIVE | CLASS_OPPONENT_ALIVE | CLASS_OPPONENT_NOT_ALIVE;

/// One pass over the stones of one colour. It holds all its state, so a callback may start another match.
struct pattern_scan {
    PatternCallback callback;
    const pattern_database& database;
    const PointMarks* goal;
    bool anchor_in_goal;
    Color color;
    Color anchor_color;

    bool is_anchor(Point pos) const {
        return board[pos] == anchor_color && (!anchor_in_goal || (*goal)[pos] != 0);
    }
    bool is_goal_stone(Point pos) const {
        return goal != nullptr && board[pos] != EMPTY && (*goal)[pos] != 0;
    }

    /// Whether the status of the dragon at a listed point rules out a pattern.
    bool class_rejects(const pattern& shape, Point pos) const {
        return shape.has_class(STATUS_CLASSES) && board[pos] != EMPTY && shape.has_class(class_mask(pos));
    }

    /// Hands a candidate to the callback if it `fits`.
    void conclude(const pattern_match& match, bool fits) const {
        if (fits) {
            match.observe(PATTERN_FITTED);
            callback(match);
        }
        debug_print(DEBUG_MATCHER, "end of pattern '%s', rotation %d at %1m\n---\n", match.pattern->name,
                    match.transformation, match.anchor);
    }

private:
    /// The classes that the stone at `pos` contradicts.
    ClassBits class_mask(Point pos) const {
        CHECK_AT(dragon[pos].status < 4, pos);
        const bool own = board[pos] == color;
        switch (dragon[pos].status) {
            case DEAD: return own ? CLASS_OWN_ALIVE : CLASS_OPPONENT_ALIVE;
            case ALIVE: return own ? CLASS_OWN_NOT_ALIVE : CLASS_OPPONENT_NOT_ALIVE;
            case CRITICAL: return own ? CLASS_OWN_ALIVE : 0;
            default: return 0;
        }
    }
};

/// Stretches the extent of each edge pattern across the present board, so that it fits only at that edge.
void fix_pattern_extents(std::span<pattern> patterns);

void scan_plain(const pattern_scan& scan);
void scan_dfa(const pattern_scan& scan);

}  // namespace zorvik

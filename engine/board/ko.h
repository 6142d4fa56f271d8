#pragma once

// Ko fights would send a search round in circles. A side may retake a ko "conditionally", as if it had played
// a threat, and so becomes the komaster; further ko captures by both sides are then restricted until that ko
// is resolved.

#include "engine/board/move_stack.h"

namespace zorvik {

/// A komaster state is a `Color` (`EMPTY`: none; `WHITE`, `BLACK`: that side is komaster) or one of these.
constexpr int GRAY_WHITE = 4;  ///< White was komaster and Black has since taken another ko.
constexpr int GRAY_BLACK = 5;  ///< The same with the colours swapped.
constexpr int WEAK_KO = 6;     ///< A ko was taken while another was still pending.
constexpr int NUM_KOMASTER_STATES = 7;

/// The komaster state and the ko that it concerns. Both are part of the position and of its hash.
inline int komaster = EMPTY;
inline Point kom_pos = NO_MOVE;

inline int current_komaster() { return komaster; }
inline Point current_kom_pos() { return kom_pos; }

/// Whether the move captures one stone, at `ko_pos`, and touches nothing but opponent stones.
bool move_is_ko_capture(Point pos, Color color, Point* ko_pos = nullptr);

/// Whether a stone can be captured in ko, or an empty point is where that would be done.
bool point_is_ko(Point pos);

/// Whether the move on the empty point `pos` would retake the ko that was just taken.
inline bool ko_retake_forbidden(Point pos, Color color) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(board[pos] == EMPTY, pos);
    return pos == ko_point &&
           (board[pos + WEST] == OTHER_COLOR(color) || board[pos + EAST] == OTHER_COLOR(color));
}

/// Tries a move under the komaster rules. With `consider_conditional_ko` a forbidden retake is played too,
/// and reported in `is_conditional_ko`.
[[nodiscard]] bool trymove_with_komaster(Point pos, Color color, const char* message, Point str,
                                         bool* is_conditional_ko, bool consider_conditional_ko);

/// A move that is tried under the komaster rules and taken back on leaving. It tests true if it was played.
class [[nodiscard]] KomasterMove {
public:
    KomasterMove(Point pos, Color color, const char* message, Point str, bool consider_conditional_ko)
        : played_(
              trymove_with_komaster(pos, color, message, str, &conditional_ko_, consider_conditional_ko)) {}
    ~KomasterMove() {
        if (played_) popgo();
    }

    KomasterMove(const KomasterMove&) = delete;
    KomasterMove& operator=(const KomasterMove&) = delete;

    explicit operator bool() const { return played_; }

    /// Whether the move needed a ko threat.
    bool is_conditional_ko() const { return conditional_ko_; }

private:
    bool conditional_ko_ = false;
    bool played_;
};

}  // namespace zorvik

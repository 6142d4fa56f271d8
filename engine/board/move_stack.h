#pragma once

// Reading plays its moves on the real board and takes them back. Prefer the scopes at the end of this file to
// bare `trymove` and `popgo`: no early return can then leave a stone behind.

#include <cstdint>

#include "engine/board/position.h"

namespace zorvik {

/// No more moves than this can be tried on top of each other.
constexpr int MAX_TRIED_MOVES = MAX_POINTS - 2;

/// Whether the game allows suicide. Reading never tries one.
inline bool allow_suicide = false;

/// Every point at which a move was tried, legal or not. The persistent caches clear and read it.
inline PointMarks reading_shadow;

/// Numbers the variations of a traced reading; counting is off while it is 0.
inline int variation_count = 0;

/// Whether `color` may play at `pos`, or pass, by the rules of the game.
bool is_legal(Point pos, Color color);

/// Whether a stone on the empty point `pos` would capture nothing and have no liberty.
bool move_is_suicide(Point pos, Color color);

/// Plays a move or a pass if it is legal. `message` labels it in the SGF trace; `str` is the string being
/// read.
[[nodiscard]] bool trymove(Point pos, Color color, const char* message, Point str = NO_MOVE);

/// As `trymove`, but may retake a ko, as if a threat had been made and answered.
[[nodiscard]] bool tryko(Point pos, Color color, const char* message);

/// Takes back the last tried move.
void popgo();

struct colored_move {
    Point pos;
    Color color;
};

/// The tried move at level `k`, counted from 0.
colored_move stack_move_at(int k);

/// Whether a move was tried at `pos` at level `k` or above.
bool move_in_stack_from(Point pos, int k);

/// Prints the tried moves on standard error.
void dump_stack();

void reset_trymove_counter();
std::int64_t get_trymove_counter();

/// A move that is tried here and taken back on leaving. It tests true if the move was legal.
class [[nodiscard]] TriedMove {
public:
    TriedMove(Point pos, Color color, const char* message, Point str = NO_MOVE)
        : played_(trymove(pos, color, message, str)) {}

    /// The same through `tryko`.
    static TriedMove ko(Point pos, Color color, const char* message) {
        return TriedMove(tryko(pos, color, message));
    }

    ~TriedMove() {
        if (played_) popgo();
    }

    TriedMove(const TriedMove&) = delete;
    TriedMove& operator=(const TriedMove&) = delete;

    explicit operator bool() const { return played_; }

private:
    explicit TriedMove(bool played) : played_(played) {}

    bool played_;
};

/// Takes back, on leaving, all the moves that were tried since the scope began.
class [[nodiscard]] TriedSequence {
public:
    TriedSequence() = default;
    ~TriedSequence() {
        while (stackp > base_) popgo();
    }

    TriedSequence(const TriedSequence&) = delete;
    TriedSequence& operator=(const TriedSequence&) = delete;

    /// The number of moves tried so far.
    int length() const { return stackp - base_; }

private:
    int base_ = stackp;
};

}  // namespace zorvik

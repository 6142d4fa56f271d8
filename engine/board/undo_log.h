#pragma once

// How tried moves are taken back: whatever one overwrites on the board or in the string tables is logged
// first.

#include "engine/board/position.h"

namespace zorvik {

/// The old values of overwritten cells, most recent last.
template <typename T>
class UndoLog {
public:
    /// Whether the largest of captures or joins could still be logged.
    bool has_room_for_a_move() const { return size_ <= CAPACITY - LARGEST_MOVE; }

    std::ptrdiff_t size() const { return size_; }
    void clear() { size_ = 0; }

    /// Notes a cell that is about to change.
    void keep(T& cell) { entries_[size_++] = {&cell, cell}; }

    void set(T& cell, T value) {
        keep(cell);
        cell = value;
    }

    /// Restores the cells until the log is back at an earlier `size`.
    void unwind_to(std::ptrdiff_t earlier_size) {
        for (std::ptrdiff_t k = size_; k-- > earlier_size;) *entries_[k].cell = entries_[k].old_value;
        size_ = earlier_size;
    }

private:
    static constexpr int CAPACITY = 80 * MAX_POINTS;

    // A move logs at most two entries for each stone that it moves or removes, and a dozen for each of the
    // fewer than 2 * MAX_POINTS contacts between strings.
    static constexpr int LARGEST_MOVE = (2 + 2 * 12) * MAX_POINTS;

    struct entry {
        T* cell;
        T old_value;
    };

    std::array<entry, CAPACITY> entries_;
    std::ptrdiff_t size_ = 0;
};

/// Changes to the string tables, and to `board`.
inline UndoLog<int> change_stack;
inline UndoLog<Color> byte_change_stack;

/// Makes the logged changes final.
inline void forget_changes() {
    change_stack.clear();
    byte_change_stack.clear();
}

}  // namespace zorvik

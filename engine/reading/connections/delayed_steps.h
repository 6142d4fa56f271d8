#pragma once

// The steps of a distance computation whose cost depends on reading. Most are overtaken by a cheaper step
// before their turn comes, and the reading is saved.

#include <array>
#include <cstdint>

#include "engine/board/geometry.h"

namespace zorvik {

enum class step_kind : std::uint8_t { LIBERTY, CAPTURE, DIAGONAL };

struct distance_heap_entry {
    int distance;  ///< The least that the step can give.
    Point coming_from;
    Point target;
    step_kind kind;
};

/// A binary heap, nearest step on top. The library's would break ties differently from platform to platform.
class DelayedSteps {
public:
    bool empty() const { return size_ == 0; }
    const distance_heap_entry& top() const { return heap_[0]; }

    void push(const distance_heap_entry& entry) {
        int slot = size_++;
        for (; slot > 0 && heap_[parent(slot)].distance > entry.distance; slot = parent(slot)) {
            heap_[slot] = heap_[parent(slot)];
        }
        heap_[slot] = entry;
    }

    distance_heap_entry pop() {
        const distance_heap_entry nearest = heap_[0];
        const distance_heap_entry last = heap_[--size_];
        int slot = 0;
        for (int child = 1; child < size_; child = 2 * slot + 1) {
            if (child + 1 < size_ && heap_[child + 1].distance < heap_[child].distance) child++;
            if (heap_[child].distance >= last.distance) break;
            heap_[slot] = heap_[child];
            slot = child;
        }
        heap_[slot] = last;
        return nearest;
    }

private:
    static constexpr int parent(int slot) { return (slot - 1) / 2; }

    /// A stone is spread from once, and delays at most one step to each of the points around it.
    std::array<distance_heap_entry, delta.size() * MAX_POINTS> heap_;
    int size_ = 0;
};

}  // namespace zorvik

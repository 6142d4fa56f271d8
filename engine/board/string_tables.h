#pragma once

// What is known of every string, kept up to date move by move. This is the inside of the board: the other
// layers ask through strings.h and liberties.h.

#include <algorithm>
#include <span>

#include "engine/board/position.h"

namespace zorvik {

/// Set-up stones can fill the board with lone stones, and every tried move may take one more record.
constexpr int MAX_STRINGS = 2 * MAX_POINTS;

/// More liberties, and more neighbours, than any string can have.
constexpr int MAX_LIBERTIES = 2 * MAX_POINTS / 3 + 1;

/// Of a string with more liberties than this only the count is complete.
constexpr int STORED_LIBERTIES = 8;

struct alignas(64) string_record {
    Color color;
    int size;
    Point origin;  ///< Its first stone in board order.
    int liberties;
    int neighbors;  ///< The number of opponent strings that it touches.
    unsigned mark;
    std::array<Point, STORED_LIBERTIES> liberty_list;

    bool lists_all_liberties() const { return liberties <= STORED_LIBERTIES; }
    std::span<const Point> stored_liberties() const {
        return {liberty_list.data(), static_cast<std::size_t>(std::min(liberties, STORED_LIBERTIES))};
    }
};

/// Records are handed out in order, and a captured string's is not reused before the next rebuild.
inline std::array<string_record, MAX_STRINGS> string_data;
inline int string_count = 0;

/// For every record, the record numbers of the opponent strings that it touches.
inline std::array<std::array<int, MAX_LIBERTIES>, MAX_STRINGS> string_neighbors_list;

/// The record number of the stone at each point; `NO_STRING` where there is no stone.
constexpr int NO_STRING = -1;
inline PointMap<int> string_index;

/// The stones of a string form a ring.
inline PointMap<Point> next_in_string;

inline string_record& string_at(Point stone) { return string_data[string_index[stone]]; }

inline std::span<const int> neighbor_records(int s) {
    return {string_neighbors_list[s].data(), static_cast<std::size_t>(string_data[s].neighbors)};
}

/// All four sides are compared whatever the first holds: which of them matches cannot be predicted.
inline bool touches_record(Point pos, int s) {
    int contacts = 0;
    for (Point neighbor : neighbors(pos)) contacts += string_index[neighbor] == s;
    return contacts != 0;
}

/// The stones of a string as a range, once round the ring from `first`.
class StoneRing {
public:
    struct iterator {
        Point stone;
        int left;

        Point operator*() const { return stone; }
        void operator++() {
            stone = next_in_string[stone];
            --left;
        }
        bool operator==(std::default_sentinel_t /*end*/) const { return left == 0; }
    };

    explicit StoneRing(Point first) : first_{first, string_at(first).size} {}

    iterator begin() const { return first_; }
    static std::default_sentinel_t end() { return {}; }

private:
    iterator first_;
};

/// A set of points that starts empty without being cleared: it takes a new stamp. One is in use at a time.
class LibertyStamp {
public:
    bool has(Point pos) const { return liberty_marks[pos] == stamp_; }

    /// Adds a point and tells whether it was new.
    bool add(Point pos) const {
        if (has(pos)) return false;
        liberty_marks[pos] = stamp_;
        return true;
    }

    static void start_over() {
        liberty_marks.fill(0);
        last_stamp = 0;
    }

private:
    static inline PointMap<unsigned> liberty_marks;
    static inline unsigned last_stamp = 0;
    unsigned stamp_ = ++last_stamp;
};

/// The same for a set of string records.
class StringStamp {
public:
    bool has(int s) const { return string_data[s].mark == stamp_; }

    bool add(int s) const {
        if (has(s)) return false;
        string_data[s].mark = stamp_;
        return true;
    }

    static void start_over() { last_stamp = 0; }

private:
    static inline unsigned last_stamp = 0;
    unsigned stamp_ = ++last_stamp;
};

/// Computes all tables afresh from `board` and raises `position_serial`.
void rebuild_position();

/// Places a stone, captures what it captures and sets the ko point, logging what it overwrites.
void place_stone_and_update(Point pos, Color color);

/// Plays a suicide in the game: the stone and the strings that it joins leave the board.
void play_suicide_move(Point pos, Color color);

}  // namespace zorvik

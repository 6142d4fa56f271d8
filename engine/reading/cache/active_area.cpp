/*
 * Records which part of the board a reading result rests on, and tells later whether that part
 * still looks the same. Each builder marks a core, grows the marks by rules suited to its kind of
 * reading, and hands them to the `ActiveArea` constructor. This copies the colours from the
 * current board, so a builder must run while the position to be recorded is still there. The sign
 * of a mark matters: 0 is outside, a positive mark is in the area, and a negative one is in it but
 * without a check on liberties.
 */
#include "engine/reading/cache/active_area.h"

#include "engine/board/drawing.h"
#include "engine/board/liberties.h"
#include "engine/records/worm_data.h"
#include "port/streams.h"

// An area is grown as marks: 1 at its core, then the distance from there.

namespace zorvik {
namespace {

constexpr signed char CORE = 1;

/// A string that belongs to the area only because it touches a weak one.
constexpr signed char BYSTANDER = -1;

void mark_point_or_string(Point pos, PointMarks& marks, signed char value) {
    if (board[pos] == EMPTY) {
        marks[pos] = value;
    } else {
        mark_string_stones(pos, marks, value);
    }
}

void mark_moves(std::initializer_list<Point> moves, PointMarks& marks) {
    for (Point move : moves) {
        if (ON_BOARD1(move)) marks[move] = CORE;
    }
}

void mark_tried_moves(PointMarks& marks) {
    // A result read with moves on trial depends on them, so their points belong to the area too.
    for (int k = 0; k < stackp; ++k) mark_moves({stack_move_at(k).pos}, marks);
}

/// Calls `reach` for the neighbours on the board of every point that `is_source`.
void spread(auto is_source, auto reach) {
    // `is_source` sees the marks that `reach` has just set. A caller must give new points a mark
    // that is no source itself, or the area could run on across the board in a single call.
    for (Point pos : board_points()) {
        if (!is_source(pos)) continue;
        for (Point neighbor : neighbors(pos)) {
            if (board[neighbor] != GRAY) reach(neighbor);
        }
    }
}

/// Grows the marks by some steps over the empty points and the strings of `color`.
void grow_over_friends(PointMarks& marks, Color color, int steps) {
    // Each round starts only from the marks set in the round before. Along empty points, two steps
    // from the core give the marks 1, 2, 3. A friendly string is taken whole, so it costs one step
    // whatever its length.
    for (int distance = CORE; distance <= steps; ++distance) {
        spread([&](Point pos) { return marks[pos] == distance; },
               [&](Point pos) {
                   if (marks[pos] <= 0 && board[pos] != OTHER_COLOR(color)) {
                       mark_point_or_string(pos, marks, static_cast<signed char>(distance + 1));
                   }
               });
    }
}

/// Adds the opponent strings that touch the area within `reach` of its core.
void add_opponents(PointMarks& marks, Color color, int reach = MAX_POINTS) {
    const Color other = OTHER_COLOR(color);
    // Opponent stones are no sources, so the strings added here do not pull in others.
    spread([&](Point pos) { return marks[pos] != 0 && marks[pos] <= reach && board[pos] != other; },
           [&](Point pos) {
               if (board[pos] == other && marks[pos] == 0) mark_string_stones(pos, marks, CORE);
           });
}

void mark_liberties(Point str, PointMarks& marks) {
    for (Point lib : findlib(str)) marks[lib] = CORE;
}

/// An opponent string that is short of liberties might be captured, so its surroundings matter too.
void add_surroundings_of_weak_opponents(PointMarks& marks, Color color, int strong_liberties) {
    constexpr int WEAK_BYSTANDER_LIBERTIES = 3;
    for (Point pos : board_points()) {
        // With a limit of 5, a string with 4 liberties is treated here and one with 5 is not. The
        // latter is covered by the strong mark and its liberty count instead.
        if (board[pos] != OTHER_COLOR(color) || marks[pos] <= 0 || countlib(pos) >= strong_liberties)
            continue;
        mark_liberties(pos, marks);
        for (Point neighbor : neighbor_strings(pos)) {
            // This overwrites even a core mark, so such a string is compared by colour but never
            // recorded as strong. The neighbours have the colour `color`, which this loop passes
            // over, so the negative mark cannot stop it from treating another opponent string.
            mark_string_stones(neighbor, marks, BYSTANDER);
            if (countlib(neighbor) <= WEAK_BYSTANDER_LIBERTIES) mark_liberties(neighbor, marks);
        }
    }
}

constexpr int STRONG_IN_A_FIGHT = 5;
constexpr int STRONG_IN_A_BREAK_IN = 4;

void grow_goal_area(const PointMarks& goal, Color color, PointMarks& marks) {
    for (Point pos : board_points()) {
        // Any nonzero goal mark becomes core, which also restores goal strings that an earlier
        // pass for the other colour turned into bystanders.
        if (goal[pos] != 0) marks[pos] = CORE;
    }
    grow_over_friends(marks, color, 4);
    add_opponents(marks, color);
    add_surroundings_of_weak_opponents(marks, color, STRONG_IN_A_FIGHT);
}

}  // namespace

ActiveArea::ActiveArea(const PointMarks& marks, int strong_liberties) : strong_liberties_(strong_liberties) {
    // Points without a mark are stored as `GRAY` instead of their colour.
    for (Point pos = 0; pos < BOARDSIZE; ++pos) cells_[pos] = marks[pos] != 0 ? board[pos] : GRAY;
    while (first_ < BOARDMAX && cells_[first_] == OUTSIDE) ++first_;
    if (strong_liberties == NO_STRONG_STRINGS) return;
    for (Point pos : board_points()) {
        // For a strong string the exact number of liberties is not kept, only that it reached the
        // limit. Recorded with 6 at a limit of 5, it may lose one and still match, but not two.
        if (marks[pos] > 0 && board[pos] != EMPTY && countlib(pos) >= strong_liberties) cells_[pos] |= STRONG;
    }
}

bool ActiveArea::matches_board() const {
    // Within a block there is no early exit, so that the compiler compares its points all at once.
    constexpr int BLOCK = 80;
    static_assert(BOARDMAX % BLOCK == 0);
    // Starts at the block that holds the first cell of the area: if `first_` is 130, at 80. The
    // assertion above keeps the last block from running past the end.
    for (Point start = first_ - first_ % BLOCK; start < BOARDMAX; start += BLOCK) {
        std::uint8_t differences = 0;
        for (Point pos = start; pos < start + BLOCK; ++pos) {
            // The mask drops cells that are `OUTSIDE`, and also the `STRONG` bit, which the board
            // does not have.
            const std::uint8_t compared = cells_[pos] == OUTSIDE ? 0 : COLOR_BITS;
            differences |= (cells_[pos] ^ board[pos]) & compared;
        }
        if (differences != 0) return false;
    }

    // This must follow the comparison of colours: only then is it certain that a stone still
    // stands on each strong cell for `countlib` to count.
    return strong_liberties_ == NO_STRONG_STRINGS || std::ranges::none_of(board_points(), [this](Point pos) {
               return (cells_[pos] & STRONG) != 0 && countlib(pos) < strong_liberties_;
           });
}

void ActiveArea::show(Point apos) const {
    begin_board_drawing();
    for (Point pos : board_points()) {
        const int line = board_size - row_of(pos);
        if (column_of(pos) == 0) stream_fprintf(stderr, "\n%2d", line);

        // When a point is given, capitals are kept for strong strings and the other stones are
        // shown in small letters. Without one, all stones are capitals.
        const char* signs = apos == NO_MOVE || (cells_[pos] & STRONG) != 0 ? ".OX?" : ".ox?";
        const char before = pos == apos ? '[' : pos == apos + EAST ? ']' : ' ';
        stream_fprintf(stderr, "%c%c", before, signs[cells_[pos] & COLOR_BITS]);

        if (column_of(pos) == board_size - 1) stream_fprintf(stderr, " %d", line);
    }
    end_board_drawing();
}

ActiveArea reading_area_builder(Point str, Point move) {
    constexpr signed char NEAR = 2;
    constexpr signed char LIBERTY_OF_NEAR = 3;
    constexpr signed char RIM = 4;

    // Starts from the points already marked in `reading_shadow`. Those with the mark 1 act as core
    // and spread like the string itself.
    PointMarks marks = reading_shadow;
    mark_string_stones(str, marks, CORE);
    mark_moves({move}, marks);

    spread([&](Point pos) { return marks[pos] == CORE; },
           [&](Point pos) {
               if (marks[pos] == 0) mark_point_or_string(pos, marks, NEAR);
           });

    // Nothing can happen to an invincible string, so the area need not follow it round the board.
    for (Point pos : board_points()) {
        // This comes before the rim is laid, so a stone of such a string that touches the area can
        // still be marked, but only that stone and not the whole string.
        if (marks[pos] != 0 && board[pos] != EMPTY && worm[pos].invincible) marks[pos] = 0;
    }

    spread([&](Point pos) { return marks[pos] == NEAR && board[pos] == EMPTY; },
           [&](Point pos) {
               if (marks[pos] == 0 && board[pos] == EMPTY) marks[pos] = LIBERTY_OF_NEAR;
           });
    // Rim points are no sources, so the border stays one point wide. It takes single stones, not
    // their strings.
    spread([&](Point pos) { return marks[pos] != 0 && marks[pos] != RIM; },
           [&](Point pos) {
               if (marks[pos] == 0) marks[pos] = RIM;
           });
    mark_tried_moves(marks);
    return ActiveArea(marks);
}

ActiveArea connection_area_builder(Point str1, Point str2, Point move, const PointMarks& goal) {
    // The marks of the goal are taken over as they are, so in the growth below they count as
    // distances from the core.
    PointMarks marks = goal;
    mark_string_stones(str1, marks, CORE);
    mark_string_stones(str2, marks, CORE);
    mark_moves({move}, marks);
    grow_over_friends(marks, board[str1], 2);
    add_opponents(marks, board[str1]);
    add_surroundings_of_weak_opponents(marks, board[str1], STRONG_IN_A_FIGHT);
    // Comes last, so that the growth cannot overwrite these marks.
    mark_tried_moves(marks);
    return ActiveArea(marks, STRONG_IN_A_FIGHT);
}

ActiveArea breakin_area_builder(Point str, Point move, const PointMarks& goal) {
    PointMarks marks = goal;
    mark_string_stones(str, marks, CORE);
    mark_moves({move}, marks);
    grow_over_friends(marks, board[str], 2);
    // Two steps of growth give marks up to 3. Opponent strings that touch only points marked 3 are
    // left out.
    add_opponents(marks, board[str], 2);
    add_surroundings_of_weak_opponents(marks, board[str], STRONG_IN_A_BREAK_IN);
    return ActiveArea(marks, STRONG_IN_A_BREAK_IN);
}

ActiveArea owl_area_builder(Point move, Point move2, const PointMarks& goal, Color goal_color) {
    PointMarks marks{};
    // The moves are marked before the growth so that the area spreads from them as well as from
    // the goal.
    mark_moves({move, move2}, marks);
    grow_goal_area(goal, goal_color, marks);
    return ActiveArea(marks, STRONG_IN_A_FIGHT);
}

ActiveArea semeai_area_builder(Point move, Point first_move, const PointMarks& goals) {
    PointMarks marks{};
    mark_moves({move, first_move}, marks);
    // Both sides have stones at stake, so the area grows once over each colour, and the second
    // pass also spreads from the core marks left by the first.
    grow_goal_area(goals, BLACK, marks);
    grow_goal_area(goals, WHITE, marks);
    // A pass may have turned a string that holds one of these moves into a bystander. Marking the
    // points again makes them core, so their liberties can count as strong.
    mark_moves({move, first_move}, marks);
    return ActiveArea(marks, STRONG_IN_A_FIGHT);
}

}  // namespace zorvik

#pragma once

// What the owl knows about the dragon under reading, and the stack that keeps this in step with the board.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/board/position.h"
#include "engine/records/eye_data.h"

namespace zorvik {

/// The marks of `owl_data::goal`.
inline constexpr signed char ORIGINAL_STONE = 1;  ///< Belonged to the dragon when the reading began.
inline constexpr signed char ADDED_STONE = 2;     ///< Has joined it since.

/// The marks of `owl_data::boundary`.
inline constexpr signed char PLAIN_BOUNDARY = 1;
inline constexpr signed char DIVIDING_BOUNDARY = 2;  ///< Stands between the goal and a friendly dragon.

enum move_safety : signed char { SAFETY_UNTESTED, UNSAFE_MOVE, SAFE_MOVE };

/// An opponent string next to the goal that can be captured.
struct lunch_data {
    Point origin;
    result_code attack_code;
    Point attack_point;
    Point defense_point;  ///< NO_MOVE when it cannot be saved.
};
inline constexpr int MAX_LUNCHES = 10;

/// The dragon under reading in one position of the search.
struct owl_data {
    // Handed down from move to move.
    Color color;
    PointMarks goal;           ///< The stones that are to live.
    PointMarks boundary;       ///< The opponent strings around them.
    PointMarks neighbors;      ///< Own strings a jump or a diagonal step away.
    PointMarks escape_values;  ///< How much it helps to reach each point.

    // Worked out anew where they are needed.
    EyeMap my_eye;
    HalfEyeMap half_eye;
    FixedList<lunch_data, MAX_LUNCHES> lunches;
    PointMarks inessential;    ///< Opponent stones inside the dragon that it need not capture.
    bool lunches_are_current;  ///< Whether the last two describe the present board.
    PointMap<move_safety> safe_move_cache;

    const owl_data* restore_from;  ///< The record of the position before the last move.

    /// Whether a stone of the goal stands on `pos`; the mark of a captured stone stays behind.
    bool has_goal_stone(Point pos) const { return goal[pos] != 0 && board[pos] == color; }

    /// Whether `pos` is next to a stone of the goal.
    bool touches_goal(Point pos) const;

    /// The lunch whose origin is `origin`, or null.
    const lunch_data* find_lunch(Point origin) const;
};

/// The record that the pattern predicates and the eye-space builder read.
inline owl_data* current_owl_data = nullptr;

/// The nodes of the running query, which `owl_node_limit` bounds, and those of all queries.
inline int owl_search_node_counter = 0;
inline int owl_node_counter = 0;

/// False once the node limit has cut a line of the running query short.
inline bool owl_result_certain = true;

/// The record with which a query starts, or with `from_bottom` false that of a second dragon.
owl_data& owl_stack_slot(bool from_bottom);

/// The record for the position after a tried move: starts as a copy of the goal and its surroundings, and is
/// given back at the end of the scope.
class OwlLevel {
public:
    explicit OwlLevel(const owl_data& before);
    ~OwlLevel();
    OwlLevel(const OwlLevel&) = delete;
    OwlLevel& operator=(const OwlLevel&) = delete;

    owl_data& operator*() const { return record_; }
    owl_data* operator->() const { return &record_; }

private:
    owl_data& record_;
};

}  // namespace zorvik

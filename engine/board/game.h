#pragma once

// The game: where it started, the moves played since, and the only ways to change it. All of them need an
// empty move stack.

#include "engine/board/position.h"

namespace zorvik {

constexpr int MAX_MOVE_HISTORY = 500;

inline float komi = 0.0F;
inline int movenum = 0;

/// Count area instead of territory.
inline bool chinese_rules = false;

/// The position from which the recorded moves start.
inline PointMap<Color> setup_board;
inline Point setup_ko_point = NO_MOVE;
inline int setup_captured_by_black = 0;
inline int setup_captured_by_white = 0;

/// The recorded moves. When the record is full, its oldest moves become part of the set-up position.
inline std::array<Color, MAX_MOVE_HISTORY> history_color;
inline std::array<Point, MAX_MOVE_HISTORY> history_move;
inline int history_length = 0;

/// Starts a new game on an empty board of `board_size`. Komi stays.
void clear_board();

/// Adds or removes a stone outside the moves of the game, whose record then starts anew.
void place_setup_stone(Point pos, Color color);
void remove_setup_stone(Point pos);

/// Sets the ko point of a set-up position, at which the record then starts.
void set_setup_ko_point(Point pos);

/// Makes the present position the start of the record.
void snapshot_setup_board();

/// Plays a move of the game, or a pass. The caller has asked `is_legal`.
void commit_move(Point pos, Color color);

/// Takes back the last `n` moves; false, and nothing changes, when fewer are recorded.
bool take_back_moves(int n);

/// The last move, and the last one of `color`'s opponent; `NO_MOVE` when there is none.
Point last_move_point();
Point last_opponent_move(Color color);

/// Who made the last move; `EMPTY` when nobody has.
Color last_move_color();

/// Whether the last two moves were passes.
bool both_players_passed();

/// A copy of the whole game, to come back to after playing it out.
struct board_state {
    int board_size;
    PointMap<Color> board;
    Point ko_point;
    int captured_by_white;
    int captured_by_black;
    PointMap<Color> setup_board;
    Point setup_ko_point;
    int setup_captured_by_black;
    int setup_captured_by_white;
    std::array<Color, MAX_MOVE_HISTORY> history_color;
    std::array<Point, MAX_MOVE_HISTORY> history_move;
    int history_length;
    float komi;
    int movenum;
};

board_state save_board_state();
void restore_board_state(const board_state& state);

/// Puts the game back as it was when the scope is left.
class [[nodiscard]] SavedGame {
public:
    SavedGame() = default;
    ~SavedGame() { restore_board_state(state_); }

    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

private:
    board_state state_ = save_board_state();
};

}  // namespace zorvik

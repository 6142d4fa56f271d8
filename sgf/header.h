// The properties of the root that describe the game as a whole.
#pragma once

#include <memory>

#include "sgf/node.h"

namespace zorvik {

/// Whether a property that the record already has is replaced.
enum sgf_overwrite { SGF_KEEP, SGF_OVERWRITE };

/// A score of this size or more stands for a win by resignation.
inline constexpr float SGF_RESIGNATION_SCORE = 1000.0f;

/// The circumstances under which the engine played a game.
struct sgf_game_settings {
    int seed;
    float komi;
    int level;
    bool chinese_rules;
};

/// A root with the board size and the komi.
std::unique_ptr<sgf_node> sgf_node_new_header(int board_size, float komi);

/// Sets the result from the score, which is positive when White wins.
void sgf_set_result(sgf_node& root, float score, sgf_overwrite overwrite);

/// Sets the game's name and rules, always the komi, and then what `sgf_set_date_app_format` sets.
void sgf_set_header_properties(sgf_node& root, sgf_overwrite overwrite, const sgf_game_settings& settings);

/// Sets today's date and the name of this program, and always the file format.
void sgf_set_date_app_format(sgf_node& root, sgf_overwrite overwrite);

}  // namespace zorvik

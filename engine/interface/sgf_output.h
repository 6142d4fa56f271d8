// From the engine to game records: the position, the trace of a reading, and notes on what it thought.
#pragma once

#include <string>

#include "engine/board/geometry.h"
#include "sgf/tree.h"

namespace zorvik {

/// The file that receives the game or the trace of a run (--outfile); empty for none.
inline std::string outfilename;

/// What `sgf_add_debug_info` notes (--output-flags).
enum output_flag { OUTPUT_MARK_DRAGONS = 1, OUTPUT_MOVE_VALUES = 2 };
inline int output_flags = 0;

/// Adds the black stones on the board to the node, as set-up stones.
void sgf_add_black_stones(sgf_node& node);

/// Adds all stones on the board to the tree's current node, as set-up stones.
void sgf_record_board(sgf_tree& tree);

/// Describes the game in the root: the engine's seed and level, the rules and the komi.
void sgf_add_engine_header(sgf_node& root, sgf_overwrite overwrite, float recorded_komi);

/// The komi of a record that starts from the present position, which makes up for the prisoners.
float sgf_position_komi();

/// The position as a record without moves, whose komi makes up for the prisoners. Unless `to_move` is
/// EMPTY it says whose turn it is, and where that player may not move.
sgf_tree sgf_position_record(Color to_move);

/// Writes that record; false if it cannot be written.
bool sgf_print_position(Color to_move, const std::string& filename);

/// Starts to record every tried move below the present position. No other trace may be running.
void sgf_dump_begin();

/// Writes the running trace and ends it. When there is no trace or no name, or when the file cannot be
/// written, nothing changes and the result is false.
bool sgf_dump_end(const std::string& filename);

// A record that was loaded with an `orientation` is not turned itself, so what is added to it is turned back.

/// Adds a move below the current node, as the main line.
void sgf_record_move(sgf_tree& tree, Point move, Color color, int orientation = 0);

/// Labels the dead and critical dragons and the valued moves, and comments on the value of the chosen move,
/// as far as `output_flags` asks for it and there is an output file.
void sgf_add_debug_info(sgf_node& node, float move_value, int orientation = 0);

/// Writes the record to the output file, if there is one; false if that fails.
bool sgf_write_outfile(sgf_tree& tree);

}  // namespace zorvik

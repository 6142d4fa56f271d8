// The handlers of the commands, by the file that defines them. docs/gtp.md says what each does.
#pragma once

#include "frontends/gtp/protocol.h"

namespace zorvik {

// identity.cpp
gtp_handler gtp_quit, gtp_protocol_version, gtp_name, gtp_version, gtp_list_commands, gtp_known_command,
    gtp_echo, gtp_echo_err, gtp_cputime;

// setup.cpp
gtp_handler gtp_boardsize, gtp_query_boardsize, gtp_clear_board, gtp_orientation, gtp_query_orientation,
    gtp_komi, gtp_get_komi, gtp_fixed_handicap, gtp_place_free_handicap, gtp_set_free_handicap,
    gtp_get_handicap, gtp_loadsgf, gtp_get_random_seed, gtp_set_random_seed;

// moves.cpp
gtp_handler gtp_play, gtp_black, gtp_white, gtp_undo, gtp_gg_undo, gtp_last_move, gtp_move_history,
    gtp_trymove, gtp_tryko, gtp_popgo, gtp_dump_stack;

// board.cpp
gtp_handler gtp_showboard, gtp_color, gtp_list_stones, gtp_countlib, gtp_findlib, gtp_accuratelib,
    gtp_is_legal, gtp_all_legal, gtp_captures;

// genmove.cpp
gtp_handler gtp_genmove, gtp_genmove_black, gtp_genmove_white, gtp_kgs_genmove_cleanup, gtp_reg_genmove,
    gtp_gg_genmove, gtp_restricted_genmove, gtp_level, gtp_time_settings, gtp_time_left;

// move_values.cpp
gtp_handler gtp_move_reasons, gtp_all_move_values, gtp_top_moves, gtp_top_moves_black, gtp_top_moves_white,
    gtp_move_probabilities, gtp_move_uncertainty, gtp_set_search_diamond, gtp_set_search_limit,
    gtp_reset_search_mask, gtp_limit_search, gtp_draw_search_area;

// scoring.cpp
gtp_handler gtp_final_score, gtp_final_status, gtp_final_status_list, gtp_estimate_score,
    gtp_experimental_score;

// tactics.cpp
gtp_handler gtp_attack, gtp_defend, gtp_ladder_attack, gtp_attack_either, gtp_defend_both, gtp_does_attack,
    gtp_does_defend, gtp_connect, gtp_disconnect, gtp_break_in, gtp_block_off, gtp_increase_depths,
    gtp_decrease_depths, gtp_tune_move_ordering;

// life.cpp
gtp_handler gtp_report_uncertainty, gtp_owl_attack, gtp_owl_defend, gtp_owl_threaten_attack,
    gtp_owl_threaten_defense, gtp_owl_does_attack, gtp_owl_does_defend, gtp_owl_connection_defends,
    gtp_owl_substantial, gtp_analyze_semeai, gtp_tactical_analyze_semeai, gtp_analyze_semeai_after_move,
    gtp_combination_attack, gtp_combination_defend, gtp_aa_confirm_safety;

// groups.cpp
gtp_handler gtp_worm_data, gtp_worm_stones, gtp_worm_cutstone, gtp_unconditional_status, gtp_dragon_data,
    gtp_dragon_status, gtp_dragon_stones, gtp_same_dragon, gtp_is_surrounded, gtp_does_surround,
    gtp_surround_map;

// eyes.cpp
gtp_handler gtp_eval_eye, gtp_eye_data, gtp_half_eye_data, gtp_test_eyeshape, gtp_analyze_eyegraph;

// influence.cpp
gtp_handler gtp_initial_influence, gtp_move_influence, gtp_followup_influence;

// diagnostics.cpp
gtp_handler gtp_get_reading_node_counter, gtp_reset_reading_node_counter, gtp_get_owl_node_counter,
    gtp_reset_owl_node_counter, gtp_get_connection_node_counter, gtp_reset_connection_node_counter,
    gtp_get_trymove_counter, gtp_reset_trymove_counter, gtp_get_life_node_counter,
    gtp_reset_life_node_counter, gtp_clear_cache, gtp_start_sgftrace, gtp_finish_sgftrace, gtp_printsgf;

}  // namespace zorvik

#pragma once

// The readings whose results are remembered, and how a result is noted in the SGF trace.

#include <cstdint>

#include "engine/board/codes.h"
#include "engine/board/sgf_trace.h"

namespace zorvik {

enum routine_id : std::uint8_t {
    OWL_ATTACK,
    OWL_DEFEND,
    SEMEAI,
    FIND_DEFENSE,
    ATTACK,
    CONNECT,
    DISCONNECT,
    BREAK_IN,
    BLOCK_OFF,
    OWL_THREATEN_ATTACK,
    OWL_THREATEN_DEFENSE,
    OWL_DOES_DEFEND,
    OWL_DOES_ATTACK,
    OWL_CONNECTION_DEFENDS,
    OWL_SUBSTANTIAL,
    OWL_CONFIRM_SAFETY,
    ANALYZE_SEMEAI,
    NUM_ROUTINES,
};

const char* routine_name(routine_id routine);

// Each of these comments on the present node of the trace, if there is one. `message` may be null.

/// "attack D4: WIN C5 (cached)".
void sgf_trace_result(const char* name, Point target, Point move, int result, const char* message = nullptr);

/// The same for a reading with two targets.
void sgf_trace_result2(const char* name, Point target1, Point target2, Point move, const char* result_text,
                       const char* message = nullptr);

/// The same for a race, which has two results.
void sgf_trace_semeai_result(const char* name, Point target1, Point target2, Point move, int result1,
                             int result2, const char* message = nullptr);

}  // namespace zorvik

#pragma once

// Results read during one analysis, so that a position reached by another order of moves is not read again.

#include "engine/board/hash.h"
#include "engine/reading/routines.h"

namespace zorvik {

enum hash_flag : int {
    HASH_FIND_DEFENSE = 0x0001,
    HASH_ATTACK = 0x0020,
    HASH_OWL_ATTACK = 0x0100,
    HASH_OWL_DEFEND = 0x0200,
    HASH_SEMEAI = 0x0400,
    HASH_CONNECT = 0x0800,
    HASH_DISCONNECT = 0x1000,
    HASH_BREAK_IN = 0x2000,
    HASH_BLOCK_OFF = 0x4000,
    HASH_DEFAULT = 0x7f21,
};

/// The readers that may look up results. Each tests its own bit.
inline int hash_flags = HASH_DEFAULT;

/// A question about the present position. `extra` stands for whatever else the answer depends on, such as a
/// goal.
struct tt_question {
    routine_id routine;
    Point target1;
    Point target2 = NO_MOVE;
    hash_value extra = {};
};

struct tt_answer {
    bool found = false;    ///< The question was read before, and `move` is worth trying first.
    bool trusted = false;  ///< It was read deeply enough, and the values hold too.
    result_code value1 = FAILS;
    result_code value2 = FAILS;
    Point move = NO_MOVE;
};

/// Draws the hash keys and makes a table of about this size, and of one bucket at least.
void tt_init(double bytes);

void tt_clear();

/// Starts fetching the bucket of a question from memory, so that a lookup soon after need not wait for it.
void tt_prefetch(const tt_question& question);

/// Only remaining depths from 0 to 31 are kept; others find and store nothing.
tt_answer tt_lookup(const tt_question& question, int remaining_depth);
void tt_store(const tt_question& question, int remaining_depth, result_code value1, result_code value2,
              Point move);

}  // namespace zorvik

// How the results of reading and analysis are put into a reply.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "frontends/gtp/protocol.h"

namespace zorvik {

/// The protocol's number for a result: 0 fails, 1 wins, 2 and 3 are the good and the bad ko, and 4 and 5
/// gain and lose a worm.
std::string gtp_result_code(result_code result);

/// A reply with that number alone.
gtp_reply gtp_reply_result(result_code result);

/// The number and, unless the reading fails, the move.
std::string gtp_result_and_move(result_code result, Point move);

struct gtp_field {
    std::string name;
    std::string value;
};

/// A line for each field, with the values lined up.
std::string gtp_record(std::initializer_list<gtp_field> fields);

/// Makes the next reading start afresh while a trace is running, so that all of it appears there.
void forget_results_if_tracing();

}  // namespace zorvik

// The engine as a GTP server.
#pragma once

#include <cstdio>
#include <span>

#include "frontends/gtp/protocol.h"

namespace zorvik {

/// Every command of the engine, in the order in which list_commands names them.
std::span<const gtp_command> gtp_commands();

/// Serves a controller that sees the board in `orientation`; the streams are those of `gtp_command_loop`.
gtp_status run_gtp_mode(std::FILE* input, std::FILE* output, std::FILE* dump, int orientation);

}  // namespace zorvik

// Reading SGF text into a game record.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "sgf/node.h"

namespace zorvik {

/// The first game in the stream, with all its variations; whatever follows it is left unread.
/// After a syntax error, which is described on standard error, the result is null; so it is, silently, for
/// a game that has not ended within the first sixteen megabytes.
std::unique_ptr<sgf_node> sgf_read_stream(FILE* stream);

/// The same for a text in memory.
std::unique_ptr<sgf_node> sgf_read_text(std::string_view text);

/// The same for a file, "-" being standard input. A file that cannot be opened gives null, silently.
std::unique_ptr<sgf_node> sgf_read_file(const std::string& filename);

}  // namespace zorvik

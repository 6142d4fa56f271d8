// Writing a game record as SGF text. Both functions first give the root a date, the name of this
// program and the file format, where it lacks them.
#pragma once

#include <string>

#include "sgf/node.h"

namespace zorvik {

/// The whole record: a header block, the main line, and each variation on a line of its own.
std::string sgf_write_text(sgf_node& root);

/// Writes that to a file, "-" being standard output. The file holds the old record until the new one
/// is whole, and keeps it if the write fails, which is described on standard error.
bool sgf_write_file(sgf_node& root, const std::string& filename);

}  // namespace zorvik

#pragma once

// Game records on disk, for the modes that read and write them.

#include <string>
#include <string_view>

namespace zorvik {

/// Writes the position of a drawing (see diagram.h) as a record, with further `properties` in its root and
/// perhaps moves after it.
void write_position(const std::string& filename, std::string_view diagram, std::string_view properties = {});

/// The moves of a record's main line, as "B[cc] W[] "; "unreadable" if it does not load.
std::string main_line(const std::string& filename);

}  // namespace zorvik

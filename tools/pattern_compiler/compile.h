// The whole way from the text of a database to its C++.
#pragma once

#include "tools/pattern_compiler/dialect.h"

namespace zorvik::pattern_compiler {

struct compiled_database {
    std::string code;     ///< Of no use if there were errors.
    std::string summary;  ///< The database's size in a few words.
};

compiled_database compile_database(const SourceLines& lines, const dialect& database,
                                   Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler

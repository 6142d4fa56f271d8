// compile_patterns DATABASE [-o OUTPUT] FILE...
//
// Turns the text of a database into C++. Without an output it only checks the text, and prints its size.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/pattern_compiler/compile.h"

namespace zorvik::pattern_compiler {
namespace {

/// A file that is already right is left alone, so that the build does not compile it again.
void write_if_changed(const std::string& path, const std::string& text, Diagnostics& diagnostics) {
    std::ostringstream present;
    present << std::ifstream(path).rdbuf();
    if (present.str() == text) return;
    std::ofstream file(path);
    if (!(file << text << std::flush)) diagnostics.error(path, "cannot be written");
}

int run(std::span<const std::string> arguments) {
    const dialect* database = arguments.empty() ? nullptr : find_dialect(arguments.front());
    if (database == nullptr) {
        std::cerr << "usage: compile_patterns DATABASE [-o OUTPUT] FILE...\ndatabases:";
        for (const dialect& known : all_dialects()) std::cerr << ' ' << known.name;
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    const bool has_output = arguments.size() > 2 && arguments[1] == "-o";
    const std::vector<std::string> paths(arguments.begin() + (has_output ? 3 : 1), arguments.end());

    Diagnostics diagnostics;
    const compiled_database compiled =
        compile_database(read_sources(paths, diagnostics), *database, diagnostics);
    if (diagnostics.count() == 0 && has_output) write_if_changed(arguments[2], compiled.code, diagnostics);
    for (const std::string& error : diagnostics.errors()) std::cerr << error << '\n';
    if (!has_output) std::cout << database->name << ": " << compiled.summary << '\n';
    return diagnostics.count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zorvik::pattern_compiler

int main(int argc, char** argv) {
    return zorvik::pattern_compiler::run(std::vector<std::string>(argv + 1, argv + argc));
}

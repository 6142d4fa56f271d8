// What the informative options print, on standard output.
#pragma once

namespace zorvik {

/// The program's name and version.
void print_version();

/// The copyright notice.
void print_copyright();

/// The options that players and controllers need.
void print_usage();

/// The options for studying the engine, with the default depths.
void print_debug_help();

/// The bits that --debug takes.
void print_debug_flags();

/// The features and limits that the program was built with.
void print_build_options();

/// The depths and node limits of each level, from the default down.
void print_levels();

}  // namespace zorvik

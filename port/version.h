// The build settings that the program tells its users about.
#pragma once

namespace zorvik {

/// The program's version, as shown by --version and written into game records.
const char* version_string();

/// Where bugs should be reported; empty when the build names no address.
const char* bug_report_address();

}  // namespace zorvik

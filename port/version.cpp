/*
 * Turns two build macros into functions, so callers need not see the macros.
 */
#include "port/version.h"

#ifndef ZORVIK_BUG_ADDRESS
#define ZORVIK_BUG_ADDRESS ""
#endif

namespace zorvik {

const char* version_string() { return ZORVIK_VERSION; }

const char* bug_report_address() { return ZORVIK_BUG_ADDRESS; }

}  // namespace zorvik

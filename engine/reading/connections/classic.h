#pragma once

// The classic connection reader, which takes its moves from shape rules instead of distances. It knows no
// kos and remembers nothing, and so serves as a second opinion.

#include "engine/reading/reading_result.h"

namespace zorvik {

reading_result classic_connect(Point str1, Point str2);
reading_result classic_disconnect(Point str1, Point str2);

}  // namespace zorvik

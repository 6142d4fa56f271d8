#include "engine/records/eye_value.h"

namespace zorvik {

eye_value add_eye_values(eye_value x, eye_value y) {
    using std::max;
    using std::min;

    const int a = min({x.a + y.c, x.c + y.a, max(x.a + y.b, x.b + y.a)});
    const int b = max(x.b + y.b, min({x.a + y.d, x.b + y.c, x.d + y.a, x.c + y.b}));
    const int c = min(x.c + y.c, max({x.d + y.a, x.c + y.b, x.a + y.d, x.b + y.c}));
    int d = max({x.b + y.d, x.d + y.b, min(x.d + y.c, x.c + y.d)});

    // A threat to make two eyes at once is not free while half an eye is at stake elsewhere: 0011 + 0002
    // is 0011, not 0012.
    if ((x.d - x.c == 2 && y.c - y.b == 1) || (x.c - x.b == 1 && y.d - y.c == 2))
        d = max(min(x.c + y.d, x.d + y.b), min(x.d + y.c, x.b + y.d));

    return make_eye_value(a, b, c, d);
}

std::string eye_value_to_string(eye_value value) {
    const bool single_digits = std::max({value.a, value.b, value.c, value.d}) < 10;
    const std::string separator = single_digits ? "" : ",";
    const std::string counts = std::to_string(value.a) + separator + std::to_string(value.b) + separator +
                               std::to_string(value.c) + separator + std::to_string(value.d);
    return single_digits ? counts : "[" + counts + "]";
}

}  // namespace zorvik

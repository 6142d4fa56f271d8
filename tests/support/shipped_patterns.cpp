/*
 * Looks up single patterns in the built-in databases and lists where they are accepted on the
 * current board. The position must be set up first and, for constraints that read analysis
 * results, examined as well.
 */
#include "tests/support/shipped_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/matchpat/match.h"
#include "tests/support/diagram.h"

namespace zorvik {

const pattern& shipped(const pattern_database& database, std::string_view name) {
    const auto found = std::ranges::find(database.patterns, name, &pattern::name);
    if (found == database.patterns.end()) {
        ADD_FAILURE() << name << " is not in the database";
        // A reference must be returned even after the failure is recorded, so the first pattern
        // stands in; the database must not be empty.
        return database.patterns.front();
    }
    return *found;
}

std::string accepted_at(pattern_database& database, std::string_view name, Color color) {
    PointList points;
    match_patterns(
        [&](const pattern_match& match) {
            // The name is compared first, so constraints of other patterns are not evaluated.
            if (match.pattern->name == name && match.constraint_holds()) points.push_back(match.move());
        },
        color, database);
    return vertices_of(points);
}

void examine(examine_stage stage) {
    engine_reset();
    examine_position(stage);
}

}  // namespace zorvik

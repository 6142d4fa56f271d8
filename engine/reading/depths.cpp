#include "engine/reading/depths.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/board/output.h"

namespace zorvik {
namespace {

/// Beyond these levels nothing changes any more.
constexpr int LOWEST_LEVEL = -100;
constexpr int HIGHEST_LEVEL = 1000;

/// No search comes near this depth, so that any depth beyond it reads alike. What lies further leaves room
/// for the margins that readers add to a depth and for the steps of modify_depths(); what lies below, for
/// `stackp` taken from a depth. A node limit is only compared, and may be any int.
constexpr int DEEPEST = INT_MAX / 2;

enum limit_kind { DEPTH, NODE_LIMIT };

struct search_limit {
    const char* name;
    int* value;
    const int* fixed_value = nullptr;
    limit_kind kind = DEPTH;
};

constexpr std::array<search_limit, 21> SEARCH_LIMITS = {{
    {"depth", &depth, &depth_override},
    {"branch_depth", &branch_depth, &branch_depth_override},
    {"backfill_depth", &backfill_depth, &backfill_depth_override},
    {"backfill2_depth", &backfill2_depth, &backfill2_depth_override},
    {"break_chain_depth", &break_chain_depth, &break_chain_depth_override},
    {"owl_distrust_depth", &owl_distrust_depth, &owl_distrust_depth_override},
    {"owl_branch_depth", &owl_branch_depth, &owl_branch_depth_override},
    {"owl_reading_depth", &owl_reading_depth, &owl_reading_depth_override},
    {"aa_depth", &aa_depth, &aa_depth_override},
    {"ko_depth", &ko_depth, &ko_depth_override},
    {"fourlib_depth", &fourlib_depth, &fourlib_depth_override},
    {"superstring_depth", &superstring_depth, &superstring_depth_override},
    {"owl_node_limit", &owl_node_limit, &owl_node_limit_override, NODE_LIMIT},
    {"semeai_branch_depth", &semeai_branch_depth},
    {"semeai_branch_depth2", &semeai_branch_depth2},
    {"semeai_node_limit", &semeai_node_limit, &semeai_node_limit_override, NODE_LIMIT},
    {"connect_depth", &connect_depth},
    {"connect_depth2", &connect_depth2},
    {"connection_node_limit", &connection_node_limit, nullptr, NODE_LIMIT},
    {"breakin_depth", &breakin_depth},
    {"breakin_node_limit", &breakin_node_limit, nullptr, NODE_LIMIT},
}};

/// The owl node limits from level 10 down to level -1, relative to the first.
constexpr std::array owl_node_limit_table = {500, 500, 450, 400, 400, 325, 275, 200, 150, 100, 75, 50};

/// How many steps deeper than the default a level reads. Levels 9 and 10 share a step, as do 7 and 8.
int steps_from_default(int lvl) {
    if (lvl >= 9) return std::max(lvl - 10, 0);
    return std::min(lvl - 8, -1);
}

/// A node limit grows by half with each step, as far as an int goes.
int scaled_node_limit(int at_default, int steps) {
    return static_cast<int>(std::min(at_default * std::pow(1.5, steps), double{INT_MAX}));
}

void set_tactical_depths(int lvl, int steps) {
    depth = std::max(16 + steps, 6);
    branch_depth = std::max(13 + steps, 3);
    backfill_depth = std::max(12 + steps, 2);
    backfill2_depth = std::max(5 + steps, 1);
    break_chain_depth = std::max(7 + steps, 2);
    superstring_depth = lvl >= 8 ? 7 : 0;
    fourlib_depth = lvl >= 10 ? lvl - 3 : std::clamp(lvl, 1, 7);
    ko_depth = std::max(8 + steps, 1);
    aa_depth = std::max(6 + steps, 0);
}

void set_life_and_death_limits(int lvl, int steps) {
    owl_distrust_depth = std::max(((lvl >= 8 ? 12 : 11) + steps) / 2, 1);
    owl_branch_depth = std::max((16 + steps) / 2, 2);
    owl_reading_depth = std::max((40 + steps) / 2, 5);
    if (lvl >= DEFAULT_LEVEL) {
        owl_node_limit = scaled_node_limit(1000, steps);
    } else {
        const int row = std::min<int>(DEFAULT_LEVEL - lvl, owl_node_limit_table.size() - 1);
        owl_node_limit = owl_node_limit_table[row] * 1000 / owl_node_limit_table[0];
    }

    semeai_branch_depth = std::max((24 + steps) / 2, 2);
    semeai_branch_depth2 = std::max((12 + steps) / 2, 2);
    semeai_node_limit = scaled_node_limit(500, steps);
}

void set_connection_limits(int steps) {
    connect_depth = std::max(2 * (32 + steps), 2);
    connect_depth2 = std::max(2 * (10 + steps), 2);
    connection_node_limit = scaled_node_limit(2000, steps);
    breakin_depth = std::max(2 * (7 + steps), 2);
    breakin_node_limit = scaled_node_limit(400, steps);
}

void print_limits(int playing_level) {
    print_to_stderr("%oat level %d:\n\n", playing_level);
    for (const search_limit& limit : SEARCH_LIMITS) print_to_stderr("%o%s: %d\n", limit.name, *limit.value);
    print_to_stderr("%o\n");
}

}  // namespace

void set_depths_for_level(int playing_level, bool print) {
    const int lvl = std::clamp(playing_level, LOWEST_LEVEL, HIGHEST_LEVEL);
    const int steps = steps_from_default(lvl);
    set_tactical_depths(lvl, steps);
    set_life_and_death_limits(lvl, steps);
    set_connection_limits(steps);
    depth_offset = 0;

    for (const auto& [name, value, fixed_value, kind] : SEARCH_LIMITS) {
        if (fixed_value == nullptr || *fixed_value == LEVEL_DECIDES) continue;
        *value = kind == DEPTH ? std::clamp(*fixed_value, -DEEPEST, DEEPEST) : *fixed_value;
    }
    if (print) print_limits(playing_level);
}

void modify_depths(int n) {
    for (int* value : {&depth, &backfill_depth, &backfill2_depth, &break_chain_depth, &superstring_depth,
                       &branch_depth, &fourlib_depth, &ko_depth, &breakin_depth, &depth_offset}) {
        *value += n;
    }
}

namespace {

std::array<int, TACTICAL_DEPTHS> saved_depths;

std::array<int*, TACTICAL_DEPTHS> tactical_depths() {
    return {&depth,        &backfill_depth, &backfill2_depth, &break_chain_depth, &superstring_depth,
            &branch_depth, &fourlib_depth,  &ko_depth};
}

}  // namespace

void save_and_set_depths(const std::array<int, TACTICAL_DEPTHS>& wanted) {
    const std::array<int*, TACTICAL_DEPTHS> fields = tactical_depths();
    for (int k = 0; k < TACTICAL_DEPTHS; ++k) {
        saved_depths[k] = *fields[k];
        *fields[k] = wanted[k];
    }
}

void restore_saved_depths() {
    const std::array<int*, TACTICAL_DEPTHS> fields = tactical_depths();
    for (int k = 0; k < TACTICAL_DEPTHS; ++k) *fields[k] = saved_depths[k];
}

}  // namespace zorvik

/*
 * Keeps the records of the owl search as a stack indexed by `owl_stack_level`. A query starts at
 * the bottom, and each `OwlLevel` takes the next record and gives it back when destroyed, so
 * levels must end in reverse order.
 */
#include "engine/life/owl/owl_data.h"

#include <algorithm>
#include <deque>

#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/life/owl.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

/// The records are large and few levels are ever reached, so each is made when first needed, and then kept.
std::deque<owl_data> owl_stack;
std::size_t owl_stack_level = 0;

}  // namespace

bool owl_data::touches_goal(Point pos) const {
    return std::ranges::any_of(zorvik::neighbors(pos), [&](Point next) { return has_goal_stone(next); });
}

const lunch_data* owl_data::find_lunch(Point origin) const {
    for (const lunch_data& lunch : lunches)
        if (lunch.origin == origin) return &lunch;
    return nullptr;
}

owl_data& owl_stack_slot(bool from_bottom) {
    owl_stack_level = from_bottom ? 0 : owl_stack_level + 1;
    // Growing a deque at its end leaves references to its elements valid, which `record_` and
    // `restore_from` depend on.
    if (owl_stack_level == owl_stack.size()) owl_stack.emplace_back();

    owl_data& owl = owl_stack[owl_stack_level];
    // A reused record still holds its former contents, so old lunches must not pass as current.
    owl.lunches_are_current = false;
    owl.restore_from = nullptr;
    return owl;
}

OwlLevel::OwlLevel(const owl_data& before) : record_(owl_stack_slot(false)) {
    record_.color = before.color;
    record_.goal = before.goal;
    record_.boundary = before.boundary;
    record_.neighbors = before.neighbors;
    record_.escape_values = before.escape_values;
    // Only a pointer is kept, so `before` must outlive its use.
    record_.restore_from = &before;
}

OwlLevel::~OwlLevel() { --owl_stack_level; }

int get_owl_node_counter() { return owl_node_counter; }

void reset_owl_node_counter() { owl_node_counter = 0; }

void set_owl_node_limit(int new_limit, int* old_limit) {
    set_if_wanted(old_limit, owl_node_limit);
    owl_node_limit = new_limit;
}

}  // namespace zorvik

#include "engine/life/owl/pattern_moves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/board/check.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// A constraint that costs less than this is tested before the safety of the move.
constexpr float CHEAP_CONSTRAINT = 0.45F;

constexpr int END_OF_CHAIN = -1;

/// One fit. The combination patterns at a move form a chain, of which one at a time stands in the heap.
struct pattern_fit {
    pattern_match match;  ///< Its pattern is null once a combination has dropped it.
    Point move;
    int value;
    int first = END_OF_CHAIN;
    int next = END_OF_CHAIN;
};

/// What a move with 0, 1, 2, 3 or more targets gets of the summed values of its combination patterns.
struct combination_worth {
    double share;
    int limit;
};
constexpr std::array<combination_worth, 5> COMBINATION_WORTH{
    {{0, 0}, {0, 0}, {1, 75}, {0.85, 90}, {0.75, 99}}};
constexpr int MAX_TARGETS_OF_A_KIND = 4;

int center_distance(Point pos) {
    const int rows = 2 * row_of(pos) - board_size + 1;
    const int columns = 2 * column_of(pos) - board_size + 1;
    return rows * rows + columns * columns;
}

/// A fit as it stands in the heap.
struct ranked_fit {
    std::int64_t rank;  ///< The highest comes first.
    int index;

    bool operator<(const ranked_fit& other) const { return rank < other.rank; }
};

/// The higher value, then the pattern that stands earlier in its database, then the more central move.
std::int64_t rank_of(const pattern_fit& fit, const pattern_database& database) {
    constexpr std::int64_t RADIX = 1 << 16;
    const pattern* shape = fit.match.pattern;
    const std::int64_t number = shape ? shape - database.patterns.data() : -1;
    return ((fit.value * RADIX - number) * RADIX - center_distance(fit.move)) * RADIX - fit.move;
}

/// The point by which a combination's target is told from others of its kind; NO_MOVE if it is no target.
Point target_of(const pattern_match& match, const pattern_attribute& attribute, const owl_data& owl) {
    const Point target = match.point(attribute);
    if (attribute.kind == ATTRIBUTE_TARGET_STRING) {
        CHECK_AT(IS_STONE(board[target]), target);
        return string_origin(target);
    }
    if (attribute.kind == ATTRIBUTE_TARGET_EYE)
        return owl.my_eye[target].color == owl.color ? owl.my_eye[target].origin : NO_MOVE;
    CHECK_AT(attribute.kind == ATTRIBUTE_TARGET_POINT && board[target] == EMPTY, target);
    return target;
}

/// The goal strings that a cutting pattern touches, if there are two or more.
CutList owl_make_cut_list(const pattern_match& match, const owl_data& owl) {
    debug_print(DEBUG_SPLIT_OWL, "Generating cut list for move at %1m.\n", match.move());
    CutList cuts;
    for (const pattern_element& element : match.pattern->patn) {
        const Point pos = match.point(element);
        if (board[pos] != owl.color) continue;
        const Point str = string_origin(pos);
        if (owl.goal[str] && !cuts.full() && !cuts.contains(str)) cuts.push_back(str);
    }
    if (cuts.size() < 2) return {};
    debug_print(DEBUG_SPLIT_OWL, "Move provokes %d cuts, among them %1m and %1m.\n", cuts.size(), cuts[0],
                cuts[1]);
    return cuts;
}

dragon_link link_of(const pattern& shape) {
    if (shape.has_class(CLASS_OWL_DETACHED)) return LINK_STRING;
    return shape.has_class(CLASS_OWL_MAYBE_DETACHED) ? LINK_SUPERSTRING : LINK_ALWAYS;
}

void trace_found(const pattern_fit& fit) {
    trace("Pattern %s found at %1m with value %d\n", fit.match.pattern->name, fit.move, fit.value);
}

}  // namespace

struct OwlPatternList::storage {
    const pattern_database* database;
    std::vector<pattern_fit> fits;
    std::vector<ranked_fit> heap;
    std::vector<int> chains;  ///< The first fit of each chain.
    int used = 0;             ///< The fits that have been taken from the top of the heap.

    void enter(int index) { heap.push_back({rank_of(fits[index], *database), index}); }

    /// Puts another fit in the place of the best one. It stays there until it has been checked, even if it
    /// ranks below others.
    void replace_top(int index, int value) {
        ++used;
        fits[index].value = value;
        heap.front() = {rank_of(fits[index], *database), index};
    }

    /// Lets an entry down to its place in the heap. Which child is better cannot be guessed, so it is
    /// computed.
    void sink(std::size_t place) {
        const ranked_fit entry = heap[place];
        for (std::size_t child = 2 * place + 1; child < heap.size(); child = 2 * place + 1) {
            if (child + 1 < heap.size()) child += heap[child + 1].rank >= heap[child].rank;
            if (heap[child] < entry) break;
            heap[place] = heap[child];
            place = child;
        }
        heap[place] = entry;
    }

    /// Takes the best fit out of the heap.
    void pop() {
        ++used;
        heap.front() = heap.back();
        heap.pop_back();
        if (!heap.empty()) sink(0);
    }

    void collect(const pattern_match& match);
    void build_heap(const owl_data& owl);
    int combination_value(int first, const owl_data& owl) const;
    bool survives_check(int index, const owl_data& owl);
    dragon_link link_by_other_patterns(Point move) const;
    owl_move describe(const pattern_fit& fit, const owl_data& owl) const;
    void report_unused() const;
};

void OwlPatternList::storage::collect(const pattern_match& match) {
    const Point move = match.move();
    const int index = static_cast<int>(fits.size());
    fits.push_back({match, move, static_cast<int>(match.pattern->value)});

    if (!match.pattern->has_class(CLASS_OWL_COMBINATION)) {
        enter(index);
        return;
    }
    const auto chain = std::ranges::find(chains, move, [&](int first) { return fits[first].move; });
    if (chain == chains.end())
        chains.push_back(index);
    else
        fits[index].next = std::exchange(*chain, index);
}

void OwlPatternList::storage::build_heap(const owl_data& owl) {
    for (int first : chains) {
        for (int k = first; k != END_OF_CHAIN; k = fits[k].next) fits[k].first = first;
        fits[first].value = combination_value(first, owl);
        enter(first);
    }
    for (std::size_t place = heap.size() / 2; place > 0; --place) sink(place - 1);
}

/// A single threat is simply answered; a move that makes two or more is worth their sum.
int OwlPatternList::storage::combination_value(int first, const owl_data& owl) const {
    std::array<FixedList<Point, MAX_TARGETS_OF_A_KIND>, 3> targets;
    std::size_t count = 0;
    float sum = 0;
    for (int k = first; k != END_OF_CHAIN; k = fits[k].next) {
        const pattern_match& match = fits[k].match;
        if (!match.pattern) continue;
        for (const pattern_attribute& attribute : match.pattern->attributes) {
            const Point target = target_of(match, attribute, owl);
            auto& of_its_kind = targets[attribute.kind - ATTRIBUTE_TARGET_STRING];
            if (target == NO_MOVE || of_its_kind.full() || of_its_kind.contains(target)) continue;
            of_its_kind.push_back(target);
            ++count;
            sum += match.pattern->value;
        }
    }
    const combination_worth worth = COMBINATION_WORTH[std::min(count, COMBINATION_WORTH.size() - 1)];
    return std::min(static_cast<int>(worth.share * sum), worth.limit);
}

/// Checks the best fit; true when its move is to be played, and then the fit has left the heap. The patterns
/// of a combination are checked one after the other, ahead of every fit of the same value. One that fails
/// lowers the value of those that still stand, which then have to wait for their turn.
bool OwlPatternList::storage::survives_check(int index, const owl_data& owl) {
    pattern_fit& fit = fits[index];
    if (!fit.match.pattern || owl_pattern_usable(fit.match)) {
        if (fit.next == END_OF_CHAIN) {
            pop();
            return true;
        }
        replace_top(fit.next, fit.value);
    } else if (fit.first != END_OF_CHAIN) {
        fit.match.pattern = nullptr;
        replace_top(fit.next != END_OF_CHAIN ? fit.next : index, combination_value(fit.first, owl));
        sink(0);
    } else {
        pop();
    }
    return false;
}

/// For a pattern that leaves it open whether its stone is connected, the word of another at the same move.
dragon_link OwlPatternList::storage::link_by_other_patterns(Point move) const {
    for (const auto& [rank, index] : heap) {
        const pattern_match& match = fits[index].match;
        if (fits[index].move != move || !match.pattern) continue;
        const dragon_link link = link_of(*match.pattern);
        if (link == LINK_SUPERSTRING || !owl_pattern_usable(match)) continue;
        trace("Additionally pattern %s found at %1m\n", match.pattern->name, move);
        return link;
    }
    return LINK_SUPERSTRING;
}

owl_move OwlPatternList::storage::describe(const pattern_fit& fit, const owl_data& owl) const {
    const pattern* shape = fit.match.pattern;
    if (fit.first != END_OF_CHAIN) {
        return {.pos = fit.move,
                .value = fit.value,
                .name = "Pattern combination",
                .same_dragon = shape && shape->has_class(CLASS_OWL_DETACHED) ? LINK_STRING : LINK_ALWAYS,
                .escape = shape && shape->has_class(CLASS_OWL_ESCAPE)};
    }
    trace_found(fit);
    owl_move move = owl_move_of(fit.match);
    if (shape->has_class(CLASS_OWL_CUT)) move.cuts = owl_make_cut_list(fit.match, owl);
    if (move.same_dragon == LINK_SUPERSTRING) move.same_dragon = link_by_other_patterns(move.pos);
    return move;
}

void OwlPatternList::storage::report_unused() const {
    const UntracedScope untraced;
    bool announced = false;
    for (const auto& [rank, index] : heap) {
        if (!fits[index].match.pattern || !owl_pattern_usable(fits[index].match)) continue;
        if (!std::exchange(announced, true)) {
            trace("Remaining valid (but unused) patterns at stack: ");
            dump_stack();
        }
        trace_found(fits[index]);
    }
}

namespace {

/// The storage of a list that has ended serves the next one, so that reading soon allocates nothing.
std::deque<OwlPatternList::storage> storage_stack;
std::size_t open_lists = 0;

OwlPatternList::storage& take_storage(const pattern_database& database) {
    if (open_lists == storage_stack.size()) storage_stack.emplace_back();
    OwlPatternList::storage& storage = storage_stack[open_lists++];
    storage.database = &database;
    storage.fits.clear();
    storage.heap.clear();
    storage.chains.clear();
    storage.used = 0;
    return storage;
}

}  // namespace

OwlPatternList::OwlPatternList(pattern_database& database, Color color, owl_data& owl)
    : owl_(owl), fits_(take_storage(database)) {
    current_owl_data = &owl;
    owl.safe_move_cache.fill(SAFETY_UNTESTED);
    match_patterns([this](const pattern_match& match) { fits_.collect(match); }, color, database, &owl.goal);
    fits_.build_heap(owl);
}

OwlPatternList::~OwlPatternList() {
    if (allpats && trace_level) {
        current_owl_data = &owl_;
        fits_.report_unused();
    }
    --open_lists;
}

const owl_move* OwlPatternList::next_move() {
    const UntracedScope untraced;
    current_owl_data = &owl_;
    while (!moves_.full() && !fits_.heap.empty() && fits_.fits[fits_.heap.front().index].value > 0) {
        const int best = fits_.heap.front().index;
        const pattern_fit& fit = fits_.fits[best];
        if (std::ranges::find(moves_, fit.move, &owl_move::pos) != moves_.end()) {
            fits_.pop();
            continue;
        }
        if (!fits_.survives_check(best, owl_)) continue;
        moves_.push_back(fits_.describe(fit, owl_));
        return &moves_.back();
    }
    return nullptr;
}

void OwlPatternList::dump() const {
    print_to_stderr("%oList size %d. %d Patterns in list, %d have been used.\n", fits_.fits.capacity(),
                    fits_.fits.size(), fits_.used);
    for (const pattern_fit& fit : fits_.fits) {
        const pattern* shape = fit.match.pattern;
        print_to_stderr("%o  Pattern %s (orient. %d) at %1m, value %f.\n", shape ? shape->name : "(dropped)",
                        fit.match.transformation, fit.move, static_cast<double>(fit.value));
    }
}

bool owl_safe_move(Point move, Color color) {
    move_safety& safety = current_owl_data->safe_move_cache[move];
    if (safety == SAFETY_UNTESTED) {
        const TriedMove tried(move, color, "owl_safe_move");
        safety = tried && attack(move) != WIN ? SAFE_MOVE : UNSAFE_MOVE;
    }
    return safety == SAFE_MOVE;
}

bool owl_pattern_usable(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    const Point move = match.move();
    const bool must_be_safe = !shape.has_class(CLASS_SACRIFICE);
    const bool cheap = shape.match_cost < CHEAP_CONSTRAINT;

    if (must_be_safe && current_owl_data->safe_move_cache[move] == UNSAFE_MOVE) return false;
    if (cheap && !match.constraint_holds()) return false;
    if (must_be_safe && !owl_safe_move(move, match.color)) return false;
    if (shape.has_class(CLASS_MUTUAL) && safe_move(move, OTHER_COLOR(match.color)) == FAILS) return false;
    return cheap || match.constraint_holds();
}

owl_move owl_move_of(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    return {.pos = match.move(),
            .value = static_cast<int>(shape.value),
            .name = shape.name,
            .same_dragon = link_of(shape),
            .escape = shape.has_class(CLASS_OWL_ESCAPE)};
}

}  // namespace zorvik

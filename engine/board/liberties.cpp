/*
 * Counts and lists the liberties of strings and of moves not yet played. A string keeps its count
 * and a list of up to `STORED_LIBERTIES` points, and its stones are walked where that list may
 * fall short. For the count of a move, `move_liberties` asks the cache, then `quick_count`, and
 * then one of two scans that gather points in a `LibertyCollector`. The cache is keyed by
 * `position_hash`, so its answers hold only while that hash follows the board. The board is only
 * read: no move is played to find its liberties.
 */
#include "engine/board/liberties.h"

#include <utility>

#include "engine/board/hash.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sides.h"

namespace zorvik {
namespace {

/// Gathers distinct liberties until it has as many as were asked for.
class LibertyCollector {
public:
    LibertyCollector(int maxlib, PointList* libs) : maxlib_(maxlib), libs_(libs) {
        if (libs_ != nullptr) libs_->clear();
    }

    int count() const { return count_; }
    bool done() const { return count_ >= maxlib_; }

    void exclude(Point pos) { seen_.add(pos); }

    // Refuses points once the limit is reached, so `count_` stops at `maxlib_`, and counts a point
    // shared by several strings once.
    void take(Point pos) {
        if (done() || !seen_.add(pos)) return;
        if (libs_ != nullptr) libs_->push_back(pos);
        ++count_;
    }

    void take_stored(const string_record& string) {
        for (Point lib : string.stored_liberties()) take(lib);
    }

    /// Takes the liberties of a string by walking round its stones from `first`.
    void take_around(Point first) {
        for (Point stone : StoneRing(first)) {
            if (done()) return;
            for (Point neighbor : neighbors(stone)) {
                if (board[neighbor] == EMPTY) take(neighbor);
            }
        }
    }

    /// Takes those of a string that a move joins. One stored liberty may be the move itself.
    void take_joined(Point stone) {
        // One stored point can be the move, which is excluded, so a cut-off list is sure to give
        // only `STORED_LIBERTIES` - 1 usable points. Hence the limit has to be strictly below
        // `STORED_LIBERTIES`; if it is equal and the string has more liberties, the stones are
        // walked.
        const string_record& string = string_at(stone);
        if (string.lists_all_liberties() || maxlib_ < STORED_LIBERTIES) {
            take_stored(string);
        } else {
            take_around(stone);
        }
    }

private:
    int maxlib_;
    PointList* libs_;
    int count_ = 0;
    LibertyStamp seen_;
};

int approx_liberty_scan(Point pos, Color color, int maxlib, PointList* libs) {
    LibertyCollector liberties(maxlib, libs);
    liberties.exclude(pos);
    const StringStamp joined;
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == EMPTY) {
            liberties.take(neighbor);
        } else if (board[neighbor] == color && joined.add(string_index[neighbor])) {
            if (maxlib <= STORED_LIBERTIES) {
                liberties.take_joined(neighbor);
            } else {
                liberties.take_around(string_at(neighbor).origin);
            }
        }
        if (liberties.done()) break;
    }
    return liberties.count();
}

int accuratelib_scan(Point pos, Color color, int maxlib, PointList* libs) {
    LibertyCollector liberties(maxlib, libs);
    liberties.exclude(pos);
    const StringStamp joined;
    FixedList<Point, 4> captured;
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == EMPTY) {
            liberties.take(neighbor);
        } else if (board[neighbor] == color) {
            if (joined.add(string_index[neighbor])) liberties.take_joined(neighbor);
        } else if (board[neighbor] != GRAY && string_at(neighbor).liberties == 1) {
            captured.push_back(neighbor);
        }
        // Below the limit the loop runs to its end, and so has marked every joined string before
        // `touches_joined` asks for them.
        if (liberties.done()) return liberties.count();
    }

    // A captured stone becomes a liberty if it touches the move or a string that the move joins.
    const auto touches_joined = [&](Point stone) {
        return std::ranges::any_of(neighbors(stone), [&](Point neighbor) {
            return board[neighbor] == color && joined.has(string_index[neighbor]);
        });
    };
    for (Point contact : captured) {
        // The stone next to the move opens a liberty even when no string is joined. A captured
        // string touched on two sides is walked twice, but each point counts once.
        liberties.take(contact);
        for (Point stone : StoneRing(contact)) {
            if (touches_joined(stone)) liberties.take(stone);
        }
    }
    return liberties.count();
}

int shared_liberties(int s, int t) {
    if (string_data[t].liberties < string_data[s].liberties) std::swap(s, t);
    const auto is_shared = [t](Point lib) { return touches_record(lib, t); };
    const string_record& fewer = string_data[s];
    return static_cast<int>(fewer.lists_all_liberties()
                                ? std::ranges::count_if(fewer.stored_liberties(), is_shared)
                                : std::ranges::count_if(findlib(fewer.origin), is_shared));
}

/// The liberties of a move that joins no more than two strings, if it captures nothing.
int liberties_by_joining(Point pos, Color color) {
    const unsigned empty = sides_holding(pos, EMPTY);
    unsigned friends = sides_holding(pos, color);
    if (friends == 0) return count_sides(empty);

    const int first = string_index[first_side(pos, friends)];
    friends &= ~sides_in_record(pos, first);
    unsigned counted = sides_touching_record(pos, first);
    // The move fills one liberty of the first string, hence the 1. With a second string, the move
    // is among the shared points: for 4 and 3 liberties with 2 shared, (4 - 1) + (3 - 2) = 4,
    // which is the five distinct points less the move.
    int inherited = string_data[first].liberties - 1;

    if (friends != 0) {
        const int second = string_index[first_side(pos, friends)];
        if (friends != sides_in_record(pos, second)) return UNDECIDED;
        counted |= sides_touching_record(pos, second);
        inherited += string_data[second].liberties - shared_liberties(first, second);
    }
    // An empty side that is a liberty of a joined string is already in `inherited`, so only the
    // others are added.
    return inherited + count_sides(empty & ~counted);
}

template <bool IgnoreCaptures>
int quick_count(Point pos, Color color) {
    int count = liberties_by_joining(pos, color);
    // `UNDECIDED` is -1 and has to leave here, or adding captures would turn it into a plausible
    // count.
    if (IgnoreCaptures || count == UNDECIDED) return count;

    // Without a friend, a prey of one or two stones touches the move at one point and opens one
    // liberty. Beside a friend, the second stone of a pair might touch that friend and open
    // another, so only single stones are counted. Three bent stones could touch the move twice.
    for (Point prey : SidesOf(pos, sides_holding(pos, OTHER_COLOR(color)) & sides_with_liberties(pos, 1))) {
        // A larger capture might open more than this one liberty.
        if (string_at(prey).size > (has_neighbor_of_color(pos, color) ? 1 : 2)) return UNDECIDED;
        ++count;
    }
    return count;
}

/// The last count of what a move would get. It answers for `hash` and any limit up to `limit`.
struct liberty_cache_entry {
    hash_value hash;
    // A cleared entry has limit 0 and so answers no request for one or more liberties, whatever
    // its hash.
    int limit;
    int result;
};

using liberty_cache = PointMap<ByColor<liberty_cache_entry>>;

liberty_cache approx_liberty_cache;
liberty_cache accuratelib_cache;

template <bool IgnoreCaptures>
int move_liberties(Point pos, Color color, int maxlib, PointList* libs) {
    CHECK_AT(board[pos] == EMPTY, pos);
    CHECK_AT(IS_STONE(color), pos);
    constexpr int EXACT = MAX_LIBERTIES;
    liberty_cache_entry& entry = (IgnoreCaptures ? approx_liberty_cache : accuratelib_cache)[pos][color];

    // A list cannot be served from the cache, which holds only numbers. The result may exceed
    // `maxlib`: an exact 5 is returned for a limit of 2.
    if (libs == nullptr) {
        if (entry.hash == position_hash && entry.limit >= maxlib) return entry.result;
        if (const int count = quick_count<IgnoreCaptures>(pos, color); count != UNDECIDED) {
            entry = {position_hash, EXACT, count};
            return count;
        }
    }
    const int count = (IgnoreCaptures ? approx_liberty_scan : accuratelib_scan)(pos, color, maxlib, libs);
    // A scan that ends below its limit has found everything: 2 under a limit of 3 holds for larger
    // limits too, whereas 3 may be a cut-off count and answers limits up to 3. An approximate
    // count made with a list is kept under its own limit in either case.
    const bool exact = count < maxlib && !(IgnoreCaptures && libs != nullptr);
    entry = {position_hash, exact ? EXACT : maxlib, count};
    return count;
}

/// Two strings, the one with fewer liberties first.
std::pair<Point, Point> by_liberties(Point str1, Point str2) {
    check_two_strings(str1, str2);
    return countlib(str1) <= countlib(str2) ? std::pair(str1, str2) : std::pair(str2, str1);
}

}  // namespace

PointList findlib(Point str, int maxlib) {
    CHECK_AT(IS_STONE(board[str]), str);
    const string_record& string = string_at(str);
    const int wanted = std::min(string.liberties, maxlib);
    PointList libs;
    if (wanted <= STORED_LIBERTIES) {
        for (int k = 0; k < wanted; ++k) libs.push_back(string.liberty_list[k]);
    } else {
        LibertyCollector(maxlib, &libs).take_around(string.origin);
    }
    return libs;
}

bool is_second_order_liberty(Point pos, Point str) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(ON_BOARD1(str), str);
    return board[str] != EMPTY && std::ranges::any_of(neighbors(pos), [str](Point neighbor) {
               return board[neighbor] == EMPTY && touches_record(neighbor, string_index[str]);
           });
}

int count_common_liberties(Point str1, Point str2) {
    check_two_strings(str1, str2);
    return shared_liberties(string_index[str1], string_index[str2]);
}

PointList find_common_liberties(Point str1, Point str2, int maxlib) {
    auto [listed, touched] = by_liberties(str1, str2);
    // The shared set is the same either way, but the listed string sets the order and so decides
    // which points survive `truncate`.
    if (string_at(touched).lists_all_liberties()) std::swap(listed, touched);

    PointList libs = findlib(listed);
    libs.erase_if([s = string_index[touched]](Point lib) { return !touches_record(lib, s); });
    libs.truncate(maxlib);
    return libs;
}

bool has_common_liberty(Point str1, Point str2, Point* lib) {
    const auto [fewer, more] = by_liberties(str1, str2);
    for (Point candidate : findlib(fewer)) {
        if (!touches_record(candidate, string_index[more])) continue;
        set_if_wanted(lib, candidate);
        return true;
    }
    return false;
}

int quick_liberty_count(Point pos, Color color, bool ignore_captures) {
    CHECK_AT(board[pos] == EMPTY, pos);
    CHECK_AT(IS_STONE(color), pos);
    return ignore_captures ? quick_count<true>(pos, color) : quick_count<false>(pos, color);
}

int approx_liberty_count(Point pos, Color color, int maxlib, PointList* libs) {
    return move_liberties<true>(pos, color, maxlib, libs);
}

int accuratelib(Point pos, Color color, int maxlib, PointList* libs) {
    return move_liberties<false>(pos, color, maxlib, libs);
}

void clear_approx_liberty_cache() { approx_liberty_cache.fill({}); }

void clear_accuratelib_cache() { accuratelib_cache.fill({}); }

bool move_is_self_atari(Point pos, Color color) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(board[pos] == EMPTY, pos);
    CHECK_AT(IS_STONE(color), pos);

    const int adjacent = count_sides(sides_holding(pos, EMPTY));
    if (adjacent >= 2) return false;

    int far = 0;  // The other liberties of friends that have two; they may coincide.
    int captures = 0;
    const StringStamp captured;
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == color) {
            // A friend with three or more liberties keeps at least two after the move fills one. A
            // friend with two keeps one, and a friend in atari brings none.
            if (string_at(neighbor).liberties > 2) return false;
            if (string_at(neighbor).liberties == 2) ++far;
        } else if (board[neighbor] == OTHER_COLOR(color) && string_at(neighbor).liberties == 1) {
            if (captured.add(string_index[neighbor])) ++captures;
        }
    }

    // Each captured string opens at least one point of its own, but the adjacent and the far
    // liberty may be the same point, so the larger is taken instead of the sum. One capture and
    // one adjacent liberty make 1 + 1 = 2.
    if (captures + std::max(adjacent, std::min(far, 1)) >= 2) return false;
    if (captures == 0 && adjacent + far <= 1) return true;
    // What remains is unclear, such as an adjacent and a far liberty that may coincide. Counting
    // up to 2 is enough to tell.
    return accuratelib(pos, color, 2) <= 1;
}

bool move_captures_something(Point pos, Color color) {
    CHECK_AT(board[pos] == EMPTY, pos);
    return std::ranges::any_of(neighbors(pos), [color](Point neighbor) {
        return board[neighbor] == OTHER_COLOR(color) && string_at(neighbor).liberties == 1;
    });
}

}  // namespace zorvik

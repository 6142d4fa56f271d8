#include "engine/reading/superstring.h"

#include <bitset>

#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// What links two strings, besides a diagonal and a bamboo joint.
enum link_rule {
    SELF_ATARI,             ///< A point between them where the opponent would be in atari.
    SELF_ATARI_OR_CAPTURE,  ///< The same unless he would take a ko there; or a lost opponent string.
    FEW_LIBERTIES,          ///< A point where he would be in atari if he captured nothing.
};

/// What to collect, and how. Lists that are not wanted are null.
struct walk_request {
    link_rule rule = SELF_ATARI;
    int liberty_cap = 0;
    bool proper = false;
    PointList* stones = nullptr;
    PointList* liberties = nullptr;
    PointList* neighbors = nullptr;
};

class SuperstringWalk {
public:
    SuperstringWalk(Point str, const walk_request& request) : request_(request), color_(board[str]) {
        add_string(str, !request.proper);
    }

    void run() {
        // The list grows while it is read.
        for (int k = 0; k < stones_to_expand_.size(); ++k) {
            for (int direction = 0; direction < 4; ++direction) {
                const Point stone = stones_to_expand_[k];
                if (board[stone + DIRECTIONS[direction]] == GRAY) continue;
                follow_links(stone, DIRECTIONS[direction], DIRECTIONS[(direction + 1) % 4]);
                if (has_enough_liberties()) return;
            }
        }
    }

private:
    bool has_enough_liberties() const {
        return request_.liberties != nullptr && request_.liberties->size() >= MAX_SUPERSTRING_LIBERTIES;
    }

    bool over_cap(Point str) const {
        return request_.liberty_cap > 0 && countlib(str) > request_.liberty_cap;
    }

    /// Marks a liberty, or a string by its origin, and tells whether it is new.
    bool first_meeting(Point pos) {
        if (met_[pos]) return false;
        met_[pos] = true;
        return true;
    }

    void add_string(Point str, bool reported) {
        if (board[str] != color_ || !first_meeting(string_origin(str))) return;

        const bool capped = request_.liberties != nullptr && over_cap(str);
        for (Point stone : stones_of(str)) {
            if (!capped) stones_to_expand_.push_back(stone);
            if (reported && request_.stones != nullptr) request_.stones->push_back(stone);
        }
        if (request_.liberties != nullptr) {
            for (Point lib : findlib(str)) {
                if (has_enough_liberties()) break;
                if (first_meeting(lib) && reported && !capped) request_.liberties->push_back(lib);
            }
        }
        if (request_.neighbors != nullptr) {
            for (Point neighbor : neighbor_strings(str)) {
                if (!over_cap(neighbor) && first_meeting(neighbor) && reported)
                    request_.neighbors->push_back(neighbor);
            }
        }
    }

    void add_strings(std::initializer_list<Point> candidates) {
        for (Point pos : candidates) add_string(pos, true);
    }

    bool cannot_be_cut_at(Point pos) const {
        const Color other = OTHER_COLOR(color_);
        if (request_.rule == FEW_LIBERTIES) return approx_liberty_count(pos, other, 2) < 2;
        return move_is_self_atari(pos, other) &&
               !(request_.rule == SELF_ATARI_OR_CAPTURE && move_is_ko_capture(pos, other));
    }

    // With `ahead` up and `aside` to the right, the stone S is linked to the stones O in:
    //
    //       O
    //     O . O      s . O      . O
    //       S        S . O      S .
    void follow_links(Point stone, Point ahead, Point aside) {
        const Point front = stone + ahead;
        if (board[front] == EMPTY && cannot_be_cut_at(front))
            add_strings({front + aside, front + ahead, front - aside});

        if (board[stone + aside] == EMPTY) {
            if (board[front] == color_ && board[front + aside] == EMPTY &&
                board[front + 2 * aside] == color_) {
                add_strings({stone + 2 * aside});
            } else if (board[front] == EMPTY) {
                add_strings({front + aside});
            }
        }

        if (request_.rule == SELF_ATARI_OR_CAPTURE) {
            link_through_capture(front);
            link_through_capture(front + aside);
        }
    }

    void link_through_capture(Point pos) {
        if (board[pos] != OTHER_COLOR(color_) || !first_meeting(string_origin(pos))) return;
        if (attack(pos) == FAILS || find_defense(pos) != FAILS) return;
        for (Point stone : stones_of(pos)) {
            for (Point neighbor : surrounding_points(stone)) add_string(neighbor, true);
        }
    }

    walk_request request_;
    Color color_;
    PointList stones_to_expand_;
    std::bitset<BOARDSIZE> met_;
};

/// Walks for one of the three lists.
PointList superstring_walk(Point str, PointList* walk_request::*wanted, walk_request request) {
    PointList found;
    request.*wanted = &found;
    SuperstringWalk(str, request).run();
    return found;
}

}  // namespace

PointList superstring_stones(Point str) { return superstring_walk(str, &walk_request::stones, {}); }

PointList superstring_stones_with_captures(Point str) {
    return superstring_walk(str, &walk_request::stones, {.rule = SELF_ATARI_OR_CAPTURE});
}

PointList superstring_liberties(Point str, int liberty_cap) {
    return superstring_walk(str, &walk_request::liberties, {.liberty_cap = liberty_cap});
}

PointList superstring_proper_liberties(Point str, int liberty_cap) {
    return superstring_walk(str, &walk_request::liberties, {.liberty_cap = liberty_cap, .proper = true});
}

superstring superstring_stones_and_liberties(Point str, int liberty_cap) {
    superstring unit;
    SuperstringWalk(str, {.liberty_cap = liberty_cap, .stones = &unit.stones, .liberties = &unit.liberties})
        .run();
    return unit;
}

PointList superstring_neighbors(Point str, int liberty_cap) {
    return superstring_walk(str, &walk_request::neighbors,
                            {.rule = FEW_LIBERTIES, .liberty_cap = liberty_cap});
}

PointList superstring_proper_neighbors(Point str, int liberty_cap) {
    return superstring_walk(str, &walk_request::neighbors,
                            {.rule = FEW_LIBERTIES, .liberty_cap = liberty_cap, .proper = true});
}

}  // namespace zorvik

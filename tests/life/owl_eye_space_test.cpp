// The owl against an exhaustive search, on every small eye space that a solid wall encloses.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/board/strings.h"
#include "engine/life/owl.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

// Grows every connected shape of up to seven points, encloses each one on a 19x19 board, and
// compares the owl's verdicts on attack and defence with those of a small solver that plays the
// space out in full. For each shape the stones are laid first; then two solvers are built that
// differ only in their ko rule, and the owl is asked only where both give the same answer. The
// solver keeps its own bit masks, with one table of lost positions that its two mutually dependent
// move searches read and the constructor fills.
constexpr int LARGEST_SPACE = 7;
constexpr int SIZE = 19;

using Shape = std::set<Point>;

/// All connected shapes of up to LARGEST_SPACE points that touch the top row and the left column.
std::set<Shape> all_shapes() {
    std::set<Shape> shapes{{point_at(0, 0)}};
    for (int size = 1; size < LARGEST_SPACE; ++size) {
        // The loop runs over a copy because the set grows meanwhile. Shapes reached by several
        // routes collapse into one.
        for (const Shape& shape : std::set(shapes)) {
            for (Point pos : shape) {
                for (Point step : DIRECTIONS) {
                    // A point added beyond the top or left edge pushes the whole shape back by
                    // one. Going west from column 0, the new point lands on column 0 and the old
                    // ones move east.
                    const Point shift = step == WEST && column_of(pos) == 0 ? EAST
                                        : step == NORTH && row_of(pos) == 0 ? SOUTH
                                                                            : 0;
                    Shape grown{pos + step + shift};
                    for (Point old : shape) grown.insert(old + shift);
                    shapes.insert(grown);
                }
            }
        }
    }
    return shapes;
}

/// Plays out an eye space whose wall has no other liberties. Sets of its points are bit masks.
class Solver {
public:
    /// With `attacker_wins_kos` the defender may never retake a ko at once; otherwise he always may.
    Solver(const Shape& shape, bool attacker_wins_kos)
        : points_(shape.begin(), shape.end()), all_((1U << shape.size()) - 1), ko_ban_(attacker_wins_kos) {
        for (Point pos : points_) {
            unsigned beside = 0;
            for (Point next : neighbors(pos))
                if (shape.contains(next))
                    beside |= bit(next);
                else if (ON_BOARD1(next))
                    beside |= WALL;
            adjacent_.push_back(beside);
            if (beside & WALL) by_wall_ |= bit(pos);
        }
        // Marks only turn from false to true, so the passes come to an end. A position that can
        // merely repeat is never marked, which counts it for the defender.
        for (bool changed = true; changed;) {
            changed = false;
            for (unsigned own = 0; own <= all_; ++own)
                for (unsigned foe = 0; foe <= all_; ++foe)
                    if (!(own & foe) && !killable(own, foe) && attacker_wins(own, foe))
                        changed = killable_[own << points_.size() | foe] = true;
        }
    }

    bool can_be_killed() const { return killable(0, 0); }
    bool can_be_saved() const { return !defender_loses(0, 0, 0); }

private:
    // Shapes use bits 0 to 6 at most, so bit 15 is free to stand for the whole wall as one stone.
    static constexpr unsigned WALL = 1U << 15;

    unsigned bit(Point pos) const { return 1U << (std::ranges::find(points_, pos) - points_.begin()); }
    // The attacker is to move here. With three points, own 001 and foe 010 give index 1 * 8 + 2 =
    // 10.
    bool killable(unsigned own, unsigned foe) const { return killable_[own << points_.size() | foe]; }

    unsigned around(unsigned set) const {
        unsigned result = set & WALL ? by_wall_ : 0;
        for (unsigned rest = set & all_; rest; rest &= rest - 1) result |= adjacent_[std::countr_zero(rest)];
        return result;
    }

    /// Those of the `stones` that have a liberty.
    unsigned breathing(unsigned stones, unsigned others) const {
        unsigned alive = around(all_ & ~stones & ~others) & stones;
        while (const unsigned more = around(alive) & stones & ~alive) alive |= more;
        return alive;
    }

    bool attacker_wins(unsigned own, unsigned foe) const {
        for (unsigned move = 1; move <= all_; move <<= 1) {
            if (move & (own | foe)) continue;
            const unsigned left = breathing(own | WALL, foe | move);
            // This must precede the suicide test: in a one-point space the capturing stone fills
            // the last liberty and would otherwise be rejected.
            if (!(left & WALL)) return true;
            if (breathing(foe | move, left) != (foe | move)) continue;
            const unsigned taken = own & ~left;
            // It is a ko if the one stone taken leaves the only neighbour of the move that is not
            // a surviving defender.
            const bool ko = ko_ban_ && std::has_single_bit(taken) && (around(move) & ~left) == taken;
            if (defender_loses(left & all_, foe | move, ko ? taken : 0)) return true;
        }
        // The attacker may also pass, which lifts any ban.
        return defender_loses(own, foe, 0);
    }

    bool defender_loses(unsigned own, unsigned foe, unsigned banned) const {
        for (unsigned move = 1; move <= all_; move <<= 1) {
            if (move & (own | foe | banned)) continue;
            const unsigned left = breathing(foe, own | move);
            if (breathing(own | move | WALL, left) == (own | move | WALL) && !killable(own | move, left))
                return false;
        }
        // If no move helps, the defender passes and the position stands as it was.
        return killable(own, foe);
    }

    std::vector<Point> points_;
    std::vector<unsigned> adjacent_;
    unsigned all_;
    unsigned by_wall_ = 0;
    bool ko_ban_;
    // Its size is taken from points_, which must stay declared before it.
    std::vector<bool> killable_ = std::vector<bool>(1U << 2 * points_.size());
};

/// Surrounds the space with a black wall and that with a thick white one. Returns a stone of the black wall,
/// or NO_MOVE if it is not all of a piece.
Point enclose(const Shape& space) {
    new_board(SIZE);
    PointList wall;
    for (Point pos : board_points()) {
        int distance = SIZE;
        for (Point inside : space)
            distance = std::min(distance, std::max(std::abs(row_of(pos) - row_of(inside)),
                                                   std::abs(column_of(pos) - column_of(inside))));
        if (distance == 1) wall.push_back(pos);
        if (distance >= 1 && distance <= 3) place_setup_stone(pos, distance == 1 ? BLACK : WHITE);
    }
    // Three points bent around the corner, for instance, leave a lone black stone in the corner
    // itself.
    return countstones(wall[0]) == wall.size() ? wall[0] : NO_MOVE;
}

class OwlEyeSpace : public testing::TestWithParam<Point> {};

TEST_P(OwlEyeSpace, AgreesWithExhaustiveSearch) {
    for (const Shape& shape : all_shapes()) {
        Shape space;
        PointList listed;
        for (Point pos : shape) {
            space.insert(pos + GetParam());
            listed.push_back(pos + GetParam());
        }
        // The board has to be set up before the solvers, which ask it where the edge is.
        const Point wall = enclose(space);
        if (wall == NO_MOVE) continue;
        const Solver clean(space, false);
        const Solver by_ko(space, true);
        examine_afresh();

        // Where the two disagree the outcome hangs on a ko, and neither answer is demanded of the
        // owl.
        if (clean.can_be_killed() == by_ko.can_be_killed()) {
            EXPECT_EQ(owl_attack(wall), clean.can_be_killed() ? WIN : FAILS) << vertices_of(listed);
        }
        if (clean.can_be_saved() == by_ko.can_be_saved()) {
            EXPECT_EQ(owl_defend(wall), clean.can_be_saved() ? WIN : FAILS) << vertices_of(listed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CornerSideAndCentre, OwlEyeSpace, testing::Values(0, 6 * EAST, 6 * (SOUTH + EAST)));

}  // namespace
}  // namespace zorvik

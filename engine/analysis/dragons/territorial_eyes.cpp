/*
 * Marks the half and false eyes that can count as territory because each adjoining string has an
 * eye elsewhere. Every candidate point gets a fresh search per neighbouring stone, which walks
 * through the dragon and adds up half eyes until they make a whole one.
 */
#include "engine/analysis/dragons/territorial_eyes.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {
namespace {

/// Walks a dragon from string to string through shared liberties, keeping clear of one false eye.
class OtherEyeSearch {
public:
    OtherEyeSearch(Point false_eye, Color color) : false_eye_(false_eye), color_(color) {
        visited_[false_eye] = 1;
        // Marking the surroundings as visited stops the walk from passing to another string by way
        // of the false eye.
        for (Point pos : surrounding_points(false_eye)) visited_[pos] = 1;
    }

    /// Whether the strings reached from `str` border a whole eye.
    bool finds_eye(Point str) {
        mark_string_stones(str, visited_);
        const PointList liberties = findlib(str);
        for (Point liberty : liberties) count_eye_space(liberty);
        // Half eyes add up over all strings walked so far: two spaces worth one half eye each make
        // 2, which is enough.
        if (half_eyes_ > 1) return true;

        for (Point liberty : liberties) {
            if (visited_[liberty]) continue;
            visited_[liberty] = 1;
            for (Point stone : neighbors(liberty))
                if (board[stone] == color_ && !visited_[stone] && is_same_dragon(stone, str) &&
                    finds_eye(stone))
                    return true;
        }
        return false;
    }

private:
    void count_eye_space(Point liberty) {
        const eye_data& point = eyes_of(color_)[liberty];
        // An eye space shared by several liberties or strings is counted once, by its origin.
        if (liberty != false_eye_ && point.color == color_ && counted_.push_unique(point.origin))
            half_eyes_ += half_eye_count(point.value);
    }

    Point false_eye_;
    Color color_;
    PointMarks visited_{};
    PointList counted_;
    int half_eyes_ = 0;
};

bool is_territorial(Point pos) {
    const Color color = white_eye[pos].color == WHITE ? WHITE : BLACK;
    const EyeMap& eye = eyes_of(color);
    if (eye[pos].color != color) return false;

    return std::ranges::all_of(neighbors(pos), [&](Point neighbor) {
        // A string's success says nothing about the others, so each neighbour starts with nothing
        // visited or counted.
        if (board[neighbor] == color) return OtherEyeSearch(pos, color).finds_eye(neighbor);
        // Besides own stones, only the edge and the colour's own eye space are accepted; any other
        // neighbour rejects the point.
        return !ON_BOARD1(neighbor) || eye[neighbor].color == color;
    });
}

}  // namespace

void find_territorial_false_eyes() {
    for (Point pos : board_points())
        territorial_false_eye[pos] = half_eye[pos].type != NO_HALF_EYE && is_territorial(pos);
    backfilling_dame_marks.fill(false);
}

}  // namespace zorvik

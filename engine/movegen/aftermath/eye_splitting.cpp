#include "engine/movegen/aftermath/eye_splitting.h"

#include <algorithm>

#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/stable_sort.h"
#include "engine/life/owl.h"
#include "engine/movegen/blunders.h"
#include "engine/reading/tactics.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// What counts towards the score of a point.
constexpr int OPEN_SIDE_SCORE = 4;
constexpr int JOINED_WORM_SCORE = 5;
constexpr int SEPARATED_DRAGON_SCORE = 10;
constexpr int CAPTURE_SCORE = 3;
constexpr int LONE_STONE_SCORE = 2;
constexpr int LOST_LIBERTY_SCORE = -5;
constexpr int RESCUE_SCORE = 2;

/// With so many liberties it does not matter that the move takes one away.
constexpr int AMPLE_LIBERTIES = 5;

/// What lies around a point.
struct neighborhood {
    int score = 0;
    int open_sides = 0;        ///< Each may become an eye: an empty point, or a dragon to be captured.
    int opponent_dragons = 0;  ///< Beside the point.
    int own_beside = 0;
    int own_diagonal = 0;
    FixedList<Point, 4> own_worms;  ///< Beside the point.
    FixedList<Point, 8> seen_dragons;
    Point own_neighbor = NO_MOVE;
    bool touches_alive = false;
    bool touches_invincible = false;
};

struct candidate {
    Point move;
    int score;
    Point own_neighbor;
};

void note_opponent_stone(neighborhood& around, Point stone, bool beside) {
    if (!around.seen_dragons.push_unique(dragon[stone].origin)) return;
    if (beside) {
        ++around.open_sides;
        ++around.opponent_dragons;
    }
    if (dragon[stone].status != DEAD) return;

    ++around.score;
    if (beside && countlib(stone) <= 2 && countstones(stone) >= 3) ++around.score;
    if (beside && countlib(stone) == 1) around.score += CAPTURE_SCORE;
}

/// The merit of giving air to a string that is short of it, most of all to one that dead stones could atari.
int rescue_score(Point move, Point str) {
    const Color other = OTHER_COLOR(board[str]);
    if (countlib(str) > 2 || approx_liberty_count(move, board[str], 3) <= 2) return 0;

    const auto beside = neighbors(string_origin(str));
    if (std::ranges::none_of(beside,
                             [=](Point pos) { return board[pos] == other && dragon[pos].status == DEAD; })) {
        return 1;
    }
    const bool open_to_atari = std::ranges::any_of(
        beside, [=](Point pos) { return board[pos] == EMPTY && !move_is_self_atari(pos, other); });
    return 1 + RESCUE_SCORE + (open_to_atari ? RESCUE_SCORE : 0);
}

void note_own_stone(neighborhood& around, Point move, Point stone, bool beside) {
    around.own_neighbor = stone;
    around.touches_alive |= dragon[stone].status == ALIVE;
    around.touches_invincible |= dragon2_of(stone).safety == INVINCIBLE;
    if (!beside) {
        ++around.own_diagonal;
        return;
    }

    ++around.own_beside;
    if (around.own_worms.push_unique(worm[stone].origin)) {
        if (countstones(stone) == 1) around.score += LONE_STONE_SCORE;
        if (countlib(stone) <= AMPLE_LIBERTIES &&
            approx_liberty_count(move, board[stone], AMPLE_LIBERTIES) < countlib(stone)) {
            around.score += LOST_LIBERTY_SCORE;
        }
    }
    around.score += rescue_score(move, stone);  // Once for each stone beside the point, not once a string.
}

neighborhood look_around(Point move, Color color) {
    neighborhood around;
    for (Point pos : surrounding_points(move)) {
        const bool beside = squared_distance(move, pos) == 1;
        if (board[pos] == color) {
            note_own_stone(around, move, pos, beside);
        } else if (board[pos] == OTHER_COLOR(color)) {
            if (beside && dragon[pos].status == ALIVE) return {};
            note_opponent_stone(around, pos, beside);
        } else if (board[pos] == EMPTY && beside) {
            ++around.open_sides;
        }
    }
    return around;
}

/// Positive for a point that borders both a living group and something that can become an eye.
int shape_score(const neighborhood& around) {
    if (!(around.touches_alive || around.touches_invincible) || around.open_sides == 0) return 0;

    int score = std::max(around.score, 0) + OPEN_SIDE_SCORE * around.open_sides;
    if (around.touches_invincible) {
        score += around.own_beside + (around.own_beside < 2 ? around.own_diagonal : 0);
        if (around.own_worms.size() > 1) score += JOINED_WORM_SCORE * around.own_worms.size();
    } else if (around.open_sides > 2) {
        score += around.own_diagonal;
    }
    return score + SEPARATED_DRAGON_SCORE * std::max(around.opponent_dragons - 1, 0);
}

candidate rate(Point move, Color color, const hotspots& heat) {
    const neighborhood around = look_around(move, color);
    int score = shape_score(around);
    if (score == 0) return {move, 0, NO_MOVE};

    const auto owl_bonus = static_cast<int>(double{heat.owl[move]} * HOTSPOT_WEIGHT);
    const auto reading_bonus = static_cast<int>(double{heat.reading[move]} * HOTSPOT_WEIGHT);
    score = std::max(score + owl_bonus + reading_bonus, 1);
    debug_print(DEBUG_AFTERMATH, "Score %1M = %d (hotspot bonus %d + %d)\n", move, score, owl_bonus,
                reading_bonus);

    if (move_is_ko_capture(move, color)) score = (score + 1) / 2;
    return {move, score, around.own_neighbor};
}

/// The own string that `move` leaves with fewer liberties, and few; NO_MOVE if there is none.
Point string_shortened_by(Point move, Color color) {
    const int liberties = approx_liberty_count(move, color, AMPLE_LIBERTIES);
    if (liberties >= AMPLE_LIBERTIES) return NO_MOVE;
    for (Point str : neighbors(move)) {
        if (board[str] == color && countlib(str) > liberties) return str;
    }
    return NO_MOVE;
}

/// Whether the liberty that `move` costs gives a dead neighbour new hope.
bool revives_a_neighbor(Point move, Color color) {
    const Point shortened = string_shortened_by(move, color);
    if (shortened == NO_MOVE) return false;

    // The strings that can take heart are those beside the point itself, not all along the string it joins.
    PointList opponents;
    for (Point pos : neighbors(move)) {
        if (board[pos] == OTHER_COLOR(color)) opponents.push_unique(string_origin(pos));
    }
    {
        const TriedMove tried(move, color, "aftermath-B", shortened);
        if (!tried) return false;
        for (Point str : opponents) {
            if (board[str] == EMPTY || worm[str].attack_codes[0] == FAILS ||
                find_defense(str) <= worm[str].defense_codes[0])
                continue;
            debug_print(DEBUG_AFTERMATH, "Blunder: %1m becomes tactically safer after %1m\n", str, move);
            return true;
        }
    }
    for (Point str : opponents) {
        if (dragon[str].status != DEAD || owl_does_attack(move, str) != FAILS) continue;
        debug_print(DEBUG_AFTERMATH, "Blunder: %1m becomes more alive after %1m\n", str, move);
        return true;
    }
    return false;
}

bool is_sound(const candidate& choice, Color color) {
    const Point move = choice.move;
    if (ko_retake_forbidden(move, color) || safe_move(move, color) == FAILS) return false;

    const status_code safety = dragon2_of(choice.own_neighbor).safety;
    if (safety != INVINCIBLE && safety != STRONGLY_ALIVE &&
        owl_does_defend(move, choice.own_neighbor) != WIN) {
        return false;
    }
    return confirm_move_safety(move, color) && !revives_a_neighbor(move, color);
}

}  // namespace

Point split_eye_space(Color color, const control_map& control, const hotspots& heat) {
    FixedList<candidate, MAX_POINTS> candidates;
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY || control.reaches(pos)) continue;
        if (const candidate rated = rate(pos, color, heat); rated.score > 0) candidates.push_back(rated);
    }
    sort_stably(candidates, std::ranges::greater{}, &candidate::score);

    for (const candidate& choice : candidates) {
        if (!is_sound(choice, color)) continue;
        debug_print(DEBUG_AFTERMATH, "Splitting eyespace at %1m\n", choice.move);
        return choice.move;
    }
    return NO_MOVE;
}

}  // namespace zorvik

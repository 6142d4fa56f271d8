#include "engine/movegen/sources/backfilling.h"

#include <optional>

#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/reading/superstring.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "find_backfilling_move";

/// Neighbours with more liberties than this are all equally far from being captured.
constexpr int MAX_PREY_LIBERTIES = 4;

/// What surrounds the stone that cannot be played yet.
struct surroundings {
    Point refutation = NO_MOVE;  ///< How the opponent would capture it.
    PointList liberties;
    PointList neighbors;
    PointList outer_liberties;  ///< Those of its superstring.
    PointList outer_neighbors;
};

/// Nothing when the stone cannot be played, or cannot be captured after all: then no backfilling helps.
std::optional<surroundings> survey(Point move, Color color) {
    const TriedMove tried(move, color, LABEL);
    Point refutation = NO_MOVE;
    if (!tried || attack(move, &refutation) == FAILS) return std::nullopt;
    return surroundings{refutation, findlib(move), neighbor_strings(move),
                        superstring_proper_liberties(move, 0),
                        superstring_neighbors(move, MAX_PREY_LIBERTIES)};
}

/// One search. The stone gains liberties when a neighbour is captured or a liberty is filled from behind.
class BackfillSearch {
public:
    BackfillSearch(Point move, Color color, const PointMarks& forbidden, const surroundings& around)
        : move_(move), color_(color), forbidden_(forbidden), around_(around) {}

    Point find() {
        if (const Point capture = attack_neighbor(1, 1)) return capture;
        if (const Point liberty = first_safe(around_.liberties)) return confirm(liberty);

        for (int liberties = 2; liberties <= MAX_PREY_LIBERTIES; ++liberties) {
            if (const Point capture = attack_neighbor(liberties, liberties)) return capture;
        }
        if (const Point capture = attack_neighbor(1, MAX_LIBERTIES)) return capture;
        if (const Point liberty = first_safe(around_.outer_liberties)) return confirm(liberty);

        for (Point str : around_.outer_neighbors) {
            const Point capture = winning_attack(str);
            if (capture != NO_MOVE && is_liberty_of_string(capture, str)) return capture;
        }
        return indirect_attack_;
    }

private:
    Point winning_attack(Point str) const {
        Point move = NO_MOVE;
        return attack(str, &move) == WIN && forbidden_[move] == 0 ? move : NO_MOVE;
    }

    /// A winning attack on a liberty of a neighbour that has so many of them.
    Point attack_neighbor(int min_liberties, int max_liberties) {
        for (Point str : around_.neighbors) {
            if (countlib(str) < min_liberties || countlib(str) > max_liberties) continue;
            const Point move = winning_attack(str);
            if (move == NO_MOVE) continue;
            if (is_liberty_of_string(move, str)) return move;
            indirect_attack_ = move;
        }
        return NO_MOVE;
    }

    Point first_safe(const PointList& points) const {
        for (Point pos : points) {
            if (forbidden_[pos] == 0 && board[pos] == EMPTY && safe_move(pos, color_) == WIN) return pos;
        }
        return NO_MOVE;
    }

    /// Plays `backfill` and the refutation. If the move is still not safe, something must be filled first.
    Point confirm(Point backfill) const {
        const TriedMove filled(backfill, color_, LABEL, move_);
        if (!filled) return NO_MOVE;
        const TriedMove answered(around_.refutation, OTHER_COLOR(color_), LABEL, move_);
        if (safe_move(move_, color_) == WIN) return backfill;

        const Point earlier = find_backfilling_move(move_, color_, forbidden_);
        return earlier != NO_MOVE ? earlier : indirect_attack_;
    }

    Point move_;
    Color color_;
    const PointMarks& forbidden_;
    const surroundings& around_;
    Point indirect_attack_ = NO_MOVE;  ///< A net or the like: the last resort.
};

}  // namespace

Point find_backfilling_move(Point move, Color color, const PointMarks& forbidden_moves) {
    if (debugging(DEBUG_FILLLIB)) {
        print_to_stderr("find_backfilling_move for %C %1m\n", color, move);
        dump_stack();
    }
    const std::optional<surroundings> around = survey(move, color);
    return around ? BackfillSearch(move, color, forbidden_moves, *around).find() : NO_MOVE;
}

}  // namespace zorvik

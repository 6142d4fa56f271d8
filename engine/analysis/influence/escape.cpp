// Where a weak group could run to: towards friendly influence, or at least into the open.

#include <optional>

#include "engine/analysis/influence/computation.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"

namespace zorvik {
namespace {

/// The maps of the last position asked about. The margin of the board tells one board size from another.
struct {
    PointMap<Color> position{};
    ByColor<std::optional<PointMarks>> grades{};
} escape_cache;

/// A point in a nook of the running group itself is no way out, however neutral it is.
bool is_hemmed_in(Point pos, const PointMarks& group) {
    constexpr int BY_EDGE = 1;
    constexpr int BY_DISTANT_STONE = 2;  // A diagonal one, or one on the first line.
    constexpr int BY_ADJACENT_STONE = 3;
    constexpr int HEMMED_IN = 6;

    int crowding = 0;
    for (Point neighbor : neighbors(pos)) {
        if (!ON_BOARD1(neighbor))
            crowding += BY_EDGE;
        else
            crowding +=
                group[neighbor] * (ON_BOARD1(2 * neighbor - pos) ? BY_ADJACENT_STONE : BY_DISTANT_STONE);
    }
    for (Point diagonal : diagonals(pos))
        crowding += ON_BOARD1(diagonal) ? group[diagonal] * BY_DISTANT_STONE : BY_EDGE;
    return crowding >= HEMMED_IN;
}

escape_grade grade_of(Point pos, Color color, const PointMarks* inhibited) {
    if (moyo_owner(escape_influence, pos) == color) return ESCAPE_TO_MOYO;
    if (const Color owner = area_owner(escape_influence, pos); owner != EMPTY)
        return owner == color ? ESCAPE_TO_AREA : NO_ESCAPE;
    return inhibited && ((*inhibited)[pos] || is_hemmed_in(pos, *inhibited)) ? NO_ESCAPE : ESCAPE_TO_OPEN;
}

PointMarks grade_escapes(Color color, const PointMarks& safe_stones, const PointMarks* inhibited) {
    const ScopedValue flags(debug_flags,
                            debug_flags & DEBUG_ESCAPE ? debug_flags : debug_flags & ~DEBUG_INFLUENCE);
    escape_influence.is_territorial_influence = false;
    compute_influence_record(EMPTY, safe_stones, inhibited, nullptr, escape_influence);

    PointMarks grades{};
    for (Point pos : board_points()) grades[pos] = grade_of(pos, color, inhibited);
    return grades;
}

}  // namespace

PointMarks compute_escape_influence(Color color, const PointMarks& safe_stones, const PointMarks* inhibited) {
    if (inhibited) return grade_escapes(color, safe_stones, inhibited);

    if (escape_cache.position != board) escape_cache = {board, {}};
    std::optional<PointMarks>& grades = escape_cache.grades[color];
    if (!grades) grades = grade_escapes(color, safe_stones, nullptr);
    return *grades;
}

}  // namespace zorvik

/*
 * Solves an eye shape given as a text drawing and draws it again with its vital points marked. The
 * text becomes rows, the rows become points on the board, and `plan_eye_setting` makes of these a
 * full setting, which is set up and solved. Setting up clears the board, so whatever position
 * stood there is lost. The final drawing takes its stones from the board and its place from the
 * first drawing.
 */
#include "engine/interface/eye_graph_solver.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/eyes/solver/setting.h"
#include "engine/board/game.h"
#include "engine/board/sgf_trace.h"
#include "engine/interface/sgf_output.h"

namespace zorvik {
namespace {

constexpr int NO_EDGE = -1;

bool is_one_of(char cell, std::string_view symbols) { return symbols.find(cell) != std::string_view::npos; }

/// A drawing and where on the board it goes: against the edges that it shows, and otherwise in the middle.
struct eye_drawing {
    // The 1 is a count, since an int cannot initialise a string: a drawing starts with one empty
    // row, and `rows.back()` is valid from the first character.
    std::vector<std::string> rows{1};
    int width = 0;
    int edge_row = NO_EDGE;
    int edge_column = NO_EDGE;

    int height() const { return static_cast<int>(rows.size()); }
    int top() const { return offset(edge_row, height()); }
    int left() const { return offset(edge_column, width); }

    // Places the edge symbol just off the board. For length 4 on a board of 19, an edge at index 0
    // gives -1, so the shape starts at 0; an edge at index 3 gives 16, so the edge falls on 19.
    // Without an edge the offset is 7.
    static int offset(int edge, int length) {
        if (edge == NO_EDGE) return (board_size - length) / 2;
        return edge == 0 ? -1 : board_size - length + 1;
    }
};

eye_drawing read_drawing(std::string_view text) {
    eye_drawing drawing;
    for (char cell : text) {
        // Only '%' ends a row. Newlines are dropped, so a drawing may be spread over several lines
        // of text.
        if (cell == '%') drawing.rows.emplace_back();
        if (cell == '%' || cell == '\n') continue;

        std::string& row = drawing.rows.back();
        if (cell == '-') drawing.edge_row = drawing.height() - 1;
        // The length before the append is the column of this cell.
        if (cell == '|') drawing.edge_column = static_cast<int>(row.size());
        row += cell;
        drawing.width = std::max(drawing.width, static_cast<int>(row.size()));
    }
    return drawing;
}

std::optional<placed_shape> place_on_board(const eye_drawing& drawing) {
    placed_shape shape;
    shape.near_bottom_left = (drawing.edge_column == 0 && drawing.edge_row != NO_EDGE) ||
                             (drawing.edge_row > 0 && drawing.edge_column == NO_EDGE);
    for (int r = 0; r < drawing.height(); ++r) {
        for (int c = 0; c < static_cast<int>(drawing.rows[r].size()); ++c) {
            const char cell = drawing.rows[r][c];
            // Edges, corners and blanks take up room in the drawing but are no points of the
            // shape.
            if (!is_one_of(cell, ".<>*X!()@$")) continue;
            // Fails when a shape cell lies beyond its own edge. With '-' in the middle one of
            // three rows on a board of 19, the top is 17 and the last row falls on 19.
            if (!ON_BOARD2(drawing.top() + r, drawing.left() + c)) return std::nullopt;

            const Point pos = point_at(drawing.top() + r, drawing.left() + c);
            shape.points.push_back(pos);
            // Margins and stones are also in `points`, and a '$' is in all three lists.
            if (is_one_of(cell, "!()@$")) shape.margins.push_back(pos);
            if (is_one_of(cell, "X$")) shape.stones.push_back(pos);
        }
    }
    return shape;
}

void set_up(const eye_setting& setting) {
    clear_board();
    for (Point pos : board_points())
        if (IS_STONE(setting.stones[pos])) place_setup_stone(pos, setting.stones[pos]);
    // Recorded only after the stones are placed, so that the game record shows the whole setting.
    if (sgf_dumptree != nullptr) sgf_record_board(*sgf_dumptree);
    if (trace_level == 0) return;

    show_colored_board();
    print_to_stderr("\nPlayable vertices:\n");
    for (Point pos : setting.vertices) print_to_stderr("%1m ", pos);
    print_to_stderr("\n\n");
}

/// The points that the drawing shows. Besides the shape, they are the white stones that it cuts off, and
/// the first of Black's idle moves, should the drawing reach so far.
PointMarks shown_points(const VertexList& vertices) {
    PointMarks shown{};
    // Relies on the order of the list: the entries left out must be the last ones.
    for (int k = 0; k < vertices.size() - (AUXILIARY_VERTICES - 1); ++k) shown[vertices[k]] = 1;
    return shown;
}

char solved_symbol(Point pos, const PointMarks& shown, const placed_shape& shape,
                   const eye_solution& solution) {
    if (!shown[pos]) return ' ';
    const bool marginal = shape.margins.contains(pos);
    // Comes before the vital points, so a black stone keeps its stone symbol even where a vital
    // point is listed.
    if (board[pos] == BLACK) return marginal ? '$' : 'X';
    // Attack adds 1 and defence 2, which indexes the symbols: a marginal point vital for both
    // gives 3 and '@', one vital for attack alone gives 1 and '('.
    const int vital =
        (solution.attack_points.contains(pos) ? 1 : 0) + (solution.defense_points.contains(pos) ? 2 : 0);
    return (marginal ? "!()@" : ".<>*")[vital];
}

std::string draw_solution(const eye_drawing& drawing, const placed_shape& shape, const VertexList& vertices,
                          const eye_solution& solution) {
    const PointMarks shown = shown_points(vertices);
    std::string text;
    for (int row = drawing.top(); row < drawing.top() + drawing.height(); ++row) {
        if (row > drawing.top()) text += '\n';
        for (int column = drawing.left(); column < drawing.left() + drawing.width; ++column) {
            if (ON_BOARD2(row, column)) {
                text += solved_symbol(point_at(row, column), shown, shape, solution);
            } else {
                // The symbol follows from the position, not from the text read. On a board of 19,
                // row -1 gives '-' at column 3 and '+' at column -1.
                text += ON_BOARD2(row, 0) ? '|' : ON_BOARD2(0, column) ? '-' : '+';
            }
        }
    }
    return text;
}

}  // namespace

std::optional<eye_graph_analysis> analyze_eyegraph(std::string_view text) {
    const eye_drawing drawing = read_drawing(text);
    // The 2 leaves room for an edge on both sides: 21 rows on a board of 19 run from -1 to 19.
    if (std::max(drawing.height(), drawing.width) > board_size + 2) return std::nullopt;
    const std::optional<placed_shape> shape = place_on_board(drawing);
    if (!shape) return std::nullopt;
    const std::optional<eye_setting> setting = plan_eye_setting(*shape);
    if (!setting) return std::nullopt;

    // Comes after the checks on the drawing, so that a rejected one never reaches `clear_board`.
    // If the solver fails, the setting has already replaced the old position.
    set_up(*setting);
    const std::optional<eye_solution> solution = solve_eye_space(setting->vertices);
    if (!solution) return std::nullopt;

    trace("Eyevalue: %s\n", eye_value_to_string(solution->value));
    for (Point pos : solution->attack_points) trace("  vital attack point %1m\n", pos);
    for (Point pos : solution->defense_points) trace("  vital defense point %1m\n", pos);
    return eye_graph_analysis{solution->value, draw_solution(drawing, *shape, setting->vertices, *solution)};
}

}  // namespace zorvik

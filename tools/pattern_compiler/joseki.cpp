/*
 * Replays written corner sequences on the engine's global board and turns the bracketed moves into
 * patterns and a search tree. A sequence is played move by move, and a move with brackets is drawn
 * from the board as it stands before that move is committed. The drawing's stones and move then
 * become an ordered path, and paths with a common beginning share nodes of a tree. That tree is
 * finally flattened into an array in which a node finds its children by index and count. Board
 * size and board contents are shared state, so the size must be set before any point is parsed or
 * converted.
 */
#include <algorithm>
#include <tuple>

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "tools/pattern_compiler/books.h"
#include "tools/pattern_compiler/layout.h"

namespace zorvik::pattern_compiler {
namespace {

/// The lines beyond the stones and the move that must be empty, unless the area is given.
constexpr int AREA_MARGIN = 2;

/// The transformation that swaps the two sides of the corner.
constexpr int DIAGONAL_REFLECTION = 6;

constexpr std::string_view AREA_WORD = "area=";

/// Joseki are written in the lower left corner.
pattern_point from_corner(Point pos) { return {board_size - 1 - row_of(pos), column_of(pos)}; }

bool covers(pattern_point far_corner, pattern_point p) { return p.i <= far_corner.i && p.j <= far_corner.j; }

/// The far corner of the least rectangle that holds the stones and the move.
pattern_point reach_of_position(Point move) {
    // The move is not on the board yet, so it has to be the starting value.
    pattern_point reach = from_corner(move);
    for (const Point pos : board_points()) {
        if (board[pos] == EMPTY) continue;
        // The two coordinates grow independently: a stone at {2, 5} and a move at {4, 3} give {4,
        // 5}, a point that may itself be empty.
        reach = {std::max(reach.i, from_corner(pos).i), std::max(reach.j, from_corner(pos).j)};
    }
    return reach;
}

diagram draw_area(pattern_point area, Point move, Color color) {
    // The corner of the board is {0, 0} of the drawing, so the drawing's top and left sides are
    // the board's edges. Its far corner is inclusive, hence the + 1.
    diagram shape = {area.i + 1, area.j + 1, EDGE_TOP | EDGE_LEFT};
    for (const Point pos : board_points()) {
        const pattern_point p = from_corner(pos);
        if (!shape.contains(p)) continue;
        // Clauses are parsed against these names, so they can refer to a point by its ordinary
        // board coordinate.
        shape.names[location_string(pos)] = p;
        shape.elements[p] = board[pos] == EMPTY   ? ELEMENT_EMPTY
                            : board[pos] == color ? ELEMENT_OWN
                                                  : ELEMENT_OPPONENT;
    }
    // The move's own point is still empty on the board, and is drawn so; this name alone marks it.
    shape.names["*"] = from_corner(move);
    return shape;
}

/// Reads the words in brackets behind `move`, which `color` is about to play on the board.
std::optional<joseki_move> read_move(drawn_pattern drawn, const std::string& text, Point move, Color color,
                                     const dialect& database, Diagnostics& diagnostics) {
    const std::vector<std::string> words = split_words(text);
    const auto first_clause = std::ranges::find_if(words, starts_clause);

    const pattern_point reach = reach_of_position(move);
    // The default area is cut off at the largest one allowed. If the reach itself lies beyond
    // that, the area no longer covers it, and the check below reports the move.
    pattern_point area = {std::min(reach.i + AREA_MARGIN, CORNER_AREA_SIDE - 1),
                          std::min(reach.j + AREA_MARGIN, CORNER_AREA_SIDE - 1)};
    for (const std::string& word : std::span(words.begin(), first_clause)) {
        if (word.starts_with(AREA_WORD)) {
            // A given area replaces the default altogether, so it may be smaller or larger than
            // the margin would make it.
            area = from_corner(parse_location(board_size, word.substr(AREA_WORD.size())).value_or(NO_MOVE));
        } else {
            apply_word(word, database, drawn, diagnostics);
        }
    }
    // For a pass the reach and the default area mean nothing, so this test must come before the
    // area is checked or drawn.
    if (move_is_pass(move) || stones_on_board(WHITE | BLACK) == 0) {
        diagnostics.error(drawn.place, "only a move on the board that follows a stone can be proposed");
        return std::nullopt;
    }
    if (!covers(area, reach) || std::max(area.i, area.j) >= CORNER_AREA_SIDE) {
        diagnostics.error(drawn.place, "the area of " + location_string(move) +
                                           " must hold all its stones, and end by O14");
        return std::nullopt;
    }
    // This does not end the reading: the move is kept, so that errors in its clauses are reported
    // in the same run.
    if (drawn.value) diagnostics.error(drawn.place, "a joseki move takes no bare value");

    drawn.shape = draw_area(area, move, color);
    const source_line clause_text = {drawn.place, joined({first_clause, words.end()}, " ")};
    drawn.parts = parse_clauses(clause_text, drawn.shape, database.privileges, diagnostics);
    // Comparing whole signatures means that clauses and classes count as well as stones. It must
    // happen before `drawn` is moved from in the next statement.
    const bool symmetric = pattern_signature(drawn, 0) == pattern_signature(drawn, DIAGONAL_REFLECTION);
    return joseki_move{std::move(drawn), from_corner(move), symmetric};
}

void read_sequence(const source_line& line, const dialect& database, std::vector<joseki_move>& moves,
                   Diagnostics& diagnostics) {
    const auto heading = split_heading(line.text);
    if (!heading) return diagnostics.error(line.place, "expected a name, a colon and moves");

    clear_board();
    Color color = BLACK;
    for (const std::string& word : split_words(heading->second)) {
        // Without a closing bracket the whole word goes to legal_move, because substr(0, npos) is
        // the word itself.
        const size_t bracket = word.ends_with(']') ? word.find('[') : std::string::npos;
        const std::optional<Point> move = legal_move(word.substr(0, bracket), color, line.place, diagnostics);
        // Later moves depend on this one, so the rest of the line is dropped; moves already
        // collected from it stay.
        if (!move) return;
        if (bracket != std::string::npos) {
            // The 2 stands for the two brackets: in "C3[ab]" the bracket is at 2 and the size is
            // 6, which leaves 6 - 2 - 2 = 2 characters.
            const std::string text = word.substr(bracket + 1, word.size() - bracket - 2);
            // The proposal must be read before commit_move, since it is drawn from the board
            // without the move. If it is refused, the sequence still goes on.
            auto proposal =
                read_move({database, heading->first, line.place}, text, *move, color, database, diagnostics);
            if (proposal) moves.push_back(std::move(*proposal));
        }
        commit_move(*move, color);
        color = OTHER_COLOR(color);
    }
}

/// A stone or a move on a path of the tree.
struct path_step {
    // The stones in the rectangle between the corner and this point, with the point itself
    // included.
    int stone_count;
    int j;
    int i;
    int color_relation;

    friend auto operator<=>(const path_step&, const path_step&) = default;
};

/// The stones of a position from the corner outwards, and then the move. The order depends on the position
/// alone, so all ways of reaching it share one path.
std::vector<path_step> path_to(const joseki_move& joseki, int transformation) {
    std::map<pattern_point, element_kind> stones;
    for (const auto& [point, kind] : joseki.drawn.shape.elements) {
        if (kind != ELEMENT_EMPTY) stones[transform_point(point, transformation)] = kind;
    }
    const auto step_to = [&](pattern_point p, element_kind kind) {
        const auto others =
            std::ranges::count_if(stones, [p](const auto& s) { return s.first != p && covers(p, s.first); });
        return path_step{static_cast<int>(others) + 1, p.j, p.i, kind};
    };

    std::vector<path_step> path;
    for (const auto& [point, kind] : stones) path.push_back(step_to(point, kind));
    std::ranges::sort(path);
    // The move is added after sorting, so that it ends the path even where its count is lower than
    // a stone's.
    path.push_back(step_to(transform_point(joseki.move, transformation), ELEMENT_OWN));
    // Kinds are stored relative to the first step, which becomes 0. Swapping the colours of the
    // stones thus leaves their steps as they are, and only the move's step tells which side plays.
    // The kind is copied first because the loop overwrites the front.
    const int first_kind = path.front().color_relation;
    for (path_step& step : path) step.color_relation ^= first_kind;
    return path;
}

struct tree_node {
    std::map<path_step, tree_node> children;
    int pattern = NO_CORNER_PATTERN;
};

tree_node& node_at(tree_node& root, const std::vector<path_step>& path) {
    tree_node* node = &root;
    // Indexing creates a missing child, so this both finds and builds the path.
    for (const path_step& step : path) node = &node->children[step];
    return *node;
}

/// Lays the nodes out breadth first, so that the children of each stand together.
std::vector<corner_variation> flatten(const tree_node& root) {
    std::vector<corner_variation> variations;
    std::vector<const tree_node*> nodes;
    const auto add_children = [&](const tree_node& parent) {
        for (const auto& [step, child] : parent.children) {
            // The final 0 is a placeholder for first_child, filled in when the loop below reaches
            // this node. Both vectors grow together, so variations[k] describes nodes[k].
            variations.push_back({pack_offset({step.i, step.j}),
                                  static_cast<std::uint8_t>(step.color_relation),
                                  static_cast<std::uint8_t>(step.stone_count),
                                  static_cast<std::uint16_t>(child.children.size()),
                                  static_cast<std::int16_t>(child.pattern), 0});
            nodes.push_back(&child);
        }
    };
    add_children(root);
    // The size must be read afresh on each pass, because add_children appends to `nodes`. If the
    // root has two children and the first of them has three, their first_child values are 2 and 5.
    for (size_t k = 0; k < nodes.size(); k++) {
        variations[k].first_child = static_cast<std::uint32_t>(variations.size());
        add_children(*nodes[k]);
    }
    return variations;
}

}  // namespace

joseki_tree build_joseki_tree(const SourceLines& lines, const dialect& database, Diagnostics& diagnostics) {
    board_size = MAX_BOARD;
    joseki_tree tree;
    for (const source_line& line : lines) read_sequence(line, database, tree.moves, diagnostics);

    tree_node root;
    // The key holds only stones and move, in the lesser of the two orientations. A mirror image,
    // or the same move with another area or other clauses, is therefore a repeat.
    std::map<std::vector<path_step>, std::string> places;
    for (size_t number = 0; number < tree.moves.size(); number++) {
        const joseki_move& joseki = tree.moves[number];
        const std::vector<path_step> path = path_to(joseki, 0);
        const auto [first, is_new] =
            places.emplace(std::min(path, path_to(joseki, DIAGONAL_REFLECTION)), joseki.drawn.place);
        if (!is_new) {
            // Undoes from_corner to name the move as it was written.
            const std::string vertex =
                location_string(point_at(board_size - 1 - joseki.move.i, joseki.move.j));
            diagnostics.error(joseki.drawn.place,
                              vertex + " repeats a move that is proposed at " + first->second);
        }
        node_at(root, path).pattern = static_cast<int>(number);
    }
    // The root has no entry of its own; its children are the first entries of the array.
    tree.first_stone_count = static_cast<int>(root.children.size());
    tree.variations = flatten(root);
    return tree;
}

}  // namespace zorvik::pattern_compiler

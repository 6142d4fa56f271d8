// count_eye_shapes < GAMES: tells in how many positions of some games each eye shape was looked up, on the
// board or in the owl's reading. Each line of the input ends in a record, after a tab if anything precedes
// it.

#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/interface/sgf_loading.h"
#include "engine/interface/start_up.h"
#include "engine/movegen/examine.h"
#include "sgf/reader.h"
#include "tools/eye_table/sketch.h"

namespace zorvik {
namespace {

// The first sample moves on by one with each game: game 0 is examined before moves 1, 54 and 107,
// game 1 before moves 2, 55 and 108.
constexpr int MOVES_BETWEEN_SAMPLES = 53;
constexpr int RAREST_LISTED = 3;

using GraphKey = std::vector<std::tuple<bool, edge_class, VertexSet>>;

// Filled by note_shape while a position is examined. As a set, it counts a shape once for a
// position, however often it was looked up there.
std::set<std::string> shapes_of_position;

// Called by the engine for each eye space it looks up. The outline is kept for each graph, while
// the filling is worked out anew every time. The key leaves out the flags, so an outline must not
// depend on them.
void note_shape(std::span<const eye_vertex> space) {
    static std::map<GraphKey, std::optional<std::string>> outlines;
    const Graph graph(space.begin(), space.end());
    GraphKey key;
    for (const eye_vertex& vertex : graph) key.emplace_back(vertex.marginal, vertex.edge, vertex.neighbors);
    const auto [known, is_new] = outlines.try_emplace(key);
    // A graph without an outline is remembered as nullopt, so the search for one is not repeated.
    if (is_new) known->second = outline_of(graph);
    if (!known->second) return;

    const Graph outline = graph_of(*known->second);
    shapes_of_position.insert(redrawn(*known->second, filled(outline, standard_filling(outline, graph))));
}

/// Returns how many positions were examined.
int count_in_game(std::string record, int first_move, std::map<std::string, int>& counts) {
    sgf_tree tree;
    if (std::FILE* const stream = fmemopen(record.data(), record.size(), "r")) {
        tree.root_node = sgf_read_stream(stream);
        std::fclose(stream);
    }
    if (!tree.root_node || !is_supported_board_size(sgf_get_int(*tree.root_node, "SZ").value_or(MAX_BOARD)))
        return 0;

    for (int positions = 0;; ++positions) {
        const int move_number = first_move + positions * MOVES_BETWEEN_SAMPLES;
        game_info game;
        game_info_play_sgf_tree(game, tree, std::to_string(move_number));
        // The position wanted is the one before move_number. A game too short to reach it ends the
        // loop, and the samples already taken are the result.
        if (movenum + 1 != move_number) return positions;

        // Cleared only after the moves are replayed, so that just the lookups of the examination
        // below are counted.
        shapes_of_position.clear();
        engine_reset();
        examine_position(STAGE_DRAGONS);
        for (const std::string& shape : shapes_of_position) ++counts[shape];
    }
}

void count_eye_shapes() {
    engine_init(DEFAULT_CACHE_MEGABYTES, 1);
    eye_graph_observer = note_shape;
    std::map<std::string, int> counts;
    int games = 0;
    int positions = 0;
    for (std::string line; std::getline(std::cin, line); ++games)
        positions +=
            count_in_game(line.substr(line.rfind('\t') + 1), 1 + games % MOVES_BETWEEN_SAMPLES, counts);

    // Sorted by falling count. Shapes with equal counts keep the alphabetical order in which the
    // map hands them over.
    std::multimap<int, std::string, std::greater<>> commonest;
    for (const auto& [shape, count] : counts)
        if (count >= RAREST_LISTED) commonest.emplace(count, shape);
    std::cout << "# Made by count_eye_shapes from " << positions << " positions of " << games << " games.\n";
    for (const auto& [count, shape] : commonest) std::cout << count << ' ' << shape << '\n';
}

}  // namespace
}  // namespace zorvik

int main() { zorvik::count_eye_shapes(); }

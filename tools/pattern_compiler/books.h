// The databases that are written as sequences of moves. They are replayed on the engine's own board.
#pragma once

#include "engine/matchpat/corner.h"
#include "tools/pattern_compiler/drawn_pattern.h"

namespace zorvik::pattern_compiler {

/// A move of a joseki. Its diagram is the area, with the corner at the top left.
struct joseki_move {
    drawn_pattern drawn;
    pattern_point move;
    bool rotations_only = false;
};

struct joseki_tree {
    int first_stone_count = 0;
    std::vector<corner_variation> variations;
    std::vector<joseki_move> moves;
};

joseki_tree build_joseki_tree(const SourceLines& lines, const dialect& database, Diagnostics& diagnostics);

struct book_reply {
    PackedOffset move;
    float weight;
};

/// Offsets count from the centre, and own is the colour to move.
struct book_position {
    std::vector<pattern_element> stones;
    std::vector<book_reply> replies;
};

std::vector<book_position> build_opening_book(const SourceLines& lines, const dialect& database,
                                              Diagnostics& diagnostics);

/// The move that `word` names, if `color` can make it on the board; `-` is a pass.
std::optional<Point> legal_move(const std::string& word, Color color, const std::string& place,
                                Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler

// The joseki that the games show: which moves to propose in a corner, and how urgently.
#pragma once

#include "tools/book_maker/games.h"
#include "tools/pattern_compiler/books.h"

namespace zorvik::book_maker {

/// A move to propose, with the corner at the top left.
struct joseki_proposal {
    Line line;  ///< Leads to the position, and ends with the move.
    Point area;
    std::string words;  ///< Its class and attributes.
};

/// The moves that were played in at least `min_games` games, but for those that are in `by_hand`.
std::vector<joseki_proposal> choose_joseki(const std::vector<Line>& games, int min_games,
                                           const pattern_compiler::joseki_tree& by_hand);

/// The text of the database. A line carries all the proposals that lie on its way.
std::string joseki_text(std::vector<joseki_proposal> proposals);

}  // namespace zorvik::book_maker

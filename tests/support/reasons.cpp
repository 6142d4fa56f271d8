/*
 * Prepares an analysed position with no move reasons on file, and returns the engine's listing of
 * reasons as a string.
 */
#include "tests/support/reasons.h"

#include <cstdio>

#include "engine/movegen/examine.h"
#include "engine/reasons/listing.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"

namespace zorvik {

void analyze_diagram(std::string_view diagram, int size) {
    set_up_board(diagram, size);
    engine_reset();
    examine_position(STAGE_FULL);
    // Cleared last, because the analysis may itself file reasons.
    candidate_moves.fill({});
}

std::string listed_reasons(Point pos) {
    std::FILE* file = std::tmpfile();
    list_move_reasons(file, pos);
    // A stream must be repositioned between writing and reading, and the reading has to start at
    // the top.
    std::rewind(file);
    std::string text;
    for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file)) text += static_cast<char>(ch);
    std::fclose(file);
    return text;
}

}  // namespace zorvik

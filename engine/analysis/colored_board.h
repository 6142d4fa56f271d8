// The board on standard error, in terminal colours that show what the analysis thinks of it.
#pragma once

namespace zorvik {

enum board_display {
    DISPLAY_PLAIN = 0,
    DISPLAY_CRUDE_STATUS = 1,  ///< A letter for each dragon, in the colour of its crude status.
    DISPLAY_EYES = 2,          ///< The eye spaces and their margins.
    DISPLAY_OWL_STATUS = 3,
    DISPLAY_STATUS = 4,
};

void show_colored_board(board_display mode = DISPLAY_PLAIN);

}  // namespace zorvik

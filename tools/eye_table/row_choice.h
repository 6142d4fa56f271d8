// Spending a number of rows where they save the engine the most mistakes.
#pragma once

#include "tools/eye_table/family.h"

namespace zorvik {

struct made_row {
    std::string sketch;
    eye_value value;
};

struct row_choice {
    std::vector<std::vector<made_row>> rows;  ///< For each family, in the order of the table.

    // The weights of the cases whose middle digits come out right, with the rows and with none.
    double right = 0;
    double right_by_size = 0;
    double weight = 0;
};

/// Chooses `count` rows for families of one size, or fewer if no more would help.
row_choice choose_rows(const std::vector<eye_family>& families, int count);

}  // namespace zorvik

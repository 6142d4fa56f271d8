// The fate of each dragon, read out by the owl and the semeai reader.
#pragma once

namespace zorvik {

/// Sets the owl fields, status and safety of the dragons, and finds the thrashing one.
void determine_dragon_statuses();

}  // namespace zorvik

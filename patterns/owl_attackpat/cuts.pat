# Cutting the dragon in two, or off from its friends.

A1101: 92 cut  # Come between the dragon and a living group.
  Y * Z
  if strong(Y) or strong(Z)

A1102: 92 cut  # Cut the diagonal to a living group.
  Y *
  O Z
  if strong(Y) or strong(Z)

A1103: 64 cut  # Cut the dragon itself.
  Y *
  O Z
  if not same_string(Y, Z)

A1122: 75 cut  # Strike across the waist of a knight's move.
  Y .
  * .
  . Z
  if not same_dragon(Y, Z) and not connect(Y, Z after O*)

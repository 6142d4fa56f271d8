# The plain cuts, for which only the stones to be parted are drawn.

Cut101: cut O_alive  # Cut a diagonal.
  Y O
  * Z
  if not same_string(Y, Z)

Cut201: cut O_alive  # Push through a jump.
  ? O ?
  Y * Z
  if not same_string(Y, Z)

Cut301: cut alive  # Wedge, if the stone lives through either atari.
  ? a ?
  Y * Z
  ? b ?
  if not same_dragon(Y, Z) and defend(* after O* Xa) and defend(* after O* Xb)

Cut401: cut alive  # Strike at the waist of a knight's move.
  Y * ?
  ? a Z
  if not same_dragon(Y, Z) and defend(* after O* Xa)

Cut501: cut alive  # Step into a two-point jump.
  Y * . Z
  if not same_dragon(Y, Z)

Cut601: cut alive  # Descend between two stones.
  Y O Z
  . * .
  -----
  if not same_dragon(Y, Z)

Cut602: cut alive  # Descend into a gap on the second line.
  ? O ? ?
  Y * . Z
  ? . . ?
  -------
  if not same_dragon(Y, Z)

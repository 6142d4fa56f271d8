# The plain cuts, for which only the stones to be parted are drawn.

Cut101: cut O_alive  # Cut a diagonal.
  Y O
  * Z
  if not same_string(Y, Z)

Cut201: cut O_alive  # Push through a jump.
  ? O ?
  Y * Z
  if not same_string(Y, Z)

Cut301: cut O_alive  # Wedge, if the stone lives through either atari.
  ? a ?
  Y * Z
  ? b ?
  if not same_string(Y, Z) and defend(* after O* Xa) and defend(* after O* Xb)

Cut401: cut O_alive  # Strike at the waist of a knight's move.
  Y * ?
  ? a Z
  if not same_string(Y, Z) and defend(* after O* Xa)

Cut501: cut O_alive  # Step into a two-point jump.
  Y * . Z
  if not same_dragon(Y, Z)

Cut601: cut O_alive  # Descend between two stones.
  Y O Z
  . * .
  -----
  if not same_string(Y, Z)

Cut602: cut O_alive  # Descend into a gap on the second line.
  ? O ? ?
  Y * . Z
  ? . . ?
  -------
  if not same_string(Y, Z)

# Kos and sacrifices, for when nothing plainer lives.

D1200: 31 sacrifice  # Take a ko that would be an eye.
  ? O ?
  O Y *
  ? O ?
  if libs(Y) == 1 and ko(Y) and not O_false_eye(Y)

D1200b: 30 sacrifice  # Take a ko from a string that is short of liberties.
  P Y *
  if libs(P) <= 2 and libs(Y) == 1 and stones(Y) == 1 and ko_neighbor(P)

D1201: 29 sacrifice  # Take a ko on the edge.
  ? O ?
  O Y *
  -----
  if libs(Y) == 1 and ko(Y)

D1202: 34  # Fill a ko that joins two parts of the dragon.
  P * Q
  if ko(*) and libs(P) == 1 and not same_string(P, Q) and not owl_eye(*) and stones(Q) > 1

D1202b: 36  # Fill the ko before its capture ataris the string on its other side.
  P * Q
  if libs(P) == 1 and libs(Q) == 2 and ko_liberty(Q) and not same_string(P, Q) and not owl_eye(*)

D1203: 24  # Lengthen a string of two liberties that a ko capture would atari.
  Q *
  if libs(Q) == 2 and ko_liberty(Q) and not ko(*) and libs(O*) > 2

D1203b: 22  # Lengthen a string of two liberties that has a ko to fight, so that no atari is a ko threat.
  P *
  if libs(P) == 2 and ko_neighbor(P) and libs(O*) > 2

D1204: 26 sacrifice  # Close an eye with a stone that can be taken only in ko.
  o O ?
  O a *
  -----
  if libs(O*) == 1 and legal(O*) and not O_false_eye(a) and defend(* after O*)

D1205: 22 sacrifice detached  # Cut as a sacrifice, to gain an atari that makes an eye.
  O Y *
  a b Z
  -----
  if libs(Y) == 2 and eye_size(a) > 0 and legal(O*)

D1206: 19 sacrifice  # Add a stone and give up two, to play under them.
  ? X X ?
  X P * O
  -------
  if libs(P) == 1 and libs(O*) == 1 and eye_size(*) > 0

D1207: 29 sacrifice detached  # Throw in between two strings that cannot both connect.
  Y *
  O Z
  if libs(Y) == 2 and libs(Z) <= 2 and libs(O*) == 1 and not same_string(Y, Z) and lunch_eyes(Y)
  and attack(Y after O*)

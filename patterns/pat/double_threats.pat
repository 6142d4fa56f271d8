# DD: one move against two strings, and one move that guards two.
# ---- Guarding both ----

DD2: O_alive mutual anchor(P)  # Connect where the cut would win one of the two strings.
  * P
  Q X
  if not defend_both(P, Q after X*)
  do defends_both(P, Q)

DD3: O_alive mutual  # Connect where a wedge would win one of the two strings.
  P * Q
  if libs(P) < 4 and libs(Q) < 4 and not same_string(P, Q) and not defend_both(P, Q after X*)
  do defends_both(P, Q)

DD4: O_alive  # Guard against a double atari with a tiger's mouth.
  ? * ?
  . a P
  ? Q X
  if libs(P) < 4 and libs(Q) < 4 and safe(Xa) and not defend_both(P, Q after Xa) and prevents(O*, a)
  do defends_both(P, Q)

DD5: O_alive  # Guard against a double attack by extending one of the strings.
  a P *
  Q X ?
  if not scoring and libs(P) == 2 and libs(Q) < 4 and safe(Xa) and not defend_both(P, Q after Xa)
  and defend_both(P, Q after O* Xa)
  do defends_both(P, Q)

DD6: O_alive mutual  # Take the point from which an atari on one string would trap the other.
  P * .
  ? X Q
  if libs(P) < 4 and libs(Q) < 4 and not same_string(P, Q) and not defend_both(P, Q after X*)
  do defends_both(P, Q)

DD7: O_alive mutual  # Stop a cutting stone before it extends against both our strings.
  ? * ?
  P X Q
  if libs(P) < 4 and libs(Q) < 4 and not same_string(P, Q) and not defend_both(P, Q after X*)
  and defend_both(P, Q after O*)
  do defends_both(P, Q)

DD8: O_alive  # Guard the cut on the second line from below.
  X P ?
  Q a .
  . * .
  -----
  if safe(Xa) and not defend_both(P, Q after Xa) and prevents(O*, a)
  do defends_both(P, Q)

# ---- Winning one or the other ----

DD11: X_alive  # Cut, with a threat on both sides.
  * Y
  Z O
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD12: X_alive  # Wedge between two strings that are short of liberties.
  Y * Z
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD13: X_alive  # Push against one string and threaten to turn on the other.
  Y * .
  ? O Z
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD14: X_alive shape=1  # Extend the cutting stone, and one side or the other falls.
  ? * ?
  Y O Z
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD15: X_alive  # Atari one stone of a crosscut, to catch the other.
  * Y ?
  ? O Z
  if libs(Y) == 2 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD16: X_alive  # Attach to one string, with a net on the other in reserve.
  Y * . Z
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD17: X_alive  # Peep between two short strings, which even the connection cannot save.
  Y . Z
  ? * ?
  if libs(Y) < 4 and libs(Z) < 3 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

DD18: X_alive  # Placement on the second line that aims at two strings.
  ? Y O
  * . Z
  . . .
  -----
  if libs(Y) < 4 and libs(Z) < 4 and not same_string(Y, Z) and not defend_both(Y, Z after O*)
  do attacks_either(Y, Z)

# CB: moves away from the edge that gain or reduce territory and frameworks. A pattern only proposes the
# point: the influence function finds what it is worth.
# ---- Into the open, from an own stone ----

CB1: territory alive defend outside_own_area  # One-point jump into the open.
  ? o ?
  . . .
  . * .
  . . .
  o O o

CB2: territory alive outside_own_area shape=-5  # Knight's move into the open, from a settled stone.
  ? ? ? ?
  ? . . .
  . . * .
  o . . .
  o O . ?
  if not weak(O) and not X_moyo(*)

CB4: moyo alive outside_own_area shape=-5  # Two-point jump into the open.
  ? o ?
  . . .
  . * .
  . . .
  . . .
  o O o
  if not weak(O) and not X_moyo(*)

CB5: territory alive outside_own_area  # Diagonal move into the open.
  ? . .
  . * .
  O . ?
  if stones(O) == 1

CB6: moyo alive outside_own_area shape=-3  # Large knight's move that widens a framework.
  ? . . .
  ? . * .
  . . . .
  . . . ?
  o O . ?
  if O_moyo_first(*) and not O_area(*)

CB7: moyo alive outside_own_area  # Roof over a three-point extension.
  ? . . . ?
  . . * . .
  . . . . .
  O . . . O

CB9: territory alive outside_own_area  # Link two stones three points apart.
  ? . . . ?
  O . * . O
  ? . . . ?

CB10: territory alive outside_own_area  # Link two stones by two knight's moves.
  O . . . ?
  . . * . .
  ? . . . O

CB13: territory alive outside_own_area  # Link two stones by a jump and a knight's move.
  O . . . ?
  ? . * . O
  ? . . . ?

CB49: moyo alive outside_own_area  # Halve a gap of four points.
  ? . . . . ?
  O . * . . O
  ? . . . . ?

CB50: territory alive outside_own_area  # Complete the corner of a box with two jumps.
  ? . . . ?
  O . * . .
  ? . . . ?
  ? ? O ? ?

CB51: territory alive outside_own_area  # Round off a box with a jump and a knight's move.
  ? . . . ?
  O . * . .
  ? . . . ?
  ? ? ? O ?

# ---- Contact: extend, push, hane, turn, block ----

CB11: territory alive defend  # Stretch out from a contact, ahead of the opponent.
  ? . ?
  . * .
  X O ?

CB12: territory alive shape=-1  # Stand up, straight away from the contact.
  ? . ?
  ? * .
  ? O ?
  ? X ?
  if libs(O) < 4 and not O_territory(*)

CB14: territory alive  # Push along the opponent's stone.
  ? . ?
  X * ?
  ? O ?

CB15: territory alive shape=1 reverse_followup=3  # Hane.
  ? . ?
  . * ?
  O X ?

CB16: territory alive shape=-2  # Bump against the stone that faces ours.
  ? X ?
  ? * ?
  ? O ?
  if not O_territory(*) and (libs(O) < 6 or libs(X) < 5)

CB17: territory alive attack defend  # Hane at the head of two stones.
  ? . ?
  . * .
  P Y .
  O X ?
  if libs(P) >= libs(Y)

CB18: territory alive  # Turn round the opponent's stone.
  ? . ?
  O * ?
  O X ?

CB19: territory alive attack defend  # Turn at the head of a wall: the thousand-dollar bend.
  ? . .
  O * .
  O Y .
  O X ?

CB20: territory alive shape=-1  # Block a push, with our stones behind.
  ? o ?
  O * o
  ? X ?
  if not O_territory(*) or libs(X) > 1

CB21: territory alive shape=-1  # Close the last gap in a wall.
  ? o ?
  O * O
  ? X ?

CB22: territory alive  # Push through a gap in the opponent's wall.
  ? O ?
  X * X
  ? . ?

CB23: territory alive attack shape=-1  # Diagonal attachment.
  O . ?
  . * X
  ? . ?
  if not X_territory_first(*)

CB24: territory alive reverse_followup=7  # Diagonal move that bars the way of the stone facing ours.
  ? . ?
  . * .
  O . X

CB25: territory alive  # Take the point between two stones that stand on a diagonal.
  O . .
  . * .
  ? . X

CB38: territory alive shape=-4  # Extend towards a stone a knight's move away.
  ? . X
  O * .
  ? . ?
  if not O_moyo(*) and libs(O) < 6

CB39: territory alive  # Extend where the border is still soft.
  ? o ?
  O * o
  X o ?
  if not O_territory(*)

CB41: territory alive  # Mend the cutting point in our border.
  X O ?
  O * o
  ? o ?
  if safe(X*)

CB42: territory alive  # Take the point between the two walls.
  ? O ?
  O * X
  ? X ?

CB43: territory alive  # Cut into the opponent's border.
  O X ?
  X * .
  ? . ?
  if not X_territory(*)

CB45: territory alive  # Diagonal move away from a contact.
  ? . ?
  . * .
  O . ?
  X ? ?
  if not O_moyo(*) and libs(O) < 5

CB48: territory alive  # Extend towards a stone two points away.
  ? . ? ?
  O * . X
  ? . ? ?
  if not O_territory(*)

CB53: territory alive defend  # Extend from a hane, over the opponent's head.
  ? . . ?
  . P * .
  O X . ?
  if libs(P) < 4

CB55: territory alive attack shape=1  # Double hane, when the cut at a captures nothing.
  ? . . ?
  ? a * .
  . P X ?
  O X ? ?
  if libs(P) > 1 and defend_both(P, * after O* Xa)

CB56: territory alive defend  # After a crosscut, extend.
  ? . ?
  . * .
  X P .
  O X ?
  if libs(P) == 2

CB57: territory alive defend  # Push on out between two stones.
  ? . ?
  X * .
  ? P .
  ? X ?
  if weak(P)

CB58: territory alive defend  # Get one step ahead after pushing through.
  ? . ?
  . * .
  X P X

CB60: territory alive attack defend shape=1  # Hane that closes the net of a knight's move over a stone.
  ? . ?
  O * .
  ? Y O
  if weak(Y)

CB61: territory alive shape=1  # Cover a stone that has wedged in.
  ? . ?
  . * .
  O X O

CB63: territory alive shape=-3  # Clamp.
  ? . ?
  . * .
  ? X ?
  ? O ?
  if not X_territory(*) and libs(X) < 4

CB64: territory alive  # Wedge into a one-point jump, backed by a stone.
  ? . ?
  X * X
  ? . ?
  ? O ?
  if libs(O*) > 1

CB65: territory alive shape=1  # Wedge with a hane.
  O . ?
  X * X
  ? . ?

CB67: territory alive shape=1  # Walk into ground that is not yet closed.
  X x ?
  O * x
  ? x ?

CB68: territory alive shape=1  # Hane into the opponent's ground.
  O X ?
  . * x
  ? x ?
  if X_area(*)

CB69: territory alive shape=-6  # Extend to shut out a stone that has slipped past.
  ? a ?
  O * o
  ? o X
  if O_area(a) and not O_moyo(*)

CB71: territory alive  # Take a push in a tiger's mouth, one step back.
  ? o ?
  o * o
  O . O
  ? X ?

CB73: territory alive  # Mend the cutting point with a tiger's mouth.
  X P ?
  Q a .
  ? * o
  ? o ?
  if safe(Xa)

CB75: territory alive  # Give way by one line where the block would be cut.
  ? o ?
  o * o
  o . o
  O X o
  if O_area(*)

CB76: territory alive shape=-6  # Bar the way one step in front of a stone.
  ? o ?
  O * o
  ? . ?
  ? X ?
  if not O_territory(*) and O_area_first(*) and libs(O) < 7

CB78: territory alive defend attack  # Lead out a stone that has been haned.
  ? . ?
  . * .
  ? P X
  ? X ?
  if libs(P) == 2

CB79: territory alive  # Join two stones where the border turns.
  ? O ?
  . * ?
  X O ?
  if libs(X) > 1

CB80: territory alive attack shape=-6  # Turn on a stone that is held on two sides.
  ? . ?
  . * P
  ? Y O
  ? O ?
  if libs(Y) < 4 and libs(P) > 2

CB81: territory alive  # Attach from a one-point jump, making a tiger's mouth.
  O . ?
  . * X
  O . ?

CB84: territory alive attack defend shape=-1  # Bulge: the hane that makes a tiger's mouth.
  O . ?
  . * .
  O X ?

# ---- One-point jumps ----

CB26: territory alive  # Jump and attach.
  ? . . .
  O . * X
  ? . . .

CB27: territory alive  # Jump to the head of a stone.
  ? . . .
  O . * .
  ? . X ?

CB28: territory alive  # Jump to the shoulder of a stone.
  ? . . .
  O . * .
  ? . . X

CB29: territory alive shape=-4  # Jump past a stone.
  ? . . ?
  O . * .
  ? X . ?

CB31: territory alive defend shape=-2  # Jump away from a contact.
  ? . ?
  . * .
  . . .
  X O ?

CB47: territory alive  # Take the middle point between two stones three apart.
  ? ? . ? ?
  O . * . X
  ? ? . ? ?

CB85: territory alive attack defend shape=-1  # Jump ahead of a stone that runs beside ours.
  ? . ? ?
  . * . .
  . . . .
  ? P . Y
  if weak(P) and weak(Y)

CB86: territory alive attack defend  # Keep pace with a stone that has jumped out beside ours.
  ? . ? ?
  . * . Y
  . . . ?
  ? P ? ?
  if weak(P) or weak(Y)

CB87: territory alive defend  # Jump out between two stones.
  ? ? . ? ?
  Y . * . Z
  ? . . . ?
  ? ? P ? ?

CB88: territory alive defend  # Jump out from between two contacts.
  ? . ?
  . * .
  . . .
  X P X
  if libs(P) > 2

CB89: territory alive shape=3  # Jump into the opponent's sphere.
  ? . ?
  x * x
  ? . ?
  ? O ?
  if X_area(*)

CB91: territory alive reverse_followup=3  # Jump in front of a stone that would jump here.
  ? . . ?
  O . * .
  ? . . ?
  ? ? X ?

CB92: territory alive  # Jump to the point that a knight's move would take from us.
  ? . . ? ?
  O . * . .
  ? . . . X

CB94: territory alive  # Jump and peep at a one-point jump.
  ? . . X
  O . * .
  ? . . X

CB95: territory alive  # Jump through a two-stone gate.
  ? X . ?
  O . * .
  ? X . ?
  if libs(O) > 3 and not X_territory(*)

CB97: territory alive  # Narrow a two-point jump that a stone aims at.
  ? o o ?
  O * . O
  ? . . ?
  ? X ? ?

CB98: territory alive  # Answer a peep at a two-point jump from the far side.
  ? o o ?
  O . * O
  ? X . ?

CB99: territory alive  # Attach in the middle of a three-point gap, to keep a stone out.
  ? o o o ?
  O . * . O
  ? . X . ?

CB100: territory alive  # Tighten a large knight's move that a stone aims at.
  ? o o ?
  O . * o
  ? . . O
  ? X ? ?

# ---- From outside: caps, shoulder hits and reductions ----

CB101: moyo alive outside_any_area shape=-6  # Cap.
  . . . . .
  . . * . .
  . . . . .
  ? . X . ?

CB103: moyo alive outside_any_area  # Shoulder hit from outside the opponent's sphere.
  . . .
  . * .
  . . X

CB104: moyo alive outside_any_area shape=-4  # Knight's move against a stone that faces the open.
  . . . ?
  . * . .
  . . . .
  ? . X ?
  if stones(X) == 1 and weak(X)

CB105: moyo alive outside_any_area  # Reduce over the middle of a three-point extension.
  ? . . . ?
  . . * . .
  . . . . .
  X . . . X

CB106: moyo alive outside_any_area  # Reduce lightly, two points in front of a framework.
  . . .
  . * .
  . . .
  . a .
  ? X ?
  if X_territory(a)

CB107: moyo alive  # Cap the stone at the front of a framework.
  ? . . . ?
  . . * . .
  ? . . . ?
  ? a X b ?
  ? . . . ?
  if X_moyo(a) and X_moyo(b) and stones(X) == 1 and not X_moyo(*)

CB108: moyo alive  # Shoulder hit on the stone that holds a framework.
  . . . ?
  . * . .
  . . X a
  ? . . ?
  if X_territory(a) and stones(X) == 1 and not X_moyo(*)

CB109: territory alive  # Peep at a one-point jump from the open side.
  . . .
  . * .
  X . X
  ? . ?
  if not X_moyo(*)

CB112: moyo alive attack shape=-4  # Cap a stone that we have pincered.
  ? ? . ? ?
  ? . * . .
  ? . . . .
  ? . Y . O
  if weak(Y)

CB113: moyo alive attack  # Cap with a jump from our own stone.
  ? . . . ?
  O . * . .
  ? . . . ?
  ? ? Y ? ?
  if weak(Y)

CB114: moyo alive attack  # Cap with a knight's move from our own stone.
  ? . . . ?
  ? . * . .
  O . . . ?
  ? ? Y ? ?
  if weak(Y)

CB115: moyo alive  # Cap with a two-point jump.
  ? . . . . ?
  O . . * . .
  ? . . . . ?
  ? ? ? X ? ?

CB116: moyo alive  # Two-point jump to the shoulder of a stone.
  ? . . . .
  O . . * .
  ? . . . X

CB117: territory alive  # Two-point jump and attach, to close a framework.
  ? . . . .
  O . . * X
  ? . . . .
  if O_area(*) or O_moyo_first(*)

CB118: territory alive  # Two-point jump to the head of a stone.
  ? . . . .
  O . . * .
  ? . . X ?
  if not X_moyo(*)

CB119: moyo alive  # Take the far point of a four-point gap.
  ? . . . . ?
  O . . * . X
  ? . . . . ?

CB120: moyo alive  # Take the near point of a four-point gap.
  ? . . . . ?
  O . * . . X
  ? . . . . ?

# ---- Knight's moves ----

CB32: territory alive defend shape=-4  # Knight's move ahead of the stone in contact.
  ? . .
  . * .
  . . ?
  O X ?

CB34: territory alive defend  # Knight's move onto the head of the stone facing ours.
  ? . . .
  . . * .
  O . X ?

CB35: territory alive  # Knight's move and attach.
  ? . . .
  . . * X
  O . . ?

CB36: territory alive  # Knight's move that presses a stone down.
  ? . . .
  . . * .
  O . . X

CB121: territory alive  # Knight's move under a stone.
  ? . X ?
  . . * .
  O . . ?

CB122: territory alive  # Knight's move to the shoulder of a stone further out.
  ? . . X
  . . * .
  O . . ?

CB123: territory alive reverse_followup=3  # Knight's move past a stone.
  ? X . ?
  . . * .
  O . . ?
  if not X_territory_first(*)

CB124: moyo alive  # The knight's move that both sides want, where two frameworks meet.
  ? . . . ?
  . . * . .
  O . . . X

CB125: territory alive  # Knight's move that faces a stone.
  ? . . . ?
  . . * . X
  O . . . ?

CB126: territory alive  # Knight's move that caps a stone.
  ? . . ?
  . . * .
  O . . .
  ? ? X ?

CB129: territory alive  # Knight's move out from the head of a wall.
  ? . . ?
  . . * .
  O . . .
  X . . ?

CB131: territory alive shape=1  # Knight's move into the opponent's sphere.
  ? . x ?
  . . * x
  O . . ?
  if not X_territory_first(*) and X_area(*)

CB133: territory alive attack  # Chase a weak stone with the knight's move.
  ? . . . ?
  . . * . .
  O . . . .
  ? ? . Y ?
  if weak(Y)

CB134: territory alive attack  # Press a weak stone down from a strong one.
  ? . . ?
  . . * .
  P . . Y
  ? . . ?
  if weak(Y) and not weak(P)

CB135: territory alive attack  # Seal a stone in with two knight's moves.
  ? . . ?
  . * . .
  . . . O
  O Y . ?
  if weak(Y)

CB139: territory alive  # Attach across a knight's move, when the cut holds.
  ? . ? O
  X * . .
  . a Y ?
  if not attack(* after O* Xa)

CB140: moyo alive  # Large knight's move that presses a stone.
  ? . . . ?
  . . . * .
  O . . . X

CB141: moyo alive  # Large knight's move where two frameworks meet.
  ? . . . . ?
  . . . * . .
  O . . . . X

CB142: moyo alive  # Large knight's move that caps a stone.
  ? ? . . ?
  ? . . * .
  O . . . .
  ? ? ? X ?

# ---- Diagonal moves ----

CB144: territory alive  # Diagonal move that faces a stone.
  ? . ? ?
  . * . X
  O . ? ?

CB145: territory alive shape=1  # Diagonal move into the opponent's sphere.
  ? x ?
  . * x
  O . ?
  if not X_territory_first(*) and X_area(*)

CB147: territory alive defend shape=4  # Diagonal move out between two stones.
  X . ?
  . * .
  P . X

CB148: territory alive  # Diagonal move towards a stone two points away.
  ? . ? ?
  . * . .
  O . . X

CB149: territory alive  # Close the eye of a diagonal jump.
  ? . O
  . * .
  O . ?
  ? ? X

CB150: territory alive  # Turn a large knight's move into a diagonal move and a jump.
  ? . ? ?
  . * . O
  O . . ?
  ? ? X ?

CB151: territory alive attack  # Kick a stone that has come near, to make it heavy.
  ? . ?
  . * Y
  P . .
  ? . .
  if weak(Y) and not weak(P) and stones(Y) == 1

CB156: territory alive  # Diagonal move against the inside of a bend.
  ? X ?
  . * X
  O . ?

CB158: territory alive  # Peep with a diagonal move.
  X . X
  . * .
  O . ?

CB160: territory alive  # Diagonal jump over a stone.
  ? ? . .
  ? . * .
  . . . ?
  O . ? X
  if not X_moyo(*)

# ---- Where the influence says that the border is open ----

CB201: territory alive  # Extend along the line between the two spheres.
  ? a ?
  O * ?
  ? b ?
  if O_moyo_first(a) and X_moyo_first(b)

CB202: territory alive  # Jump along the line between the two spheres.
  ? ? a ?
  O . * ?
  ? ? b ?
  if O_moyo_first(a) and X_moyo_first(b)

CB203: territory alive defend shape=-3  # Diagonal move that seals the ground behind it.
  ? a ?
  . * ?
  O . ?
  if not O_moyo(*) and O_territory_first(a) and not O_territory(a)

CB204: territory alive shape=-2  # Attach to a stone on the rim of our framework.
  ? . ?
  a * X
  ? . ?
  if O_moyo_first(a) and O_area(a) and not O_territory(*)

CB205: territory alive  # Meet a stone on the rim of our framework at its shoulder.
  a . ?
  . * .
  ? . X
  if O_moyo(a) and not O_moyo(*)

CB206: territory alive  # Face a stone that looks into our framework.
  ? . ? ?
  a * . X
  ? . ? ?
  if O_moyo(a) and not O_territory(*)

CB207: territory alive shape=-1  # Add a stone where our territory would leak.
  ? a ?
  O * ?
  if not O_moyo(*) and O_territory_first(a) and not O_territory(a)

CB208: territory alive  # Push in where the opponent's territory still leaks.
  ? X ?
  O * a
  if X_territory_first(a)

CB209: territory alive  # Diagonal attachment that spoils the territory behind the stone.
  ? X ?
  . * a
  O . ?
  if X_moyo_first(a)

CB210: territory alive  # Jump to the rim of the opponent's territory.
  ? . . ?
  O . * a
  ? . . ?
  if X_territory_first(a) and not X_territory(*)

CB211: territory alive shape=-6  # Fill the point between the walls while ground hangs on it.
  O * X
  if O_moyo_first(*) or X_moyo_first(*)

CB212: territory alive  # Hane that wins the point behind it.
  O X
  a *
  if O_territory_first(a) and not O_territory(a)

CB214: territory alive  # Descend solidly where the opponent's hane would cost us a point.
  ? O X
  b * a
  if O_territory_first(b) and not O_territory(b)

# ---- Ataris and shortage of liberties ----

CB253: territory alive shape=-3 reverse_followup=3  # Atari that builds our wall as the stone runs.
  ? O ?
  O Y *
  ? a ?
  if libs(Y) == 2 and not attack(Y) and not attack(* after O* Xa)

CB254: territory alive  # Atari on a stone squeezed between two of ours.
  ? O ?
  a Y *
  ? O ?
  if libs(Y) == 2 and not attack(Y) and not attack(* after O* Xa)

CB255: territory alive defend shape=3  # Give liberties to a string on the border that has only two.
  ? . ?
  . * ?
  ? P ?
  if libs(P) == 2 and libs(O*) > 3 and not O_territory(*)

CB256: territory X_alive defend reverse_followup=3  # Take a stone off the board, for thickness.
  ? O ?
  O Y O
  ? * ?
  if stones(Y) == 1 and not ko(*)

CB257: territory O_alive  # Take the stone caught in a ladder before a ladder breaker comes.
  ? O ?
  O Y O
  . * .
  ? . ?
  if dead(Y) and not O_territory(*)

CB258: territory alive  # Extend the wall in front of a group that lives shut in: the wall now faces outwards.
  ? . . ?
  O * . ?
  ? Y ? ?
  if surrounded(Y) and not weak(Y)

CB259: territory alive attack  # Shut in a surrounded group by attaching.
  ? . . ?
  O . * .
  ? . Y ?
  if surrounded(Y)

CB260: territory alive defend  # Jump out of an enclosure before it is closed.
  ? . . ? ?
  P . * . .
  ? . . ? ?
  if surrounded(P) and not O_moyo(*)

CB262: territory alive shape=1  # Push out of an enclosure.
  ? X ?
  P * .
  ? . ?
  if surrounded(P) and libs(O*) > 3

CB263: territory alive  # Connect where a cut would break into our territory.
  X P ?
  Q * ?
  if safe(X*) and not same_string(P, Q)

CB264: territory alive defend shape=1  # Connect against a push that could not be blocked.
  ? X ?
  P * Q
  if cut_point(*)

CB268: territory alive outside_own_area  # Guard a cutting point from a distance, facing the centre.
  ? . ? ?
  . * . .
  . a P ?
  ? Q X ?
  if attack(a after O* Xa) and safe(Xa)

# ---- Around stones that are lost ----

CB301: territory O_alive  # Attach to a captured stone on the rim, before it is led out.
  ? . ?
  . * .
  ? Y ?
  if dead(Y) and not O_territory(*) and O_area(*)

CB303: territory O_alive  # Keep a living stone away from our prisoner.
  ? O ?
  ? * X
  ? Y ?
  if dead(Y) and not dead(X)

CB305: territory X_alive  # Push up to our lost stones, to use them for a reduction.
  ? Q ?
  ? * X
  ? P ?
  if dead(P) and alive(Q)

CB307: territory X_alive defend shape=3  # Give up a stone, and hane on the outside.
  ? . ?
  . * ?
  Q Y ?
  ? P ?
  if not alive(P) and alive(Q)

CB308: territory X_alive reverse_followup=3  # Give up a stone, and block on the outside.
  ? . ?
  Q * ?
  ? Y P
  if not alive(P) and alive(Q)

# ---- More of the shapes of a running fight ----

CB321: territory alive defend  # Extend once more, so that a hane cannot stop us.
  ? . ?
  . * .
  . P .
  X O X
  if libs(P) < 6

CB322: territory alive defend shape=1  # Push from behind with a weak group.
  ? . ?
  X * .
  X P ?
  if weak(P)

CB323: territory alive attack  # Push a weak group along from a strong one.
  ? . ?
  Y * .
  X P ?
  if weak(Y) and not weak(P)

CB324: territory alive defend shape=1  # Hane out with a weak group.
  ? . ?
  . * .
  P Y ?
  if weak(P) and libs(P) > 2 and libs(Y) < 5

CB325: territory alive attack  # Hane in front of a weak group.
  ? . ?
  . * .
  P Y ?
  if weak(Y) and libs(P) > 2

CB326: territory alive defend reverse_followup=6  # Attach to a strong stone, to settle a weak one.
  ? . . ?
  P . * .
  ? . Y ?
  if weak(P) and not weak(Y)

CB327: territory alive defend reverse_followup=6  # Attach on top of a strong stone, to get out.
  ? . . ?
  . . * .
  P . Y ?
  if weak(P) and not weak(Y)

CB328: territory alive defend  # Lean on a strong stone's shoulder, to get out.
  ? . . ?
  P . * .
  ? . . Y
  if weak(P) and not weak(Y)

CB330: territory alive defend  # Jump sideways from two stones in a row, the shape point.
  ? . . ?
  P . * .
  O . . ?
  X ? ? ?
  if weak(P)

CB334: territory alive attack shape=1  # Close the door on a weak stone.
  ? . ?
  O * O
  . Y .
  if weak(Y)

CB335: territory alive attack  # Close a three-point gap in front of a weak group.
  ? . . . ?
  O . * . O
  ? . . . ?
  ? ? Y ? ?
  if weak(Y)

CB336: territory alive attack defend shape=-1  # Push through between two groups.
  ? . ?
  Y * Z
  ? P ?
  if not same_dragon(Y, Z) and libs(O*) > 2

CB337: territory alive attack  # Extend between two groups, keeping them apart.
  ? ? . ? ?
  Y . * . Z
  ? . P . ?
  if not same_dragon(Y, Z)

CB338b: territory alive  # Jump ahead of a diagonal pair that is already one string, with no cut to fear.
  . . . ?
  . * . ?
  . . . ?
  ? P ? ?
  ? ? Q ?
  if same_string(P, Q)

CB341: territory alive defend  # Bamboo joint against a stone that has come close.
  ? P O
  x . .
  ? * Q
  ? ? X
  if not same_string(P, Q)

CB342: territory alive  # Extend a stone that peeps, into the open.
  ? . ?
  . * .
  ? O ?
  X . X
  if libs(O) < 5

CB343: territory alive  # Extend beside a stone that faces ours: the iron pillar.
  ? . ? ?
  . * . ?
  ? O . X
  if stones(O) == 1 and not O_moyo(*)

CB344: territory alive defend  # Extend away from a shoulder hit.
  ? . ?
  . * .
  ? P .
  ? . X
  if stones(P) == 1

CB345: territory alive defend reverse_followup=3  # Push along a shoulder hit.
  ? . .
  . * X
  . P .
  ? . ?
  if stones(P) == 1 and stones(X) == 1

CB346: territory alive defend  # Draw back from an attachment.
  ? . ?
  . * .
  . P .
  . X .
  if stones(P) == 1

CB347: territory alive attack defend shape=1 reverse_followup=7  # Answer an attachment with a hane.
  ? . .
  . * .
  P Y .
  . . .
  if stones(Y) == 1 and libs(Y) == 3

CB349: territory alive defend  # Crosscut with a light stone, to settle it.
  ? . ?
  . * Y
  . Z P
  ? . ?
  if stones(P) == 1 and stones(Y) == 1 and weak(P) and not attack(P after O*)

CB351: moyo alive  # Two-point jump ahead of a stone that runs beside ours.
  ? . . . ?
  . . * . .
  ? . . . ?
  ? . . . .
  ? O . . X

CB352: moyo alive  # Take the high point between two stones that face each other.
  ? . . . ?
  . . * . .
  ? . . . ?
  O . . . X

CB353: moyo alive  # Two-point jump from the middle of a wall.
  ? . ?
  . * .
  ? . ?
  ? . ?
  O O O
  if not O_moyo(*)

CB354: moyo alive  # Link two stones five points apart.
  ? ? . . . ? ?
  O . . * . . O
  ? ? . . . ? ?
  if not O_moyo(*)

CB355: moyo alive  # Take the middle of a five-point gap before the opponent does.
  ? ? . . . ? ?
  O . . * . . X
  ? ? . . . ? ?

CB356: moyo alive shape=-4  # Diagonal jump that lifts a framework.
  ? . . . ?
  ? . * . .
  . . . . ?
  O . . ? ?
  if O_moyo_first(*) and not O_moyo(*)

CB358: territory alive shape=-4  # Extend to where a knight's move would come in.
  ? O ? ?
  . * . .
  ? . . X
  if not O_moyo(*) and libs(O) < 6

CB359: territory alive  # Hane towards a friend a knight's move away.
  ? . . O
  . * . .
  O X . ?

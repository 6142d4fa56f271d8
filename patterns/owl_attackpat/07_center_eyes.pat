# Spoiling eyes away from the edge.

A701: 63  # Take the diagonal on which a half eye hangs.
  X *
  a X
  if diagonals(a) == 3

A702: 87  # With one diagonal in hand, take the opposite one.
  O X ?
  X a .
  ? X *
  if one_eye(a)

A703: 63  # With one diagonal in hand, take the next one before the eye is closed.
  O X *
  X a .
  ? X ?
  if one_eye(a)

A704: 60  # Cut on the second diagonal of a tiger's mouth.
  O X ?
  X a .
  * X ?
  if one_eye(a)

A705: 94  # Peep into a tiger's mouth before it is closed.
  ? X ?
  X a *
  ? X ?
  if one_eye(a)

A706: 74  # Take one of the two points that would finish the eye.
  ? X .
  X a *
  ? . .
  if one_eye(a)

A707: 64  # The eye-stealing point, opposite the diagonal.
  ? X .
  X a .
  . . *
  if one_eye(a)

A708: 61  # Steal the eye when the other diagonal is already taken.
  O X .
  X a .
  . . *

A709: 62  # Take the far corner of an empty triangle.
  X X .
  X a .
  ? . *
  if one_eye(a)

A710: 76  # Push through a gap into the eye space.
  ? O ?
  X * X
  ? a ?
  if one_eye(a)

A711: 56  # Push into a gap in the wall.
  ? O ?
  X * X
  ? . ?

A712: 68  # Push past the end of the wall.
  ? O ?
  X * .
  ? a ?
  if owl_eye(a)

A713: 65  # Hane into the eye space.
  O X ?
  . * a
  if owl_eye(a)

A714: 60  # Step diagonally into the eye space.
  O . X
  . * a
  if owl_eye(a)

A715: 60  # Jump past the wall into the eye space.
  ? X ?
  O . *
  ? . a
  if owl_eye(a)

A716: 66  # Jump through the gap to the inside.
  ? O ?
  X . X
  . * .
  if one_eye(*)

A717: 62  # Strike at the centre of three stones.
  X X X
  . * .
  ? . ?
  if one_eye(*)

A718: 58  # Play a point away from the centre of three stones, where the dragon would make shape.
  X X X
  . . .
  . * .
  if 1

A719: 58 sacrifice  # Throw in at the mouth next to the eye space.
  ? X O
  X * X
  ? a ?
  if one_eye(a)

A720: 67 sacrifice  # Throw in between two cuts, so that the point stays false.
  O X O
  X * X
  ? a ?
  if one_eye(a)

A721: 66 sacrifice  # Wedge in on the last diagonal, even if the stone is lost.
  ? O ?
  X * X
  a X ?
  if diagonals(a) == 3

A722: 60  # Take the corner of the entrance to a small space.
  ? X *
  X a b
  ? X X
  if owl_eye(a) and not owl_eye(b)

A723: 57  # Take a diagonal of a finished eye, as a first step against it.
  * X ?
  X a X
  ? X .
  if diagonals(a) == 2 and eye_size(a) == 1

A724: 67  # Close in on the open end of a corridor.
  ? X X ?
  X a b *
  ? X X ?
  if one_eye(a)

A725: 65  # Play where three stones of the dragon would meet.
  X . X
  . * .
  ? X ?
  if one_eye(*)

A726: 61  # Play in the middle of the diagonal jump.
  X . ?
  . * .
  ? . X
  if one_eye(*)

A727: 58  # Peep at a one-point jump from the side of the eye space.
  X . X
  . * .
  if one_eye(*)

A728: 54  # Peep at a two-point jump from the side of the eye space.
  X . . X
  . * . .
  if one_eye(*)

A729: 57  # Wedge into the wall of the eye space.
  X * X
  ? a ?
  if owl_eye(a)

A730: 48  # Push along the wall towards the eye space.
  O * a
  ? X ?
  if one_eye(a)

A731: 69  # Extend towards an eye point under the wall.
  O * a
  ? ? X
  if owl_eye(a)

A732: 70  # Strengthen the stone on the diagonal before it is captured.
  X P *
  a X ?
  if libs(P) <= 2 and diagonals(a) == 3

A733: 63  # Attach at the rim of the eye space.
  X *
  . a
  if owl_eye(a) and not owl_eye(*)

A734: 66  # Cut on the inside, next to the eye point.
  O X ?
  X * a
  if one_eye(a) and libs(O*) > 1

A735: 60  # Turn round the wall, beside the eye point.
  X a
  O *
  if one_eye(a) and libs(O*) > 2

# Building and holding the wall of an eye space away from the edge.

D300: 75  # Block a push into the eye space.
  ? X ?
  O * O
  ? a ?
  if owl_eye(a)

D300b: 39  # Block a push where a space may yet arise behind.
  ? X ?
  O * O
  . . .

D301: 67  # Block at the open end of the wall.
  ? X ?
  O * .
  o a .
  if owl_eye(a)

D301b: 68  # Block a stone that comes round the end of the wall.
  ? X ?
  O * x
  ? a O
  if owl_eye(a) or not O_false_eye(a)

D302: 59  # Turn beside a contact stone to bend the wall round the space.
  O X ?
  a * .
  b . .
  if owl_eye(b) and attack(a after O* Xa)

D302b: 26 maybe_detached  # Hane round a contact stone that is short of liberties.
  O Y ?
  . * .
  ? . ?
  if libs(Y) <= 3 and libs(O*) >= 3

D303: 44  # Stretch along a contact stone, with the space behind.
  ? X X
  O * .
  a b .
  if owl_eye(a) or owl_eye(b)

D303b: 29  # Turn round the head of a contact stone.
  O X ?
  O * .
  ? . .
  if libs(O*) >= 4 and not owl_eye(*)

D304: 43  # Close a one-point gap in the wall before it is pushed.
  ? . ?
  O * O
  ? a ?
  if not owl_eye(*) and owl_eye(a)

D305: 57  # Close a knight's move in the wall.
  O * x
  ? a O
  if not owl_eye(*) and owl_eye(a)

D306: 39  # Close a two-point gap in the wall.
  ? x x ?
  O * . O
  ? a b ?
  if not owl_eye(*) and (owl_eye(a) or owl_eye(b))

D307: 37  # Jump to box in a space.
  O . *
  o a .
  O o .
  if not owl_eye(*) and eye_size(a) > 0

D308: 31  # A diagonal move that curls round a space.
  ? . ?
  . * .
  O a .
  o O ?
  if not owl_eye(*) and not O_false_eye(a)

D309: 45  # The table shape.
  O . *
  O . .
  ? . O
  if not owl_eye(*)

D310: 36  # Jump in parallel with a wall to make a second one.
  O . * .
  O . . .
  o . . ?
  if not owl_eye(*)

D311: 60 mutual anchor(X)  # Hane round a stone that cannot cut back.
  O X ?
  a * O
  . ? ?
  if attack(a after O* Xa)

D312: 54  # Block a diagonal approach to a wide space.
  X . ?
  O * .
  o a o
  if not owl_eye(*) and owl_eye(a) and eye_size(a) >= 3

D313: 26  # Take any margin of a space that is large enough to split.
  O *
  ? a
  if marginal_eye(*) and owl_eye(a) and eye_size(a) >= 3

D314: 54  # Meet a stone that has jumped into the mouth of the space.
  ? X ?
  . * .
  O a O
  if owl_eye(a) or not O_false_eye(a)

D315: 39  # The mouth shape.
  O O .
  O . .
  ? . *
  if not owl_eye(*)

D316: 86  # Block a push through a knight's move.
  O X ?
  a * O
  ? b ?
  if owl_eye(b) and libs(O*) >= 3

D317: 44  # Push into the opponent's wall to gain a point behind.
  x * X
  o O o
  ? a ?
  if owl_eye(a) and libs(O*) >= 3 and attack(X after O*)

D318: 40  # Shut the door on a stone that has come into the space.
  ? O ?
  Y * X
  ? O ?
  if libs(Y) <= 3 and not defend(Y after O*)

D319: 31  # Close a large knight's move in the wall.
  O * . ?
  ? a . O
  if not owl_eye(*) and owl_eye(a)

D320: 24  # Stretch into room that neither side holds.
  ? . .
  O * .
  O . .
  if not owl_eye(*) and not escapes(*) and eye_size(*) >= 2

# CB: moves away from the edge that gain or reduce territory and frameworks. A pattern only proposes the
# point: the influence function finds what it is worth.

CB1: territory alive outside_own_area  # One-point jump into the open.
  ? . ?
  . * .
  . . .
  o O o

CB2: territory alive outside_own_area  # Knight's move into the open.
  ? . . .
  . . * .
  o . . ?
  o O . ?

CB4: moyo alive outside_own_area  # Two-point jump into the open.
  . . .
  . * .
  . . .
  . . .
  o O o

CB5: territory alive outside_own_area  # Diagonal move into the open.
  ? . .
  . * .
  O . ?

CB11: territory alive  # Stretch out from a contact, ahead of the opponent.
  ? . ?
  . * .
  X O ?

CB12: territory alive  # Stand up, straight away from the contact.
  ? . ?
  ? * .
  ? O ?
  ? X ?

CB14: territory alive  # Push along the opponent's stone.
  ? . ?
  X * ?
  ? O ?

CB15: territory alive  # Hane.
  ? . ?
  . * ?
  O X ?

CB16: territory alive  # Bump against the stone that faces ours.
  ? X ?
  ? * ?
  ? O ?

CB18: territory alive  # Turn round the opponent's stone.
  ? . ?
  O * ?
  O X ?

CB20: territory alive  # Block a push, with our stones behind.
  ? o ?
  O * o
  ? X ?

CB21: territory alive  # Close the last gap in a wall.
  ? o ?
  O * O
  ? X ?

CB22: territory alive  # Push through a gap in the opponent's wall.
  ? O ?
  X * X
  ? . ?

CB23: territory alive  # Diagonal attachment.
  O . ?
  . * X
  ? . ?

CB24: territory alive  # Diagonal move that bars the way of the stone facing ours.
  ? . ?
  . * .
  O . X

CB25: territory alive  # Take the point between two stones that stand on a diagonal.
  O . .
  . * .
  ? . X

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

CB29: territory alive  # Jump past a stone.
  ? . . ?
  O . * .
  ? X . ?

CB31: territory alive  # Jump away from a contact.
  ? . ?
  . * .
  ? . ?
  X O ?

CB32: territory alive  # Knight's move ahead of the stone in contact.
  ? . .
  . * .
  . . ?
  O X ?

CB34: territory alive  # Knight's move onto the head of the stone facing ours.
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

CB38: territory alive  # Extend towards a stone a knight's move away.
  ? . X
  O * .
  ? . ?

CB39: territory alive  # Extend where the border is still soft.
  ? o ?
  O * o
  X o ?

CB41: territory alive  # Mend the cutting point in our border.
  X O ?
  O * o
  ? o ?

CB42: territory alive  # Take the point between the two walls.
  ? O ?
  O * X
  ? X ?

CB43: territory alive  # Cut into the opponent's border.
  O X ?
  X * .
  ? . ?

CB45: territory alive  # Diagonal move away from a contact.
  ? . ?
  . * .
  O . ?
  X ? ?

CB47: territory alive  # Take the middle point between two stones three apart.
  ? ? . ? ?
  O . * . X
  ? ? . ? ?

CB48: territory alive  # Extend towards a stone two points away.
  ? . ? ?
  O * . X
  ? . ? ?

CB101: moyo alive outside_any_area  # Cap.
  . . . . .
  . . * . .
  . . . . .
  ? . X . ?

CB103: moyo alive outside_any_area  # Shoulder hit from outside the opponent's sphere.
  . . .
  . * .
  . . X

CB104: moyo alive outside_any_area  # Knight's move against a stone that faces the open.
  . . . ?
  . * . .
  . . . .
  ? . X ?

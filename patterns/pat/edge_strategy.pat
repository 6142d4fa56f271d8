# ES: the shape points of groups that stand on the edge.

# Eye shape and its theft.

ES1: alive defend shape=2  # Answer the peep with a tiger's mouth, for eye shape.
  ? P .
  X . *
  ? Q .
  . . .
  -----
  if weak(P) and libs(P) > 2 and libs(Q) > 2

ES2: alive attack  # Peep at the tiger's mouth before it becomes an eye.
  ? Y ?
  Z . *
  ? W ?
  . . .
  -----
  if weak(Y)

ES3a: alive defend shape=-4  # Give a two-space extension eyes while there is still time.
  P . . Q
  . * . .
  . . . .
  -------
  if weak(P) and weakness(P) < 0.7

ES4: alive attack shape=-3  # Placement under a two-space extension that is hemmed in.
  O . Y . . Z
  . . . * . .
  . . . . . .
  -----------
  if weak(Y)

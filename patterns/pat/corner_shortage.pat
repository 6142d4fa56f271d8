# S: corners whose wall has no outside liberties. A placement makes seki or ko of what looks like territory, and
# the influence function cannot see it, so each pattern states what is at stake.

# The opponent's corner.

S1: territory sacrifice X_alive min_territory=6  # Rectangular six with its wall short of liberties.
  | Y X X X
  | . . . X
  | . * . X
  +--------
  if libs(Y) <= 5 and neighbors_safe(Y)

S2: territory sacrifice X_alive min_territory=6  # The other vital point of the rectangular six.
  | Y X X X
  | . * . X
  | . . . X
  +--------
  if libs(Y) == 4 and neighbors_safe(Y)

S3: territory sacrifice X_alive min_territory=7 followup=20 anchor(Y)  # Rectangular eight: the placement leads to seki.
  | Y X X X X
  | . . * . X
  | . a . . X
  +----------
  if libs(Y) == 5 and neighbors_safe(Y)
  do replace(a)

# Rectangular eight whose wall lacks its corner stone.
S4: territory sacrifice X_alive min_territory=7 followup=14
  | Y X X X ?
  | . . * . X
  | . a . . X
  +----------
  if libs(Y) <= 4 and neighbors_safe(Y)
  do replace(a)

S5: territory sacrifice X_alive min_territory=8 followup=14  # The square nine: the centre leads to seki.
  | Y X X X
  | . . . X
  | . * . X
  | . a . X
  +--------
  if libs(Y) == 5 and neighbors_safe(Y)
  do replace(a)

S6: territory sacrifice X_alive min_territory=6  # The square nine with a corner filled.
  | Y X X ?
  | . . X X
  | . * . X
  | . . . X
  +--------
  if libs(Y) <= 4 and neighbors_safe(Y)

S7: territory sacrifice X_alive min_territory=5  # Seven points with a tail along the edge.
  | Y X X X ?
  | . . . X X
  | . * . . X
  +----------
  if libs(Y) == 4 and neighbors_safe(Y)

S8: territory sacrifice X_alive min_territory=4  # Bent four with no outside liberty is a ko.
  | Y X ? ?
  | . X X X
  | . * . X
  +--------
  if libs(Y) <= 4 and neighbors_safe(Y)

S9: territory sacrifice X_alive min_territory=5  # Six points in a staircase.
  | Y X ? ?
  | . X X ?
  | . . X X
  | . * . X
  +--------
  if libs(Y) <= 4 and neighbors_safe(Y)

# One's own corner.

S10: territory O_alive min_territory=6  # Guard the rectangular six when the last liberties go.
  | P O O O
  | . . . O
  | . * . O
  +--------
  if libs(P) <= 5 and neighbors_safe(P)

S11: territory O_alive min_territory=7 reverse_followup=14  # Guard the rectangular eight.
  | P O O O O
  | . a * . O
  | . . . . O
  +----------
  if libs(P) == 5 and neighbors_safe(P)
  do replace(a)

# Guard the rectangular eight that lacks its corner stone.
S12: territory O_alive min_territory=7 reverse_followup=14
  | P O O O ?
  | . . * . O
  | . . . . O
  +----------
  if libs(P) <= 4 and neighbors_safe(P)

S13: territory O_alive min_territory=7 reverse_followup=14  # Guard the square nine.
  | P O O O
  | . . . O
  | . * . O
  | . a . O
  +--------
  if libs(P) == 5 and neighbors_safe(P)
  do replace(a)

S14: territory O_alive min_territory=5  # Guard the square nine with a corner filled.
  | P O O ?
  | . . O O
  | . * . O
  | . . . O
  +--------
  if libs(P) <= 4 and neighbors_safe(P)

S15: territory O_alive min_territory=4  # Guard the seven points with a tail.
  | P O O O ?
  | . . . O O
  | . * . . O
  +----------
  if libs(P) == 4 and neighbors_safe(P)

S16: territory O_alive min_territory=3  # Guard the bent four.
  | P O ? ?
  | . O O O
  | . * . O
  +--------
  if libs(P) <= 4 and neighbors_safe(P)

S17: territory O_alive min_territory=3  # Guard the staircase of six.
  | P O ? ?
  | . O O ?
  | . . O O
  | . * . O
  +--------
  if libs(P) <= 4 and neighbors_safe(P)

# The one-two point, where corners are won and lost.

S18: X_alive attack  # Placement behind a weak corner wall.
  | ? Y ?
  | . . X
  | . * x
  +------
  if weak(Y)

S19: O_alive defend  # Make an eye in the corner.
  | ? P ?
  | . . O
  | . * o
  +------
  if weak(P)

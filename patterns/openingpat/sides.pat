# Big points on the sides: frameworks, splitting moves, extensions and invasions.

# ---- A whole side of the 19x19 board ----

F10a: minor fixed moyo shape=-15  # Three star points in a row.
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . O . . . . . * . . . . . O . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10b: less_urgent fixed moyo shape=-5  # The Chinese formation.
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . O . . . . . . . . . . . . O . . . |
  | . . . . . . . . * . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10c: less_urgent fixed moyo shape=3  # The small Chinese formation, after an approach.
  | . . . . . . . . . . . . . . . . x . . |
  | . . O . . . . . . . . . . . . X . . . |
  | . . . . . . . . * . . . . O . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10d: less_urgent fixed moyo shape=3  # Approach, and come back to the star point.
  | . . . . . . . . . . . . . . . . x . . |
  | . . . . . . . . . * . . . . . X . . . |
  | . . . O . . . . . . . . . O . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10e: less_urgent fixed moyo shape=-8  # The same from a star-point corner.
  | . . . . . . . . . . . . . . . . x . . |
  | . . . O . . . . . * . . . . . X . . . |
  | . . . . . . . . . . . . . O . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10f: minor moyo shape=-13  # Split the side between two star points: there is room to extend either way.
  | . . . . . . . . . . . . . . . . . . . |
  | . . . X . . . . . . . . . . . X . . . |
  | . . . . . . . . . * . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10g: moyo  # Prevent the Chinese formation.
  | . . . . . . . . . . . . . . . . . . . |
  | . . X . . . . . . . . . . . . X . . . |
  | . . . . . . . . . * . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+

F10h: minor moyo shape=-15  # The middle of a side between the two camps.
  | . . . . . . . . . . . . . . . . . . . |
  | . . . O . . . . . * . . . . . y w . . |
  | . . . . . . . . . . . . . . . z v . . |
  | . . . . . . . . . . . . . . . . . . . |
  | . . . . . . . . . . . . . . . . . . . |
  +---------------------------------------+
  if X_alive_at(y, z, w, v)

# ---- Extensions ----

F11a: territory defend  # A stone that is approached makes a base with two spaces.
  ? . . . . . . .
  z . . . . . . x
  y O . . * . . x
  ? . . . . . . .
  ? . . . . . . .
  ---------------
  if X_alive_at(y, z)

F11b: minor territory defend shape=-14  # The same when the opponent is a point further off.
  . . . . . . . .
  z . . . . . . x
  y . O . . * . x
  . . . . . . . .
  . . . . . . . .
  ---------------
  if X_alive_at(y, z)

# Two spaces towards an opponent's stone: an extension and a check.
F11c: less_urgent fixed territory shape=-14
  ? . . . . . .
  ? . . . . . z
  ? O . . * . y
  ? . . . . . .
  ? . . . . . .
  -------------
  if X_alive_at(y, z)

F11d: minor territory shape=-16  # The two-space extension cannot be cut.
  o . . . . . .
  o . . . . . .
  O . . * . . .
  . . . . . . .
  . . . . . . .
  -------------
  if not O_territory(*)

F11e: minor territory defend shape=-15  # A weak group needs a base before anything else is big.
  ? . . . . ?
  P . . * . ?
  ? . . . . ?
  ? . . . . ?
  -----------
  if weak(P) and not dead(P) and not O_territory(*)

F11f: minor territory defend shape=-15  # From a wall of two, extend three.
  ? . . . . . .
  O . . . . . x
  O . . . * . x
  ? . . . . . .
  ? . . . . . .
  -------------

F11g: minor territory moyo shape=-12  # From a wall of three, extend four.
  O . . . . . . .
  O . . . . . . x
  O . . . . * . x
  ? . . . . . . .
  ? . . . . . . .
  ---------------

# From the fourth line come down to the third, in front of the opponent.
F11h: less_urgent fixed territory shape=-6
  ? . . . . . ?
  O . . . . z ?
  . . . * . y ?
  . . . . . . ?
  . . . . . . ?
  -------------
  if X_alive_at(y, z)

F11i: less_urgent fixed territory shape=-15  # The same a line wider.
  . . . . . . .
  O . . . . . z
  . . . . * . y
  . . . . . . .
  . . . . . . .
  -------------
  if X_alive_at(y, z)

F11j: minor fixed territory shape=-11  # Three spaces, when that checks the opponent's stone.
  . . . . . . .
  . . . . . . z
  O . . . * . y
  . . . . . . .
  . . . . . . .
  -------------
  if X_alive_at(y, z)

F11k: minor moyo shape=-15  # Low, then high: three spaces to the fourth line.
  . . . . . . . .
  . . . . . . . .
  . . . . * . . .
  O . . . . . . .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not O_territory(*)

F11l: moyo shape=-4  # A wide extension that leaves room for two more spaces.
  . . . . . . . . .
  . . . . . . . . .
  O . . . . . . . .
  . . . . . * . . .
  . . . . . . . . .
  . . . . . . . . .
  -----------------

F11m: minor moyo shape=-14  # The widest extension from a high stone.
  . . . . . . . . . .
  . . . . . . . . . .
  O . . . . . * . . .
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  -------------------
  if not O_territory(*)

F11n: minor moyo shape=-16  # And from a low one.
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . * . . .
  O . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  -------------------
  if not O_territory(*)

F11o: minor territory shape=-10  # Even one space is big when it takes the last room between two groups.
  . . . . z
  O . * . y
  . . . . .
  . . . . .
  ---------
  if X_alive_at(y, z) and not O_territory(*)

F11p: minor territory defend shape=2  # Close the skirt of a high stone.
  . . . . .
  O . . . z
  . . * . y
  . . . . .
  . . . . .
  ---------
  if X_alive_at(y, z) and not O_territory(*)

F11q: minor territory defend shape=-8  # Extend from two stones on the fourth line.
  ? . . . . . .
  O O . . . . .
  ? . . . . * .
  ? . . . . . .
  ? . . . . . .
  -------------
  if not O_territory(*)

# ---- Checks and pincers ----

F12a: less_urgent territory attack shape=-16  # Check the opponent's stone with a wide extension.
  . . . . . . . .
  . . . . . . . q
  X . * . . . . p
  . . . . . . . .
  . . . . . . . .
  ---------------
  if O_alive_at(p, q)

F12b: less_urgent territory attack shape=-14  # Pincer a lone stone, and take away its base.
  . . . . . . . .
  q . . . . . . .
  p . X . * . . .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if O_alive_at(p, q)

F12c: minor moyo attack shape=-10  # The two-space high pincer.
  . . . . . . . . .
  . . . . . . . . .
  q . . . . * . . .
  p . X . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  -----------------
  if O_alive_at(p, q)

F12d: less_urgent territory attack  # An extension that robs a weak group of its base.
  . . . . . . .
  . . . . . q s
  Y . * . . p r
  . . . . . . .
  . . . . . . .
  -------------
  if O_alive_at(p, q, r, s) and weak(Y)

F12e: minor territory attack shape=23  # Check the two-space extension.
  . . . . . . . . .
  . . . . . . . . .
  X . . X . * . . .
  . . . . . . . . .
  . . . . . . . . .
  -----------------

F12f: less_urgent fixed moyo shape=-15  # Approach a high stone from its open skirt.
  . . . . . . . .
  X . . . . . . .
  . . * . . . . .
  . . . . . . . .
  . . . . . . . .
  ---------------

# ---- Splitting and invading ----

F13a: minor invasion shape=-15  # Split a wide side where there is room for a base on either hand.
  . . . . . . . . . . .
  X . . . . . . . . y w
  . . . . . * . . . z v
  . . . . . . . . . . .
  . . . . . . . . . . .
  ---------------------
  if X_alive_at(y, z, w, v)

F13b: minor invasion shape=-15  # The same between low stones.
  . . . . . . . . . . .
  . . . . . . . . . . .
  X . . . . * . . . y w
  . . . . . . . . . . .
  . . . . . . . . . . .
  ---------------------
  if X_alive_at(y, w)

F13c: invasion  # Stop the opponent's extension at the point that it aims for.
  . . . . . . . . . .
  X . . . . . . . . .
  . . . . . * . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  -------------------

F13d: minor invasion shape=-14  # The same in front of a low stone.
  . . . . . . . . . .
  . . . . . . . . . .
  X . . . . * . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  -------------------

F13e: invasion  # Five spaces are too wide to hold.
  . . . . . . .
  . . . . . . .
  . . . . . . .
  X . . * . . X
  . . . . . . .
  . . . . . . .
  -------------

F13f: invasion  # Between two high stones there is room to live.
  . . . . . . .
  . . . . . . .
  X . . . . . X
  . . . * . . .
  . . . . . . .
  . . . . . . .
  -------------

F13g: invasion  # And between a high and a low one.
  . . . . . . .
  . . . . . . .
  . . . . . . X
  X . . * . . .
  . . . . . . .
  . . . . . . .
  -------------

F13h: minor invasion shape=-17  # Invade four spaces next to the low stone, cutting it off.
  . . . . . .
  . . . . . .
  . . . . . X
  X . * . . .
  . . . . . .
  . . . . . .
  -----------

F13i: minor invasion attack  # Invade a three-space extension when one end is weak.
  . . . . .
  . . . . .
  . . . . .
  Y . * . Z
  . . . . .
  . . . . .
  ---------
  if weak(Y) or weak(Z)

F13j: invasion  # The gap in a four-space extension.
  . . . . . .
  . . . . . .
  X . * . . X
  . . . . . .
  . . . . . .
  -----------
  if not X_territory(*)

# ---- Strengthening and reducing a framework ----

F14a: minor moyo shape=-9  # Complete a five-space extension on the fourth line.
  . . . . . . .
  . . . . . . .
  . . . * . . .
  O . . . . . O
  . . . . . . .
  . . . . . . .
  -------------

F14b: territory  # Guard the invasion point between a low and a high stone.
  . . . . . . .
  . . . . . . .
  . . . . . . O
  O . . * . . .
  . . . . . . .
  . . . . . . .
  -------------

F14c: minor territory defend shape=13  # Once checked, a three-space extension needs the jump.
  . . . . . . .
  . . * . . . .
  z . . . . . .
  y . O . . . O
  . . . . . . .
  . . . . . . .
  -------------
  if X_alive_at(y, z)

F14d: defend moyo  # A two-space extension that is checked from both sides jumps out.
  . . . . . . . .
  . . . . . * . .
  v . . . . . . z
  w . O . . O . y
  . . . . . . . .
  . . . . . . . .
  ---------------
  if X_alive_at(y, z) and X_alive_at(w, v)

F14e: moyo  # The jump from the side star point raises the framework.
  . . . . . . .
  . . . * . . .
  . . . . . . .
  . . . O . . .
  . . . . . . .
  . . . . . . .
  . . . . . . .
  -------------
  if O_moyo(*) or O_area(*)

F14f: moyo  # Cap the low stone of a framework.
  . . . . . . .
  . . . . . . .
  . . . * . . .
  . . . . . . .
  . . . X . . .
  . . . . . . .
  . . . . . . .
  -------------
  if X_moyo(*)

F14g: moyo  # Reduce it with the shoulder hit.
  . . . . . . .
  . . . . . . .
  . . . . * . .
  . . . X . . .
  . . . . . . .
  . . . . . . .
  -------------
  if X_moyo(*)

F14h: moyo  # Cap the high stone where the framework would grow.
  . . . . . . .
  . . . . . . .
  . . . * . . .
  . . . . . . .
  . . . X . . .
  . . . . . . .
  . . . . . . .
  . . . . . . .
  -------------
  if X_moyo(*)

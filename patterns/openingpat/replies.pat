# Answers to approaches and contact moves. Unlike the joseki tree, they ask for few empty points.

# ---- The star point ----

# Answer the attachment under the star point with the hane in the corner.
J1: standard fixed sacrifice territory defend
  | . . . . . ?
  | . . . O . x
  | . . * X . ?
  | . . . . . ?
  | . . . . . ?
  +------------

J2: territory defend min=29  # Answer the knight's approach with the knight's move.
  | . . . . . ?
  | . . . . . ?
  | . . * . . ?
  | . . . . . ?
  | . . . O . ?
  | . . . . . X
  | . . . . . ?
  | . . . . . ?
  +------------

J3: territory defend min=25  # Answer the high approach on the other side too.
  | . . . . . ?
  | . . . . . ?
  | . . . * . ?
  | . . . . . ?
  | . . . O . X
  | . . . . . ?
  | . . . . . ?
  | . . . . . ?
  +------------

J4: territory defend min=27  # And the distant ones.
  | . . . . . . .
  | . . . . . . .
  | . . * . . . .
  | . . . . . . .
  | . . . O . . z
  | . . . . . . y
  | . . . . . . .
  | . . . . . . .
  +--------------
  if X_alive_at(y, z)

J5: attack defend min=27  # With a pincer in place, kick the approach stone to make it heavy.
  | . . . . . . . . . .
  | . . . O . . . . q s
  | . . . . * X . t p r
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q, r, s, t)

J6: standard fixed defend  # Stand up after the kick.
  | . . . . . . .
  | . . . X . * .
  | . . . . X O .
  | . . . . . a .
  | . . . . . . .
  +--------------
  do antisuji(a)

J7: territory defend min=33  # Having kicked, jump before the wall turns on the corner.
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | . . . O . X
  | . . . . O X
  | . . . . . .
  | . . . . . .
  +------------

J8: territory defend min=28  # Answer the slide at the 3-3 point.
  | . . . . . ?
  | . . . O . ?
  | . . * . . X
  | . . . X . ?
  | . . . . . ?
  +------------

J9: territory defend min=33  # After the slide, extend two spaces.
  | . . . . . . . . . .
  | . . . X . . . . . .
  | . . X . . O . . * .
  | . . . O . . . . . .
  | . . . . . . . . . .
  +--------------------

J10: less_urgent territory defend shape=-8  # Slide into the corner for a base.
  | . . . . . . .
  | . . X . . . .
  | . . . . . . .
  | . . . X . . .
  | . . . . . O .
  | . . . * . . .
  | . . . . . . .
  +--------------

J11: minor territory defend shape=19  # The approach has been answered: settle on the side.
  | . . w . . . . . . . .
  | . . y z . . . . . . .
  | . . . . . . . . . . .
  | . . . X . . . . . . .
  | . . . . . O . . * . .
  | . . . . . . . . . . .
  | . . . . . . . . . . .
  +----------------------
  if X_alive_at(y, z, w)

J12: territory min=27  # When pincered, change to the corner.
  | . . . . . . . . .
  | . . . X . . . z v
  | . . * . . O . y w
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if X_alive_at(y, z, w, v)

J13: defend min=33  # Against the double approach, attach and come out.
  | . . . . . . .
  | . . X . . . .
  | . . . . . . .
  | . . . O . * .
  | . . . . . X .
  | . . . . . . .
  | . . . . . . .
  +--------------

J14: less_urgent attack shape=3  # The approach was ignored: approach again.
  | . . . . . . .
  | . . . . . . .
  | . . * . . . .
  | . . . . . . .
  | . . . X . . .
  | . . . . . O .
  | . . . . . . .
  | . . . . . . .
  +--------------

J15: standard fixed defend  # Hane against the attachment on top.
  | . . . . . . . .
  | . . . . . . . .
  | . . . X . X * .
  | . . . . . O . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

J16: defend min=33  # Attach and extend.
  | . . . . . . . .
  | . . . . . * . .
  | . . . O . O X .
  | . . . . . X . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

J17: territory min=33  # Push into the corner.
  | . . . . . . . .
  | . . . . . X . .
  | . . . X . X O .
  | . . . . * O . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

J18: urgent fixed defend  # And block.
  | . . . . . . . .
  | . . . . . O . .
  | . . . O . O X .
  | . . . * X X . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

# ---- The 3-3 invasion ----

J20: standard fixed territory shape=1  # Block the invader on one side or the other.
  | . . . . .
  | . . . O .
  | . . X * .
  | . . . . .
  | . . . . .
  +----------

J21: standard fixed territory min=36  # Block so that the wall faces the own stone.
  | . . . . . . . . . .
  | . . . O . o o . s q
  | . . X * . o o . r p
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q, r, s)

J22: standard fixed territory defend  # Crawl on the side that is left open.
  | . . . . ?
  | . . . . .
  | . . * X .
  | . . O X .
  | . . . . .
  | . . . . ?
  +----------

J23: territory min=33  # Extend along the invader's head: the simple way.
  | . . . . .
  | . . . * .
  | . . X O .
  | . . X O .
  | . . . . .
  | . . . . .
  +----------

J24: standard fixed territory defend  # Hane under the hane.
  | . . . . .
  | . . . . .
  | . * X . .
  | . . O X .
  | . . O X .
  | . . . . .
  | . . . . .
  +----------

J25: territory defend min=29  # Jump ahead of the wall.
  | . . . . .
  | . . * . .
  | . . . X .
  | . . O X .
  | . . O X .
  | . . . . .
  | . . . . .
  +----------

J26: urgent fixed defend  # Block the hane on the second line.
  | . . x o . .
  | . . x O . .
  | . . X O . .
  | . . a X * .
  | . . . . . .
  +------------
  do antisuji(a)

J27: standard fixed defend  # Connect behind the hane.
  | . . o x . .
  | . . o X . .
  | . . O X . .
  | . . * O X .
  | . . . . . .
  +------------

J28: defend min=29  # Guard the cut with a hanging connection.
  | . . x o . . .
  | . . x O . . .
  | . . X O . * .
  | . . X X O . .
  | . . . . . . .
  +--------------

# ---- The 3-4 point ----

J30: territory defend min=26  # The diagonal move answers the low approach, and cannot be pressed.
  | . . . . . . .
  | . . . . . . .
  | . . . * . . .
  | . . O . . . .
  | . . . . X . .
  | . . . . . . .
  | . . . . . . .
  +--------------

J31: territory min=33  # Attach under the high approach.
  | . . . . . . .
  | . . . . . . .
  | . . O . X . .
  | . . . . * . .
  | . . . . . . .
  | . . . . . . .
  +--------------

J32: standard fixed attack  # Hane outside; the hane inside is cut off.
  | . . . . . . .
  | . . . . . . .
  | . . X . O . .
  | . . . a X * .
  | . . . . . . .
  | . . . . . . .
  +--------------
  do replace(a)

J33: standard fixed territory defend  # Draw back.
  | . . . . . . .
  | . . . . . . .
  | . . O . X . .
  | . . . * O X .
  | . . . . . . .
  | . . . . . . .
  +--------------

J34: defend min=33  # Connect solidly.
  | . . . . . . .
  | . . . . . . .
  | . . X . O * .
  | . . . X X O .
  | . . . . . . .
  | . . . . . . .
  +--------------

J35: territory defend min=33  # Come out on the other side.
  | . . . . . . .
  | . . * . . . .
  | . . . . . . .
  | . . O . X X .
  | . . . O O X .
  | . . . . . . .
  | . . . . . . .
  +--------------

J36: territory defend min=25  # And extend three spaces from the wall.
  | . . . . . . . . . . .
  | . . X . O O . . . . .
  | . . . X X O . . . * .
  | . . . . . . . . . . .
  | . . . . . . . . . . .
  +----------------------

J37: territory min=28  # A distant approach leaves time to enclose.
  | . . . . . . .
  | . . . . . . .
  | . . O . . . z
  | . . . . * . y
  | . . . . . . .
  | . . . . . . .
  +--------------
  if X_alive_at(y, z)

J38: territory min=30  # Take the corner with the diagonal move against the large knight's approach.
  | . . . . . . .
  | . . . . . . .
  | . . O . . . .
  | . . . * . X .
  | . . . . . . .
  | . . . . . . .
  +--------------

J39: territory defend min=27  # And the corner with the knight's move against the two-space approach.
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . O . . X .
  | . . . . * . .
  | . . . . . . .
  | . . . . . . .
  +--------------

J40: less_urgent territory defend shape=-10  # The low approach has been answered: make a base.
  | . . z w . . . . . .
  | . . . y . . . . . .
  | . . X . . . . . . .
  | . . . . O . . * . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z, w)

J41: standard fixed defend  # Crawl under the press. Pushing through starts a fight at a loss.
  | . . . . . . .
  | . . . . . . .
  | . . * X . . .
  | . . O a . . .
  | . . . . X . .
  | . . . . . . .
  | . . . . . . .
  +--------------
  do replace(a)

J42: standard fixed  # Keep pressing.
  | . . . . . . .
  | . . . * . . .
  | . . X O . . .
  | . . X . . . .
  | . . . . O . .
  | . . . . . . .
  | . . . . . . .
  +--------------

J43: standard fixed territory defend  # Jump ahead.
  | . . . . . .
  | . . . . . .
  | . . * . . .
  | . . . X . .
  | . . O X . .
  | . . O . . .
  | . . . . X .
  | . . . . . .
  | . . . . . .
  +------------

J44: defend min=33  # Stand up against the diagonal attachment.
  | . . . . . . .
  | . . X . * . .
  | . . . X O . .
  | . . . . a . .
  | . . . . . . .
  +--------------
  do antisuji(a)

# ---- The 3-3 point ----

J50: territory defend min=33  # Push along one side under the shoulder hit.
  | . . . . . .
  | . . . . . .
  | . . . X . .
  | . . O * . .
  | . . . . . .
  | . . . . . .
  +------------

J51: territory min=33  # Extend; the hane leaves cutting points.
  | . . . . . .
  | . . . . . .
  | . . . O * .
  | . . X X a .
  | . . . . . .
  | . . . . . .
  +------------
  do replace(a)

J52: territory defend min=28  # Slide out on the second line.
  | . . . . . . .
  | . . . X X . .
  | . . O O . . .
  | . . . . . * .
  | . . . . . . .
  +--------------

J53: territory defend min=30  # Approached on one side, extend on the other.
  | . . . . . .
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | . . . . y z
  | . . O . v w
  | . . . . . .
  | . . . . . .
  +------------
  if X_alive_at(y, z, w, v)

# ---- On the side ----

J60: territory defend min=32  # Crawl under the shoulder hit.
  . . . . .
  . . X . .
  . O * . .
  . . . . .
  . . . . .
  ---------

J61: defend min=30  # Stay ahead of the crawling stones.
  . . . . .
  . . O * .
  . X X . .
  . . . . .
  . . . . .
  ---------

J62: defend min=32  # Or ahead of those that push up.
  . . . . .
  . . * . .
  . X O . .
  . X . . .
  . . . . .
  . . . . .
  ---------

J63: less_urgent territory defend shape=1  # Answer the cap with the knight's move.
  . . . . . . .
  . . X . . . .
  . . . . * . .
  . . O . . . .
  . . . . . . .
  . . . . . . .
  -------------

J64: defend min=32  # Answer an attachment on top with the hane.
  . . . . .
  . . X * .
  . . O . .
  . . . . .
  . . . . .
  ---------

J65: territory defend min=32  # And one underneath.
  . . . . .
  . . O . .
  . . X * .
  . . . . .
  . . . . .
  ---------

J66: defend min=32  # And one from the side.
  . . . . .
  . . * . .
  . O X . .
  . . . . .
  . . . . .
  ---------

J67: less_urgent defend shape=3  # A stone that is pincered from both sides jumps out.
  ? . . . . . ?
  ? . . * . . ?
  ? z . . . v ?
  ? y . O . w ?
  ? . . . . . ?
  ? . . . . . ?
  -------------
  if X_alive_at(y, z) and X_alive_at(w, v)

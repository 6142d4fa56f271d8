# EJ: joseki that are played on the side or wherever their few stones stand. Their values are fixed, so each
# asks for open space around it.

# Attachments and their answers.

EJ1: less_urgent alive attack defend  # Hane against a lone stone attached underneath.
  ? . . ?
  . . O .
  . * X .
  . . . .
  . . . .
  -------
  if libs(X) == 3

EJ2: standard alive attack defend shape=6  # Hane against a lone stone attached on top.
  ? . . . ?
  . . . . .
  . X * . .
  . O . . .
  . . . . .
  . . . . .
  ---------

EJ3: standard alive attack defend shape=7  # Hane over a lone stone attached from the side.
  ? . . . ?
  . . * . .
  . O X . .
  . . . . .
  . . . . .
  ---------

EJ4: less_urgent alive attack defend shape=3  # Draw back after the hane.
  . . . . . .
  . . . X . .
  . . * O X .
  . . . . . .
  . . . . . .
  -----------

EJ5: standard alive attack defend shape=7  # Connect the hane when the opponent draws back.
  . . .
  . . .
  . . .
  O * .
  X X O
  . . .
  . . .
  -----

EJ6: territory alive defend  # Extend after attaching on top.
  . . . . . .
  . . * O X .
  . . . X . .
  . . . . . .
  . . . . . .
  -----------

EJ7: less_urgent alive attack defend  # Stand up against the kick.
  . . . . .
  . * . X .
  . O X . .
  . . . . .
  . . . . .
  ---------

EJ8: minor alive attack defend  # Hane at the head of two stones in the open.
  . . . . . .
  . . O O . .
  . * X X . .
  . . . . . .
  . . . . . .
  -----------

EJ9: standard alive attack defend shape=7  # Answer the push on top by crawling.
  . . . . . .
  . X X . . .
  . O * . . .
  . . . . . .
  . . . . . .
  -----------

EJ10: minor alive attack defend  # Extend after the shoulder hit is pushed under.
  . . . . . .
  . . O * . .
  . X X . . .
  . . . . . .
  . . . . . .
  -----------

EJ11: minor alive attack defend  # Answer the shoulder hit by pushing along.
  . . . . . . .
  . . X . . . .
  . O * . . . .
  . . . . . . .
  . . . . . . .
  -------------

EJ12: standard alive attack defend  # Answer the shoulder hit by pushing up.
  . . . . . . .
  . * X . . . .
  . O . . . . .
  . . . . . . .
  . . . . . . .
  -------------

EJ13: territory alive defend  # Crosscut? Extend.
  . . . . . .
  . . Y P * .
  . . Q Z . .
  . . . . . .
  . . . . . .
  -----------

EJ30: attack anchor(Z)  # Bump to link both sides and split the opponent.
  o o . Z . ?
  ? . . . . .
  ? P . Y * Q
  ? . a O X .
  ? . . . . .
  -----------
  do connects(P, Q), separates(Y, Z), antisuji(a)

EJ31: less_urgent alive attack defend shape=3  # Hane under a stone that attached on the fourth line.
  . . . ?
  . X O .
  . * . .
  . . . .
  . . . ?
  -------

EJ32: less_urgent alive attack defend  # Push over a stone that came in under the shoulder.
  . . . . .
  . . * O .
  . . X . .
  . . . . .
  . . . . .
  ---------

EJ33: less_urgent alive attack defend shape=3  # Block the hane with a tiger's mouth.
  . . X ?
  . X O .
  . * . O
  . . . .
  . . . ?
  -------

EJ34: standard alive attack defend shape=7  # Hane again after attaching and being met by a hane.
  ? . O . . ?
  . . . . . .
  . . O X . .
  . * X . . X
  . . . . . .
  . . . . . .
  -----------

EJ35: standard alive attack defend shape=7  # Crawl on under the tiger's mouth.
  . . X . .
  X . X O .
  . * O . .
  . . . . .
  . . . . .
  ---------

EJ36: standard alive attack defend shape=7  # Block the hane at the foot of the wall.
  ? . O X ?
  . . O X .
  . * X . .
  . . . . .
  . . . . .
  ---------

EJ37: standard alive attack defend shape=7  # Connect against the peep beside a high stone.
  ? . X . O ?
  . O * O . .
  . . . . . .
  . . . . . .
  -----------

EJ38: standard alive attack defend shape=7  # Draw back under two stones, towards a friend.
  ? . X X . ?
  O . * O . .
  . . . . . .
  . . . . . .
  -----------

EJ39: less_urgent alive attack defend shape=3  # Stand up against the kick on the second line.
  ? . X . . ?
  . * . . . .
  . O X . . .
  . . . . . .
  -----------

EJ40: standard alive attack defend shape=7  # Connect when the peep touches a jump from the third line.
  . O . .
  . * X .
  . O . .
  . . . .
  . . . .
  -------

EJ41: standard alive attack defend shape=7  # Draw back after attaching on top.
  . . . . ?
  . * O X .
  O . X . ?
  . . . . ?
  ? . . . ?
  ---------

EJ42: standard alive attack defend shape=7  # Draw back to the approach stone after the hane.
  . . . .
  . X . .
  . O X .
  . * . .
  . . O .
  . . . .
  . . . .
  -------

EJ43: less_urgent alive attack defend shape=3  # Push over the stone in front of one's diagonal move.
  . . . . .
  . . * O .
  . . X . O
  . . . . .
  . . . . .
  ---------

EJ44: less_urgent alive attack defend  # Extend out of the hane towards a friend.
  . . . O .
  . . * . .
  . . O X .
  . . X . .
  . . . . .
  ---------

EJ45: standard alive attack defend shape=6  # Hane on the open side of the attachment.
  . . . . ?
  . * X . X
  . . O . ?
  . . . . ?
  ? . . . ?
  ---------

EJ46: less_urgent alive attack defend shape=3  # Hane out when the opponent leans on an approached stone.
  ? . . . ?
  . * X . .
  . . O . X
  . . . . .
  . . . . .
  ---------

EJ47: standard alive attack defend shape=7  # Push up against the diagonal attachment.
  ? . O . ?
  . . . . .
  . . * X .
  . . O . X
  ? . . . ?
  ? . . . ?
  ---------

EJ48: less_urgent alive attack defend shape=3  # Hane on top of the stone that attached at a jump.
  . . O .
  . * . .
  . X O .
  . . . .
  . . . .
  -------

EJ49: less_urgent alive attack defend shape=3  # Connect on top of the opponent's hane.
  . . . .
  X * O .
  O X . .
  . . . .
  . . . .
  -------

EJ50: standard alive attack defend shape=7  # Answer the shoulder hit at a fourth-line stone.
  . . . . .
  . . X . .
  . O * . .
  . . . . .
  . . . . .
  . . . . .
  ---------

EJ51: standard alive attack defend shape=7  # Strengthen a fourth-line extension that is leant on.
  ? . . . ?
  . . . . .
  X . . . .
  O * . O .
  . . . . .
  . . . . .
  . . . . .
  ---------

EJ52: standard alive attack defend shape=7  # Push under the shoulder hit on a two-space extension.
  ? . . . . ?
  . . X . . .
  . O * . O .
  . . . . . .
  . . . . . .
  -----------

EJ53: less_urgent alive attack defend  # Crawl under the shoulder hit on a lone stone.
  . . . . .
  . . . . .
  . X . . .
  . * O . .
  . . . . .
  . . . . .
  ---------

# The corner, with the sides left open to any stones.

EJ60: standard alive attack defend shape=7  # Block the three-three invasion.
  | . . o . . .
  | . . . . . .
  | . . . O . .
  | . . X * . .
  | . . . . . .
  | . . . . . .
  +------------

EJ61: standard alive attack defend shape=7  # Crawl away from the block.
  | . . . . . .
  | . . * X . .
  | . . O X . o
  | . . . . . .
  | . . . . . .
  +------------

EJ62: territory alive attack defend shape=7  # Answer the slide on the three-three point.
  | . . . . . .
  | . . . O . .
  | . . * . . X
  | . . . X . .
  | . . . . . .
  +------------

EJ63: standard alive attack defend shape=7  # Block the stone that attached under the star point.
  | . . o . . .
  | . . . . . .
  | . . . O . .
  | . . * X . X
  | . . . . . .
  | . . . . . .
  +------------

EJ64: standard alive attack defend shape=7  # Connect the hane in the corner.
  | . . o X . . .
  | . . O X . O .
  | . . * P X . .
  | . . . . . . .
  +--------------
  if libs(P) == 2

EJ65: standard alive attack defend shape=7  # Hane underneath to link the corner with the side.
  | . . x . . .
  | . . . x . .
  | . . o X . .
  | . . O X . O
  | . . . * . .
  | . . . . . .
  +------------

EJ66: standard alive attack defend shape=7  # Connect the hane on the corner side.
  | . . O .
  | . X . .
  | . P X X
  | . * O o
  | . . . .
  | . . . .
  +--------
  if libs(P) == 2

EJ67: standard alive attack defend shape=7  # Block the hane on the corner side.
  | . . X .
  | . X O o
  | . * . O
  | . . . .
  | . . . .
  | . . . .
  +--------

# Extensions.

EJ81: territory  # Two-space extension when the opponent waits along the side.
  . . . . . . . .
  O . . * . . a b
  . . . . . . . .
  . . . . . . . .
  ---------------
  if weak(O) and X_along_edge(a, b)

EJ81c: territory  # Three-space extension when a friend waits along the side.
  . . . . . . . . .
  O . . . * . . a b
  . . . . . . . . .
  . . . . . . . . .
  -----------------
  if not O_moyo(*) and weak(O) and O_along_edge(a, b)

EJ82: less_urgent  # A lone stone that is approached extends the other way.
  ? ? x x x x ?
  . . . . . . .
  X . O . . * .
  . . . . . . .
  . . . . . . .
  -------------
  if weak(O)

EJ83: territory  # After standing up against the kick, extend three.
  X . O . . . . .
  . X P . . . * .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not O_moyo(*)

EJ84: standard reverse_followup=10 anchor(Y)  # Hane on top: every other way to patch the cut is slack.
  . . . . . .
  . . * c . .
  Y . X O . .
  . X O b e .
  . f a d . .
  . . . . . .
  -----------
  do replace(a, b, c, d, e, f)

EJ85: territory  # A stone that approached from below extends along the side.
  X . . . . . .
  . . O . . * .
  . . . . . . .
  . . . . . . .
  -------------
  if weak(O)

EJ86: less_urgent  # Extend after the solid connection.
  . O O . . . . .
  X X O . . . * .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not O_moyo(*)

# Invasions.

EJ90: invasion X_alive attack  # Invade a three-space extension in the middle.
  . . . . . . .
  . Y . * . Z .
  . . . . . . .
  . . . . . . .
  -------------
  if weak(Y) or weak(Z)

EJ91: invasion X_alive attack  # Invade between a high and a low stone.
  . Y . . . . .
  . . . * . Z .
  . . . . . . .
  . . . . . . .
  -------------
  if not X_territory(*)

EJ92: invasion X_alive  # Invade a wide extension, with room on both sides.
  . . . . . . . . .
  Y . . . * . . . Z
  . . . . . . . . .
  . . . . . . . . .
  -----------------

EJ93: invasion X_alive  # Invade under the star point.
  | . . . . . .
  | . . . X . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  +------------
  if X_moyo(*)

# Pushing battles.

EJ100: standard alive attack defend shape=7  # Jump ahead of the wall after crawling.
  . . . X X X O
  . . * . O O O
  . . . . . . .
  . . . . . . .
  -------------

EJ101: standard alive attack defend shape=6  # Crawl once more from under two stones.
  . . X X ?
  . * O . O
  . . . . ?
  . . . . ?
  ---------

EJ102: less_urgent alive attack defend followup=14  # Keep ahead in a pushing battle on the fourth line.
  ? . . . . ?
  . . . . . ?
  O O * . . .
  X X . . . ?
  ? . . . . ?
  ? . . . . ?
  -----------

EJ103: less_urgent alive attack defend  # Keep ahead in a pushing battle on the third line.
  ? . . . . . ?
  . . . . . . .
  O O * . . . .
  X X . . . . .
  . . . . . . .
  -------------

EJ104: less_urgent alive attack defend  # Push on from underneath along the fourth line.
  . . . . .
  X X . . .
  O O * . .
  . . . . .
  . . . . .
  . . . . .
  ---------

EJ105: less_urgent alive attack defend  # Crawl up to the head of three stones.
  ? . . . ?
  . X X X .
  . * O O .
  . . . . .
  . . . . .
  ---------

EJ106: standard alive attack defend shape=7  # Hane at the head of the wall.
  ? . O . . ?
  . . . . . .
  . * X X X .
  . . O O . .
  . . . . . .
  . . . . . .
  -----------

EJ107: standard alive attack defend shape=7  # Push on when the opponent jumps ahead.
  . . . . .
  . * O O .
  X . X X .
  . . . . .
  . . . . .
  ---------

EJ108: less_urgent alive attack defend shape=3  # Connect on top of two stones.
  . . . . .
  . O * O .
  . X X . .
  ? . . . ?
  ? . . . ?
  ---------

EJ109: less_urgent alive attack defend shape=3  # Turn over the stone that bent upwards.
  . . . . .
  . O * . .
  . O X . .
  . X . . .
  . . . . .
  ---------

EJ110: less_urgent alive attack defend  # Extend after the hane at the head of the wall.
  . . . . .
  O . . . .
  X O * . .
  X X . . .
  . . . . .
  . . . . .
  ---------

EJ111: less_urgent alive attack defend  # Jump out from under the press.
  ? . . . . . ?
  . . . . . . X
  . . . X X . .
  . . * . O O .
  . . . . . . .
  . . . . . . .
  -------------

EJ112: less_urgent alive attack defend  # Stand up against two stones.
  . . . . .
  . * . . .
  . O X X .
  . . . . .
  . . . . .
  ---------

EJ113: less_urgent alive attack defend  # Crosscut against the hane.
  . . . . . .
  . X * . . .
  . O X . . .
  ? . . . . ?
  ? . . . . ?
  -----------

EJ114: standard alive attack defend shape=7  # Block on the fourth line with a tiger's mouth.
  . . X X
  . X O .
  . * . O
  . . . .
  . . . .
  . . . .
  -------

EJ115: standard alive attack defend shape=7  # Jump along the fourth line from a diagonal shape.
  X X . . . . .
  O . . . . . .
  . O . * . . .
  . . . . . . .
  . . . . . . .
  . . . . . . .
  -------------

EJ116: less_urgent alive attack defend shape=3  # Attach on top of the approach stone when capped.
  . . . . X .
  . . . . . .
  . * . O . .
  . X . . . .
  . . . . . .
  . . . . . .
  -----------

EJ117: less_urgent alive attack defend shape=3  # Jump away from a stone's cover.
  ? . . . . ?
  X . X . . .
  . . . . . .
  . O . * . .
  . . . . . .
  . . . . . .
  . . . . . .
  -----------

# Connections after an exchange.

EJ130: standard alive attack defend shape=7  # Draw back from the hane towards a high stone.
  ? . . . . ?
  . X . O . ?
  X O * . . .
  . . . . . ?
  ? . . . . ?
  -----------

EJ131: less_urgent alive attack defend shape=3  # Connect the block when it is peeped at.
  ? . . ?
  O . . .
  O * X .
  X O . .
  . . . .
  -------

EJ132: standard alive attack defend shape=7  # Connect the stone that blocked.
  ? . . ?
  O * . .
  X O X .
  X . . .
  . . . .
  -------

EJ133: standard alive attack defend shape=7  # Connect under the opponent's jump.
  ? X . X . ?
  . O * O X .
  . . . . . .
  . . . . . .
  -----------

EJ134: territory alive defend  # Bump down between two low stones.
  ? . O . O ?
  . X * . X .
  . . . . . .
  . . . . . .
  -----------

EJ135: less_urgent alive attack defend  # Block the hane from one's one-space jump.
  . . . . . . .
  . X O . O . .
  . . X * . . .
  . . . . . . .
  . . . . . . .
  -------------

EJ136: standard alive attack defend shape=7  # Cut with atari on the fourth line.
  ? . . ?
  . . . .
  . * X O
  . X O .
  . . . .
  . . . .
  -------

EJ137: standard alive attack defend shape=7  # Throw in the atari that spoils the tiger's mouth.
  ? . . ?
  . . O O
  . * X O
  . X . X
  . . . .
  -------

EJ138: less_urgent alive attack defend shape=3  # Draw back from the attachment, under a friend.
  O . X . ?
  . * O X .
  . . . . ?
  . . . . ?
  ---------

EJ139: minor alive attack defend  # Extend from the atari on the fourth line.
  ? . X ?
  . * O X
  . . . O
  . . . .
  . . . .
  -------

# The second line.

EJ200: standard alive attack defend shape=7  # Block the hane under two stones.
  . . . . .
  . O . . .
  X O . . .
  . X * . .
  . . . . .
  ---------

EJ201: standard alive attack defend shape=7  # Hane when the opponent bends round two stones.
  . . . . .
  . . X X .
  . X O O .
  . * . . .
  . . . . .
  ---------

EJ202: standard alive attack defend shape=7  # Connect after the hane is blocked.
  . . . . .
  . O X . .
  . O X . .
  . * O X .
  . . . . .
  ---------

EJ203: less_urgent alive attack defend  # Block a lone stone attached under the third line.
  . . . . .
  . . O . .
  . . X * .
  . . . . .
  ---------

EJ204: less_urgent alive attack defend  # Hane under the attachment, backed by a jump.
  . . . . .
  . X O . O
  . * . . .
  . . . . .
  ---------

EJ205: territory alive attack defend shape=6  # Draw back towards one's own stone.
  . . . . . .
  O . X . . .
  . * O X . .
  . . . . . .
  -----------

EJ206: standard alive attack defend shape=7  # Block the hane at the foot of two stones.
  ? . O X ?
  . . O X .
  . * X . .
  . . . . .
  ---------

EJ207: standard alive attack defend shape=7  # Block the hane although the opponent waits outside.
  ? X O . . . ?
  ? X O . X . ?
  . . X * . . .
  ? . . . . . ?
  -------------

EJ208: less_urgent alive attack defend shape=3  # Block the stone that attached under an approached stone.
  ? . . O . X ?
  . . * X . . .
  . . . . . . .
  -------------

EJ209: standard alive attack defend shape=7  # Atari the stone that cut on the second line.
  ? . . . . ?
  ? . . . . ?
  X O . . . ?
  O X * . . .
  . . . . . ?
  -----------

EJ210: standard alive attack defend shape=7  # Block in front of the tiger's mouth.
  ? . . ?
  O O X ?
  O X . .
  . * X .
  . . . .
  -------

EJ211: standard alive attack defend shape=6  # Crawl ahead while the opponent extends.
  ? . . . . X ?
  . . . X X O O
  . . . * O . .
  . . . . . . .
  -------------

EJ212: standard alive attack defend shape=7  # Make a hanging connection for the sacrifice stone.
  ? . X X . ?
  . . O X . O
  . * . O . .
  . . . . . .
  -----------

EJ213: standard alive attack defend shape=7  # Hane twice against the stones that bent underneath.
  . . . O O .
  . . O X X .
  . * X . . .
  . . . . . .
  -----------

EJ214: standard alive attack defend shape=7  # Turn out along the second line.
  ? X . . . ?
  X O X . . ?
  X O * . . .
  . . . . . ?
  -----------

EJ215: standard alive attack defend shape=7  # Hane in under the tiger's mouth.
  ? . . . ?
  ? . O X ?
  . O X . X
  . . * . .
  . . . . .
  ---------

EJ216: standard alive attack defend shape=7  # Block two stones that crawl on the second line.
  ? . . . ?
  . . O O .
  . * X X .
  . . . . .
  ---------

EJ217: standard alive attack defend shape=7  # Connect under two stones that pushed along.
  . . . .
  O X X .
  . * O .
  . . . .
  -------

EJ218: less_urgent alive attack defend  # Extend from the crosscut on the second line.
  . . X X O .
  . . * O X .
  . . . . . .
  -----------

EJ219: standard alive attack defend shape=7  # Crawl under the stones that pushed out.
  ? O . . . ?
  O X X . . ?
  . O * . . .
  . . . . . ?
  -----------

EJ220: less_urgent alive attack defend  # Hane under the block, backed by a jump.
  . . X . .
  . X O . O
  . * . . .
  . . . . .
  ---------

EJ221: territory alive defend shape=-1  # Link the attachment back to the side.
  ? O X . O ?
  . * O . . .
  . . . . . .
  -----------

EJ222: less_urgent alive attack defend shape=3  # Descend after attaching beside a diagonal move.
  . . . O . . .
  . X . . . . .
  . . X O . . .
  . . . * . . .
  . . . . . . .
  -------------

# Peeps and pushes.

EJ300: minor alive attack defend  # Connect against the peep at a third-line jump.
  . . . . .
  . . X . .
  . P * Q .
  . . . . .
  . . . . .
  ---------

EJ301: less_urgent alive attack defend  # Connect against the peep under a fourth-line jump.
  . . . . .
  . P * Q .
  . . X . .
  . . . . .
  . . . . .
  ---------

EJ302: standard alive attack defend shape=7  # Connect against the peep over a fourth-line jump.
  . . X . .
  . P * Q .
  . . . . .
  . . . . .
  . . . . .
  ---------

EJ303: less_urgent alive attack defend  # Connect against the peep at a jump from the third line.
  . P . .
  X * . .
  . Q . .
  . . . .
  . . . .
  -------

EJ304: standard alive attack defend shape=7  # Block the push through a jump from the third line.
  . . P .
  . * Y X
  . . Q .
  . . . .
  . . . .
  -------

EJ305: less_urgent alive attack defend  # Block the push through a third-line jump.
  . . X . .
  . P X Q .
  . . * . .
  . . . . .
  ---------

EJ306: less_urgent alive defend  # Push down between two stones.
  . . . . .
  . . P . .
  . X * X .
  . . . . .
  . . . . .
  ---------

# ED: attack and defence along the edge, where a base is made or taken away.

# Making a base.

ED1: alive defend shape=-3  # A weak group extends two spaces.
  o . . . .
  O . . * .
  ? . . . .
  ? . . . .
  ---------
  if weak(O)

ED2: alive defend shape=-2  # A weak group extends one space, where two do not fit.
  O . * .
  ? . . .
  ? . . .
  -------
  if weak(O)

ED3: alive defend shape=-5  # A weak group slides for eye space.
  O . . .
  . . * .
  . . . .
  -------
  if weak(O)

ED5: alive defend shape=-6  # A weak group on the fourth line reaches for the edge.
  O . . .
  . . . .
  . . * .
  . . . .
  -------
  if weak(O)

ED7: alive defend  # A weak group descends for eye space.
  O X
  * .
  . .
  ---
  if weak(O)

ED8: alive defend  # A weak group blocks to keep its base.
  O ?
  * X
  . .
  ---
  if weak(O)

ED9: alive defend  # A weak group crawls for life.
  ? X ?
  O * .
  . . .
  -----
  if weak(O)

ED10: alive defend shape=-4  # A weak group jumps along the second line.
  O . * .
  . . . .
  -------
  if weak(O)

ED11: alive defend  # A weak group gains room with a hane.
  O X .
  . * .
  . . .
  -----
  if weak(O)

ED12: alive defend  # A weak group attaches to settle itself.
  O . * X
  ? . . .
  ? . . .
  -------
  if weak(O) and not weak(X)

ED13: alive defend  # A weak group attaches underneath.
  O . X .
  . . * .
  . . . .
  -------
  if weak(O) and not weak(X)

ED14: alive defend  # A weak group jumps out from the third line.
  . * .
  . . .
  . O .
  ? . ?
  ? . ?
  -----
  if weak(O)

ED15: alive defend  # A weak group moves out diagonally.
  . . * .
  ? O . X
  ? . . ?
  ? . . ?
  -------
  if weak(O)

ED16: alive defend shape=1  # A weak group makes eye shape under its jump.
  P . Q
  . * .
  . . .
  -----
  if weak(P)

ED17: alive defend  # A weak group takes root in the corner.
  | . . ? . ?
  | . . * . O
  | . . . . .
  | . . . . .
  +----------
  if weak(O)

ED18: alive defend shape=-4  # A weak group slides to the two-two point.
  | . . . O
  | . * . .
  | . . . .
  +--------
  if weak(O)

ED19: alive defend  # Secure the corner against the slide.
  | . . O .
  | . * . X
  | . . . .
  +--------
  if weak(O)

# Taking a base away.

ED20: alive attack shape=-2  # Close in on a weak group.
  ? . . . ?
  X . * . O
  ? . . . ?
  ? . . . ?
  ---------
  if weak(X)

ED21: alive attack shape=2  # Extend to deny a weak group its extension.
  ? . . . . ?
  X . * . . O
  ? . . . . ?
  ? . . . . ?
  -----------
  if weak(X)

ED22: X_alive attack  # One-space pincer on a weak stone.
  . . . . .
  X . * . .
  . . . . .
  . . . . .
  ---------
  if weak(X) and not X_moyo(*)

ED23: X_alive attack shape=-3  # Two-space pincer on a weak stone.
  . . . . . .
  X . . * . .
  . . . . . .
  . . . . . .
  -----------
  if weak(X) and not X_moyo(*)

ED24: X_alive attack  # High pincer on a weak stone.
  . . * . .
  X . . . .
  . . . . .
  . . . . .
  ---------
  if weak(X) and O_area_first(*)

ED26: alive attack shape=-2  # Undermine a weak group with a knight's move.
  X . . O
  . * . .
  . . . .
  -------
  if weak(X)

ED27: alive attack shape=-5  # Descend to keep a weak group from sliding.
  X . O
  . . *
  . . .
  -----
  if weak(X)

ED28: alive attack shape=-2  # Slide under a weak group.
  ? X ? ?
  . . . O
  . * . .
  . . . .
  -------
  if weak(X)

ED30: alive attack shape=-3  # Hane to narrow a weak group's base.
  X O
  * .
  . .
  ---
  if weak(X)

ED31: alive attack shape=-1  # Block a weak group's crawl.
  ? O
  X *
  . .
  ---
  if weak(X)

ED32: alive attack shape=-4  # Push in under a weak group.
  ? X ?
  . * O
  . . .
  -----
  if weak(X)

ED33: alive attack  # Kick a weak stone to make it heavy.
  . . O .
  X * . .
  . . . .
  . . . .
  -------
  if weak(X) and not weak(O)

ED34: alive attack shape=1  # Press a weak stone down from the fourth line.
  . * . O
  X . . .
  . . . .
  . . . .
  -------
  if weak(X)

ED35: alive attack  # Cap a weak stone on the third line.
  . * .
  . . .
  . X .
  ? . ?
  ? . ?
  -----
  if weak(X) and O_area_first(*)

ED36: alive attack  # Cover a weak stone with a knight's move.
  . * . .
  . . . O
  . X . .
  . . . .
  . . . .
  -------
  if weak(X)

ED37: alive attack shape=-6  # Hane on the first line against a weak group.
  X O
  * .
  ---
  if weak(X) and libs(O) > 2

ED38: alive attack shape=-2  # Jump towards a weak group on the second line.
  X . * . O
  . . . . .
  ---------
  if weak(X)

ED39: alive edge_followup  # Atari a second-line stone from the side: it cannot run.
  . O
  * X
  . .
  ---
  if libs(X) == 2

ED40: alive shape=6 edge_followup reverse_followup=7  # Atari a first-line stone.
  . O
  * X
  ---
  if libs(X) == 2

ED41: alive shape=3 edge_followup  # Atari a third-line stone between two of one's own.
  . P
  * X
  . Q
  ? ?
  ---
  if libs(X) == 2

# Fights in contact.

ED50: alive attack defend  # In a crosscut, extend.
  Y P *
  Q Z .
  . . .
  . . .
  -----
  if libs(P) == 2 and libs(Z) > 1

ED51: alive attack defend shape=5  # In a crosscut, atari towards the edge.
  Y P .
  Q Z *
  . . .
  . . .
  -----
  if libs(Z) == 2 and libs(P) > 1

ED52: alive attack defend shape=2  # Crosscut on the third line.
  O Y .
  Z * .
  . . .
  . . .
  -----
  if libs(O) > 1 and libs(Z) <= 3

ED53: alive attack defend  # Crosscut on the fourth line.
  Z * .
  O Y .
  . . .
  . . .
  -----
  if libs(O) > 1 and libs(Y) <= 3

ED54: alive attack  # Hane at the head of two stones on the second line.
  O O .
  X Y *
  . . .
  -----
  if libs(Y) <= 4

ED55: alive attack defend  # Hane at the head of two stones on the fourth line.
  X Y *
  O O .
  . . .
  . . .
  -----
  if libs(Y) <= 4

ED56: alive defend  # Extend before the hane at the head of two stones.
  X X .
  P O *
  . . .
  . . .
  -----
  if libs(P) <= 4

ED57: alive defend  # Extend before the hane from below.
  P O *
  X X .
  . . .
  . . .
  -----
  if libs(P) <= 4

ED58: alive attack defend shape=7 reverse_followup=7  # Connect the second-line cut to the outside.
  o O * Y ?
  ? ? X P .
  . . . . .
  ---------
  if libs(P) == 2

ED59: alive attack defend shape=7 reverse_followup=10  # Shut in the stone between two of one's own.
  . O o ?
  . * Y x
  o x O x
  . . . .
  -------
  if libs(Y) > 2

ED60: alive attack defend shape=4  # Atari a stone that has pushed out of a tiger's mouth.
  ? O o ?
  . * Y O
  . X . X
  . . . .
  -------
  if libs(Y) == 2

ED61: alive attack defend shape=6 reverse_followup=10  # Cut with atari on the fourth line.
  . * Y o
  . X P .
  . . . .
  . . . .
  -------
  if libs(Y) == 2

ED62: alive attack defend shape=6 reverse_followup=7  # Atari the cutting stone from outside.
  X O . ?
  O Y * x
  ? . . .
  . . . .
  -------
  if libs(Y) == 2

ED63: alive attack defend shape=4 reverse_followup=4  # Atari from below, driving towards the centre.
  O O Y .
  o x * .
  . . . .
  . . . .
  -------
  if libs(Y) == 2

ED64: alive attack defend shape=7 reverse_followup=7  # Atari the cutting stone from above.
  ? * ?
  O Y .
  . O X
  . . .
  -----
  if libs(Y) == 2

ED65: alive attack defend shape=7 reverse_followup=7  # Atari the stone that cut on the second line.
  ? O X X
  ? * Y O
  . . . .
  -------
  if libs(Y) == 2

ED66: alive attack defend shape=7 reverse_followup=7  # Drive the cutting stone to the edge.
  X P . ?
  O Y * .
  . . . .
  -------
  if libs(Y) == 2

ED67: alive defend shape=5 reverse_followup=4  # Extend a stone that is threatened from two sides.
  . . X .
  . * P X
  . . . o
  . . . .
  -------
  if libs(P) == 2

ED68: alive defend  # Extend from under the hane.
  . X ?
  * P X
  . O ?
  ? ? ?
  ? ? ?
  -----
  if libs(P) == 2

ED69: alive attack defend shape=7 reverse_followup=7  # Cut over the hane.
  . * X .
  o X P .
  ? . ? .
  . . . .
  -------
  if libs(P) == 2

ED70: alive attack defend shape=6 reverse_followup=4  # Capture the cut in a net of two liberties.
  ? X X O
  ? O Y *
  . x o .
  -------
  if libs(Y) == 2

ED71: alive defend  # Connect the stone in the crosscut on the second line.
  ? X P Y
  X O * .
  x ? o .
  -------
  if libs(P) == 2 and libs(Y) == 2

ED72: alive attack defend shape=-6  # Come out between two stones.
  X * Y
  ? O ?
  ? ? ?
  ? ? ?
  -----
  if weak(O) and not same_dragon(X, Y)

ED73: alive attack defend  # Break through to the side.
  ? O ?
  X * Y
  . . .
  . . .
  -----
  if weak(X) or weak(Y)

ED74: alive attack defend shape=4  # Break through to the edge.
  ? O ?
  X * Y
  . . .
  -----
  if weak(X) or weak(Y)

ED75: alive attack defend shape=6 reverse_followup=10  # Hane under the cutting stones.
  ? X X ?
  O X O O
  . * . .
  . . . .
  -------

ED76: alive attack defend shape=7 reverse_followup=7  # Atari the cut from behind.
  ? O X X ?
  * X O X .
  . . . . .
  ---------

ED77: alive attack defend shape=6 reverse_followup=7  # Extend from the first-line hane.
  ? . O ?
  * O X X
  . X . .
  -------

ED78: alive attack defend shape=7 reverse_followup=10  # Connect the first-line block.
  O . . .
  O * . .
  X O . .
  -------

ED79: alive attack defend shape=7 reverse_followup=10  # Block the stones that push out under the cut.
  . X O O
  . O X O
  . * X .
  . . . .
  -------

ED80: alive attack defend shape=7 reverse_followup=10  # Atari into the tiger's mouth.
  ? . O ?
  . * X O
  . X . X
  . . . .
  -------

ED81: alive attack defend shape=7 reverse_followup=10  # Cut to join the second-line stone.
  ? . . ?
  O * X .
  . X O .
  . . . .
  -------

ED82: alive attack defend shape=7 reverse_followup=10  # Connect between a push and a peep.
  ? X ?
  O * O
  . X .
  . . .
  -----

ED83: alive attack defend shape=7 reverse_followup=7  # Connect the wedge on the second line.
  . . O
  . * O
  X O X
  . . .
  -----

ED84: alive attack defend shape=7 reverse_followup=10  # Hane on top, with a tiger's mouth behind.
  ? . . ?
  . * X .
  O . O X
  . . . .
  . . . .
  -------

ED85: alive attack defend shape=7 reverse_followup=7  # Block under the cutting stone.
  ? . ?
  . X O
  . O X
  . * X
  . . .
  . . .
  -----

ED86: alive attack defend shape=7 reverse_followup=7  # Hane against the stone that came between two.
  ? O ?
  X * .
  O . .
  . . .
  . . .
  -----

ED87: alive attack defend shape=7 reverse_followup=10  # Tiger's mouth against a stone that attached below.
  . . O
  . * X
  . O .
  . . .
  . . .
  -----

ED88: alive attack defend shape=7 reverse_followup=7  # Connect through the opponent's diagonal.
  ? . ?
  X * O
  O X .
  . . .
  . . .
  -----

ED89: alive attack defend shape=7 reverse_followup=7  # Extend from the atari on the third line.
  ? . X ?
  . * O X
  . . . O
  . . . .
  -------

ED90: alive attack defend shape=7 reverse_followup=7  # Block against the tiger's mouth.
  ? O X ?
  O X . .
  . * X .
  . . . .
  -------

ED91: alive attack defend shape=7 reverse_followup=7  # Connect the stone between two on the second line.
  ? . ?
  O * .
  X O X
  . . .
  -----

# Answers to an invasion or an approach.

ED150: alive attack defend  # Attach on top of the stone that invaded a three-space extension.
  . . * . .
  P . X . Q
  . . . . .
  . . . . .
  ---------
  if not dead(X)

ED151: alive attack  # Press the invader from the high side.
  P * . . .
  . . X . Q
  . . . . .
  . . . . .
  ---------

ED152: alive defend shape=3  # Attach on top of the invader from the high side.
  P . * . .
  . . X . Q
  . . . . .
  . . . . .
  ---------

ED153: alive attack defend  # Diagonal move that keeps the invader apart.
  . * . . .
  P . X . .
  . . . . .
  . . . . .
  ---------
  if weak(X)

ED155: alive attack defend  # Jump out between two stones.
  . . * . .
  . . . . .
  X . O . Y
  . . . . .
  . . . . .
  ---------

ED156: alive attack defend  # Move out diagonally between two stones.
  . . . * .
  X . O . Y
  . . . . .
  . . . . .
  ---------

ED157: alive attack defend  # Jump out from a loose pincer.
  . . . * . .
  . . . . . .
  X . . O . Y
  . . . . . .
  . . . . . .
  -----------

ED158: alive defend shape=2  # Block the placement under a two-space extension.
  P . . Q
  . * X .
  . . . .
  -------

# Push under the shoulder hit on a two-space extension.
ED159: alive attack defend shape=7 reverse_followup=17
  . X . .
  P * . Q
  . . . .
  . . . .
  -------

ED160: alive defend shape=5  # Cover the placement under a two-space extension.
  P . * Q
  . . X .
  . . . .
  -------

ED161: alive defend  # Jump up when the opponent closes in.
  . . * . .
  . . . . .
  X . P . .
  . . . . .
  . . . . .
  ---------
  if weak(P)

ED162: alive attack defend shape=6 reverse_followup=4  # Stand up against the kick rather than descend.
  . * . X
  . P X .
  . a . .
  . . . .
  -------
  do replace(a)

# The corner.

ED200: alive attack defend shape=7 reverse_followup=20  # Block the three-three invasion.
  | . . . O .
  | . . X * .
  | . . . . .
  | . . . . .
  +----------

ED201: alive attack defend shape=2  # Bend round the three-three invasion.
  | . . * O .
  | . . X O .
  | . . . . .
  | . . . . .
  +----------

ED202: alive defend shape=7 reverse_followup=4  # Push along under the star point.
  | . . . X .
  | . . O * .
  | . . . . .
  | . . . . .
  +----------

ED203: alive attack defend shape=7 reverse_followup=7  # Crawl away from the block.
  | . . * X .
  | . . O X .
  | . . . . .
  | . . . . .
  +----------

ED204: alive attack defend  # Take the three-three point against the slide.
  | . . . O . .
  | . . * . . .
  | . . . X . .
  | . . . . . .
  +------------

ED205: alive defend  # Descend in the corner for liberties and eye space.
  | . X ?
  | . O X
  | . * .
  | . . .
  +------

ED206: alive attack  # Jump in to the two-two point.
  | . . X .
  | . * . O
  | . . . .
  +--------
  if weak(X)

ED207: alive defend shape=-3  # Make eye shape on the two-two point.
  | . . O .
  | . * . .
  | . . . .
  +--------
  if weak(O)

# The better of two moves.

ED300: alive defend shape=3  # Connect solidly instead of descending.
  X P ?
  Q * .
  a . .
  -----
  if libs(Q) == 2 and safe(X*) and attack(P after Oa X*)
  do replace(a)

ED301: alive defend shape=-3  # Give way where the block would be captured.
  ? P X ?
  * a Y ?
  . . . ?
  -------
  if not safe(Oa) and libs(P) > 1
  do antisuji(a)

ED302: alive defend  # Block on the second line rather than on the first.
  O ? ?
  * Y ?
  a . ?
  -----
  if libs(Y) > 2 and O_moyo(a)
  do replace(a)

ED303: alive attack  # Atari along the second line rather than from underneath.
  ? O ?
  * Y O
  . a .
  -----
  if libs(Y) == 2 and not defend(Y after O*) and defend(Y after Oa)
  do antisuji(a)

ED304: alive attack  # Drive the stone towards the edge, not out into the centre.
  ? * ?
  P Y Q
  . a .
  . . .
  -----
  if libs(Y) == 2 and not defend(Y after O*) and defend(Y after Oa)
  do antisuji(a)

ED305: alive defend shape=-6  # Connect at the peep, not underneath it.
  . X .
  P * Q
  . a .
  . . .
  -----
  if libs(X) > 2
  do replace(a)

ED306: alive defend shape=3  # Crawl where a short-winded stone cannot afford the jump.
  ? X ? ?
  O * a .
  . . . .
  -------
  if libs(O) == 2 and attack(O after Oa X*)
  do replace(a)

ED307: alive attack defend shape=6 reverse_followup=7  # Block straight under the push.
  P Y Q
  a * b
  . . .
  -----
  if libs(Y) > 1
  do replace(a, b)

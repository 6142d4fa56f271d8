# EB: moves along the edge that take territory or keep the opponent out of it. The patterns only name the
# move; the influence function finds what it is worth.

# The first line: the last word on every border.

EB4: territory alive  # Hane under the opponent's stone.
  O X
  . *
  ---

EB5: territory alive shape=-1  # Descend where the two walls meet.
  O X
  * .
  ---

EB6: territory alive shape=3  # Block the hane or the crawl.
  O ?
  * X
  ---

EB7: territory alive shape=-3  # Fill the gap on the first line.
  O * X
  -----

EB8: territory alive  # Crawl under the opponent.
  ? X ?
  O * .
  -----

EB9: territory alive shape=-6  # Connect behind the hane.
  O X ?
  * O .
  -----

EB10: territory sacrifice alive shape=-4  # Hane that can be taken only in a ko or at a loss.
  O X x
  . * .
  -----
  if libs(X) <= 3 and attack(* after O*) != WIN

EB12: territory alive  # Give way one step where the block would be cut off.
  ? O X ?
  * . X ?
  -------
  if libs(O) <= 3

EB13: territory alive  # Diagonal move into the open skirt.
  O . X
  . * .
  -----

EB15: territory alive  # Jump along the first line.
  ? X ?
  . . .
  O . *
  -----

EB16: territory alive  # The monkey jump.
  ? X X ?
  O . . .
  . . . *
  -------

EB17: territory alive shape=-6  # The small monkey jump.
  ? X ?
  O . .
  . . *
  -----

EB18: territory alive shape=4 reverse_followup=4  # Attach in front of the monkey jump.
  ? O ?
  . . .
  * X .
  -----

EB19: territory alive defend shape=2  # Stop the monkey jump from above.
  O * ?
  . X .
  -----

EB20: territory alive shape=4  # Block under one's own stone.
  ? O .
  X * .
  -----

EB22: territory alive  # Descend to keep the hane out.
  X x
  O .
  * .
  ---
  if not O_territory(*)

EB24: territory alive  # Push on along the first line.
  . X
  O *
  ---

# Answer the hane at once: the next move would walk in.
EB25: territory alive attack shape=7 reverse_followup=10
  . . P X x
  . * X . .
  ---------
  if libs(P) > 2

EB26: territory alive shape=7 reverse_followup=10  # Stop the crawl where the own wall ends.
  o . P ? X
  . * X X .
  ---------
  if libs(P) > 2

EB27: territory alive shape=7 reverse_followup=10  # Stop two crawling stones in front of the territory.
  O ? ? ?
  . o O ?
  . * X X
  -------

# Block a stone that has crept under the wall.
EB28: territory alive defend shape=7 reverse_followup=7 followup=14
  ? O ? ?
  X O . .
  x X * .
  -------

EB29: territory alive shape=7 reverse_followup=7  # Cross under the stone that pushed down.
  ? X o ?
  . P Y Q
  . . * .
  -------
  if libs(P) > 1 and libs(Q) > 1

EB30: territory alive shape=7 reverse_followup=4  # Link up along the edge.
  O Y O
  o * o
  -----
  if libs(Y) > 1

EB31: territory alive defend shape=6  # Atari from underneath.
  o O Y . X
  . o * x .
  ---------
  if libs(Y) == 2

EB32: territory alive shape=7 reverse_followup=7  # Block the hane with a tiger's mouth.
  O . O
  X * o
  -----

EB33: territory alive  # Block a short-winded stone under a solid wall.
  ? O O
  Y * .
  -----
  if libs(Y) == 2

EB34: territory alive  # Hane under a solid wall.
  x X ?
  x X P
  . * o
  -----
  if libs(P) > 2

EB35: territory alive  # Descend against the tiger's mouth.
  O ? ?
  O X ?
  * . X
  -----

EB36: territory alive  # Hanging connection behind the hane.
  o O X
  * a O
  -----
  if prevents(O*, a)

EB37: territory alive shape=5 reverse_followup=6  # Push under a single stone.
  o X x
  ? * O
  -----

EB38: territory alive shape=3  # Hane at the corner.
  | x Y P
  | . * .
  +------
  if libs(P) > 2

EB39: territory alive  # Descend into the corner.
  | O X
  | * .
  +----

EB40: territory alive shape=7 reverse_followup=7  # Block under a solid corner of the wall.
  ? O ?
  . O O
  . * X
  -----

EB41: territory alive shape=7 reverse_followup=7  # Hane in under the tiger's mouth.
  ? O X .
  O X . X
  . * . .
  -------

EB42: territory alive shape=6 reverse_followup=4  # Connect against the first-line hane.
  ? O X X
  O * X .
  -------

EB43: territory alive shape=6 reverse_followup=7  # Connect along the edge under two stones.
  ? X X ?
  O * O .
  -------

# The second line, stone against stone.

EB100: territory alive defend  # Block the second line.
  O ?
  * X
  . .
  ---

EB101: territory alive defend shape=-1  # Block beside a wall that has reached the second line.
  O X ?
  * X ?
  . . .
  -----

EB102: territory alive shape=-4  # Descend beside the opponent's stone.
  O X
  * .
  . .
  ---

EB103: territory alive shape=-1  # Hane on the second line.
  O X
  . *
  . .
  ---

EB104: territory alive  # Crawl.
  ? X ?
  O * .
  . . .
  -----

EB105: territory alive  # Bump against the opponent's stone.
  O * X
  . . .
  -----

EB106: territory alive shape=-2  # Connect behind the hane.
  O X ?
  * O ?
  . . .
  -----

EB107: territory alive  # Hanging connection, facing the side.
  X O .
  O . *
  . . .
  -----

EB108: territory alive shape=-3 followup=3  # Block under one's own stone, whatever stands on the edge.
  ? O ?
  X * .
  ? ? ?
  -----

EB109: territory alive  # Push in under the opponent.
  ? X ?
  O * ?
  ? ? ?
  -----

EB110: territory alive  # Extend over a first-line stone.
  O *
  X .
  ---

EB112: territory alive  # Come up from the first line.
  ? X ?
  . * .
  O . .
  -----

EB113: territory alive shape=-3  # Clamp.
  O X *
  . . .
  -----
  if libs(X) <= 3

EB114: territory alive  # Push up between two stones.
  X * X
  ? O ?
  -----

EB115: territory alive shape=6 reverse_followup=4  # Push down between two stones.
  ? O ?
  X * X
  . . .
  -----

EB116: territory alive  # Extend away from the contact.
  X ? ?
  O * .
  . . .
  -----

EB117: territory alive shape=-5  # Draw back along the second line.
  X O *
  . . .
  -----

EB118: territory alive shape=-4  # Diagonal move under the opponent's stone.
  O . X
  . * .
  . . .
  -----

EB119: territory alive  # Attach underneath.
  O . X
  . . *
  . . .
  -----

EB120: territory alive attack defend shape=7 reverse_followup=4  # Block the push through a one-space jump.
  O Y P
  o * .
  . . .
  -----
  if libs(Y) > 1 and libs(P) > 1

EB121: territory alive attack defend shape=4 reverse_followup=7  # Block the hane under a solid wall.
  ? O . ?
  X O . ?
  . X * .
  . . . .
  -------

# Block the hane where a stone guards the cut.
EB122: territory alive attack defend shape=7 reverse_followup=10
  ? o O ?
  X O . .
  o X * .
  . . . .
  -------

# Hane under the head of the opponent's stones.
EB123: territory alive attack defend shape=7 reverse_followup=17
  . . X X
  . X P O
  . * . .
  . . . .
  -------
  if libs(P) > 2

# Join the crawling stones to the third line.
EB124: territory alive attack defend shape=7 reverse_followup=10
  ? x Y P
  O O * .
  . . . .
  -------
  if libs(Y) > 2 and libs(P) > 2

# Hane under the stone that pushed between two.
EB125: territory alive attack defend shape=7 reverse_followup=10
  ? X . x
  o O X O
  . . * .
  . . . .
  -------

# Block a second-line stone that has come from the side.
EB126: territory alive defend shape=5 reverse_followup=3
  o . O x X
  . . * X o
  . . . . .
  ---------

# Hane under the approach stone after the attachment.
EB127: territory alive attack defend shape=6 reverse_followup=10
  ? . . . O
  . X P . o
  . * . . .
  . . . . .
  ---------
  if libs(P) > 2

EB128: territory alive attack defend shape=7 reverse_followup=7  # Crawl out from under two stones.
  . o O ?
  o X X ?
  . * O ?
  . . . .
  -------

EB129: territory alive attack defend shape=7 reverse_followup=10  # Connect against the peep from underneath.
  o O Y ?
  X * O ?
  . . . .
  -------
  if libs(Y) > 2

# Draw back from the hane to the third-line stone.
EB130: territory alive attack defend shape=7 reverse_followup=10
  x Y P
  O * .
  . . .
  -----
  if libs(Y) > 2 and libs(P) > 2

EB131: territory alive attack defend shape=6 reverse_followup=4  # Draw back after attaching underneath.
  o . X X o
  . . * O .
  . . . . .
  ---------

EB132: territory alive attack defend shape=7 reverse_followup=7  # Connect the stone that was blocked.
  ? O X .
  o O X .
  . * O X
  . . . .
  -------

EB134: territory alive attack defend shape=7 reverse_followup=20  # Block beneath a diagonal shape.
  ? O . ?
  o . O x
  . * X .
  . . . .
  -------

EB135: territory alive reverse_followup=2  # Stop two crawling stones.
  ? O o
  * X X
  . . .
  -----

EB136: territory alive shape=4 reverse_followup=4  # Block the hane under two stones.
  X O O o
  o X * .
  . . . .
  -------

EB137: territory alive attack defend shape=3 reverse_followup=7  # Block a stone attached underneath.
  x P . ?
  . Y * .
  . . . .
  -------
  if libs(P) > 2 and libs(Y) > 2

EB138: territory alive defend shape=1  # Block towards one's own one-space jump.
  ? O . o
  ? X * .
  . . . .
  -------

EB139: territory alive shape=6 reverse_followup=4  # Cut the hane off from the outside.
  O X O x
  . Y * .
  . . . .
  -------
  if libs(Y) > 1

EB140: territory alive shape=4 reverse_followup=4  # Turn under the opponent's wall.
  X O X .
  x O * .
  . . . .
  -------

EB141: territory alive shape=7 reverse_followup=10  # Hane under a stone that leans on the wall.
  . X ? ?
  . . . .
  . X P .
  . * . .
  . . . .
  -------
  if libs(P) > 2

EB142: territory alive  # Connect the hane solidly.
  X ? ?
  X O ?
  P * .
  . . .
  -----
  if libs(P) > 1

EB143: territory alive shape=2  # Crawl on under the opponent's wall.
  o X X
  ? * O
  . . .
  -----

EB144: territory alive  # Extend a second-line stone that is short of liberties.
  ? o X
  . * P
  . . .
  -----
  if libs(P) == 2

EB145: territory alive shape=4  # Block from the open side.
  o . O
  ? * X
  . . .
  -----

EB146: territory alive shape=-1 reverse_followup=4  # Descend with a stone that is short of liberties.
  x ? O
  X P x
  . * x
  . . .
  -----
  if libs(P) == 2

EB147: territory alive shape=6 reverse_followup=4  # Hane underneath, towards a friend.
  o P Y . O
  . . * . ?
  . . . . .
  ---------
  if libs(P) > 2 and libs(Y) > 2

EB148: territory alive shape=6 reverse_followup=7  # Push through beside the hane.
  ? O ?
  X O X
  ? * X
  . . .
  -----

EB149: territory alive shape=1  # Draw back from under a third-line stone.
  . . Y ?
  x * O .
  . . . .
  -------
  if libs(Y) > 2

EB150: territory alive shape=4 reverse_followup=4  # Link up under the opponent's stone.
  O o X .
  ? . * O
  . . . .
  -------

EB151: territory alive shape=7 reverse_followup=10  # Turn under the stone that pushed through.
  ? X ?
  O X O
  O * ?
  o o o
  -----

EB152: territory alive shape=-4  # Hane, whatever stands beside it.
  . X O
  ? * ?
  . . .
  -----

EB153: territory alive shape=2  # Clamp down on a first-line stone.
  ? * ?
  ? X ?
  -----
  if O_moyo_first(*)

EB154: territory alive  # Descend against the hane.
  x O X ?
  . * o X
  . . . o
  -------

EB155: territory alive  # Diagonal attachment that stops the slide.
  . . O
  X * o
  . . .
  -----

EB156: territory alive shape=3  # Hanging connection for a short-winded stone.
  X P . o
  O . * .
  . . . .
  -------
  if libs(P) == 2

EB157: territory alive shape=3  # Connect solidly behind the block.
  ? O X ?
  . * O X
  . . . .
  -------
  if safe(X*)

EB158: territory alive  # Hanging connection behind the block.
  . O X ?
  * a O X
  . . . .
  -------
  if cut_point(a) and prevents(O*, a)

EB159: territory alive defend reverse_followup=4 shape=-6  # Hane from the corner side.
  | . X O O
  | . * . o
  | . . . .
  +--------

EB160: territory alive  # Block on the two-two point.
  | . O ?
  | . * X
  | . . .
  +------

EB161: territory alive shape=-2  # Descend to the edge of the corner.
  | ? X ?
  | * O ?
  | . . .
  +------

EB162: territory alive shape=7 reverse_followup=7  # Connect behind the first-line block.
  ? . ?
  O * .
  X O .
  -----

EB163: territory alive shape=7 reverse_followup=7  # Hanging connection behind the first-line block.
  ? . . O
  . * . O
  . . O X
  -------

EB164: territory alive shape=6 reverse_followup=7  # Extend along the second line from the hane.
  ? . X .
  . * O X
  . . . .
  -------

# The second line from a distance: slides, diagonal moves and jumps.

EB301: territory alive shape=-2  # Knight's move towards the opponent's stone.
  O . . X
  . . * .
  . . . .
  -------

EB302: territory alive shape=-2  # Slide under a fourth-line stone.
  ? ? X ?
  O . . .
  . . * .
  . . . .
  -------

EB303: territory alive shape=-3  # Slide towards a fourth-line stone.
  ? ? ? X
  O . . .
  . . * .
  . . . .
  -------

EB304: territory alive shape=-5  # Jump along the second line.
  ? X x ?
  O . * .
  . . . .
  -------

EB305: territory alive  # Jump in under the opponent's stone.
  ? ? X ?
  O . * .
  . . . .
  -------

EB306: territory alive shape=-2  # Jump towards the opponent's second-line stone.
  O . * . X
  . . . . .
  ---------

EB307: territory alive shape=-2  # Extend towards the opponent's second-line stone.
  O * . X
  . . . .
  -------

EB309: territory alive shape=-6  # Jump down from the fourth line to close the skirt.
  O ? X
  . . .
  * . .
  . . .
  -----

EB310: territory alive shape=2  # Attach in front of the slide.
  . O .
  . . .
  X * .
  . . .
  -----

EB311: territory alive shape=-2  # Diagonal move that stops the slide.
  O . . ?
  . * . X
  . . . .
  -------

EB313: territory alive shape=-1  # Diagonal move on the border between two moyos.
  ? X . O ?
  B . * . A
  ? . . . ?
  ---------
  if O_moyo(A) and X_moyo(B)

EB314: territory alive shape=-4  # Descend in the way of a second-line stone.
  ? O . ?
  . * . X
  . . . .
  -------

EB315: territory alive shape=-4  # Large knight's slide.
  ? . X ?
  O . . .
  . . . *
  . . . .
  -------

EB318: territory alive shape=-2  # Attach under a stone between two friends.
  O . X . O
  . . * . .
  . . . . .
  ---------

EB320: territory alive shape=-5  # Diagonal move into the gap of a one-space approach.
  X . O .
  . * . .
  . . . .
  -------
  if not O_territory(*)

EB322: territory alive  # Jump down in the way of the slide.
  ? O ? ?
  . . . .
  . * . X
  . . . .
  -------

EB323: territory alive  # Knight's move down in the way of the slide.
  O . . ?
  . . . ?
  . * . X
  . . . .
  -------

EB324: territory alive  # Slide under the star point.
  | . . . . . .
  | . . . X . .
  | . . . . . O
  | . . . * . .
  | . . . . . .
  +------------

EB325: territory alive  # Guard the corner on the two-two point.
  | . . O . X
  | . * . . .
  | . . . . .
  +----------
  if not O_territory(*)

# Big points on an open side.

EB401: territory X_alive shape=-5 outside_any_area  # Third-line point three away from the opponent.
  . . . . . .
  . . . . . .
  X . . * . .
  . . . . . .
  . . . . . .
  -----------

EB402: territory X_alive outside_any_area  # Third-line point beside the opponent's high stone.
  X . . . . . .
  . . . * . . .
  . . . . . . .
  . . . . . . .
  -------------
  if not X_moyo(*)

EB403: territory X_alive outside_any_area  # Split the side, with room to extend.
  . . . . . . . .
  X . . . . * . .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not X_moyo(*)

EB404: territory O_alive shape=-3 outside_own_area  # Two-space extension into the open.
  o . . . . .
  O . . * . .
  . . . . . .
  . . . . . .
  -----------

EB405: territory O_alive shape=-5 outside_own_area  # Three-space extension into the open.
  o . . . . . .
  O . . . * . .
  . . . . . . .
  . . . . . . .
  -------------

EB406: territory O_alive outside_own_area shape=-6  # Three-space extension from a high stone.
  O . . . . . .
  o . . . * . .
  . . . . . . .
  . . . . . . .
  -------------

EB407: territory O_alive outside_own_area  # Wide extension from a high stone.
  O . . . . . . .
  o . . . . * . .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not weak(O)

EB408: territory O_alive outside_own_area  # Extension along the fourth line.
  . . . . . . .
  O . . . * . .
  o . . . . . .
  . . . . . . .
  . . . . . . .
  -------------

EB409: territory O_alive outside_own_area  # Widest extension, to the middle of the side.
  . . . . . . . . .
  O . . . . . * . .
  . . . . . . . . .
  . . . . . . . . .
  -----------------
  if not weak(O)

# The third line from a distance: extensions and checking moves.

EB500: territory alive shape=-5  # The two-space extension makes a base.
  o . . . .
  O . . * .
  o . . . .
  . . . . .
  ---------

EB501: territory alive shape=-6  # Large knight's move down from the fourth line.
  O . . . .
  o . . * .
  . . . . .
  . . . . .
  ---------

EB502: territory alive shape=-2  # Knight's move down from the fourth line.
  O . . .
  o . * .
  . . . .
  . . . .
  -------

EB503: territory alive defend shape=-2  # One-space extension, up against the opponent.
  ? . . . ?
  O . * . X
  ? . . . ?
  ? . . . ?
  ---------

EB504: territory alive attack defend  # Two-space extension that checks the opponent.
  ? . . . . ?
  O . . * . X
  ? . . . . ?
  ? . . . . ?
  -----------

EB505: territory alive attack  # Three-space checking extension.
  ? . . . . . ?
  O . . . * . X
  ? . . . . . ?
  ? . . . . . ?
  -------------

EB506: territory alive  # One-space extension towards a high stone.
  ? . . . X
  O . * . .
  ? . . . .
  ? . . . .
  ---------

EB509: territory alive  # Extend towards the opponent.
  ? . . ?
  O * . X
  ? . . ?
  ? . . ?
  -------

EB510: territory alive shape=-2  # Diagonal move up from the second line.
  . * .
  O . .
  . . .
  -----

EB511: territory alive shape=-3  # Knight's move up from the second line.
  . . * .
  O . . .
  . . . .
  -------

EB512: territory alive  # Jump ahead from under the opponent's wall.
  X . . .
  O . * .
  . . . .
  . . . .
  -------

EB513: territory alive  # Jump out from under a shoulder hit.
  ? X . .
  O . * .
  . . . .
  . . . .
  -------

EB514: territory X_alive shape=-6  # Knight's approach to a high stone.
  X . . .
  . . * .
  . . . .
  . . . .
  -------
  if not X_territory(*)

EB515: territory X_alive attack shape=-5  # One-space approach on the third line.
  . . . .
  X . * .
  . . . .
  . . . .
  -------
  if not X_territory(*)

EB516: territory alive defend shape=7  # Two-space extension that leaves the opponent one.
  ? ? . . x x ?
  O . . * . X .
  . . . . . . .
  . . . . . . .
  -------------

EB517: territory alive defend shape=-4  # Two-space extension under a high stone.
  ? ? . . X ?
  O . . * . .
  . . . . . .
  . . . . . .
  -----------

EB518: territory alive defend shape=3  # Large knight's extension that checks the opponent.
  O . . . ? ?
  . . . * . X
  . . . . . .
  . . . . . .
  -----------

EB519: territory alive  # Wide checking extension from a high stone.
  O . . . . ? ?
  . . . . * . X
  . . . . . . .
  . . . . . . .
  -------------

EB520: territory alive  # Widest checking extension from a high stone.
  O . . . . . ? ?
  . . . . . * . X
  . . . . . . . .
  . . . . . . . .
  ---------------

EB521: territory alive  # Four-space checking extension.
  ? . . . . . . ?
  O . . . . * . X
  ? . . . . . . ?
  ? . . . . . . ?
  ---------------

EB522: territory alive defend  # From two stones, extend three.
  O . . . . .
  O . . . . .
  o . . . * .
  . . . . . .
  . . . . . .
  -----------

EB523: territory alive defend shape=-6  # Jump along under a cap.
  ? X ? ?
  ? . . .
  O . * .
  ? . . .
  . . . .
  -------

EB524: territory alive  # Come down from a fifth-line stone.
  O . . .
  . . . .
  . . * .
  . . . .
  . . . .
  -------
  if not O_moyo(*)

EB525: territory alive  # Jump down from the fifth line.
  . O .
  . . .
  . * .
  . . .
  . . .
  -----
  if not O_territory(*)

EB526: territory alive defend  # Diagonal move over the slide.
  . O . .
  . . * .
  . . . X
  . . . .
  -------

EB527: territory alive shape=-6  # Diagonal move under the opponent's stone.
  O . X .
  . * . .
  . . . .
  . . . .
  -------

EB528: territory alive shape=3  # Attach under a fourth-line stone.
  O . X .
  . . * .
  . . . .
  . . . .
  -------

EB529: territory alive shape=-3  # Jump past under a fourth-line stone.
  ? . X . ?
  O . . * .
  ? . . . .
  ? . . . .
  ---------

# The third line, stone against stone.

EB600: territory alive shape=-1  # Block the third line.
  O ?
  * X
  . .
  . .
  ---

EB601: territory alive  # Descend beside a fourth-line stone.
  O X
  * .
  ? ?
  ? ?
  ---

EB602: territory alive shape=1  # Hane under a fourth-line stone.
  O X
  . *
  . .
  . .
  ---

EB603: territory alive  # Crawl along the third line.
  ? X ?
  O * .
  ? ? ?
  ? ? ?
  -----

EB604: territory alive  # Bump on the third line.
  O * X
  ? ? ?
  ? ? ?
  -----

EB605: territory alive shape=2  # Extend past a second-line stone.
  O * .
  X . .
  . . .
  -----

EB606: territory alive shape=3  # Hane over a second-line stone.
  . * .
  O X .
  . . .
  -----

EB607: territory alive  # Stand up beside a second-line stone.
  * .
  O X
  . .
  ---

EB608: territory alive  # Press on top of a second-line stone.
  O * ?
  ? X ?
  ? ? ?
  -----

EB609: territory alive  # Draw back along the third line.
  X O * .
  . . . .
  . . . .
  -------

EB610: territory alive  # Extend ahead of the opponent's wall.
  X . .
  O * .
  . . .
  . . .
  -----

EB611: territory alive reverse_followup=3  # Block under one's own fourth-line stone.
  ? O ?
  X * ?
  ? ? ?
  ? ? ?
  -----

EB612: territory alive  # Bump down on a second-line stone.
  ? O ?
  ? * ?
  ? X ?
  ? ? ?
  -----

EB613: territory alive  # Bump up under a fourth-line stone.
  ? X ?
  ? * ?
  ? O ?
  ? ? ?
  -----

EB615b: territory alive  # Attach to seal a side that one more move makes a moyo.
  ? . . ?
  O . * X
  ? a . ?
  ? . . ?
  -------
  if O_moyo_first(a)

EB616: territory alive shape=-2  # Diagonal attachment from above.
  O . .
  . * X
  . . .
  . . .
  -----

EB617: territory alive shape=-1  # Jump in under a fourth-line stone.
  ? ? X ?
  O . * .
  . . . .
  . . . .
  -------

EB618: territory alive attack defend shape=5 reverse_followup=7  # Hane against the stone attached underneath.
  ? . O .
  . * X .
  . . . .
  . . . .
  -------

EB619: territory alive attack defend shape=7 reverse_followup=10  # Block the push through a one-space jump.
  O Y O
  . * .
  o . o
  . . .
  -----
  if libs(Y) > 1

EB620: territory alive defend shape=4 followup=3  # Extend under the shoulder hit.
  ? X o .
  O * . o
  . . . .
  . . . .
  -------

EB621: territory alive defend shape=3 reverse_followup=4  # Crawl once more to get ahead of the wall.
  X X . .
  O * . o
  . . . .
  . . . .
  -------

EB622: territory alive attack defend shape=7 reverse_followup=4  # Draw back from a stone attached on top.
  . . Y ?
  . * O .
  . . . .
  . . . .
  -------
  if libs(Y) > 2

EB623: territory alive defend shape=-6  # Connect against the peep from above.
  x X . ?
  O * O .
  . . . .
  . . . .
  -------

# Block a third-line stone from the front.
EB624: territory alive attack defend shape=3 reverse_followup=4 followup=7
  . O . .
  . * X x
  . . . .
  . . . .
  -------

EB625: territory alive defend shape=6 reverse_followup=4  # Block in front of a one-space jump.
  O . O . .
  . . * X x
  . . . . .
  . . . . .
  ---------

EB626: territory alive defend shape=4 reverse_followup=4  # Hane at the head of two stones.
  . . O O .
  . * X X .
  . . . . .
  . . . . .
  ---------

# Hane against the stone that bent underneath.
EB627: territory alive attack defend shape=4 reverse_followup=7
  . O O X
  . * X .
  . . . .
  . . . .
  -------

# Connect the hane under the opponent's stone.
EB628: territory alive attack defend shape=7 reverse_followup=17
  o O Y o
  . . * O
  o o o o
  . . . .
  -------
  if libs(Y) > 2

EB629: territory alive shape=1 reverse_followup=4  # Hane under a stone that touches the wall.
  o P X
  ? . *
  . . .
  . . .
  -----
  if libs(P) > 2

EB630: territory alive attack defend shape=7 reverse_followup=7  # Connect against the peep from below.
  ? o X
  o * O
  ? Y ?
  x . ?
  -----
  if libs(Y) > 2

EB631: territory alive defend shape=-4  # Hane up from the second line.
  x * X
  x O ?
  . . .
  -----

EB632: territory alive defend  # Connect over a second-line stone.
  ? O * .
  . Y O .
  . . . .
  -------
  if libs(Y) > 1

# Connect where the opponent peeps at the block.
EB633: territory alive attack defend shape=5 reverse_followup=7
  ? O * X
  X X O .
  . . . .
  -------

EB634: territory alive defend shape=2  # Extend a stone that has been cut.
  ? X o
  X P *
  O x .
  . . .
  -----
  if libs(P) == 2

EB635: territory alive shape=4 reverse_followup=4  # Connect a second-line stone upwards.
  X * O
  P ? ?
  ? x ?
  -----
  if libs(P) == 2

EB636: territory alive attack defend shape=7 reverse_followup=14  # Extend down between two stones.
  Y O ?
  o * Z
  ? ? ?
  o . ?
  -----
  if libs(Y) > 2 and libs(Z) > 2

EB637: territory alive attack defend shape=7 reverse_followup=7  # Bump to make a tiger's mouth.
  x X x ?
  o * . O
  X O . o
  . . . .
  -------

EB638: territory alive attack defend shape=6 reverse_followup=7  # Connect under the hane.
  . X .
  X P .
  O * .
  . . .
  . . .
  -----
  if libs(P) == 2

EB639: territory alive shape=7 reverse_followup=7  # Connect through the double peep.
  ? O ?
  X * X
  ? O ?
  ? ? ?
  -----

EB640: territory alive shape=-6  # Push down between two stones.
  ? O ?
  X * X
  ? ? ?
  ? ? ?
  -----

EB641: territory alive shape=-2  # Push up between two stones.
  X * X
  ? O ?
  ? ? ?
  -----

EB642: territory alive shape=2  # Crawl under a one-space jump.
  X o X
  O * o
  o . o
  . . .
  -----

EB643: territory alive  # Bump over a second-line stone.
  X * O
  x . X
  . . .
  -----

EB644: territory alive shape=2  # Hane on a stone that hangs below.
  . x O
  ? * X
  ? ? x
  . . .
  -----

EB645: territory alive shape=-1  # Hane over a second-line stone, whatever stands behind.
  ? *
  O X
  ? ?
  ---

EB646: territory alive  # Extend to the shoulder of a second-line stone.
  O * . .
  . . X .
  . . . .
  -------

EB647: territory alive  # Jump and attach on top of a second-line stone.
  O . * .
  . . X .
  . . . .
  -------

EB648: territory alive shape=2  # Diagonal move on top of the slide.
  O . .
  . * .
  . X .
  . . .
  -----

EB649: territory alive shape=6 reverse_followup=7  # Hane against the stone that bent under the wall.
  ? . O X
  . * X .
  . . . .
  . . . .
  -------

EB650: territory alive shape=7 reverse_followup=17  # Extend beyond a stone attached underneath.
  ? . . ?
  . . . .
  O * . .
  X . . .
  . . . .
  -------

EB652: territory alive shape=6 reverse_followup=4  # Diagonal move down when hemmed in from above.
  . . X .
  . . . .
  . O . X
  . . * .
  . . . .
  . . . .
  -------

# The fourth line: height.

EB700: territory alive  # Knight's move up from the third line.
  . . * .
  O . . .
  . . . .
  . . . .
  -------

EB701: territory alive shape=2  # Diagonal move up from the third line.
  . * .
  O . .
  . . .
  . . .
  -----

EB702: territory alive shape=-4  # One-space jump along the fourth line.
  . . . .
  O . * .
  . . . .
  . . . .
  . . . .
  -------

EB703: territory alive shape=-4  # Large knight's move up from the third line.
  . . . * .
  O . . . .
  . . . . .
  . . . . .
  ---------

EB704: territory alive shape=2  # Push along on top of a third-line stone.
  O * .
  ? X ?
  ? ? ?
  ? ? ?
  -----

EB705: territory alive  # Extend past a third-line stone.
  O * .
  X . .
  . . .
  . . .
  -----

EB706: territory alive shape=2 reverse_followup=4  # Hane on top of a third-line stone.
  . * .
  O X .
  . . .
  . . .
  -----

EB707: territory alive shape=-2  # Stand up beside a third-line stone.
  * .
  O X
  ? ?
  ? ?
  ---

EB708: territory alive shape=1  # Push up beside a fourth-line stone.
  ? * X
  ? O ?
  ? ? ?
  ? ? ?
  -----

EB709: territory alive  # Jump up from the second line.
  . * .
  . . .
  . O .
  . . .
  -----

EB710: territory alive  # Jump and attach on top.
  O . * .
  . . X .
  . . . .
  . . . .
  -------

EB711: territory alive shape=2  # Jump to the shoulder.
  O . * .
  . . . X
  . . . .
  . . . .
  -------

EB712: territory alive defend shape=6 reverse_followup=18  # Push up alongside the opponent's wall.
  . * X .
  . O X .
  . . . .
  . . . .
  -------

EB713: territory alive attack defend shape=5 reverse_followup=20  # Hane against the stone attached on top.
  . X * .
  . O . .
  . . . .
  . . . .
  -------

EB714: territory alive attack defend shape=5 reverse_followup=7  # Connect the hane to the wall.
  . * O O
  O X ? x
  ? x x .
  . . . .
  -------

EB715: territory alive defend shape=3 reverse_followup=4  # Hane over the attachment, towards friends.
  . * o o
  O Y . .
  . . . .
  . . . .
  -------
  if libs(Y) > 2

EB716: territory alive attack defend shape=7 reverse_followup=7  # Connect the hane on top.
  ? Y O .
  P * x ?
  ? ? ? .
  ? ? ? ?
  . . . .
  -------
  if libs(Y) > 2 and libs(P) > 2

EB717: territory alive attack defend shape=6 reverse_followup=7  # Connect against the peep from below.
  O * O
  . X .
  . . .
  . . .
  -----

EB718: territory alive defend shape=4 reverse_followup=4  # Connect against the peep from above.
  . X .
  O * O
  . . .
  . . .
  . . .
  -----

EB719: territory alive attack defend shape=5 reverse_followup=17  # Connect against the peep from the side.
  . O .
  X * .
  . O ?
  ? ? ?
  ? ? ?
  -----

EB720: territory alive defend shape=-1  # Extend ahead of the crawling stones.
  O O * .
  X Y . .
  . . . .
  . . . .
  -------
  if libs(Y) > 2

EB721: territory alive defend  # Push along from behind.
  . * O . .
  . X X . ?
  . . . . .
  . . . . .
  ---------

EB722: territory alive attack defend shape=7 reverse_followup=10  # Block the push from the centre.
  O Y O
  . * .
  o . o
  o . o
  . . .
  -----
  if libs(Y) > 1

EB723: territory alive shape=6 reverse_followup=7  # Connect through the double peep.
  ? O ?
  X * X
  ? O ?
  ? ? ?
  ? ? ?
  -----

EB724: territory alive attack defend shape=7 reverse_followup=7  # Connect between two opposing stones.
  ? Y
  P *
  Z O
  ? ?
  ? ?
  ---
  if libs(Y) > 2 and libs(P) > 2 and libs(Z) > 2

EB725: territory alive shape=5 reverse_followup=4  # Extend down between two stones.
  ? O Y
  Z * o
  ? ? ?
  ? ? ?
  ? ? ?
  -----
  if libs(Y) > 2 and libs(Z) > 2

EB726: territory alive defend shape=7  # Hane under a fifth-line stone.
  o X O
  ? * x
  ? ? .
  ? ? ?
  . . .
  -----

EB727: territory alive defend  # Push on under a fifth-line stone.
  ? X ?
  O * o
  x x .
  ? . .
  . . .
  -----

EB728: territory alive defend shape=2  # Draw back from a stone attached on top.
  . x o o
  ? X . .
  ? O * .
  ? x . ?
  ? o . .
  . . . .
  -------

EB729: territory alive  # Push up between two stones.
  X * X
  ? O ?
  ? ? ?
  ? ? ?
  -----

EB730: territory alive shape=-4 reverse_followup=3  # Push down between two stones.
  ? O ?
  X * X
  ? ? ?
  ? ? ?
  ? ? ?
  -----

EB731: territory alive  # Block a fourth-line stone from above.
  O ?
  X *
  o ?
  ? ?
  . .
  ---

EB732: territory alive shape=4  # Descend beside a fifth-line stone.
  x O X
  x * x
  x o ?
  ? ? ?
  . . ?
  -----

EB733: territory alive  # Extend along the fourth line.
  X . ?
  O * x
  x ? ?
  ? ? ?
  . . .
  -----

EB734: territory alive  # Bump on the fourth line.
  O * X
  ? ? ?
  ? ? ?
  ? ? ?
  -----

EB735: territory alive shape=1  # Bump up against a fifth-line stone.
  ? X ?
  ? * ?
  ? O ?
  ? ? ?
  ? ? ?
  -----

EB736: territory alive shape=2  # Bump down on a third-line stone.
  ? O ?
  ? * ?
  ? X ?
  ? ? ?
  ? ? ?
  -----

EB737: territory alive defend  # Jump ahead over a third-line stone.
  O . * .
  . X . ?
  . . . .
  . . . .
  -------

EB738: territory alive shape=3  # Diagonal move to the shoulder of the approach.
  . . * .
  . O . X
  . . . .
  . . . .
  -------

EB739: territory alive  # Knight's move to the shoulder of the approach.
  . . * .
  O . . X
  . . . .
  . . . .
  -------

EB740: territory alive shape=-6  # Two-space jump along the fourth line.
  . . . . . .
  O . . * . .
  . . . . . .
  . . . . . .
  . . . . . .
  -----------
  if not O_moyo(*)

EB741: territory alive  # Complete a three-space extension on the fourth line.
  . . * . .
  O . . . O
  . . . . .
  . . . . .
  ---------
  if not O_territory(*)

EB742: territory alive  # Build up a four-space extension.
  . . . * . .
  O . . . . O
  . . . . . .
  . . . . . .
  -----------
  if not O_territory(*)

EB743: territory alive shape=5 reverse_followup=4  # Extend from a stone attached on top.
  ? . . ?
  X . . .
  O * . .
  . . . .
  . . . ?
  ? . . ?
  -------

EB744: territory alive shape=6 reverse_followup=7  # Hane against the stone that attached inside a jump.
  . . O
  . . .
  . * X
  . . O
  . . .
  ? . ?
  -----

EB745: territory alive shape=2  # Turn on top of the opponent's diagonal.
  O * .
  O X .
  X . .
  ? . ?
  -----

EB746: territory alive shape=5 reverse_followup=4  # Jump along the fourth line from under a cap.
  . . . X .
  . . . . .
  . . * . O
  . . . . .
  . . . . .
  . . . . .
  ---------

# Defects in a wall that stands on the edge.

EB808: territory alive  # Give a liberty to a stone that could be ataried in sente.
  X P ?
  X * .
  . . .
  -----
  if libs(P) == 2
  do forestalls_atari(P)

EB809: territory alive shape=-2  # Connect before the cut comes with atari.
  ? P X
  Q * .
  . . .
  -----
  if libs(P) == 2 and safe(X*)

EB810: territory alive shape=-2  # Connect over the opponent's second-line stones.
  ? P *
  X X Q
  ? ? ?
  -----
  if safe(X*)

EB811: territory alive shape=2  # Fill the cutting point on the third line.
  X P
  Q *
  ? ?
  ? ?
  ---
  if safe(X*)

EB812: territory alive shape=2  # Fill the cutting point on the fourth line.
  Q *
  X P
  ? ?
  ? ?
  ---
  if safe(X*)

EB813: territory alive  # Hanging connection on the third line.
  X P .
  Q a *
  ? . .
  . . .
  -----
  if cut_point(a) and prevents(O*, a)

EB814: territory alive shape=-2  # Hanging connection from underneath.
  X P ?
  Q a .
  . * .
  . . .
  -----
  if cut_point(a) and prevents(O*, a)

EB815: territory alive  # Hanging connection on the fourth line.
  ? . .
  Q a *
  X P .
  ? ? ?
  ? ? ?
  -----
  if cut_point(a) and prevents(O*, a)

EB816: territory alive  # Hanging connection on top of a second-line block.
  . * .
  Q a .
  X P ?
  ? ? ?
  -----
  if cut_point(a) and prevents(O*, a)

# Moves that threaten to go further.

EB1605: territory alive followup=5 anchor(P)  # Attach underneath, with a way back.
  ? ? ? ? . ?
  ? . . . . ?
  o P . Y c o
  o . b * a ?
  . . . . . ?
  -----------
  if not weak(Y) and not attack(c after O* Xa Ob Oc)

EB1606: territory alive shape=-2  # Second-line hane into territory.
  . X O
  a * .
  . . .
  -----
  if X_territory(a) and libs(O) > 2

EB1607: territory alive followup=2  # First-line hane that keeps sente.
  . X O
  a * .
  -----
  if X_territory(a) and libs(O) > 2 and libs(X) <= 3

# Diagonal move between two territories: sente for either side.
EB1608: territory alive shape=-2 followup=3 reverse_followup=3
  ? X . O ?
  A . * . B
  ? . . . ?
  ---------
  if X_territory(A) and O_territory(B)

# Cuts along the edge that win territory.

EB1708: territory alive  # Guard a cut that the analysis has found to work.
  X P ?
  Q * .
  ? . .
  . . .
  -----
  if cut_point(*)

EB1709: territory alive  # Cut on the second line.
  O Y
  Z *
  ? ?
  ---
  if libs(Y) <= 3 or libs(Z) <= 3

EB1710: territory alive shape=2  # Cut on the third line above a second-line stone.
  Z *
  O Y
  ? ?
  ---
  if libs(Y) <= 3 or libs(Z) <= 3

# Corner territory.

EB2000: territory alive  # Jump down from the three-five point.
  | . . O .
  | . . . .
  | . . * .
  | . . . .
  | . . . .
  +--------
  if not O_territory(*)

EB2002: territory alive  # Descend on the corner side.
  | . . . .
  | . * O ?
  | . . X ?
  | . . . .
  +--------

EB2003: territory alive  # Diagonal block in the corner.
  | . O . .
  | . . * X
  | . . . .
  +--------

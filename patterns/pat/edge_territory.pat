# EB: moves along the edge that take territory or keep the opponent out of it. The patterns only name the
# move; the influence function finds what it is worth.

# The first line: the last word on every border.

EB4: territory alive  # Hane under the opponent's stone.
  O X
  . *
  ---

EB5: territory alive  # Descend where the two walls meet.
  O X
  * .
  ---

EB6: territory alive  # Block the hane or the crawl.
  O ?
  * X
  ---

EB7: territory alive  # Fill the gap on the first line.
  O * X
  -----

EB8: territory alive  # Crawl under the opponent.
  ? X ?
  O * .
  -----

EB9: territory alive  # Connect behind the hane.
  O X ?
  * O .
  -----

EB10: territory alive sacrifice  # Hane that can be taken only in a ko or at a loss.
  O X x
  . * .
  -----
  if not attack(* after O*) == WIN

EB11: territory alive  # Block in front of a crawling string, if the cut behind fails.
  P X ?
  a * X
  -----
  if not attack(* after O*) and libs(P) > 2

EB12: territory alive  # Give way one step where the block would be cut off.
  ? O X ?
  * . X ?
  -------
  if libs(O) <= 3

EB13: territory alive  # Diagonal move into the open skirt.
  O . X
  . * .
  -----

EB14: territory alive  # Descend to hold the skirt.
  O . X
  * . .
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

EB17: territory alive  # The small monkey jump.
  ? X ?
  O . .
  . . *
  -----

EB18: territory alive  # Attach in front of the monkey jump.
  ? O ?
  . . .
  * X .
  -----

EB19: territory alive  # Stop the monkey jump from above.
  O * ?
  . X .
  -----

EB20: territory alive  # Block under one's own stone.
  ? O .
  X * .
  -----

EB21: territory alive  # Diagonal move under the opponent's wall.
  ? X
  O .
  . *
  ---

EB22: territory alive  # Descend to keep the hane out.
  X x
  O .
  * .
  ---
  if not O_territory(*)

EB23: territory alive  # Jump down to the edge.
  O X
  . .
  * .
  ---
  if not O_territory(*)

EB24: territory alive  # Push on along the first line.
  . X
  O *
  ---

# The second line, stone against stone.

EB100: territory alive  # Block the second line.
  O ?
  * X
  . .
  ---

EB101: territory alive defend shape=1  # Block beside a wall that has reached the second line.
  O X ?
  * X ?
  . . .
  -----

EB102: territory alive  # Descend beside the opponent's stone.
  O X
  * .
  . .
  ---

EB103: territory alive  # Hane on the second line.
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

EB106: territory alive  # Connect behind the hane.
  O X ?
  * O ?
  . . .
  -----

EB107: territory alive  # Hanging connection, facing the side.
  X O .
  O . *
  . . .
  -----

EB108: territory alive  # Block under one's own stone, whatever stands on the edge.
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

EB111: territory alive  # Turn over a first-line stone.
  . * O
  . X O
  -----

EB112: territory alive  # Come up from the first line.
  ? X ?
  . * .
  O . .
  -----

EB113: territory alive  # Clamp.
  O X *
  . . .
  -----
  if not attack(* after O*)

EB114: territory alive  # Push up between two stones.
  X * X
  ? O ?
  -----

EB115: territory alive  # Push down between two stones.
  ? O ?
  X * X
  . . .
  -----

EB116: territory alive  # Extend away from the contact.
  X ? ?
  O * .
  . . .
  -----

EB117: territory alive  # Draw back along the second line.
  X O *
  . . .
  -----

EB118: territory alive  # Diagonal move under the opponent's stone.
  O . X
  . * .
  . . .
  -----

EB119: territory alive  # Attach underneath.
  O . X
  . . *
  . . .
  -----

# The second line from a distance: slides, diagonal moves and jumps.

EB300: territory alive  # Diagonal move towards the opponent's side.
  O . .
  . * .
  . . .
  -----
  if not O_territory(*)

EB301: territory alive  # Knight's move towards the opponent's stone.
  O . . X
  . . * .
  . . . .
  -------

EB302: territory alive  # Slide under a fourth-line stone.
  ? ? X ?
  O . . .
  . . * .
  . . . .
  -------

EB303: territory alive  # Slide towards a fourth-line stone.
  ? ? ? X
  O . . .
  . . * .
  . . . .
  -------

EB304: territory alive  # Jump along the second line.
  ? X x ?
  O . * .
  . . . .
  -------

EB305: territory alive  # Jump in under the opponent's stone.
  ? ? X ?
  O . * .
  . . . .
  -------

EB306: territory alive  # Jump towards the opponent's second-line stone.
  O . * . X
  . . . . .
  ---------

EB307: territory alive  # Extend towards the opponent's second-line stone.
  O * . X
  . . . .
  -------

EB308: territory alive  # Iron pillar beside the opponent's approach.
  . O . X
  . * . .
  . . . .
  -------

EB309: territory alive  # Jump down from the fourth line to close the skirt.
  O ? X
  . . .
  * . .
  . . .
  -----

EB310: territory alive  # Attach in front of the slide.
  . O .
  . . .
  X * .
  . . .
  -----

EB311: territory alive  # Diagonal move that stops the slide.
  O . . ?
  . * . X
  . . . .
  -------

EB313: territory alive  # Diagonal move on the border between two moyos.
  ? X . O ?
  B . * . A
  ? . . . ?
  ---------
  if O_moyo(A) and X_moyo(B)

EB314: territory alive  # Descend in the way of a second-line stone.
  ? O . ?
  . * . X
  . . . .
  -------

EB315: territory alive  # Large knight's slide.
  ? . X ?
  O . . .
  . . . *
  . . . .
  -------

# Big points on an open side.

EB401: territory outside_any_area X_alive  # Third-line point three away from the opponent.
  . . . . . .
  . . . . . .
  X . . * . .
  . . . . . .
  . . . . . .
  -----------

EB402: territory outside_any_area X_alive  # Third-line point beside the opponent's high stone.
  X . . . . . .
  . . . * . . .
  . . . . . . .
  . . . . . . .
  -------------
  if not X_moyo(*)

EB403: territory outside_any_area X_alive  # Split the side, with room to extend.
  . . . . . . . .
  X . . . . * . .
  . . . . . . . .
  . . . . . . . .
  ---------------
  if not X_moyo(*)

EB404: territory O_alive outside_own_area  # Two-space extension into the open.
  o . . . . .
  O . . * . .
  . . . . . .
  . . . . . .
  -----------

EB405: territory O_alive outside_own_area  # Three-space extension into the open.
  o . . . . . .
  O . . . * . .
  . . . . . . .
  . . . . . . .
  -------------

EB406: territory O_alive outside_own_area  # Three-space extension from a high stone.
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

EB500: territory alive defend shape=1  # The two-space extension makes a base.
  o . . . .
  O . . * .
  o . . . .
  . . . . .
  ---------

EB501: territory alive defend  # Large knight's move down from the fourth line.
  O . . . .
  o . . * .
  . . . . .
  . . . . .
  ---------

EB502: territory alive defend  # Knight's move down from the fourth line.
  O . . .
  o . * .
  . . . .
  . . . .
  -------

EB503: territory alive defend  # One-space extension, up against the opponent.
  ? . . . ?
  O . * . X
  ? . . . ?
  ? . . . ?
  ---------

EB504: territory alive defend attack shape=1  # Two-space extension that checks the opponent.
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

EB507: territory alive  # Diagonal move down from the fourth line.
  O . .
  . * .
  . . .
  . . .
  -----
  if not O_territory(*)

EB508: territory alive  # Iron pillar.
  . O .
  . * .
  . . .
  . . .
  -----
  if not O_territory(*)

EB509: territory alive  # Extend towards the opponent.
  ? . . ?
  O * . X
  ? . . ?
  ? . . ?
  -------

EB510: territory alive  # Diagonal move up from the second line.
  . * .
  O . .
  . . .
  -----

EB511: territory alive  # Knight's move up from the second line.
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

EB514: territory X_alive  # Knight's approach to a high stone.
  X . . .
  . . * .
  . . . .
  . . . .
  -------
  if not X_territory(*)

EB515: territory X_alive  # One-space approach on the third line.
  . . . .
  X . * .
  . . . .
  . . . .
  -------
  if not X_territory(*)

# The third line, stone against stone.

EB600: territory alive  # Block the third line.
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

EB602: territory alive  # Hane under a fourth-line stone.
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

EB605: territory alive  # Extend past a second-line stone.
  O * .
  X . .
  . . .
  -----

EB606: territory alive  # Hane over a second-line stone.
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

EB611: territory alive  # Block under one's own fourth-line stone.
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

EB614: territory alive  # Jump and attach.
  O . * X
  . . . .
  . . . .
  -------

EB615: territory alive  # Diagonal attachment from above.
  O . .
  . * X
  . . .
  . . .
  -----

EB616: territory alive  # Jump in under a fourth-line stone.
  ? ? X ?
  O . * .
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

EB701: territory alive  # Diagonal move up from the third line.
  . * .
  O . .
  . . .
  . . .
  -----

EB702: territory alive  # One-space jump along the fourth line.
  . . . .
  O . * .
  . . . .
  . . . .
  . . . .
  -------

EB703: territory alive  # Large knight's move up from the third line.
  . . . * .
  O . . . .
  . . . . .
  . . . . .
  ---------

EB704: territory alive  # Push along on top of a third-line stone.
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

EB706: territory alive  # Hane on top of a third-line stone.
  . * .
  O X .
  . . .
  . . .
  -----

EB707: territory alive  # Stand up beside a third-line stone.
  * .
  O X
  ? ?
  ? ?
  ---

EB708: territory alive  # Push up beside a fourth-line stone.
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

EB711: territory alive  # Jump to the shoulder.
  O . * .
  . . . X
  . . . .
  . . . .
  -------

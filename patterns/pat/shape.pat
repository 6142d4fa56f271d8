# Shape: good and bad form. A point of shape is five per cent of the move's value. These patterns mostly give
# no reason of their own, and decide between moves that others have proposed.
# ---- Clumsy shapes ----

Shape1: shape=-2  # Empty triangle.
  O O
  a *
  if not proper_eye(a) and not captures(O*) and not captures(X*)

Shape2: shape=-2  # Empty triangle that fills a diagonal which needed no help.
  O *
  a O
  if not proper_eye(a) and not captures(O*) and not captures(X*)

Shape3: shape=-10  # A dumpling of four.
  O O
  O *
  if not captures(O*) and not captures(X*)

Shape4: shape=-2  # The farmer's hat.
  O O O
  . * .
  if not captures(X*)

Shape5: shape=-3  # Filling a jump that nobody has peeped at.
  ? . ?
  O * O
  ? . ?
  if not captures(X*)

Shape6: shape=-9  # Filling a bamboo joint.
  O O
  * .
  O O
  if libs(O*) > 3

Shape7: shape=-3  # Filling our own tiger's mouth.
  ? O ?
  O * O
  ? . ?
  if not safe(X*)

Shape9a: shape=5 anchor(Y)  # Come out of atari between the two stones, unless we are out there already.
  p s r
  q * t
  Y O Z
  . X .
  if libs(Y) > 1 and libs(Z) > 1 and O_alive_at(q) + O_alive_at(s) + O_alive_at(t) <= 1
  and not (O_alive_at(s) and O_alive_at(p, r))

Shape9b: shape=3  # Come up from the first line out of atari between the two stones, unless we are up there already.
  p s r
  q * t
  Y O Z
  -----
  if libs(Y) > 1 and libs(Z) > 1 and O_alive_at(q) + O_alive_at(s) + O_alive_at(t) <= 1
  and not (O_alive_at(s) and O_alive_at(p, r))

Shape9c: shape=5  # Bring two stones out of atari between the opponent's, unless we are out there already.
  p s r
  q * t
  Y O Z
  X O X
  ? X ?
  if libs(Y) > 1 and libs(Z) > 1 and O_alive_at(q) + O_alive_at(s) + O_alive_at(t) <= 1
  and not (O_alive_at(s) and O_alive_at(p, r))

Shape14: shape=-3  # A jump past a peeping stone, which pushes straight through.
  ? X ?
  P a *
  ? b ?
  if libs(X) > 2

Shape15: shape=-3  # A knight's move that is already cut at the waist.
  P X .
  . a *
  if libs(X) > 2

Shape17: shape=-6  # A wedge with no support.
  ? . ?
  Y * Z
  ? . ?
  if libs(Y) > 2 and libs(Z) > 2

Shape18: shape=-2  # Playing against two stones at once, alone.
  ? X ?
  . * X
  ? . ?
  if not captures(O*) and libs(O*) == 2

Shape19: shape=-4  # Attaching with no stone of ours nearby.
  . . .
  . * .
  . X .

Shape21: shape=-3  # Taking a liberty from our own string, down to two.
  P *
  if libs(O*) == 2 and libs(P) > 2 and not captures(O*)

Shape22: shape=-10  # A solid extension from a stone that nobody touches is slow.
  . . .
  . * .
  . O .
  . . .
  if stones(O) == 1

Shape24: shape=-2  # Pushing into a jump that is simply blocked wastes a liberty and a ko threat.
  ? O ?
  Y * Z
  ? a ?
  if libs(Y) > 4 and libs(Z) > 4 and X_territory(a)

Shape25: shape=-9  # Pushing into a bamboo joint.
  X X
  . *
  X X
  if libs(O*) < 4

Shape26: shape=-5  # Playing against a solid wall.
  ? . ?
  . * .
  X X X
  if libs(O*) < 4

Shape27: shape=-2  # The diagonal jump leaves its eye open.
  O . .
  . . .
  . . *

Shape29: shape=-3  # Hane from a stone so short of liberties that the cut captures something.
  a *
  P Y
  if libs(P) < 4 and libs(Y) > 2 and libs(O*) < 4 and not defend_both(P, * after O* Xa)

Shape30: shape=-10  # Extending a string that has liberties to spare.
  ? . ?
  . * .
  ? P ?
  if libs(P) > 4

Shape31: shape=-2  # Facing a strong group from close by.
  ? . ?
  . * .
  ? . ?
  ? Y ?
  if weakness(Y) < 0.1 and X_moyo(*)

Shape32: shape=-2  # A diagonal move beside our own jump is crowded, with no opponent near.
  O . O
  . * .
  if O_moyo(*)

Shape35: shape=-5  # A diagonal move that touches nothing is solid but slow.
  ? . O
  o * .
  ? o ?

# ---- Sound shapes ----

Shape40: shape=4  # Hane at the head of two stones.
  . * .
  O X .
  O X ?

Shape41: shape=1  # Extend at the head of our own two stones.
  . * .
  X O .
  X O ?

Shape43: shape=3  # Connect against a peep.
  ? X ?
  P * Q
  ? . ?
  if not same_string(P, Q) and safe(X*)

Shape44: shape=7  # Block a stone that pushes into our jump.
  O X O
  ? * ?
  if libs(O*) > 2

Shape45: shape=5  # Turn round the head of a stone.
  O * .
  O X .

Shape46: shape=5  # Solid connection at a real cutting point.
  X P
  Q *
  if not same_string(P, Q) and safe(X*)

Shape47: shape=1  # Tiger's mouth at a real cutting point.
  X P ?
  Q a .
  ? * ?
  if not same_string(P, Q) and safe(Xa)

Shape48: shape=2  # Bamboo joint.
  P O
  . .
  Q *
  if not same_string(P, Q)

Shape50: shape=7  # Extend a lone stone that has two liberties left.
  ? . ?
  . * .
  ? P ?
  if stones(P) == 1 and libs(P) == 2

Shape51: shape=1  # Hane against a lone attachment.
  . * .
  P Y .
  . . .
  if stones(Y) == 1 and libs(P) > 2

Shape52: shape=6  # Cut, where the cutting stone can fight.
  O Y
  Z *
  if not same_string(Y, Z) and (libs(Y) < 4 or libs(Z) < 4 or not same_dragon(Y, Z))

Shape53: shape=7  # Ponnuki.
  ? O ?
  O Y O
  ? * ?
  if stones(Y) == 1 and not dead(Y)

Shape54: shape=6  # Block a push at the waist of our knight's move.
  O * ?
  ? X O
  if libs(O*) > 2

Shape56: shape=2  # Push along a shoulder hit.
  . * X
  . O .
  if stones(X) == 1 and stones(O) == 1

Shape59: shape=2  # Save a stone from atari by stepping out.
  ? X ?
  X P *
  ? X ?
  if libs(O*) > 2

Shape65: shape=2  # Extend from a hane.
  . P *
  O X .
  if stones(P) == 1

Shape69: shape=1  # A peep from the outside.
  . * .
  Y a Z
  if not same_string(Y, Z) and not X_moyo(*)

Shape74: shape=-2  # Filling a point where the opponent cannot play.
  ? O ?
  O * X
  ? O ?
  if not safe(X*) and not captures(O*)

Shape75: shape=7  # Answer an atari.
  P *
  if libs(P) == 1 and libs(O*) > 2

Shape76: shape=3  # Answer an atari by connecting.
  P * Q
  if libs(P) == 1 and libs(Q) > 1 and libs(O*) > 2

Shape77: shape=7  # Answer an atari at the cutting point.
  X P
  Q *
  if libs(P) == 1 and libs(Q) > 1 and libs(O*) > 1

Shape78: shape=3  # Capture the stone that has put ours in atari.
  ? * ?
  ? Y P
  if libs(Y) == 1 and libs(P) == 1

Shape79: shape=2  # Atari at the point that joins our stones.
  O *
  Y O
  if libs(Y) == 2

Shape82: shape=1  # Hane against a string with no liberties to spare.
  . *
  P Y
  if libs(Y) == 3 and libs(P) > 2

Shape85: shape=5  # Block a stone that has come round our corner.
  ? Y ?
  P * ?
  X ? ?
  if stones(Y) == 1 and libs(O*) > 2

Shape86: shape=5  # Cut and atari at once.
  * Y
  Z P
  if libs(Y) == 2 and not same_string(Y, Z)

Shape88: shape=7  # Capture several stones.
  * Y
  if libs(Y) == 1 and stones(Y) > 1

Shape90: shape=-1  # Bumping with a string that has other ways to go.
  ? X ?
  . * P
  ? . ?
  if libs(P) > 4

Shape91: shape=-3  # Filling our own eye space, where nothing is threatened.
  ? o ?
  O * o
  ? o ?
  if eye_space(*) and O_territory(*) and libs(O) > 3 and not critical(O)

Shape92: shape=-2  # Walking into a pocket of living stones.
  ? y ?
  z * w
  ? O ?
  if X_alive_at(y) + X_alive_at(z) + X_alive_at(w) == 3 and libs(O*) < 3 and not captures(O*)

# ---- The first line ----

Shape102: shape=-3  # Descending to the first line with nobody near.
  ? O ?
  . * .
  -----
  if libs(O) > 3

Shape103: shape=-2  # A diagonal move to the first line is slow.
  O . ?
  . * .
  -----
  if not weak(O)

Shape104: shape=-7  # Crawling on the first line.
  ? X ?
  O * .
  -----
  if libs(X) > 2 and libs(O*) < 4

Shape105: shape=-3  # Attaching underneath on the first line.
  . X .
  . * .
  -----
  if libs(X) > 2

Shape106: shape=1  # Hane on the first line, the classic endgame move.
  O X ?
  . * .
  -----

Shape110: shape=7  # Block the hane on the first line.
  . O X
  * X .
  -----

Shape111: shape=4  # Connect after the hane on the first line has been blocked.
  O X ?
  * O X
  -----

Shape115: shape=-3  # Extending along the first line.
  ? . ?
  O * .
  -----
  if libs(O) > 2

Shape116: shape=-9  # A lone stone on the first line, under the opponent's.
  ? X ?
  . . .
  . * .
  -----

Shape117: shape=-4  # The corner point gives nothing.
  | . O
  | * .
  +----

# ---- The second line ----

Shape121: shape=-3  # A lone stone on the second line, under the opponent's fourth.
  ? . X . ?
  . . . . .
  . . * . .
  . . . . .
  ---------

Shape122: shape=-6  # Crawling on the second line with a group that is safe.
  X X .
  O * .
  . . .
  -----
  if not weak(O)

Shape126: shape=2  # Block a crawl on the second line.
  ? O X ?
  . * X ?
  ? . . ?
  -------

Shape127: shape=3  # Block the hane on the second line.
  ? o O X
  . * X .
  ? . . .
  -------

Shape128: shape=7  # Connect after the hane on the second line has been blocked.
  O X ?
  * O X
  . . .
  -----

Shape131: shape=1  # Slide under with a knight's move.
  ? ? ? x
  O . . .
  . . * .
  . . . .
  -------
  if X_area(*)

Shape132: shape=-3  # Descending from the third line with nobody in contact.
  . O .
  . * .
  . . .
  -----
  if O_moyo(*)

Shape133: shape=-2  # Extending along the second line, with nothing above.
  . . .
  O * .
  . . .
  -----

Shape134: shape=-2  # Jumping along the second line with a group that is safe.
  . . .
  O . *
  . . .
  -----
  if not weak(O) and not X_area(*)

Shape135: shape=6  # Connect on the second line, where the cut would take a stone.
  X O ?
  O * ?
  . . ?
  -----
  if safe(X*)

Shape136: shape=6  # Catch a stone on the second line.
  ? O ?
  O Y *
  . . .
  -----
  if stones(Y) == 1

Shape137: shape=2  # Cut on the second line.
  O X ?
  X * .
  . . .
  -----

Shape138: shape=-8  # Attaching underneath with no friend at hand.
  . X .
  . * .
  . . .
  -----
  if not weak(X)

Shape139: shape=2  # Block on the second line, under our own stone.
  ? O ?
  . * X
  . . .
  -----

Shape140: shape=6  # Stop a slide with the diagonal attachment.
  O . ?
  . * X
  . . .
  -----

Shape141: shape=-2  # A diagonal move down into our own territory.
  O . ?
  . * .
  . . .
  -----
  if O_territory(*)

Shape142: shape=-5  # Descending to the second line without touching the opponent can wait.
  ? O ?
  o * o
  ? . ?
  -----

Shape143: shape=-6  # A second-line move diagonally under a stone lets it press down.
  ? . X
  o * o
  ? . ?
  -----

# ---- The third and fourth lines ----

Shape151: shape=1  # The two-point extension on the third line.
  . . . . .
  O . . * .
  . . . . .
  . . . . .
  ---------

Shape152: shape=2  # Block on the third line, under our own stone.
  ? O ?
  . * X
  . . .
  . . .
  -----

Shape153: shape=2  # Hane on the third line.
  O X ?
  . * .
  . . .
  . . .
  -----

Shape154: shape=2  # Crawl on the third line, which makes territory.
  ? X ?
  O * .
  . . .
  . . .
  -----

Shape156: shape=-2  # Pushing on the fifth line hands over fourth-line territory.
  ? . ?
  O * .
  X X .
  . . .
  . . .
  . . .
  -----
  if not weak(O)

Shape159: shape=-2  # A one-point extension into an open side is too narrow.
  . . . . .
  O . * . .
  . . . . .
  . . . . .
  ---------

Shape161: shape=1  # Shoulder hit on a third-line stone.
  . . .
  . * .
  . . X
  . . .
  . . .
  -----

Shape162: shape=1  # Check a third-line stone from one point away.
  . . . . .
  . * . X .
  . . . . .
  . . . . .
  ---------

Shape163: shape=-2  # Attaching on top of a fourth-line stone makes its territory firm.
  . . .
  . * .
  . X .
  . . .
  . . .
  . . .
  -----
  if not weak(X)

Shape165: shape=2  # Block at the three-three point.
  | . . . .
  | . . . O
  | . . * X
  | . . . .
  | . . . .
  +--------

Shape166: shape=1  # The three-three point takes the corner from the star point.
  | . . . X
  | . . * .
  | . . . .
  | . . . .
  +--------

# The corner, where the special points are the 1-2 and the 2-2.

D800: 74  # The 1-2 point makes an eye of the corner.
  | O O ?
  | . * .
  +------

D800b: 66  # The 1-2 point under a single stone.
  | . O ?
  | . * o
  +------

D801: 76  # Close the corner eye with the second 1-2 point.
  | * O
  | . O
  +----

D801b: 70  # Close the corner eye while the 2-2 point is still open.
  | * a
  | . O
  +----
  if attack(a after O* Xa)

D802: 78  # The 2-2 point makes the corner eye real.
  | O *
  | . O
  +----

D803: 72  # The 2-2 point under a stone on the third line.
  | ? O ?
  | . * o
  | . . .
  +------

D803b: 75  # The 2-2 point inside a corner wall.
  | o o O
  | . * o
  | . . o
  +------

D803c: 69  # The 2-2 point under two stones of a roof.
  | O O ?
  | . * .
  | . . .
  +------

D804: 73  # The 1-2 point in a rectangular corner space.
  | O O O ?
  | . . . O
  | . * . o
  +--------

D804b: 77  # The 2-2 point in a rectangular corner space.
  | O O O ?
  | . * . O
  | . . . o
  +--------

D805: 68  # The 3-3 point takes the corner.
  | . . . . ?
  | . . * o O
  | . . . . o
  | . . . . o
  +----------

D805b: 69  # The 3-3 point under a star-point stone.
  | . . . O
  | . . * o
  | . . . .
  | . . . .
  +--------

D806: 71  # Slide to the 2-3 point.
  | . . x o ?
  | . . . . O
  | . . * . o
  | . . . . o
  +----------

D806b: 66  # Slide to the 2-3 point under a shoulder stone.
  | . . X ?
  | . . . O
  | . . * o
  | . . . o
  +--------

D807: 70  # Jump into the corner along the second line.
  | ? x . ?
  | . * . O
  | . . . o
  +--------

D808: 65  # Crawl to the 2-2 point.
  | ? X ?
  | . * O
  | . . o
  +------

D809: 64  # Drop diagonally to the 2-2 point.
  | . x O
  | . * .
  | . . .
  +------

D810: 79  # The L group descends on its short side.
  | ? X ? ?
  | * O O ?
  | . . O ?
  | . . o ?
  +--------

D810b: 73  # Descend to the side edge from the second line, with a stone outside.
  | X ? ?
  | * O ?
  | . o ?
  | . . ?
  +------
  if libs(O*) >= 3

D811: 75  # The L group with a leg turns at the 2-1 point of the open side.
  | . O O ?
  | * . . O
  | . . . o
  +--------

D811b: 72  # The L group with two legs takes the 2-2 point.
  | O O O ?
  | . . . O
  | . * . O
  | . . o O
  +--------
  if eye_size(*) <= 9

D812: 74  # Make the L group wide by descending on its long side.
  | o O O ?
  | . . O X
  | . . * .
  +--------

D813: 72  # The J group lives on the 3-1 point.
  | o O O X
  | . . . O
  | . . * .
  +--------

D814: 71  # The J group descends beside the hane.
  | o O O X ?
  | . . . O X
  | . . . * .
  +----------

D815: 76  # Answer a placement on the 2-2 point underneath it.
  | ? O ? ?
  | . X . O
  | . * . o
  +--------

D815b: 70 sacrifice  # Answer a placement on the 2-2 point at the 1-2 point on the side of the wall.
  | o O ?
  | * X o
  | . . ?
  +------

D816: 77  # Answer a placement on the 1-2 point at the 2-2 point.
  | o o ?
  | . * o
  | . X .
  +------
  if owl_eye(X)

D816b: 68  # Answer a placement on the 1-2 point from the outside.
  | ? O O ?
  | . X * o
  +--------

D817: 66 sacrifice  # Throw in at the corner to make a ko of a bent shape.
  | X O ?
  | * . O
  +------

D818: 73  # The carpenter's square attaches under the placement.
  | . O O ?
  | . . . O
  | . X . O
  | . * . .
  +--------

D819: 74  # The carpenter's square takes its own centre.
  | o O O ?
  | . . . O
  | . * . O
  | . . . o
  +--------

D820: 69  # The door group shuts its hinge.
  | O O ?
  | . . O
  | . * .
  +------

D820b: 70  # The door group with a descent plays the 2-1 point.
  | O O O ?
  | * . . O
  | . . . O
  +--------

D821: 72  # Bend at the 1-2 point after the hane.
  | ? O O ?
  | . * . X
  +--------

D822: 67  # Block the hane next to the corner.
  | o O ?
  | . * X
  +------

D822b: 71  # Block the hane two points from the corner.
  | o o O ?
  | . . * X
  +--------

D823: 63  # Hane at the 1-2 point round a stone on the 2-2.
  | . X O
  | . * .
  +------

D824: 62  # Hane over a stone on the 2-2 point.
  | . * o
  | . X O
  | . . .
  +------

D825: 75  # Capture on the 2-2 point from the edge.
  | ? O ?
  | * Y O
  | ? . ?
  +------
  if libs(Y) == 2 and not defend(Y after O*)

D826: 70  # Descend to the 1-3 point to enclose two corner points.
  | o O O
  | . . *
  +------
  if not owl_eye(*)

D826b: 62  # Descend to the 1-4 point to make a straight three or better.
  | o o O O
  | . . . *
  +--------
  if not owl_eye(*)

D827: 76  # Divide a corner space of three in a row.
  | O O O O
  | . * . O
  +--------

D827b: 74  # Divide a corner space of four that bends.
  | O ? ?
  | . O O
  | * . o
  +------

D828: 60  # A diagonal move from the 2-2 point to the edge.
  | ? . ? ?
  | . O . x
  | . . * .
  +--------

D829: 64  # The 2-3 point, between a stone on the 2-2 and the wall.
  | ? x ? ?
  | . O * o
  | . . . .
  +--------
  if not owl_eye(*)

D830: 71  # A tiger's mouth at the 2-1 point, after the 3-3 invasion.
  | . O X
  | . O ?
  | * . O
  | . . .
  +------

D831: 68  # Descend from the 3-3 point towards the approaching side.
  | . . O ?
  | . . * x
  | . . . .
  +--------
  if not owl_eye(*)

D832: 66  # The diagonal move from the 3-3 point to the 2-4.
  | . . O x ?
  | . . . * .
  | . . . . .
  +----------

D833: 65  # Jump from the 3-3 point to the 2-5 under the enclosure.
  | . . O . x ?
  | . . . . * .
  | . . . . . .
  +------------

D834: 73  # Block at the 2-2 point against a crawl.
  | ? O ?
  | . * X
  | . . ?
  +------

D834b: 70  # Block at the 2-3 point against a crawl.
  | ? ? O ?
  | . . * X
  | . . . ?
  +--------

D835: 61  # Attach at the 2-2 point under a stone on the 3-3.
  | . . X o
  | . * . O
  | . . . .
  +--------

D836: 58  # The small monkey jump to the 1-2 point.
  | ? x . O
  | . * . .
  +--------

D837: 67  # Make two eyes round the 2-2 stone from the 1-3 point.
  | o o ? ?
  | . O . O
  | o . * .
  +--------

D837b: 68  # The 2-2 stone makes the corner eye from the 1-2 point, under a hane.
  | X ? ?
  | * O ?
  | . o ?
  +------
  if not owl_eye(*)

D838: 69  # The 1-2 point beside a first-line stone makes two eyes in a row.
  | ? O O ?
  | . * . O
  +--------

D839: 72  # Cover the corner eye from above.
  | * O ?
  | . o O
  +------
  if not owl_eye(*)

D840: 64  # The 2-2 point beside a stone on the edge.
  | ? x ?
  | . * O
  | . O ?
  +------

D840b: 66  # The diagonal move from the 1-2 point to the 2-3.
  | ? . ? ?
  | . o * x
  | . O . .
  +--------

D841: 63  # Take the 2-2 point beside an intruder on the 2-3.
  | o O O ?
  | . * X o
  | . . . .
  +--------

D842: 59  # Descend at the 2-3 point to keep the 3-3 invader from linking out.
  | . . X O
  | . . * o
  | . . . .
  +--------
  if not defend(X after O*)

D843: 62  # The knight's move to the 2-2 point.
  | ? . . O
  | . * . o
  | . . . o
  +--------

D844: 57  # Push to the 2-3 point under the opponent's corner stone.
  | ? x X ?
  | . . * O
  | . . . o
  +--------

D845: 70  # Connect at the 2-3 point so that the corner eye stays real.
  | ? O X ?
  | O . * O
  | ? . O ?
  +--------

D846: 65  # Make a tiger's mouth round the 2-2 point.
  | ? O ?
  | * . O
  | . O ?
  +------

D846b: 67  # Two tiger's mouths from the 2-2 point.
  | . O ?
  | . * O
  | O . .
  +------

D847: 55  # Take the 1-2 point from afar, where the corner is wide.
  | o . . O
  | . . . o
  | . * . .
  +--------
  if eye_size(*) >= 5

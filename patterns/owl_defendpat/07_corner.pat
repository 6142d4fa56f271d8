# The corner, where the special points are the 1-2 and the 2-2.

D800: 79  # The 1-2 point makes an eye of the corner.
  | O O ?
  | . * .
  +------

D800b: 43  # The 1-2 point under a single stone.
  | . O ?
  | . * o
  +------

D801: 74  # Close the corner eye with the second 1-2 point.
  | * O
  | . O
  +----

D801b: 83  # Close the corner eye while the 2-2 point is still open.
  | * a
  | . O
  +----
  if attack(a after O* Xa)

D802: 77  # The 2-2 point makes the corner eye real.
  | O *
  | . O
  +----

D803: 66  # The 2-2 point under a stone on the third line.
  | ? O ?
  | . * o
  | . . .
  +------

D803b: 77  # The 2-2 point inside a corner wall.
  | o o O
  | . * o
  | . . o
  +------

D803c: 67  # The 2-2 point under two stones of a roof.
  | O O ?
  | . * .
  | . . .
  +------

D804: 80  # The 1-2 point in a rectangular corner space.
  | O O O ?
  | . . . O
  | . * . o
  +--------

D804b: 81  # The 2-2 point in a rectangular corner space.
  | O O O ?
  | . * . O
  | . . . o
  +--------

D805: 66  # The 3-3 point takes the corner.
  | . . . . ?
  | . . * o O
  | . . . . o
  | . . . . o
  +----------

D805b: 67  # The 3-3 point under a star-point stone.
  | . . . O
  | . . * o
  | . . . .
  | . . . .
  +--------

D806: 72  # Slide to the 2-3 point.
  | . . x o ?
  | . . . . O
  | . . * . o
  | . . . . o
  +----------

D806b: 64  # Slide to the 2-3 point under a shoulder stone.
  | . . X ?
  | . . . O
  | . . * o
  | . . . o
  +--------

D807: 69  # Jump into the corner along the second line.
  | ? x . ?
  | . * . O
  | . . . o
  +--------

D808: 62  # Crawl to the 2-2 point.
  | ? X ?
  | . * O
  | . . o
  +------

D809: 60  # Drop diagonally to the 2-2 point.
  | . x O
  | . * .
  | . . .
  +------

D810: 76  # The L group descends on its short side.
  | ? X ? ?
  | * O O ?
  | . . O ?
  | . . o ?
  +--------

D810b: 72  # Descend to the side edge from the second line, with a stone outside.
  | X ? ?
  | * O ?
  | . o ?
  | . . ?
  +------
  if libs(O*) >= 3

D811: 62  # The L group with a leg turns at the 2-1 point of the open side.
  | . O O ?
  | * . . O
  | . . . o
  +--------

D812: 78  # Make the L group wide by descending on its long side.
  | o O O ?
  | . . O X
  | . . * .
  +--------

D813: 75  # The J group lives on the 3-1 point.
  | o O O X
  | . . . O
  | . . * .
  +--------

D814: 73  # The J group descends beside the hane.
  | o O O X ?
  | . . . O X
  | . . . * .
  +----------

D815: 81  # Answer a placement on the 2-2 point underneath it.
  | ? O ? ?
  | . X . O
  | . * . o
  +--------

D815b: 73 sacrifice  # Answer a placement on the 2-2 point at the 1-2 point on the side of the wall.
  | o O ?
  | * X o
  | . . ?
  +------

D816: 83  # Answer a placement on the 1-2 point at the 2-2 point.
  | o o ?
  | . * o
  | . X .
  +------
  if owl_eye(X)

D816b: 69  # Answer a placement on the 1-2 point from the outside.
  | ? O O ?
  | . X * o
  +--------

D817: 51 sacrifice  # Throw in at the corner to make a ko of a bent shape.
  | X O ?
  | * . O
  +------

D818: 77  # The carpenter's square attaches under the placement.
  | . O O ?
  | . . . O
  | . X . O
  | . * . .
  +--------

D819: 79  # The carpenter's square takes its own centre.
  | o O O ?
  | . . . O
  | . * . O
  | . . . o
  +--------

D820: 71  # The door group shuts its hinge.
  | O O ?
  | . . O
  | . * .
  +------

D821: 65  # Bend at the 1-2 point after the hane.
  | ? O O ?
  | . * . X
  +--------

D822: 71  # Block the hane next to the corner.
  | o O ?
  | . * X
  +------

D822b: 68  # Block the hane two points from the corner.
  | o o O ?
  | . . * X
  +--------

D823: 56  # Hane at the 1-2 point round a stone on the 2-2.
  | . X O
  | . * .
  +------

D824: 56  # Hane over a stone on the 2-2 point.
  | . * o
  | . X O
  | . . .
  +------

D825: 80  # Capture on the 2-2 point from the edge.
  | ? O ?
  | * Y O
  | ? . ?
  +------
  if libs(Y) == 2 and not defend(Y after O*)

D826: 62  # Descend to the 1-3 point to enclose two corner points.
  | o O O
  | . . *
  +------
  if not owl_eye(*)

D826b: 51  # Descend to the 1-4 point to make a straight three or better.
  | o o O O
  | . . . *
  +--------
  if not owl_eye(*)

D827: 81  # Divide a corner space of three in a row.
  | O O O O
  | . * . O
  +--------

D827b: 72  # Divide a corner space of four that bends.
  | O ? ?
  | . O O
  | * . o
  +------

D828: 51  # A diagonal move from the 2-2 point to the edge.
  | ? . ? ?
  | . O . x
  | . . * .
  +--------

D829: 60  # The 2-3 point, between a stone on the 2-2 and the wall.
  | ? x ? ?
  | . O * o
  | . . . .
  +--------
  if not owl_eye(*)

D830: 79  # A tiger's mouth at the 2-1 point, after the 3-3 invasion.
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

D832: 63  # The diagonal move from the 3-3 point to the 2-4.
  | . . O x ?
  | . . . * .
  | . . . . .
  +----------

D833: 62  # Jump from the 3-3 point to the 2-5 under the enclosure.
  | . . O . x ?
  | . . . . * .
  | . . . . . .
  +------------

D834: 77  # Block at the 2-2 point against a crawl.
  | ? O ?
  | . * X
  | . . ?
  +------

D834b: 73  # Block at the 2-3 point against a crawl.
  | ? ? O ?
  | . . * X
  | . . . ?
  +--------

D835: 52  # Attach at the 2-2 point under a stone on the 3-3.
  | . . X o
  | . * . O
  | . . . .
  +--------

D836: 44  # The small monkey jump to the 1-2 point.
  | ? x . O
  | . * . .
  +--------

D837: 70  # Make two eyes round the 2-2 stone from the 1-3 point.
  | o o ? ?
  | . O . O
  | o . * .
  +--------

D838: 66  # The 1-2 point beside a first-line stone makes two eyes in a row.
  | ? O O ?
  | . * . O
  +--------

D839: 66  # Cover the corner eye from above.
  | * O ?
  | . o O
  +------
  if not owl_eye(*)

D840: 58  # The 2-2 point beside a stone on the edge.
  | ? x ?
  | . * O
  | . O ?
  +------

D840b: 64  # The diagonal move from the 1-2 point to the 2-3.
  | ? . ? ?
  | . o * x
  | . O . .
  +--------

D841: 58  # Take the 2-2 point beside an intruder on the 2-3.
  | o O O ?
  | . * X o
  | . . . .
  +--------

D842: 49  # Descend at the 2-3 point to keep the 3-3 invader from linking out.
  | . . X O
  | . . * o
  | . . . .
  +--------
  if not defend(X after O*)

D843: 51  # The knight's move to the 2-2 point.
  | ? . . O
  | . * . o
  | . . . o
  +--------

D844: 45  # Push to the 2-3 point under the opponent's corner stone.
  | ? x X ?
  | . . * O
  | . . . o
  +--------

D845b: 58  # The 1-2 point under a gap in the second line.
  | O . O
  | . * .
  +------

D846: 62  # Make a tiger's mouth round the 2-2 point.
  | ? O ?
  | * . O
  | . O ?
  +------

D847: 42  # Take the 1-2 point from afar, where the corner is wide.
  | o . . O
  | . . . o
  | . * . .
  +--------
  if eye_size(*) >= 5

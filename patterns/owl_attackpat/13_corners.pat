# The corner, where eyes come cheaply and die on the 1-2 and 2-2 points.

A1301: 49 sacrifice  # The 1-2 point is the vital point of the corner.
  | x X ?
  | . * x
  +------
  if one_eye(*)

A1302: 68 sacrifice  # The 2-2 point.
  | x x X
  | . * x
  | . . x
  +------

A1303: 76 sacrifice  # The 1-2 point under a roof that reaches the edge.
  | X X X
  | . . X
  | . * .
  +------

A1304: 72 sacrifice  # The 2-2 point inside a bent wall.
  | X X X
  | . * X
  | . . .
  +------

A1305: 68 sacrifice  # The 1-2 point of the space of two by three.
  | X X X ?
  | . . . X
  | . * . .
  +--------

A1306: 77 sacrifice  # The 2-2 point of the space of two by three.
  | X X X ?
  | . * . X
  | . . . x
  +--------

A1307: 70 sacrifice  # The 1-2 point under a wall on the third line.
  | ? X X X
  | . . . .
  | . * . .
  +--------
  if two_eyes(*)

A1308: 76 sacrifice  # The 2-2 point of the carpenter's square.
  | ? X X ?
  | . . . X
  | . * . X
  | . . . ?
  +--------

A1309: 58 sacrifice  # Play under the stone on the 2-2 point.
  | . X ?
  | . * .
  +------
  if owl_eye(*) and eye_size(*) >= 3

A1310: 77 sacrifice  # The second point of a row that starts in the corner.
  | X X X
  | . * .
  +------
  if owl_eye(*)

A1311: 91 sacrifice  # Take the 1-2 point that is left when the dragon has the other.
  | X . ?
  | . * .
  +------
  if one_eye(*)

A1312: 75  # Cut on the 2-2 point, which makes the corner eye false.
  | X *
  | . X
  +----

A1313: 71  # Hane round the end of the wall towards the corner.
  | ? O ?
  | * X X
  | . . ?
  | . . ?
  +------

A1314: 45 sacrifice anchor(Y)  # Hane underneath in the corner, backed by a safe stone.
  ? X . x |
  P Y . . |
  o . * . |
  --------+
  if not attack(P)

A1315: 81  # Hane against the stone on the 2-2 point.
  | ? O ?
  | * X ?
  | . . ?
  +------

A1316: 80  # Push down along the edge beside the 2-2 stone.
  | O ? ?
  | * X ?
  | . . ?
  +------

A1317: 72  # Jump down the edge to the 1-2 point.
  | O ? ?
  | . X ?
  | * . ?
  | . . ?
  +------
  if one_eye(*)

A1318: 77  # Slide to the 1-2 point past the end of the wall.
  | ? O ?
  | . X ?
  | * . ?
  | . . ?
  +------
  if one_eye(*)

A1319: 74  # Block on the 2-2 point, so that the dragon does not get the corner.
  | ? O ?
  | . * X
  | . . .
  +------

A1320: 92  # Hane into the corner on the 2-2 point.
  | ? ? O
  | . * X
  | . . .
  +------

A1321: 67  # Jump into the corner on the 2-2 point.
  | ? O ?
  | . . X
  | . * .
  | . . .
  +------

A1322: 65  # Attach diagonally under the stone on the 3-3 point.
  | . . X
  | . * .
  | . . .
  +------

A1323: 73  # Invade on the 3-3 point under a high stone.
  | . . . X
  | . . * .
  | . . . .
  | . . . .
  +--------

A1324: 73  # Attach on the 3-3 point, where the dragon would make its base.
  | . . . .
  | . . * X
  | . . . .
  | . . . .
  +--------

A1325: 68  # Hane on the second line, on the corner's side of the 3-3 stone.
  | . . O
  | . * X
  | . . .
  | . . .
  +------

A1326: 71 sacrifice  # Take the second 1-2 point as well.
  | ? X
  | O .
  | . *
  +----
  if one_eye(*)

A1327: 72 sacrifice  # Descend from the 2-2 point to the edge.
  | X X ?
  | . O X
  | . * .
  +------

A1328: 70 sacrifice  # Add the 1-2 point to the 2-2 point.
  | ? X ?
  | . O .
  | . * .
  +------
  if one_eye(*)

A1329: 72 sacrifice  # Rise from the 1-2 point to the 2-2 point.
  | ? X ?
  | . * x
  | . O .
  +------
  if one_eye(*)

A1330: 71 sacrifice  # Extend from the 1-2 point along the edge.
  | X X X
  | . O *
  +------
  if libs(O*) >= 1

A1331: 64 sacrifice  # Fill the corner point, aiming at the bent four.
  | x X ?
  | * O x
  +------
  if libs(O*) >= 1 and owl_eye(*)

A1332: 73 sacrifice  # Bend round the corner: three stones there become the bent four.
  | X X ?
  | * X ?
  | O O x
  +------
  if libs(O*) >= 1

A1333: 68 sacrifice  # Attach under the wall of a group that lives along the edge.
  | . X ?
  | . X ?
  | . * .
  +------
  if one_eye(*)

A1334: 59 sacrifice  # Attach on the 1-2 point beside a wall on the second line.
  | . X ?
  | * X ?
  | . . ?
  +------
  if one_eye(*)

A1335: 84 sacrifice  # The 1-2 point under the dragon's diagonal.
  | ? X ?
  | . . X
  | . * .
  +------
  if one_eye(*)

A1336: 61 sacrifice  # The 2-2 point inside the dragon's diagonal.
  | ? X ?
  | . * X
  | . . .
  +------
  if one_eye(*)

A1337: 68 sacrifice  # The 2-2 point under the end of a wall on the third line.
  | ? X X
  | . * .
  | . . .
  +------
  if one_eye(*)

A1338: 67 sacrifice  # The 2-2 point of the L with a leg.
  | ? X X ?
  | . * . X
  | . . . .
  +--------

A1339: 63 sacrifice  # The 1-3 point, where the wall would make its second eye.
  | ? X X ?
  | . . . X
  | . . * .
  +--------

A1340: 72 sacrifice  # Place on the 1-2 point of the L group.
  | ? X X O
  | . . X O
  | . * . .
  +--------

A1341: 75 sacrifice  # Hane under the short arm of the L group.
  | ? X X O
  | . . X O
  | . . * .
  +--------
  if libs(O*) > 1

A1342: 68 sacrifice  # Take the 1-2 point before the dragon makes two eyes there.
  | ? X ?
  | X . X
  | . * .
  +------

A1343: 69 sacrifice  # Hane on the 1-2 point.
  | . X O
  | . * .
  +------
  if libs(O*) > 1

A1344: 71  # Crawl to the 1-2 point.
  | . X ?
  | . * O
  +------

A1345: 68  # Take the 1-2 point diagonally under the end of the wall.
  | . . X
  | . * .
  +------
  if one_eye(*)

A1346: 62 sacrifice  # Throw in on the 1-2 point.
  | . X O
  | . * X
  +------

A1347: 69 sacrifice  # Take the other 1-2 point, across from the dragon's.
  | ? X ?
  | * . X
  | . X ?
  +------

A1348: 59 sacrifice  # Cut on the 2-2 point over the dragon's 1-2 stone.
  | . * X
  | . X ?
  +------
  if one_eye(*)

A1349: 66 sacrifice  # Close the corner point off from the dragon's descent.
  | * X ?
  | . X ?
  +------
  if one_eye(*) and libs(O*) > 1

A1350: 62  # Take the outside of a stone that has slid to the 2-2 point.
  | . . * O
  | . X . .
  | . . . .
  +--------

A1351: 74 sacrifice  # Descend from the 2-2 point on the side where the wall is closed.
  | X X ?
  | * O X
  | . . x
  +------

A1352: 70  # Descend outside the 2-3 stone, aiming at the 1-2 point.
  | ? X O
  | . . *
  | . . .
  +------

A1353: 66 sacrifice  # Place under the bend of a wall that stands on the 2-2 point.
  | . X X
  | . X .
  | . . *
  +------
  if one_eye(*)

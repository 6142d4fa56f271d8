# Running out, towards open space or towards friends. Each pattern looks at the escape values a little
# beyond its move.

D1320: 82 escape  # Jump out with nothing near.
  A B C
  . * .
  . . .
  ? O ?
  if escape(A, B, C) > 3

D1320b: 70 escape  # Jump out towards a glimmer of room.
  A B C
  . * .
  . . .
  ? O ?
  if escapes(A, B, C)

D1321: 80 escape  # Jump out from two stones side by side.
  A B C
  x * x
  . . ?
  O O ?
  if escapes(A, B, C)

D1322: 78 escape  # Jump out past a stone at the side.
  A B C
  . * .
  b a X
  ? O ?
  if escapes(A, B, C) and attack(a after O* Xa Ob)

D1323: 74 escape  # Jump out and attach.
  A B C
  . * X
  . . .
  ? O ?
  if escapes(A, B)

D1324: 66 escape  # Jump up against a capping stone.
  A X B
  . * .
  . . .
  ? O ?
  if escapes(A, B)

D1325: 72 escape  # Jump out between two stones.
  A B C
  x * x
  X a x
  o O o
  if escapes(A, B, C) and attack(a after O* Xa)

D1326: 76 escape  # Jump towards room that lies further off.
  ? A ?
  ? . ?
  . * .
  . . .
  O O ?
  if escapes(A)

D1327: 73 escape  # Jump, with the room lying to one side.
  ? . ? A
  . * . B
  . . . ?
  X O ? ?
  if escapes(A, B)

D1328: 75 escape  # A knight's move out.
  ? A B
  . . *
  . . .
  ? O ?
  if escape(A, B) > 3

D1329: 77 escape  # A knight's move out from a wall.
  ? A B C
  . . * D
  . . . ?
  O O ? ?
  if escapes(A, B, C, D)

D1330: 67 escape  # A knight's move round a capping stone.
  ? ? A B
  X . * C
  ? . . .
  ? O ? ?
  if escapes(A, B, C)

D1331: 71 escape detached  # A two-point jump from a wall.
  A B C
  . * .
  . . .
  . . .
  O O o
  if escape(A, B, C) > 0

D1332: 60 escape detached  # A large knight's move into the open.
  ? A B
  . . *
  . . .
  O O ?
  if escape(A, B) > 0

D1333: 68 escape  # Step out diagonally.
  ? A B
  . * C
  O . ?
  if escapes(A, B, C)

D1334: 79 escape  # Step diagonally through the middle of a diagonal jump.
  X . A B
  . * . C
  O . X ?
  if escapes(A, B, C)

D1335: 76 escape  # Step out diagonally from under a cap.
  ? ? A B
  X . . C
  ? . * D
  ? O . ?
  if escapes(A, B, C, D)

D1336: 58 escape  # Step diagonally towards room further off.
  ? ? A B
  X . . C
  . * . ?
  O . ? ?
  if escapes(A, B, C)

D1337: 80 escape  # Push through a gap between two stones.
  A B C
  X * X
  ? O ?
  if escapes(A, B, C) and libs(O*) >= 3

D1337b: 69 escape  # Push through a gap with room further beyond.
  A B C
  . . .
  X * X
  ? O ?
  if escapes(A, B, C)

D1338: 77 escape  # Push along a stone, towards the open.
  A B C
  . * X
  ? O ?
  if escapes(A, B, C)

D1338b: 63 escape  # Push along a stone, with the room further off.
  A B C
  . . x
  . * X
  ? O ?
  if escapes(A, B, C)

D1339: 81 escape  # Stretch ahead of the opponent in a pushing fight.
  A B C
  . * .
  ? O X
  if escapes(A, B, C)

D1339b: 65 escape  # Stretch ahead, with the room further off.
  A B C
  . . .
  . * .
  ? O X
  if escapes(A, B, C)

D1340: 83 escape  # Stretch out from between two stones.
  A B C
  . * .
  X O X
  if escapes(A, B, C)

D1341: 57 escape  # Stretch plainly towards the open.
  A B C
  x * x
  ? O ?
  if escapes(A, B, C) and libs(O*) >= 3

D1342: 78 escape  # Hane over a stone that cannot cut.
  ? A B
  a * C
  O X ?
  if escapes(A, B, C) and attack(a after O* Xa)

D1342b: 55 escape maybe_detached  # Hane over a stone and accept the cut.
  ? A B
  a * C
  O X ?
  if escapes(A, B, C) and libs(O*) >= 3 and defend_both(O, * after O* Xa)

D1343: 80 escape  # Hane at the head of two stones.
  ? A B
  a * C
  P X ?
  O X ?
  if escapes(A, B, C) and defend_both(P, * after O* Xa)

D1344: 75 escape  # Turn round the end of a wall.
  ? A B
  O * C
  O X ?
  if escapes(A, B, C) and libs(O*) >= 3

D1345: 59 escape maybe_detached  # Wedge diagonally into a jump of the enclosure.
  A B C
  Y * Z
  ? a O
  if escapes(A, B, C) and libs(Y) <= 4 and attack(a after O* Xa)

D1346: 68 escape  # Push into the waist of a knight's move.
  A B C
  X . .
  . * X
  ? O ?
  if escapes(B, C)

D1347: 70 escape  # Slip out diagonally beside a shoulder stone.
  ? A B ?
  X . * C
  ? O . ?
  if escapes(A, B, C)

D1348: 64 escape  # Attach diagonally to the outside of an enclosing stone.
  ? X A
  . * B
  O . C
  if escapes(A, B, C)

D1349: 61 escape maybe_detached  # Attach at a knight's distance, to lean and get out.
  ? A B
  . * X
  . . .
  O . ?
  if escapes(A, B)

D1350: 73 escape  # Run out with a bamboo joint.
  ? A B ?
  ? O * C
  ? . . ?
  ? O O ?
  if escapes(A, B, C)

D1351: 84 escape  # Extend from atari towards the open.
  ? A ?
  B * C
  ? P X
  if libs(P) == 1 and goal(P) and escapes(A, B, C) and libs(O*) >= 3

D1352: 71 escape  # Extend from a stone that has bent out.
  ? A B ?
  ? P * C
  O . ? ?
  if escapes(A, B, C) and libs(P) <= 3

D1353: 79 escape  # Connect behind the stone that leads the way.
  A B C
  ? P ?
  X * ?
  ? Q ?
  if escapes(A, B, C) and not same_string(P, Q) and libs(O*) >= 3

D1354: 78 escape  # Connect the hane that leads the way.
  ? A B
  * P C
  Q X ?
  if escapes(A, B, C) and not same_string(P, Q) and safe(X*)

D1355: 76 escape  # Block the push against a knight's move that leads the way.
  ? A B ?
  ? . P C
  X * . ?
  ? Q ? ?
  if escapes(A, B, C)

D1356: 74 escape  # Answer a wedge from the open side.
  ? A ?
  ? P ?
  * Y a
  ? Q ?
  if escapes(A) and libs(Y) == 2 and defend_both(P, Q after O* Xa)

D1357: 69 escape  # A tiger's mouth that faces the open.
  ? A B
  O . C
  . * D
  O . ?
  if escapes(A, B, C, D)

D1358: 66 escape  # Jump sideways from the head of a wall.
  X ? ? A
  P . * B
  O . . C
  if escapes(A, B, C)

D1359: 59 escape  # Jump out of a narrow channel.
  A B C
  ? * ?
  X a X
  ? O ?
  if escapes(A, B, C) and attack(a after O* Xa)

D1360: 72 escape  # Jump from a diagonal pair.
  A B C
  . * .
  . . x
  . O ?
  O ? ?
  if escapes(A, B, C)

D1361: 56 escape  # A shoulder hit on the way out.
  A . X
  B * .
  . . .
  ? O ?
  if escapes(A, B)

D1362: 53 escape  # Bump against a stone to get round it.
  A X B
  . * .
  ? O ?
  if escapes(A, B) and libs(O*) >= 4

D1363: 67 escape  # Step into a two-point gap of the enclosure.
  ? A B ?
  X * . X
  ? . . ?
  ? O ? ?
  if escapes(A, B)

D1364: 71 escape  # Push into a two-point gap of the enclosure.
  ? A B ?
  ? . . ?
  X * . X
  ? O ? ?
  if escapes(A, B)

D1365: 50 escape  # Push into a gap that opens sideways.
  ? X ? A
  X * . B
  ? O X ?
  if escapes(A, B) and libs(O*) >= 3

D1366: 65 escape  # A knight's move ahead of a wall that runs alongside.
  ? A B ?
  . * . ?
  . . . x
  ? . O X
  if escapes(A, B)

D1367: 60 escape maybe_detached  # Attach beside the stone that blocks the way, across its knight's move.
  A B ?
  . * X
  X . O
  if escapes(A, B) and libs(O*) >= 3

D1368: 54 escape  # Step diagonally between two stones that touch the diagonal.
  ? X A ?
  . * . B
  O . X ?
  if escapes(A, B)

D1369: 52 escape maybe_detached  # Hane at a double diagonal to force a way.
  ? ? A
  ? . B
  a * X
  O X ?
  if escapes(A, B) and attack(a after O* Xa)

D1370: 79 escape  # Jump along the third line towards room.
  ? . ? A
  O . * B
  . . . C
  . . . ?
  -------
  if escapes(A, B, C)

D1371: 77 escape  # Push along the third line towards room.
  ? X ? A
  O * . B
  ? . . C
  ? . . ?
  -------
  if escapes(A, B, C)

D1372: 75 escape  # Crawl along the second line towards room.
  ? X ? A
  O * . B
  ? . . C
  -------
  if escapes(A, B, C)

D1373: 78 escape  # Jump along the second line towards room.
  ? x ? A
  O a * B
  . b . C
  -------
  if escapes(A, B, C) and attack(a after O* Xa Ob)

D1374: 76 escape  # Slide under the enclosure towards room.
  O . x ? A
  . . * . B
  . . . . C
  ---------
  if escapes(A, B, C)

D1375: 73 escape  # Hane under the enclosure towards room.
  O X ? A
  a * . B
  . . . C
  -------
  if escapes(A, B, C) and attack(a after O* Xa)

D1376: 58 escape  # Crawl along the edge towards room.
  ? X ? A
  O * . B
  -------
  if escapes(A, B) and libs(O*) >= 2

D1377: 64 escape  # Hane along the edge towards room.
  O X . A
  a * . B
  -------
  if escapes(A, B) and attack(a after O* Xa)

D1378: 62 escape detached  # The monkey jump towards room.
  O . x x A
  . . . * B
  ---------
  if escapes(A, B)

D1379: 66 escape  # Jump along the edge from a descent.
  ? . ? . A
  O . * . B
  ---------
  if escapes(A, B)

D1380: 74 escape  # Climb from the second line past the end of the wall.
  ? ? A B
  X . * C
  ? O . ?
  ? . . ?
  -------
  if escapes(A, B, C)

D1381: 80 escape  # Turn up from the second line where the wall above ends.
  ? A B
  X * C
  O O ?
  ? ? ?
  -----
  if escapes(A, B, C)

D1382: 72 escape detached  # Extend two points along the third line towards room.
  ? . . ? A
  O . . * B
  . . . . C
  . . . . ?
  ---------
  if escapes(A, B, C)

D1383: 70 escape  # Drop diagonally to the second line, under a checking stone.
  O . X ? A
  . * . . B
  . . . . ?
  ---------
  if escapes(A, B)

D1384: 68 escape  # Climb from the edge.
  ? A B
  . * C
  O . ?
  -----
  if escapes(A, B, C) and libs(O*) >= 4

D1385: 63 escape maybe_detached  # Attach under a third-line stone to get past it.
  O . X A
  . . * B
  . . . .
  -------
  if escapes(A, B)

D1386: 61 escape maybe_detached  # Clamp on the second line to get past.
  ? x ? A
  O Y * B
  . a . ?
  -------
  if escapes(A, B) and libs(Y) <= 3 and attack(a after O* Xa)

D1387: 69 escape  # A knight's move up from the side.
  ? ? A B
  X . * C
  O . . ?
  ? ? ? ?
  ? ? ? ?
  -------
  if escapes(A, B, C)

D1388: 60 escape detached  # A large knight's slide towards room.
  O . x x ? A
  . . . * . B
  . . . . . ?
  -----------
  if escapes(A, B)

D1389: 75 escape  # Push out between a stone and the head of a wall.
  A B C
  X * .
  X O ?
  ? O ?
  if escapes(A, B, C)

D1390: 73 escape  # Stretch again while the opponent pushes from behind.
  ? A B ?
  X . * C
  X O . ?
  ? O ? ?
  if escapes(A, B, C)

D1391: 70 escape  # Jump ahead of a pushing fight.
  A B C
  . * .
  . . .
  ? O X
  ? O X
  if escapes(A, B, C)

D1392: 65 escape  # Cut through a diagonal of the enclosure with room beyond.
  ? A B
  Y * .
  O Z ?
  if escapes(A, B) and libs(Y) <= 3 and not same_string(Y, Z) and libs(O*) >= 3

D1393: 72 escape  # Turn the corner of an enclosing wall.
  A . X ?
  B * O X
  C . X ?
  if escapes(A, B, C) and libs(O*) >= 3

D1394: 67 escape  # Come out diagonally from a tiger's mouth.
  ? ? A B
  ? . * C
  . O . ?
  O . O ?
  if escapes(A, B, C)

D1395: 63 escape  # Extend from a crosscut towards the open.
  ? A ? ?
  B * ? ?
  ? O X ?
  ? X O ?
  if escapes(A, B) and libs(O*) >= 3

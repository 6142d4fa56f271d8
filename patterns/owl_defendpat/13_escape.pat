# Running out, towards open space or towards friends. Each pattern looks at the escape values a little
# beyond its move.

D1320: 76 escape  # Jump out with nothing near.
  A B C
  . * .
  . . .
  ? O ?
  if escape(A, B, C) > 3

D1320b: 68 escape  # Jump out towards a glimmer of room.
  A B C
  . * .
  . . .
  ? O ?
  if escapes(A, B, C)

D1321: 78 escape  # Jump out from two stones side by side.
  A B C
  x * x
  . . ?
  O O ?
  if escapes(A, B, C)

D1322: 79 escape  # Jump out past a stone at the side.
  A B C
  . * .
  b a X
  ? O ?
  if escapes(A, B, C) and attack(a after O* Xa Ob)

D1323: 84 escape  # Jump out and attach.
  A B C
  . * X
  . . .
  ? O ?
  if escapes(A, B)

D1324: 64 escape  # Jump up against a capping stone.
  A X B
  . * .
  . . .
  ? O ?
  if escapes(A, B)

D1325: 69 escape  # Jump out between two stones.
  A B C
  x * x
  X a x
  o O o
  if escapes(A, B, C) and attack(a after O* Xa)

D1326: 71 escape  # Jump towards room that lies further off.
  ? A ?
  ? . ?
  . * .
  . . .
  O O ?
  if escapes(A)

D1327: 69 escape  # Jump, with the room lying to one side.
  ? . ? A
  . * . B
  . . . ?
  X O ? ?
  if escapes(A, B)

D1328: 58 escape  # A knight's move out.
  ? A B
  . . *
  . . .
  ? O ?
  if escape(A, B) > 3

D1329: 65 escape  # A knight's move out from a wall.
  ? A B C
  . . * D
  . . . ?
  O O ? ?
  if escapes(A, B, C, D)

D1330: 72 escape  # A knight's move round a capping stone.
  ? ? A B
  X . * C
  ? . . .
  ? O ? ?
  if escapes(A, B, C)

D1331: 69 escape detached  # A two-point jump from a wall.
  A B C
  . * .
  . . .
  . . .
  O O o
  if escape(A, B, C) > 0

D1332: 45 escape detached  # A large knight's move into the open.
  ? A B
  . . *
  . . .
  O O ?
  if escape(A, B) > 0

D1333: 49 escape  # Step out diagonally.
  ? A B
  . * C
  O . ?
  if escapes(A, B, C)

D1334: 80 escape  # Step diagonally through the middle of a diagonal jump.
  X . A B
  . * . C
  O . X ?
  if escapes(A, B, C)

D1335: 70 escape  # Step out diagonally from under a cap.
  ? ? A B
  X . . C
  ? . * D
  ? O . ?
  if escapes(A, B, C, D)

D1336: 46 escape  # Step diagonally towards room further off.
  ? ? A B
  X . . C
  . * . ?
  O . ? ?
  if escapes(A, B, C)

D1337: 87 escape  # Push through a gap between two stones.
  A B C
  X * X
  ? O ?
  if escapes(A, B, C) and libs(O*) >= 3

D1337b: 79 escape  # Push through a gap with room further beyond.
  A B C
  . . .
  X * X
  ? O ?
  if escapes(A, B, C)

D1338: 83 escape  # Push along a stone, towards the open.
  A B C
  . * X
  ? O ?
  if escapes(A, B, C)

D1338b: 68 escape  # Push along a stone, with the room further off.
  A B C
  . . x
  . * X
  ? O ?
  if escapes(A, B, C)

D1339: 80 escape  # Stretch ahead of the opponent in a pushing fight.
  A B C
  . * .
  ? O X
  if escapes(A, B, C)

D1339b: 66 escape  # Stretch ahead, with the room further off.
  A B C
  . . .
  . * .
  ? O X
  if escapes(A, B, C)

D1340: 92 escape  # Stretch out from between two stones.
  A B C
  . * .
  X O X
  if escapes(A, B, C)

D1341: 28 escape  # Stretch plainly towards the open.
  A B C
  x * x
  ? O ?
  if escapes(A, B, C) and libs(O*) >= 3

D1342: 87 escape  # Hane over a stone that cannot cut.
  ? A B
  a * C
  O X ?
  if escapes(A, B, C) and libs(O*) > 1 and attack(a after O* Xa)

D1342b: 79 escape maybe_detached  # Hane over a stone and accept the cut.
  ? A B
  a * C
  O X ?
  if escapes(A, B, C) and libs(O*) >= 3 and defend_both(O, * after O* Xa)

D1343: 84 escape  # Hane at the head of two stones.
  ? A B
  a * C
  P X ?
  O X ?
  if escapes(A, B, C) and defend_both(P, * after O* Xa)

D1344: 74 escape  # Turn round the end of a wall.
  ? A B
  O * C
  O X ?
  if escapes(A, B, C) and libs(O*) >= 3

D1345: 49 escape maybe_detached  # Wedge diagonally into a jump of the enclosure.
  A B C
  Y * Z
  ? a O
  if escapes(A, B, C) and libs(Y) <= 4 and attack(a after O* Xa)

D1346: 78 escape  # Push into the waist of a knight's move.
  A B C
  X . .
  . * X
  ? O ?
  if escapes(B, C)

D1347: 56 escape  # Slip out diagonally beside a shoulder stone.
  ? A B ?
  X . * C
  ? O . ?
  if escapes(A, B, C)

D1348: 64 escape  # Attach diagonally to the outside of an enclosing stone.
  ? X A
  . * B
  O . C
  if escapes(A, B, C)

D1349: 59 escape maybe_detached  # Attach at a knight's distance, to lean and get out.
  ? A B
  . * X
  . . .
  O . ?
  if escapes(A, B)

D1350: 74 escape  # Run out with a bamboo joint.
  ? A B ?
  ? O * C
  ? . . ?
  ? O O ?
  if escapes(A, B, C)

D1351: 90 escape  # Extend from atari towards the open.
  ? A ?
  B * C
  ? P X
  if libs(P) == 1 and goal(P) and escapes(A, B, C) and libs(O*) >= 3

D1352: 77 escape  # Extend from a stone that has bent out.
  ? A B ?
  ? P * C
  O . ? ?
  if goal(P) and escapes(A, B, C) and libs(P) <= 3

D1353: 80 escape  # Connect behind the stone that leads the way.
  A B C
  ? P ?
  X * ?
  ? Q ?
  if escapes(A, B, C) and not same_string(P, Q) and libs(O*) >= 3

D1354: 88 escape  # Connect the hane that leads the way.
  ? A B
  * P C
  Q X ?
  if escapes(A, B, C) and not same_string(P, Q) and safe(X*)

D1355: 79 escape  # Block the push against a knight's move that leads the way.
  ? A B ?
  ? . P C
  X * . ?
  ? Q ? ?
  if escapes(A, B, C)

D1356: 80 escape  # Answer a wedge from the open side.
  ? A ?
  ? P ?
  * Y a
  ? Q ?
  if escapes(A) and libs(Y) == 2 and defend_both(P, Q after O* Xa)

D1357: 53 escape  # A tiger's mouth that faces the open.
  ? A B
  O . C
  . * D
  O . ?
  if escapes(A, B, C, D)

D1358: 69 escape  # Jump sideways from the head of a wall.
  X ? ? A
  P . * B
  O . . C
  if escapes(A, B, C)

D1359: 54 escape  # Jump out of a narrow channel.
  A B C
  ? * ?
  X a X
  ? O ?
  if escapes(A, B, C) and attack(a after O* Xa)

D1360: 66 escape  # Jump from a diagonal pair.
  A B C
  . * .
  . . x
  . O ?
  O ? ?
  if escapes(A, B, C)

D1361: 58 escape  # A shoulder hit on the way out.
  A . X
  B * .
  . . .
  ? O ?
  if escapes(A, B)

D1362: 44 escape  # Bump against a stone to get round it.
  A X B
  . * .
  ? O ?
  if escapes(A, B) and libs(O*) >= 4

D1363: 66 escape  # Step into a two-point gap of the enclosure.
  ? A B ?
  X * . X
  ? . . ?
  ? O ? ?
  if escapes(A, B)

D1364: 73 escape  # Push into a two-point gap of the enclosure.
  ? A B ?
  ? . . ?
  X * . X
  ? O ? ?
  if escapes(A, B)

D1365: 46 escape  # Push into a gap that opens sideways.
  ? X ? A
  X * . B
  ? O X ?
  if escapes(A, B) and libs(O*) >= 3

D1366: 49 escape  # A knight's move ahead of a wall that runs alongside.
  ? A B ?
  . * . ?
  . . . x
  ? . O X
  if escapes(A, B)

D1367: 51 escape maybe_detached  # Attach beside the stone that blocks the way, across its knight's move.
  A B ?
  . * X
  X . O
  if escapes(A, B) and libs(O*) >= 3

D1368: 40 escape  # Step diagonally between two stones that touch the diagonal.
  ? X A ?
  . * . B
  O . X ?
  if escapes(A, B)

D1369: 39 escape maybe_detached  # Hane at a double diagonal to force a way.
  ? ? A
  ? . B
  a * X
  O X ?
  if escapes(A, B) and attack(a after O* Xa)

D1370: 80 escape  # Jump along the third line towards room.
  ? . ? A
  O . * B
  . . . C
  . . . ?
  -------
  if escapes(A, B, C)

D1371: 81 escape  # Push along the third line towards room.
  ? X ? A
  O * . B
  ? . . C
  ? . . ?
  -------
  if escapes(A, B, C)

D1372: 80 escape  # Crawl along the second line towards room.
  ? X ? A
  O * . B
  ? . . C
  -------
  if escapes(A, B, C)

D1373: 71 escape  # Jump along the second line towards room.
  ? x ? A
  O a * B
  . b . C
  -------
  if escapes(A, B, C) and attack(a after O* Xa Ob)

D1374: 66 escape  # Slide under the enclosure towards room.
  O . x ? A
  . . * . B
  . . . . C
  ---------
  if escapes(A, B, C)

D1376: 49 escape  # Crawl along the edge towards room.
  ? X ? A
  O * . B
  -------
  if escapes(A, B) and libs(O*) >= 2

D1377: 57 escape  # Hane along the edge towards room.
  O X . A
  a * . B
  -------
  if escapes(A, B) and attack(a after O* Xa)

D1378: 38 escape detached  # The monkey jump towards room.
  O . x x A
  . . . * B
  ---------
  if escapes(A, B)

D1379: 60 escape  # Jump along the edge from a descent.
  ? . ? . A
  O . * . B
  ---------
  if escapes(A, B)

D1380: 76 escape  # Climb from the second line past the end of the wall.
  ? ? A B
  X . * C
  ? O . ?
  ? . . ?
  -------
  if escapes(A, B, C)

D1381: 84 escape  # Turn up from the second line where the wall above ends.
  ? A B
  X * C
  O O ?
  ? ? ?
  -----
  if escapes(A, B, C)

D1382: 78 escape detached  # Extend two points along the third line towards room.
  ? . . ? A
  O . . * B
  . . . . C
  . . . . ?
  ---------
  if escapes(A, B, C)

D1383: 73 escape  # Drop diagonally to the second line, under a checking stone.
  O . X ? A
  . * . . B
  . . . . ?
  ---------
  if escapes(A, B)

D1384: 70 escape  # Climb from the edge.
  ? A B
  . * C
  O . ?
  -----
  if escapes(A, B, C) and libs(O*) >= 4

D1385: 72 escape maybe_detached  # Attach under a third-line stone to get past it.
  O . X A
  . . * B
  . . . .
  -------
  if escapes(A, B)

D1386: 52 escape maybe_detached  # Clamp on the second line to get past.
  ? x ? A
  O Y * B
  . a . ?
  -------
  if escapes(A, B) and libs(Y) <= 3 and attack(a after O* Xa)

D1387: 66 escape  # A knight's move up from the side.
  ? ? A B
  X . * C
  O . . ?
  ? ? ? ?
  ? ? ? ?
  -------
  if escapes(A, B, C)

D1388: 44 escape detached  # A large knight's slide towards room.
  O . x x ? A
  . . . * . B
  . . . . . ?
  -----------
  if escapes(A, B)

D1389: 84 escape  # Push out between a stone and the head of a wall.
  A B C
  X * .
  X O ?
  ? O ?
  if escapes(A, B, C)

D1390: 63 escape  # Stretch again while the opponent pushes from behind.
  ? A B ?
  X . * C
  X O . ?
  ? O ? ?
  if escapes(A, B, C)

D1391: 77 escape  # Jump ahead of a pushing fight.
  A B C
  . * .
  . . .
  ? O X
  ? O X
  if escapes(A, B, C)

D1392: 60 escape  # Cut through a diagonal of the enclosure with room beyond.
  ? A B
  Y * .
  O Z ?
  if escapes(A, B) and libs(Y) <= 3 and not same_string(Y, Z) and libs(O*) >= 3

D1393: 75 escape  # Turn the corner of an enclosing wall.
  A . X ?
  B * O X
  C . X ?
  if escapes(A, B, C) and libs(O*) >= 3

D1394: 69 escape  # Come out diagonally from a tiger's mouth.
  ? ? A B
  ? . * C
  . O . ?
  O . O ?
  if escapes(A, B, C)

D1395: 58 escape  # Extend from a crosscut towards the open.
  ? A ? ?
  B * ? ?
  ? P X ?
  ? X O ?
  if goal(P) and escapes(A, B) and libs(O*) >= 3

# How O can get in along the edge. A `!` becomes a source of influence and is open even if a barrier stood
# there. One stone's intrusions share a limited strength, so each pattern marks only its deepest sound points.
#
# The same patterns, anchored on a stone just played, say what that move threatens. A stone that can be
# ataried at once threatens nothing, which is what the `followup` clauses test.

# ---- From the first line ----

Intrusion1a: intrusion 30 mark(a) anchor(P)  # Hane into the corner.
  | ? ? x
  | ! a X
  | . b P
  +------
  if safe(Oa)
  followup libs(P) > 2 or (libs(P) == 2 and exchange_threatens(P, b, a))

Intrusion1b: intrusion 30 mark(a) anchor(P)  # The hane can be ataried, but saving it threatens two stones.
  | ? Y c
  | ! a X
  | . b P
  +------
  if not safe(Oa) and defense_threatens(Oa, b, c)

Intrusion2: intrusion 20 mark(a)  # Push under a stone on the second line.
  ? X ?
  P a x
  -----
  if libs(Oa) > 2
  followup libs(P) > 2

Intrusion3: intrusion 30 mark(b)  # The push cannot be blocked.
  ? X . ?
  P a b .
  -------
  if libs(Oa) > 2 and attack(b after Oa Xb)
  followup libs(P) > 2

Intrusion4: intrusion 20 mark(a)  # Crawl on past the last stone.
  X . ?
  P a .
  -----
  if libs(Oa) > 2
  followup libs(P) > 2 or atari_unsettled(P)  # He must first save the string that it ataris.

Intrusion5: intrusion 30 mark(a)  # Hane up to the second line.
  ? x ?
  X a x
  P b .
  -----
  if safe(Oa)
  followup libs(P) > 2 or (libs(P) == 2 and exchange_threatens(P, b, a))

Intrusion6: intrusion 30 mark(a)  # Jump along the first line, under the third.
  y z w ?
  o . . x
  P . a .
  -------
  if X_at(y, z, w) and safe(Oa)

Intrusion7: intrusion 30 mark(a)  # Diagonal move up to the second line.
  y z w
  . a x
  P . .
  -----
  if X_at(y, z, w) and safe(Oa)

Intrusion8: intrusion 30 mark(a) anchor(P)  # Clamp a stone on the second line, with a descent to lean on.
  ? ? x ?
  O X a x
  P b . .
  -------
  if safe(Oa) and attack(b after Oa Xb)

Intrusion9: intrusion 30 mark(a)  # Jump under a stone on the second line that cannot cut the jump off.
  ? X . ?
  P b a .
  -------
  if libs(P) > 2 and safe(Oa) and attack(b after Oa Xb)

Intrusion10: intrusion 20 mark(a)  # Push up between two stones on the second line.
  ? x ?
  X a X
  ? P ?
  -----
  if libs(Oa) > 2
  followup libs(P) > 2

# ---- From the second line ----

Intrusion11: intrusion 20 mark(a) anchor(P)  # Hane on the first line.
  P X ?
  o a x
  -----
  if libs(P) > 2 and libs(Oa) > 1

Intrusion12: intrusion 30 mark(b) anchor(P)  # The hane cannot be blocked.
  P Y . ?
  o a b .
  -------
  if libs(Y) <= 3 and libs(P) > 2 and libs(Oa) > 1 and attack(Y after Oa Xb)

Intrusion13: intrusion 30  # The monkey jump.
  ? y z w ?
  P . . . x
  . . ! ! .
  ---------
  if X_at(y, z, w) and libs(P) > 2

Intrusion14: intrusion 30  # The small monkey jump, where there is no room for the large one.
  ? y z ?
  P . . X
  . . ! .
  -------
  if X_at(y, z) and libs(P) > 2

Intrusion15: intrusion 30  # The small monkey jump into the corner.
  ? y z ? |
  P . . . |
  . . ! . |
  --------+
  if X_at(y, z) and libs(P) > 2

Intrusion16: intrusion 20 mark(a)  # Diagonal move under a stone two points away.
  P . X
  . a .
  -----
  if libs(P) > 2

Intrusion17: intrusion 20 mark(a)  # Crawl.
  ? X ?
  P a x
  ? . ?
  -----
  if libs(Oa) > 2
  followup libs(P) > 2 or atari_capturable(P)  # Its atari on a stone of his comes first.

Intrusion18: intrusion 20 mark(b)  # The crawl cannot be blocked.
  ? X c ?
  P a b .
  ? . . .
  -------
  if libs(Oa) > 2 and not attack(c after Oa Xb Oc)
  followup libs(P) > 2

Intrusion19: intrusion 20 mark(a)  # Crawl out ahead of the last stone.
  X . ?
  P a .
  ? . .
  -----
  if libs(Oa) > 2

Intrusion20: intrusion 20 mark(a)  # Hane up to the third line.
  ? x ?
  X a .
  P . .
  ? . ?
  -----
  if libs(P) > 2 and libs(Oa) > 2

Intrusion21: intrusion 10  # Jump along the second line, under the fourth.
  y z w v
  ? . . x
  P . ! .
  ? . . .
  -------
  if X_at(y, z, w, v) and libs(P) > 2

Intrusion22: intrusion 20 mark(a)  # Jump out ahead of a stone on the third line.
  X . . ?
  P . a .
  . . . .
  -------
  if libs(P) > 2

Intrusion23: intrusion 10  # Diagonal move up to the third line.
  y z w
  . ! .
  P . .
  ? . ?
  -----
  if X_at(y, z, w) and libs(P) > 2

Intrusion24: intrusion 5  # Knight's move up to the third line.
  ? y z w
  . . ! .
  P . . .
  ? . . ?
  -------
  if X_at(y, z, w) and libs(P) > 3

Intrusion25: intrusion 20 mark(a) anchor(P)  # Clamp, and link up underneath.
  ? X . ?
  P X a .
  . . . .
  -------
  if libs(P) > 3 and libs(Oa) > 2

Intrusion26: intrusion 20 mark(a)  # Attach under the third line from one point away.
  ? . X ?
  P b a .
  . . . .
  -------
  if libs(P) > 2 and attack(b after Oa Xb)

Intrusion27: intrusion 10 mark(a)  # Atari a stone on the first line from the inside, with a stone above to help.
  ? P x
  Y a x
  -----
  if libs(Y) == 2 and safe(Oa)

Intrusion28: intrusion 20 mark(a) anchor(P)  # Cut behind a hane on the first line.
  P X . ?
  X a . .
  -------
  if safe(Oa)

Intrusion29: intrusion 10 mark(a)  # Step in on top of a stone on the first line.
  P a x
  ? X ?
  -----
  if libs(Oa) > 2
  followup libs(P) > 2

# ---- From the third line ----

Intrusion30: intrusion 20 mark(a) anchor(P)  # Hane on the second line.
  P X ?
  o a x
  ? . ?
  -----
  if libs(P) > 2 and libs(Oa) > 2

Intrusion31: intrusion 20 mark(b) anchor(P)  # The hane cannot be blocked.
  P Y . ?
  o a b .
  ? . . .
  -------
  if libs(Y) == 2 and libs(P) > 2 and libs(Oa) > 2

Intrusion32: intrusion 10 anchor(P)  # After the hane on the second line comes the one on the first.
  P X x ?
  o . . x
  . . ! .
  -------
  if libs(P) > 3

Intrusion33: intrusion 10 mark(a)  # The knight's slide.
  ? ? y ?
  P . z w
  . . a .
  ? . . .
  -------
  if X_at(y, z, w) and libs(P) > 2

Intrusion34: intrusion 5  # The large knight's slide, under the fourth line.
  ? y z w ?
  P . . . x
  . . . ! .
  ? . . . .
  ---------
  if X_at(y, z, w) and libs(P) > 2

Intrusion35: intrusion 10  # Diagonal move to the second line, next to a stone two points away.
  P . X
  . ! x
  . . .
  -----
  if libs(P) > 2

Intrusion36: intrusion 20 mark(a)  # Push along the third line.
  ? X ?
  P a .
  ? . ?
  ? . ?
  -----
  if libs(Oa) > 2

Intrusion37: intrusion 20 mark(a)  # Jump along the third line, under the fifth or past the fourth.
  y z w v
  u . . x
  P . a .
  ? . . .
  ? . . ?
  -------
  if X_at(y, z, w, v, u) and libs(P) > 2

Intrusion38: intrusion 20 mark(a)  # Attach under a stone on the fourth line, as after a knight's approach.
  ? . X x
  P . a .
  . . . .
  ? . . ?
  -------
  if libs(P) > 3

Intrusion39: intrusion 10 mark(a) anchor(P)  # Cut under a stone that has blocked on the second line.
  ? P X
  x Y a
  ? . .
  -----
  if libs(Y) <= 3 and safe(Oa)

Intrusion40: intrusion 10 territorial_only  # A checking extension aims at the three-point extension behind.
  ? . ? . . . ?
  P . X . ! . X
  ? . . . . . ?
  ? . . . . . ?
  -------------
  if libs(P) > 3

Intrusion41: intrusion 10 territorial_only  # The same when that extension ends on the fourth line.
  ? . ? . . . X
  P . X . ! . .
  ? . . . . . ?
  ? . . . . . ?
  -------------
  if libs(P) > 3

Intrusion42: intrusion 10 territorial_only  # And at the placement under a two-point extension.
  P . X . . X
  . . . ! . .
  ? . . . . ?
  -----------
  if libs(P) > 3

# ---- From the fourth line ----

Intrusion43: intrusion 20 mark(a) anchor(P)  # Hane on the third line.
  P X ?
  o a x
  ? . ?
  ? . ?
  -----
  if libs(P) > 2 and libs(Oa) > 2

Intrusion44: intrusion 10  # Knight's move down to the third line.
  P . y z
  . . ! .
  ? . . .
  ? . . ?
  -------
  if X_at(y, z) and libs(P) > 2

Intrusion45: intrusion 10  # Jump down to the second line, beside a stone on the third.
  P ? ?
  . y z
  ! . ?
  . . ?
  -----
  if X_at(y, z) and libs(P) > 2

Intrusion46: intrusion 10  # Knight's move down to the second line, under a stone on the third.
  P ? ?
  . . X
  . ! .
  . . .
  -----
  if libs(P) > 2

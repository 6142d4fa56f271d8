# Barriers of the side that is not to move. They keep out influence that comes from afar. Where a stone of O
# stands close enough to do more, an intrusion opens the barrier again, and a second barrier on the point
# where X would answer says how far it gets.

# ---- Between stones ----

Barrier43: X_barrier  # One-point jump.
  X : X

Barrier44: X_barrier  # Knight's move.
  X : x
  x : X

Barrier45: X_barrier wall(b)  # Knight's move with a stone at its waist: push, block, and the cut fails.
  X b c
  O a X
  if attack(c after Oa Xb Oc)

Barrier46: X_barrier  # Two-point jump with nothing behind it.
  X : : X
  ? x x ?

Barrier47: X_barrier  # Large knight's move.
  X : x ?
  x x : X
  ? x x ?

Barrier48: X_barrier  # Diagonal jump: its eye is a weak point.
  X x ?
  x ! x
  ? x X

Barrier49: X_barrier  # Backed by a third stone it holds.
  X x ?
  x : x
  X x X

Barrier50: X_barrier  # Three-point jump.
  ? . . . ?
  X ! ! ! X
  ? . . . ?

Barrier51: X_barrier  # Three-point extension on the third line: only its middle is open.
  ? x x x ?
  X : ! : X
  x . . . x
  ? . . . ?
  ---------

Barrier52: X_barrier  # From the third line to the fourth.
  ? x x : X
  X : ! . x
  x . . . ?
  ? . . . ?
  ---------

Barrier53: X_barrier  # Two lines by three.
  X x . ?
  x ! ! x
  ? . x X

# ---- Where X answers ----

Barrier54: X_barrier wall(b)  # Block a push into a jump, if neither cut works.
  ? O ?
  Y a Z
  c b d
  if libs(Oa) == 1
  or (attack(c after Oa Xb Oc) and attack(d after Oa Xb Od) and not break_through(Y, b, Z after Oa Xb))

Barrier55: X_barrier wall(b)  # With one side solid there is one cut to read.
  ? O ?
  X a X
  X b c
  if attack(c after Oa Xb Oc)

Barrier56: X_barrier wall(b)  # Block a push into a two-point jump.
  ? O ? ?
  X a : X
  c b x ?
  if attack(c after Oa Xb Oc)

Barrier57: X_barrier  # Give way before a push through a knight's move, with a stone behind to lean on.
  X O ?
  : . X
  x : x
  ? X ?

Barrier58: X_barrier wall(b)  # Answer a hane with a hane.
  O Y x ?
  . a b x
  ? ? x ?
  if libs(Y) > 3

Barrier59: X_barrier wall(b)  # Block a stone that pushes along a wall.
  ? X X
  O a b
  ? ? x
  if libs(Xb) > 3

# ---- Down to the edge ----

Barrier60: X_barrier  # From the second line.
  X
  :
  -

Barrier61: X_barrier  # From the third line.
  X ?
  : x
  : x
  ---

Barrier62: X_barrier  # From the fourth line the skirt is open.
  X ?
  : x
  ! x
  ! x
  ---

Barrier63: X_barrier  # But with no stone near to slide from, little gets under it.
  x x X ?
  x x : x
  x x : x
  ? x ! x
  -------

Barrier64: X_barrier  # From the fifth line.
  ? X ?
  x ! x
  . ! .
  . ! .
  . . .
  -----

Barrier65: X_barrier wall(b)  # Block the hane on the first line.
  O Y . ?
  o a b x
  -------
  if libs(Y) > 2 or not attack(Y after Oa Xb)

Barrier66: X_barrier wall(b)  # Block a push on the first line.
  ? X . ?
  O a b x
  -------
  if not attack(b after Oa Xb)

Barrier67: X_barrier  # Where that fails, pull back and block one point later.
  ? X : x ?
  O . . : x
  ---------

Barrier68: X_barrier  # The same after a hane.
  O X : x ?
  . . . : x
  ---------

Barrier69: X_barrier  # A stone that is under the second line already crawls once more.
  Y : x ?
  O . : x
  -------
  if libs(Y) > 2

Barrier70: X_barrier wall(b)  # Block the hane on the second line.
  O Y c ?
  o a b x
  ? . : x
  -------
  if libs(Y) > 2

Barrier71: X_barrier wall(b)  # Block a crawl on the second line.
  ? X c ?
  O a b x
  ? . : x
  -------
  if attack(c after Oa Xb Oc)

Barrier72: X_barrier  # Where that fails, extend and block one point later.
  ? X : x ?
  O . . : x
  ? . . : x
  ---------

Barrier73: X_barrier  # Answer the knight's slide with the diagonal move.
  O . X x ?
  ? . . : x
  ? . . : x
  ---------

Barrier74: X_barrier  # Answer a slide under the fourth line at the 3-3 point.
  ? ? X x ?
  O . . : x
  ? . . ! x
  ? . . ! x
  ---------

Barrier75: X_barrier  # Answer a hane on the third line.
  O Y x ?
  o . : x
  ? . : x
  ? . ! x
  -------
  if libs(Y) > 2

Barrier76: X_barrier  # Stop the monkey jump.
  ? ? x X x ?
  O . . : : x
  . . . . : x
  -----------

Barrier77: X_barrier  # Stop a jump on the first line.
  ? x X x ?
  ? . : : x
  O . . : x
  ---------

# ---- Stones that are as good as captured ----

Barrier6b: X_barrier anchor(P)  # A captured stone on the second line closes the edge for its captor.
  P X
  : .
  ---
  if not defend(P)  # A stone that nobody attacks needs no defence, and is not captured.

Barrier78: X_barrier  # The same under a stone on the third line.
  X ?
  P x
  : x
  ---
  if prisoner(P)

Barrier79: X_barrier  # A captured stone on the third line.
  P X
  : x
  : x
  ---
  if prisoner(P)

Barrier80: X_barrier  # It also makes one end of a jump.
  X : P
  if prisoner(P)

Barrier81: X_barrier  # Or of a knight's move.
  X : x
  x : P
  if prisoner(P)

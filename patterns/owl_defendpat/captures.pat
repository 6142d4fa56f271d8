# Living by capturing a part of the enclosure.

D1100: 88 maybe_detached  # A double attack on two stones that are each worth an eye.
  Y *
  O Z
  if lunch_eyes(Y) and lunch_eyes(Z) and not defend_both(Y, Z after O*)

D1101: 40  # Connect a stone of the wall that is in atari.
  P *
  if libs(P) == 1 and goal(P) and libs(O*) > 1

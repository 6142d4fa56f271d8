# Linking up with stones outside the dragon.

D1301b: 90  # Hold a two-point jump together against a peep.
  ? X o ?
  P * . Q
  . x o ?
  if not (goal(P) and goal(Q)) and not disconnect(P, Q after O*)

D1302: 95  # Connect solidly to a living group.
  P * Q
  if strong(P) or strong(Q)

D1303: 95  # The same round a corner.
  P *
  ? Q
  if strong(P) or strong(Q)

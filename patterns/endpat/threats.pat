# Moves that are worth more than they count, because of what they threaten.

CF3:  # Reach towards dead stones: the next move would bring them out.
  P * a Q
  if dead(Q) and not dead(P) and disconnect(*, Q after O*) and not attack(Q after O* Oa)
  do threatens(Q)

# Moves that are worth more than they count, because the opponent would play there in sente.

EF1: alive reverse_followup=3  # After his hane the stone could be captured.
  . P X
  a * .
  -----
  if libs(P) <= 3 and not attack(P) and safe(X*) and attack(P after X*)

EF2: O_alive reverse_followup=4  # His push would threaten to break through.
  ? X ?
  P * Q
  ? a ?
  if not same_string(P, Q) and O_moyo(a) and safe(X*)

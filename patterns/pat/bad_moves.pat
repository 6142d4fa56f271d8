# AS: moves on the edge that look natural and lose something.

AS1: sacrifice O_alive  # A first-line block that can be ataried and chased to death.
  . P Y
  . * X
  -----
  if libs(P) <= 3 and alive(P) and alive(Y) and not attack(P) and attack(P after O*) == WIN
  do antisuji(*)

AS2: sacrifice O_alive  # A first-line hane that is simply captured.
  P Y
  . *
  ---
  if libs(Y) > 2 and not ko(*) and not attack(Y) and alive(Y) and libs(O*) == 1 and not captures(O*)
  do antisuji(*)

AS3: O_alive  # A hane whose block leaves a cut behind: mend that first.
  P Y ?
  . * a
  -----
  if libs(P) == 2 and alive(Y) and not attack(P)
  and attack(P after O* Xa) and not defend_both(P, * after O* Xa)
  do antisuji(*), defend_after_exchange(*, a, P)

AS4: alive  # The atari from underneath lets the stone out.
  ? P ?
  a Y Q
  . * .
  -----
  if libs(Y) == 2 and defend(Y after O*) and not defend(Y after Oa)
  do prefer(a)

AS5: sacrifice  # Crawling on with stones that are lost only adds to the loss.
  ? Y X
  P * .
  -----
  if dead(P) and alive(Y) and libs(Y) > 3 and not defend(P after O*)
  do antisuji(*)

AS6: O_alive  # The corner point gains nothing that the one-two point does not.
  | P X ?
  | * a .
  +------
  if legal(Oa) and libs(P) > 2 and libs(Oa) > 1 and alive(P) and not attack(a after Oa)
  do prefer(a)

AS7: sacrifice O_alive  # Blocking in the corner can leave one's own stones short of liberties.
  | ? p Q
  | . * X
  +------
  if alive(Q) and alive(X) and not attack(Q)
  and (if O_at(p) then attack(p after O*) else attack(* after O*))
  do antisuji(*)

# Half eyes: one move decides whether a point is territory.

EY1: territory alive mutual min_territory=1 anchor(Y)  # Take the diagonal that makes his eye false.
  Y * P
  a X ?
  if half_eye(a) and max_eye_value(a) >= 1 and not false_eye_territory(a) and not weak(P)

EY2: territory alive mutual min_territory=1  # Take the diagonal that makes our eye real.
  O * Y
  a O ?
  if half_eye(a) and max_eye_value(a) >= 1 and not false_eye_territory(a) and not weak(Y)

EY3: territory alive mutual min_territory=1  # Reach his diagonal with a diagonal move.
  ? . P
  X * .
  a X ?
  if half_eye(a) and max_eye_value(a) >= 1 and not false_eye_territory(a) and not weak(P)

EY4: territory alive mutual min_territory=1  # Take our diagonal before he does so.
  ? . Y
  O * .
  a O ?
  if half_eye(a) and max_eye_value(a) >= 1 and not false_eye_territory(a) and not weak(Y)

EY5: territory alive mutual min_territory=1  # Jump to his diagonal.
  X * . P
  a X ? ?
  if half_eye(a) and max_eye_value(a) >= 1 and not false_eye_territory(a) and not weak(P)

# Links that the edge of the board protects.

EC1: connect  # A wedge is ataried from below, and a cut on the first line is captured.
  ? ? . ? ?
  ? O . O ?
  o . . . o
  ---------

EC1b: connect  # A wedge is in atari as soon as it is played.
  o . o
  O . O
  -----

EC3a: connect  # The two-space extension, where no enemy is near.
  o . . o
  O . . O
  . . . .
  a . . .
  -------
  if O_moyo(a)

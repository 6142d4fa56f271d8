# Tempo: which moves cannot wait, and which are too slow. The count of territory sees neither liberties nor
# thickness, so these patterns raise the moves of a contact fight and lower those that add to what is strong
# already. They give no reason of their own. Their values follow how often professionals choose each move
# among those that the engine values alike.

# ---- Contact fights: liberties come first ----

Shape201: shape=6  # Hane against a stone that presses ours, before it takes another liberty.
  ? * ?
  P X o
  if libs(P) <= 3

Shape202: shape=7  # A lone stone in contact hanes: it cannot afford to be the one that is bent round.
  ? o
  * Y
  ? P
  if alive(Y) and stones(P) == 1

Shape203: shape=7  # Atari the cutting stone from the far side, driving it along our own.
  ? *
  ? Y
  X P
  if libs(Y) <= 2 and stones(P) == 1

Shape204: shape=7  # A stone that ataris is worth playing even where it has little room itself.
  * Y
  if libs(Y) <= 2 and libs(O*) <= 2

Shape205: shape=1  # Extend out of contact with a living stone.
  Y o
  O *
  if alive(Y)

Shape206: shape=4  # Block a living stone head on.
  o O
  Y *
  if alive(Y)

Shape207: shape=2  # Stretch once more ahead of a stone that leans on a short string.
  * ?
  P ?
  O X
  if libs(P) <= 3

Shape208: shape=2  # Give a string with two liberties room while there is some.
  o .
  ? *
  ? P
  if libs(P) <= 2

Shape209: shape=5  # Push a solid string into the side of an enemy stone.
  ? * X
  x P ?
  if stones(P) > 1

Shape210: shape=4  # Stretch away from a stone that is left short of liberties.
  ? x ?
  o * O
  ? ? Y
  if libs(Y) <= 3 and alive(Y)

Shape211: shape=7  # A weak stone that is crosscut or clamped fights back with a hane.
  x ?
  * ?
  Y P
  ? X
  if stones(Y) == 1 and weak(P)

Shape212: shape=6  # Hane at the head of a single stone.
  x ? *
  ? P Y
  if libs(P) <= 3 and stones(Y) == 1

Shape213: shape=7  # Come out through a knight's move with liberties to spare.
  X ?
  * o
  o Y
  if stones(Y) > 1 and libs(O*) > 3

Shape214: shape=4  # Wrap round the end of a string that we hold from two sides.
  O * .
  ? Y O
  if stones(Y) > 1

Shape215: shape=4  # Shut a stone in by linking up across its path.
  O X
  * x
  ? O

Shape216: shape=2  # Turn from a solid base against a diagonal link.
  * X ?
  o P X
  ? O ?
  if libs(P) > 2

Shape217: shape=4  # Hane against a wall where the ground is still open.
  o ?
  x *
  O Y
  if stones(Y) > 1 and not X_area(*)

Shape218: shape=7  # Push through between two stones into the open.
  X ?
  * O
  o X
  if libs(O*) > 3 and libs(X*) > 2

Shape219: shape=4  # Answer an attachment by drawing back towards our own side.
  o x * P Y
  o o ? ? ?
  if stones(P) == 1 and stones(Y) == 1

Shape220: shape=1  # When both are weak, the one who extends first leads the fight.
  * P
  ? Y
  if weak(P) and weak(Y)

Shape221: shape=2  # Answer a shoulder hit by pushing.
  . P *
  ? ? Y
  if stones(P) == 1 and alive(Y)

Shape222: shape=4  # Block a stone that would push out between two of ours.
  O ?
  * Y
  x O
  if libs(Y) > 2

Shape223: shape=4  # Extend along the line of contact, away from the opponent's framework.
  ? ? * O
  o ? o Y
  if libs(Y) > 2 and not X_moyo(*)

Shape224: shape=2  # Atari a living string: it has to answer.
  * Y
  o ?
  ? o
  if libs(Y) <= 2 and alive(Y)

Shape225: shape=4  # Atari a stone towards its own diagonal link, leaving it in a clump.
  * x
  Y o
  ? X
  if libs(Y) <= 2

Shape226: shape=7  # Between settled groups the hane marks the border, and gains on both sides of it.
  o ?
  ? o
  * ?
  Y P
  if not weak(Y) and not weak(P)

Shape227: shape=2  # Stand up from a contact, into open ground.
  ? ? * .
  x X P ?
  if stones(P) == 1 and not X_moyo(*)

Shape228: shape=2  # Hane from a stone that still has room behind it.
  ? . ?
  . ? *
  o P Y
  if libs(P) <= 3 and alive(Y)

Shape229: shape=5  # Push along a strong string while it can still be pressed.
  x ?
  O *
  o Y
  if libs(Y) > 3

Shape230: shape=1  # Lean on a stone from the open side.
  . ?
  ? .
  * o
  X ?
  x ?

# ---- Stones in danger ----

Shape231: shape=1  # A weak group extends towards the open.
  o
  ?
  *
  P
  if weak(P)

Shape232: shape=2  # Run out of atari.
  *
  P
  if libs(P) == 1

Shape233: shape=4  # Run out of atari along a stone that has two liberties itself.
  * P
  ? Y
  if libs(P) == 1 and libs(Y) == 2

Shape234: shape=7  # When both sides are in danger, gain liberties first.
  . * P
  ? ? Y
  if not alive(P) and not alive(Y)

Shape235: shape=1  # A stone in danger moves out diagonally.
  ? x
  ? *
  P ?
  if libs(P) <= 3 and not alive(P)

# ---- Moves that are too slow ----

Shape236: shape=-6  # A strong string need not hane against a stone that is failing anyway.
  . ?
  * Y
  ? P
  if not alive(Y) and libs(P) > 3

Shape237: shape=-1  # Adding to a living string on our own ground.
  *
  P
  if alive(P) and O_area(*)

Shape238: shape=-4  # Clamping a string with liberties to spare achieves nothing.
  O
  Y
  *
  o
  if libs(Y) > 3

Shape239: shape=-10  # A knight's move over ground that is ours already.
  * ?
  ? ?
  ? O
  if not captures(X*) and O_area(*)

Shape240: shape=-10  # A jump over it.
  .
  *
  o
  P
  if libs(P) > 3 and O_area(*)

Shape241: shape=-5  # A bump on the side of a string that is in no need of liberties.
  O ?
  P *
  o ?
  if libs(P) > 3

Shape242: shape=-7  # Turning at the end of a wall that nobody touches.
  . ?
  * P
  ? O
  . o
  if libs(P) > 3

Shape243: shape=-4  # A jump from settled stones.
  x ?
  ? *
  x ?
  O P
  if not weak(P)

Shape244: shape=-1  # Turning from a strong string gains one point where a jump would gain several.
  . x *
  ? O P
  if libs(P) > 3

Shape245: shape=-10  # Tying together a knight's move between two strong strings.
  P ? ?
  * o ?
  x Q .
  if libs(P) > 3 and libs(Q) > 3

Shape246: shape=-10  # Filling the gap to a stone that is as good as connected.
  ? .
  P ?
  * .
  O O
  if libs(P) > 3

Shape247: shape=-10  # Drawing back from contact with a strong string, towards a stone that needs no help.
  X P ?
  ? * ?
  x ? O
  if libs(P) > 3 and libs(O*) > 3

Shape248: shape=-10  # Pulling back a stone that has done its work against a wall.
  O o ?
  ? * ?
  ? P ?
  X Y x
  if stones(P) == 1 and libs(Y) > 3

Shape249: shape=-8  # A loose move round a stone that could be ataried.
  * .
  ? Y
  . O
  if libs(Y) <= 2

Shape250: shape=-10  # Extending when the stone behind could be captured.
  ? *
  X O
  ? Y
  if libs(Y) == 1

Shape251: shape=-10  # A weak group that turns sideways instead of running stays heavy.
  o ? . ?
  o * . .
  ? P O ?
  if weak(P)

Shape252: shape=-3  # A knight's move with no enemy near it is seldom urgent.
  * .
  ? ?
  . O

Shape253: shape=-6  # Extending from a living string beside a stone that is in atari.
  o ?
  * P
  ? Y
  if alive(P) and libs(Y) == 1

Shape254: shape=-1  # Thickening a wall on its open side.
  . ?
  . o
  ? *
  P O
  if libs(P) > 2

# ---- Moves too close to strength ----

Shape255: shape=-10  # Clamping from the open side, against a wall of ours that needs no help.
  o . o
  . * ?
  ? X o
  ? P ?
  if libs(P) > 3 and not X_area(*)

Shape256: shape=-1  # Crawling along a wall that is already ahead.
  x o
  X *
  Y O
  if libs(Y) > 3

Shape257: shape=-2  # A shoulder hit on a solid string, on its own ground.
  x ?
  ? o
  * ?
  ? Y
  if stones(Y) > 1 and X_area(*)

Shape258: shape=-6  # Pulling out a lone stone that lies against a wall.
  ? *
  X P
  X ?
  if stones(P) == 1 and X_area(*)

Shape259: shape=-7  # Attaching to a wall, which only makes it thicker.
  ? o
  x *
  Y X
  if libs(Y) > 3

Shape260: shape=-5  # Stepping into the mouth of two solid strings.
  x * o
  Y ? ?
  ? Z ?
  if libs(Y) > 3 and stones(Z) > 1

Shape261: shape=-10  # Touching the end of a wall with nothing behind us.
  . o ?
  x * Y
  ? x X
  if libs(Y) > 3

Shape262: shape=-6  # Cutting into a knight's move between strong strings.
  o Y
  * x
  Z o
  if libs(Y) > 3 and libs(Z) > 3

Shape263: shape=-10  # Playing into the bend of a wall.
  ? o
  Y *
  ? Z
  ? X
  if libs(Y) > 3 and libs(Z) > 2

Shape264: shape=-8  # Crawling further into the opponent's ground with few liberties.
  ? ? X
  ? * ?
  o P ?
  if libs(P) <= 3 and X_area(*)

Shape265: shape=-4  # A lone stone a knight's move from the enemy, inside his framework.
  * ?
  ? .
  x X
  if X_moyo(*)

Shape266: shape=-6  # Peeping at a jump from a distance, when its stone is in no danger.
  Y ? ?
  ? * .
  X ? O
  if libs(Y) > 2

Shape267: shape=-10  # Cutting between two stones that are both as good as caught.
  ? * Y
  o Z o
  if libs(Y) <= 2 and libs(Z) == 2

Shape268: shape=-6  # Extending along the fourth line lets the stone below settle.
  * O
  ? Y
  ? .
  ? ?
  ---
  if libs(Y) <= 3 and not captures(X*)

# ---- Points that the opponent would take in sente ----

# Save a stone in atari: its capture would leave the opponent thick, with the next move to come.
Sente101: reverse_followup=16 shape=1
  x
  *
  P
  if libs(P) == 1

Sente102: reverse_followup=19  # Atari or take the stone that ataris ours, before it is too late.
  * Y O
  ? P ?
  if not alive(Y) and libs(P) == 1

# Extend along the second line from a stone that is being pressed against the edge.
Sente103: reverse_followup=11 shape=1
  | ? * ? ?
  | ? O Y x
  if libs(Y) > 2

Sente104: reverse_followup=16  # Stand up from an attachment, or the hane there comes with force.
  x ? * .
  x X P .
  ? . ? o
  if stones(P) == 1 and not weak(P)

Sente105: reverse_followup=15 shape=1  # Extend on the second line over a stone that would push under us.
  O *
  Y ?
  ---
  if alive(Y)

Sente106: reverse_followup=8  # A weak stone pushes against a shoulder hit, or is blocked in sente.
  x ? o
  . Y *
  x ? P
  if stones(Y) == 1 and weak(P)

Sente107: reverse_followup=11 shape=1  # Stretch out of contact, where the opponent's hane would shut us in.
  x x x ?
  ? o * O
  ? ? . Y
  if alive(Y)

Sente108: reverse_followup=8  # A weak string gets its head out diagonally before it is covered.
  ? * x
  x x P
  ? ? O
  if weak(P)

Sente109: reverse_followup=16  # Cut and atari, before the opponent connects there and takes our hane.
  ? x ?
  * X P
  X Q .
  if weak(P) and libs(Q) <= 2

Sente110: reverse_followup=16  # Descend beside a wedge on the third line, or it ataris its way through.
  | ? * O
  | ? ? X
  | ? . O

Sente111: reverse_followup=16  # Clamp the stone that blocks a weak one on the second line.
  | ? * o
  | ? Y ?
  | ? P X
  if stones(Y) == 1 and weak(P)

# Stretch a string in danger at its head, where the opponent's stone would be strong.
Sente112: reverse_followup=19
  x *
  ? P
  o O
  if not alive(P) and libs(X*) > 2

Sente113: reverse_followup=8  # A weak stone in contact jumps out before it is capped.
  . .
  * .
  . ?
  P X
  if weak(P)

# In a race, take the liberty on the far side before the opponent extends there.
Sente114: reverse_followup=8 shape=4
  *
  Y
  P
  if not alive(Y) and not alive(P)

Sente115: reverse_followup=8  # A weak group pushes out through a gap, before one move closes it.
  ? X ?
  o * P
  o ? Y
  if weak(P) and stones(Y) > 1

Sente116: reverse_followup=19  # A weak group on the second line hanes for eye space before it is blocked.
  * Y
  x P
  ? o
  ---
  if stones(Y) > 1 and weak(P)

# Enclosures and approaches: the big points of a corner that holds one stone, or one player's stones.
#
# With `less_urgent` and `minor`, `shape` is a percentage that ranks the move. It follows how readily
# professionals play the move when it is on offer. An empty corner is worth 25, just above them all.

# ---- Enclosing the own corner ----

F1a: minor territory shape=-13  # The knight's move from the star point, towards an empty side.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . O . . . . . .
  | . . . . . * . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F1b: minor territory shape=10  # The same before the opponent, who holds the side, can approach with support.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . O . . . . . y
  | . . . . . * . . . z
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z)

F1c: moyo  # The knight's move that turns a wing into territory.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . O . . . . . p
  | . . . . . * . . . q
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q)

F1d: minor territory shape=9  # Guard the corner against a stone that has come near.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . O . . . . y
  | . . . . . * . . z
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if X_alive_at(y, z)

F1e: minor territory shape=20  # An opponent on one side: take the other before being approached from both.
  | . . y z . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . . O . . . .
  | . . . . . * . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------
  if X_alive_at(y, z)

F1f: moyo  # The large knight's move, lighter and wider.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . O . . . . . .
  | . . . . . . * . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F1g: minor moyo shape=21  # With both wings spread, the jump keeps the framework high.
  | . . r s . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . O . * . . . p
  | . . . . . . . . . q
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q) and O_alive_at(r, s)

F1h: territory  # A second knight's move closes the star-point corner.
  | . . . . . . . .
  | . . O . . . . .
  | . . . . . . . .
  | . . . O . . . .
  | . . . . . * . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F1i: minor territory defend shape=-18  # Take the 3-3 point when the enclosure is checked from the side.
  | . . . . . . . .
  | . . . . . . . .
  | . . . O . . . z
  | . . * . . O . y
  | . . . . . . . .
  | . . . . . . . .
  +----------------
  if X_alive_at(y, z)

F1j: territory defend  # The iron pillar secures the large knight's corner.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . O . . . . z
  | . . . * . . O . y
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if X_alive_at(y, z)

F2a: minor fixed territory shape=-11  # The small knight's enclosure.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . O . . . . . .
  | . . . . * . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F2b: minor territory shape=-11  # The one-space enclosure faces the side above it.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . O . * . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F2c: minor territory shape=-12  # The large knight's enclosure.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . O . . . . . . .
  | . . . . . * . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F2d: minor moyo shape=-12  # The two-space enclosure.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . O . . * . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F2e: minor fixed territory shape=-10  # The small knight's enclosure is solid enough among other stones.
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . O . . . .
  | . . . . * . .
  | . . . . . . .
  | . . . . . . .
  +--------------

F2f: minor moyo shape=16  # With a stone on the side above, the high enclosure builds a box.
  | . . r s . . . . .
  | . . p q . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . O . * . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if O_alive_at(p, q, r, s)

F2g: less_urgent fixed territory shape=-4  # Enclose before the opponent's side stone supports an approach.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . O . . . . . w v
  | . . . . * . . . y z
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z, w, v)

F2h: less_urgent fixed territory shape=-6  # From the 5-3 point, the same small knight's enclosure.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . * . . . . .
  | . . . . O . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F2i: less_urgent fixed territory shape=-10  # From the 5-4 point, the one-space enclosure.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . * . O . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F2j: minor territory shape=-11  # From the 3-3 point, develop with the large knight's move.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . * . . .
  | . . O . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F2k: less_urgent territory defend shape=-16  # Keep the 3-3 stone from being pressed low.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . * . . z
  | . . O . . . . y
  | . . . . . . . .
  | . . . . . . . .
  +----------------
  if X_alive_at(y, z)

# A stone that stands far from the corner encloses it from the 3-4 point.
F2l: less_urgent fixed territory shape=-10
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . * . . . . . .
  | . . . . . O . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F2m: less_urgent fixed territory shape=-6  # So does one on the fourth line.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . * . . O . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F2n: minor territory shape=23  # The 5-5 point leaves the corner open.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . O . . .
  | . . . . . . . .
  | . . * . . . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

# ---- Approaching the opponent's corner ----

F3a: less_urgent fixed moyo shape=-11  # The knight's approach to the star point, with room to extend.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . X . . . . . .
  | . . . . . * . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F3b: less_urgent fixed moyo shape=-8  # The approach that is also an extension from the own side stone.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . X . . . . s p
  | . . . . . * . . r q
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q, r, s)

F3c: less_urgent fixed moyo shape=-15  # Approach from the side whose far end is one's own.
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  | . . . X . . . . . . . .
  | . . . . . * . . . . a b
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  +------------------------
  if O_along_edge(a, b)

F3d: less_urgent fixed moyo shape=3  # The opponent has one wing: approach from the other side.
  | . . y z . . . . .
  | . . w v . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if X_alive_at(y, z, w, v)

F3e: minor moyo shape=15  # Approach the open side of the knight's enclosure.
  | . . . . . . . . .
  | . . X . . . . . .
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F3f: minor moyo shape=12  # And that of the large knight's enclosure.
  | . . . . . . . . .
  | . . X . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F3g: minor moyo shape=-15  # And that of the one-space jump.
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F3h: less_urgent fixed moyo shape=0.025  # Approach inside the opponent's wing, before it becomes territory.
  | . . . . . . . . . .
  | . . . X . . . . . y
  | . . . . . * . . . z
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z)

F3i: less_urgent fixed moyo shape=-11  # An approach with just room for a two-space extension.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . X . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F4a: less_urgent fixed moyo shape=-8  # The high approach to the 3-4 point, which leads to simple lines.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . X . * . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F4b: less_urgent fixed moyo shape=11  # The low approach.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . X . . . . . . .
  | . . . . * . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F4c: less_urgent fixed moyo shape=-10  # The high approach needs little room: it can run to the centre.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . X . * . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F4d: minor moyo shape=-18  # Where a pincer is already waiting, keep a distance.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . X . . * . . w v
  | . . . . . . . . y z
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z, w, v)

F4e: minor moyo shape=24  # Approach with a friend behind.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . X . * . . . r s
  | . . . . . . . . p q
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if O_alive_at(p, q, r, s)

F4f: less_urgent fixed moyo shape=-12  # Approach the Chinese formation from a distance, on its open side.
  | . . . . . . . . .
  | . . y z . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . X . . . . . .
  | . . . . . * . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------
  if X_alive_at(y, z)

F4g: less_urgent fixed territory shape=3  # Enter at the 3-4 point under the 5-3 stone.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . * . . . . .
  | . . . . X . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F4h: less_urgent fixed territory shape=3  # And under the 5-4 stone.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . * . X . . .
  | . . . . . . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F4i: minor moyo shape=5  # The shoulder hit keeps the 3-3 stone low.
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . * . . .
  | . . X . . . .
  | . . . . . . .
  | . . . . . . .
  +--------------

F4j: minor moyo shape=-8  # Approach the 3-3 stone along the side.
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . * . . . .
  | . . X . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------

F4k: minor territory shape=23  # A stone on the side has not taken the corner.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . * . . . . .
  | . . . . . X . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F4l: less_urgent fixed territory shape=-9  # Nor has one on the fourth line.
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . * . . X . . .
  | . . . . . . . . .
  | . . . . . . . . .
  | . . . . . . . . .
  +------------------

F4m: minor territory shape=25  # Take the corner under the 5-5 stone.
  | . . . . . . . .
  | . . . . . . . .
  | . . . . X . . .
  | . . . . . . . .
  | . . * . . . . .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

# ---- Invading it ----

F5a: minor invasion shape=20  # With both wings spread there is no good approach: invade at the 3-3 point.
  | . . w v . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . . . . . . . .
  | . . . X . . . . . y
  | . . * . . . . . . z
  | . . . . . . . . . .
  | . . . . . . . . . .
  +--------------------
  if X_alive_at(y, z) and X_alive_at(w, v)

F5b: minor invasion shape=12  # The large knight's move leaves the 3-3 point open.
  | . . . . . . . .
  | . . . . . . . .
  | . . . X . . . .
  | . . * . . . X .
  | . . . . . . . .
  | . . . . . . . .
  +----------------

F5c: minor invasion shape=-12  # So does the one-space jump.
  | . . . . . . .
  | . . . . . . .
  | . . . X . X .
  | . . * . . . .
  | . . . . . . .
  | . . . . . . .
  +--------------

F5d: minor invasion shape=-14  # The 3-3 invasion lives under a lone star point.
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . X . . .
  | . . * . . . .
  | . . . . . . .
  | . . . . . . .
  +--------------

# With a checking stone in place the knight's enclosure can be invaded.
F5e: minor invasion sacrifice shape=-12
  | . . . . . . . .
  | . . . . . . . .
  | . . . X . . . q
  | . . * . . X . p
  | . . . . . . . .
  | . . . . . . . .
  +----------------
  if O_alive_at(p, q)

F5f: invasion shape=-6  # Having approached, take the corner.
  | . . . . . . .
  | . . O . . . .
  | . . . . . . .
  | . . . X . . .
  | . . * . . X .
  | . . . . . . .
  | . . . . . . .
  +--------------

F5g: invasion  # A star-point corner is not yet territory, whatever it looks like.
  | . . x x . . .
  | . . x x . . .
  | . . . . . . .
  | . . . X . x x
  | . . * . . x x
  | . . . . . . .
  | . . . . . . .
  +--------------
  if not O_moyo(*)

# ---- Extending from an enclosure, and preventing that ----

F6a: minor moyo shape=13  # Extend in front of the small knight's enclosure.
  | . . . . . .
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . O . . .
  | . . . . O .
  | . . . . . .
  | . . . . . .
  +------------

F6b: minor moyo shape=21  # And in front of the one-space enclosure.
  | . . . . . .
  | . . . . . .
  | . . . * . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . O . O .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  +------------

F6c: minor moyo shape=-12  # And in front of the wider ones.
  | . . . . . . .
  | . . . . . . .
  | . . . * . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . O . . q .
  | . . . . . p .
  | . . . . . . .
  | . . . . . . .
  +--------------
  if O_alive_at(p, q)

F6d: minor moyo shape=-14  # The second wing of an enclosure.
  | . . . . . . . . . . . .
  | . . O . q . . . . * . .
  | . . . . p . . . . . . .
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  +------------------------
  if O_alive_at(p, q)

F6e: less_urgent fixed territory shape=-8  # Extend from the enclosure as far as the opponent's stone allows.
  | . . y z . .
  | . . . . . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . O . q .
  | . . . . p .
  | . . . . . .
  | . . . . . .
  +------------
  if O_alive_at(p, q) and X_alive_at(y, z)

F6f: less_urgent fixed territory shape=-6  # The same with one line more.
  | . . y z . .
  | . . . . . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . O . q .
  | . . . . p .
  | . . . . . .
  | . . . . . .
  +------------
  if O_alive_at(p, q) and X_alive_at(y, z)

F6g: moyo  # Extend from the star point's knight's move, high to balance it.
  | . . . . . . . . . . . .
  | . . . O . . . . . * . .
  | . . . . . O . . . . . .
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  +------------------------

F6h: minor moyo shape=-2  # Spread the other wing.
  | . . O . . . . . . . . .
  | . . . . . . . . . . . .
  | . . . O . . . . . * . .
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  +------------------------

F7a: minor fixed moyo shape=-9  # Take the point in front of the opponent's enclosure.
  | . . . . . .
  | . . . . . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . . . . .
  | . . X . z .
  | . . . . y .
  | . . . . . .
  | . . . . . .
  +------------
  if X_alive_at(y, z)

F7b: minor moyo shape=25  # And in front of a wide one.
  | . . . . . . .
  | . . . . . . .
  | . . * . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . . . . . .
  | . . X . . z .
  | . . . . . y .
  | . . . . . . .
  | . . . . . . .
  +--------------
  if X_alive_at(y, z)

F7c: minor moyo shape=-12  # Deny the enclosure its second wing.
  | . . . . . . . . . . . .
  | . . X . z . . . . . . .
  | . . . . y . . . . * . .
  | . . . . . . . . . . . .
  | . . . . . . . . . . . .
  +------------------------
  if X_alive_at(y, z)

F7d: less_urgent fixed territory shape=-6  # Extend towards the enclosure.
  | . . p q . .
  | . . . . . .
  | . . . . . .
  | . . * . . .
  | . . . . . .
  | . . . . . .
  | . . X . z .
  | . . . . y .
  | . . . . . .
  | . . . . . .
  +------------
  if X_alive_at(y, z) and O_alive_at(p, q)

F7e: minor territory shape=18  # The checking extension aims at the 3-3 point.
  | . . . . . . . . . . .
  | . . . X . . . . . . q
  | . . . . . X . * . . p
  | . . . . . . . . . . .
  | . . . . . . . . . . .
  +----------------------
  if O_alive_at(p, q)

# What the games of professionals cannot show: the mistakes that they never make, the answers to moves that they
# never meet, and the ladders that they have read before choosing a line. The book maker leaves these moves out.

# ---- A pincer ----

JH1: C6 D4 - C8[less_urgent area=G10] E6[standard]  # The one-space low pincer; the jump out of it.
JH1: C6 D4 - C8 D6[less_urgent]  # Standing up is slow, but can never be cut off.
JH1: C6 D4 - C8 D5[minor]  # Attach on top, to settle with the stone at the side.

# ---- Lines that need a ladder ----

# Blocking on the second line leaves a cut.
JH2: D4 C3 D3 C4 C6 C5 D5 B6 C2 B2 B7[standard area=G10 if attack(D6 after OB7 XD6 OC7)]
JH3: D4 C3 D3 C4 C6 C5 D5 B6 C2 B2 B7 D6 C7 D2 E2 C1 E6[standard area=G9 if not defend(D6 after OE6)]
# Against the double approach, attaching and cutting must catch the stone that made the hane.
JH4: D4 F3 H3 C6 F4 G4 G3[standard area=K9 if attack(G4 after OG3)]
JH5: D4 F3 H3 D6 F4 G4 G3[standard area=K9 if attack(G4 after OG3)]
JH6: D4 F3 - C6 D6 D7 E6 C4 C7[standard area=H9 if attack(D7 after OC7 XC5)]
# So must the cut after the slide.
JH7: D4 F3 C6 D2 H3 C3 E3 E2 F4 G4 G3[standard area=K8 if attack(G4 after OG3 XF2)]
JH8: D4 F3 D6 D2 H3 C3 E3 E2 F4 G4 G3[standard area=K8 if attack(G4 after OG3 XF2)]
# Cutting through the press.
JK1: D3 C5 - F4 D5 D4 E4 C4 E5 E3 F3[standard area=H7 if attack(F4 after OF3 XE2)]
# The atari from below gives up the pincer stone, unless the cutting stone can be caught.
JK2: D3 C5 D7 C7 C8 D8 C6[standard area=G10 if attack(D8 after OC6 XB7 OE7 XD6)]
# Capturing the attachment from above.
JK3: D3 - D6 D4 E4 C3 C4 D5 C5[standard area=G8 if not defend(D5 after OC5)]
# The solid extension leaves the cut at D6, which holds only while the cutting stone runs into a ladder.
JK68: D3 D5 C5 C6 C4 D4 E3 E5 - F3[standard area=J10 if attack(G9 after XD6 OD7 XE6 OF6 XE7 OE8 XF7 OG7 XF8 OF9 XG8 OH8 XG9)]

# ---- The star point: moves that are too close or too low ----

JH9: D4 E5[antisuji area=K10] E4 F5[standard] G3[standard]
JH10: D4 E5 E4 F4 F3[standard] G4[standard] G3[standard]
JH11: D4 E5 E4 D5 C5[standard] C6 C4[standard]
JH12: D4 E3[antisuji area=K10] D3[standard] E4[standard] D6[standard]
JH13: D4 E3 D3 F4 C6[standard]
JH14: D4 E3 D3 H3 C6[less_urgent]
JH15: D4 E4[antisuji area=K10] D5 E3 D3[standard]
JH16: D4 E4 D5 E5 D6[standard] E6 D7[standard]
JH17: D4 E2[antisuji area=K10] E3[standard] F2 D2[standard]
JH18: D4 C2[antisuji area=K10] C3[standard] D2 E3[standard]
JH19: D4 B2[antisuji area=K10] C3[less_urgent]
JH20: D4 D2[antisuji area=K10]
JH21: D4 F2[antisuji area=K10] D2[less_urgent]
JH22: D4 F5[antisuji area=K10] F3[standard]
JH23: D4 F6[antisuji area=K10] F3[less_urgent]
JH24: D4 - E4[antisuji area=K10]
JH25: D4 - E5[antisuji area=K10]
JH26: D4 - C3[antisuji area=K10]

# ---- The 3-3 invasion ----

JH27: D4 C3 C2[antisuji] D3[urgent]  # Only the two blocks keep the invader in.
JH28: D4 C3 D2[antisuji] C4[standard]
JH29: D4 C3 E3[antisuji]
JH30: D4 C3 D3 C2[antisuji] C4[urgent]  # An invader who does not crawl is shut in.
JH31: D4 C3 D3 B2[antisuji] C4[standard]
JH32: D4 C3 D3 B3[antisuji] C4[standard]
JH33: D4 C3 D3 B4 C5[standard]
JH34: D4 C3 D3 C5 C4[standard]
JH35: D4 C3 D3 D2 E2[standard]
JH36: D4 C3 D3 C4 B5[antisuji] C5[urgent]
JH37: D4 C3 D3 C4 D2[antisuji] C5[standard]
JH38: D4 C3 D3 C4 D5 D2 E2[standard]
JH39: D4 C3 D3 C4 D5 B5[antisuji] C6[standard]
JH40: D4 C3 D3 C4 C5 B4[antisuji] B5[standard]
JH41: D4 C3 D3 C4 C5 D2 E2[standard]
JH42: D4 C3 D3 C4 C5 B5 C6 B4[antisuji] B6[standard]

# ---- The knight's approach ----

JH43: D4 F3 E4[antisuji area=H8] E3[standard]
JH44: D4 F3 C6 E3[antisuji] D3[standard]  # The push strengthens the corner.
JH45: D4 F3 C6 E4[antisuji] D3[standard]
JH46: D4 F3 C6 D2 D3[antisuji] C2[standard]
JH47: D4 F3 C6 D2 C3 D3[antisuji] C4[standard]
JH48: D4 F3 E3 E2[antisuji] F4[standard]  # Whoever does not stand up after the kick is pressed down.
JH49: D4 F3 E3 F2[antisuji] F4[standard]
JH50: D4 F3 E3 G3[antisuji] F4[standard]
JH51: D4 F3 E3 F4 E4[antisuji] F5[standard]
JH52: D4 F3 F4 E3 E4[urgent] D3[standard] C3[urgent]
JH53: D4 F3 F4 G3 E3[standard]
JH54: D4 F3 F4 G4 F5 E3 E4[antisuji] D3[standard]
JH55: D4 F3 F4 G4 F5 E3 D3 E4[antisuji] E5[urgent]
JH56: D4 F3 H3 C3 D3 C4 D5 D2 C2[antisuji] B2[standard]
JH57: D4 F3 H3 E3[antisuji] D3[standard]
JH58: D4 F3 H3 G3[antisuji] H4[standard]

# ---- The 3-4 point ----

JK4: D3 C3[antisuji area=K10] C4[standard]
JK5: D3 C3 C4 B4 C5[standard]
JK6: D3 C4[antisuji area=K10] D4[standard] C5[standard] D5[standard]
JK7: D3 E3[antisuji area=K10] E4[standard] F3 D4[standard]
JK8: D3 E4[antisuji area=K10] D4[standard] E5 D5[standard]
JK9: D3 F3 D5[standard]
JK10: D3 E5[antisuji area=K10] C5[standard]
JK11: D3 B4[antisuji area=K10] C4[standard] B5 C5[standard]
JK12: D3 C2[antisuji area=K10] C3[standard]
JK13: D3 D2[antisuji area=K10] E2[standard]
JK14: D3 - D4[antisuji area=K10]
JK15: D3 - C4[antisuji area=K10]
JK16: D3 - E3[antisuji area=K10]
JK17: D3 D5 C5 C4[trick] D4[urgent] B5 C6[urgent]  # The hane inside hopes that the cut is not played.
JK18: D3 D5 C5 C6 D4[antisuji] B5[standard]
JK19: D3 D5 C5 C6 C4 B6[antisuji]
JK20: D3 D5 C5 C6 C4 D4 E3[standard]
JK21: D3 D5 C5 D4 C3[antisuji] C6[standard]
JK22: D3 C5 D4[antisuji area=H8] D5[standard]
JK23: D3 C5 C4 C6[antisuji] D5[standard]
JK24: D3 C5 D5 C4 D4[urgent]
JK25: D3 C5 E4 C4[antisuji] C3[standard]
JK26: D3 C5 - E4 E3 F4 F2[antisuji] G3[standard]

# ---- The 3-3, 5-3 and 5-4 points ----

JS1: C3 D3[antisuji area=K10] D4[standard] E3 C4[standard]
JS2: C3 D4 D2[antisuji] C4[standard]
JS3: C3 D4 D3 E3[antisuji] E4[standard]
JS4: C3 D4 D3 C4[antisuji] E4[standard]
JS5: C3 D4 D3 E4 E2[antisuji] C4[standard]
JS6: C3 - D4[antisuji area=K10]
JS7: C3 - D3[antisuji area=K10]
JM1: E3 D3[antisuji area=K10] D4[standard] C3 E4[standard]
JM2: E3 E4[antisuji area=K10] D4[standard]
JT1: E4 D4[antisuji area=K10] D3[standard]
JT2: E4 E3[antisuji area=K10] D3[standard]
JT3: E4 C4 C3 D3[antisuji] D4[standard]

// The class bits of patterns. The matcher tests the first four; the rest mean what each consumer says.
#pragma once

#include <cstdint>

namespace zorvik {

using ClassBits = std::uint32_t;

// Every database: the dragon status of the listed stones.
inline constexpr ClassBits CLASS_OWN_ALIVE = 0x1;           ///< No own stone is dead or critical.
inline constexpr ClassBits CLASS_OWN_NOT_ALIVE = 0x2;       ///< No own stone is alive.
inline constexpr ClassBits CLASS_OPPONENT_ALIVE = 0x4;      ///< No opponent stone is dead.
inline constexpr ClassBits CLASS_OPPONENT_NOT_ALIVE = 0x8;  ///< No opponent stone is alive.

// The move databases (pat, endpat, openingpat, joseki); the first two also the owl and combination ones.
inline constexpr ClassBits CLASS_SACRIFICE = 0x10;  ///< The move need not be safe.
inline constexpr ClassBits CLASS_MUTUAL = 0x20;     ///< The opponent must be able to play there safely too.
inline constexpr ClassBits CLASS_CONNECT = 0x80;    ///< Also in conn.
inline constexpr ClassBits CLASS_WEAK_CONNECT = 0x100;
inline constexpr ClassBits CLASS_CUT = 0x200;       ///< Also in conn.
inline constexpr ClassBits CLASS_RESERVED = 0x800;  ///< No move pattern may have it.
inline constexpr ClassBits CLASS_TERRITORY = 0x1000;
inline constexpr ClassBits CLASS_MOYO = 0x2000;
inline constexpr ClassBits CLASS_STRATEGIC_ATTACK = 0x4000;
inline constexpr ClassBits CLASS_STRATEGIC_DEFENSE = 0x8000;
inline constexpr ClassBits CLASS_INVASION = 0x10000;
inline constexpr ClassBits CLASS_JOSEKI_STANDARD = 0x20000;
inline constexpr ClassBits CLASS_JOSEKI_LESS_URGENT = 0x40000;
inline constexpr ClassBits CLASS_JOSEKI_MINOR = 0x80000;
inline constexpr ClassBits CLASS_JOSEKI_URGENT = 0x100000;
inline constexpr ClassBits CLASS_JOSEKI_TRICK = 0x200000;
inline constexpr ClassBits CLASS_WORTHWHILE_THREAT = 0x400000;
inline constexpr ClassBits CLASS_FIXED_VALUE =
    0x800000;                                           ///< An opening move of fixed worth; not when scoring.
inline constexpr ClassBits CLASS_ANTISUJI = 0x1000000;  ///< Joseki only.

// conn, barrierspat and influencepat.
inline constexpr ClassBits CLASS_UNCHECKED = 0x10;  ///< The stones need not be safe from capture.

// barrierspat.
inline constexpr ClassBits CLASS_OWN_BARRIER = 0x40;  ///< Own stones block the opponent's influence.
inline constexpr ClassBits CLASS_INTRUSION = 0x200;
inline constexpr ClassBits CLASS_OPPONENT_BARRIER = 0x400;  ///< Opponent stones block own influence.
inline constexpr ClassBits CLASS_NON_TERRITORY = 0x80000;
inline constexpr ClassBits CLASS_TERRITORIAL_ONLY = 0x200000;
inline constexpr ClassBits CLASS_NON_TERRITORIAL_ONLY = 0x400000;

// influencepat.
inline constexpr ClassBits CLASS_BOTH_COLORS = 0x10;     ///< The invasion point is open to either side.
inline constexpr ClassBits CLASS_ESCAPE_BOOST = 0x1000;  ///< Far stronger in the escape influence.
inline constexpr ClassBits CLASS_ENHANCE = 0x2000;
inline constexpr ClassBits CLASS_INVADE = 0x10000;

// defpat and attpat: carried by every pattern, read by no one.
inline constexpr ClassBits CLASS_TACTICAL_DEFENSE = 0x40;
inline constexpr ClassBits CLASS_TACTICAL_ATTACK = 0x400;

// The owl databases.
inline constexpr ClassBits CLASS_OWL_CUT = 0x80;              ///< The move may split the dragon.
inline constexpr ClassBits CLASS_OWL_COMBINATION = 0x100;     ///< Counts only with others at the same move.
inline constexpr ClassBits CLASS_OWL_DETACHED = 0x200;        ///< The stone does not join the dragon.
inline constexpr ClassBits CLASS_OWL_MAYBE_DETACHED = 0x800;  ///< Another pattern at the move decides that.
inline constexpr ClassBits CLASS_OWL_ESCAPE = 0x2000;

// aa_attackpat.
inline constexpr ClassBits CLASS_CONDITIONAL_THREAT = 0x100;  ///< Counts only with a second threat.

}  // namespace zorvik

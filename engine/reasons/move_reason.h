#pragma once

// A move reason is one statement about a move: it attacks that worm, connects these two, is an antisuji.

#include "engine/board/geometry.h"

namespace zorvik {

/// What a reason says of its move. The reasons of a move are valued from the highest kind to the lowest.
enum reason_kind {
    // The target is the origin of a worm.
    REASON_ATTACK = 2,
    REASON_ATTACK_THREAT = 3,
    REASON_ATTACK_GOOD_KO = 4,
    REASON_ATTACK_BAD_KO = 6,
    REASON_DEFEND = 8,
    REASON_DEFEND_THREAT = 9,
    REASON_DEFEND_GOOD_KO = 10,
    REASON_DEFEND_BAD_KO = 12,

    // The target is an index into `connection_pairs`.
    REASON_CONNECT = 14,
    REASON_CUT = 16,

    // The target is the origin of a dragon.
    REASON_SEMEAI_WIN = 18,
    REASON_SEMEAI_THREAT = 19,
    REASON_OWL_ATTACK = 26,
    REASON_OWL_ATTACK_THREAT = 27,
    REASON_OWL_ATTACK_GOOD_KO = 28,
    REASON_OWL_ATTACK_BAD_KO = 30,
    REASON_OWL_DEFEND = 32,
    REASON_OWL_DEFEND_THREAT = 33,
    REASON_OWL_DEFEND_GOOD_KO = 34,
    REASON_OWL_DEFEND_BAD_KO = 36,
    REASON_OWL_PREVENT_THREAT = 38,
    REASON_OWL_UNCERTAIN = 42,
    REASON_STRATEGIC_ATTACK = 44,
    REASON_STRATEGIC_DEFEND = 46,

    // There is no target.
    REASON_EXPAND_TERRITORY = 20,
    REASON_EXPAND_MOYO = 22,
    REASON_INVASION = 24,
    REASON_ANTISUJI = 70,

    // In place of a target stands the size of what the combination captures.
    REASON_COMBINATION_ATTACK = 50,
    REASON_COMBINATION_DEFEND = 52,

    // The target is an index into `either_pairs`: a dragon, and the worm that it loses while it lives.
    REASON_OWL_ATTACK_GAIN = 60,
    REASON_OWL_DEFEND_LOSS = 62,

    // The target is an index into `potential_semeai_pairs`.
    REASON_POTENTIAL_SEMEAI_ATTACK = 64,
    REASON_POTENTIAL_SEMEAI_DEFENSE = 66,

    // The target is two worms: an index into `either_pairs` and into `all_pairs` respectively.
    REASON_ATTACK_EITHER = 100,
    REASON_DEFEND_BOTH = 102,
};

/// Bits of a reason's status: the valuations that skip it, because they would count a gain twice.
enum redundancy {
    REDUNDANT_TERRITORIAL = 1,
    REDUNDANT_STRATEGICAL = 2,
    REDUNDANT = REDUNDANT_TERRITORIAL | REDUNDANT_STRATEGICAL,
};

/// One reason to play a move.
struct move_reason {
    reason_kind type;
    int what;    ///< The target; see `reason_kind`.
    int status;  ///< `redundancy` bits.
};

/// The three kinds that say the same thing of a move: outright, with a good ko and with a bad ko.
struct reason_family {
    reason_kind outright;
    reason_kind good_ko;
    reason_kind bad_ko;

    constexpr bool contains(reason_kind kind) const {
        return kind == outright || kind == good_ko || kind == bad_ko;
    }
};

inline constexpr reason_family TACTICAL_ATTACKS{REASON_ATTACK, REASON_ATTACK_GOOD_KO, REASON_ATTACK_BAD_KO};
inline constexpr reason_family TACTICAL_DEFENSES{REASON_DEFEND, REASON_DEFEND_GOOD_KO, REASON_DEFEND_BAD_KO};
inline constexpr reason_family OWL_ATTACKS{REASON_OWL_ATTACK, REASON_OWL_ATTACK_GOOD_KO,
                                           REASON_OWL_ATTACK_BAD_KO};
inline constexpr reason_family OWL_DEFENSES{REASON_OWL_DEFEND, REASON_OWL_DEFEND_GOOD_KO,
                                            REASON_OWL_DEFEND_BAD_KO};

/// Whether the kind captures or saves a worm, with or without ko.
constexpr bool is_tactical_reason(reason_kind kind) {
    return TACTICAL_ATTACKS.contains(kind) || TACTICAL_DEFENSES.contains(kind);
}

/// Whether the kind kills or saves a whole dragon, with or without ko.
constexpr bool is_owl_reason(reason_kind kind) {
    return OWL_ATTACKS.contains(kind) || OWL_DEFENSES.contains(kind);
}

/// Whether the kind needs a ko in which the opponent must find the first threat.
constexpr bool needs_good_ko(reason_kind kind) {
    return kind == REASON_ATTACK_GOOD_KO || kind == REASON_DEFEND_GOOD_KO ||
           kind == REASON_OWL_ATTACK_GOOD_KO || kind == REASON_OWL_DEFEND_GOOD_KO;
}

/// Whether the kind needs a ko in which the mover must find the first threat.
constexpr bool needs_bad_ko(reason_kind kind) {
    return kind == REASON_ATTACK_BAD_KO || kind == REASON_DEFEND_BAD_KO || kind == REASON_OWL_ATTACK_BAD_KO ||
           kind == REASON_OWL_DEFEND_BAD_KO;
}

}  // namespace zorvik

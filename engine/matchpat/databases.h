// The Go knowledge that is compiled in. Each database is built from the folder of its name under patterns/.
#pragma once

#include <span>

#include "engine/matchpat/pattern.h"

namespace zorvik {

struct dfa_header;
struct prefilter_index;

struct pattern_database {
    int fitted_size;  ///< The board size to which the extents are fitted; -1 at first.
    std::span<pattern> patterns;
    const dfa_header* dfa;         ///< The state machine, or null for the plain matcher ...
    const prefilter_index* index;  ///< ... which has this instead.
};

extern pattern_database pat;           ///< Shapes that give a move its reasons.
extern pattern_database openingpat;    ///< Opening moves.
extern pattern_database endpat;        ///< Endgame moves.
extern pattern_database barrierspat;   ///< Where influence is blocked or intrudes, and what is not territory.
extern pattern_database influencepat;  ///< Further sources of influence.
extern pattern_database conn;          ///< Cutting points and connections, for building dragons.
extern pattern_database defpat;        ///< Further tactical defences of a worm.
extern pattern_database attpat;        ///< Further tactical attacks on a worm.
extern pattern_database handicappat;   ///< Where free handicap stones go.
extern pattern_database owl_defendpat;   ///< Moves that help a dragon to live.
extern pattern_database owl_attackpat;   ///< Moves that help to kill a dragon.
extern pattern_database owl_vital_apat;  ///< Vital points that the eye-space analysis misses.
extern pattern_database aa_attackpat;    ///< Threats from which combinations are made.

}  // namespace zorvik

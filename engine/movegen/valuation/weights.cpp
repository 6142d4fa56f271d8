/*
 * Picks one of a few fixed weight sets from the stage of the game and the score, and leaves it in
 * the shared `valuation_weights`. Outside cosmic mode, and early in the game, the neutral weights
 * of 1 stay in force.
 */
#include "engine/movegen/valuation/weights.h"

#include "engine/analysis/influence.h"
#include "engine/board/output.h"

namespace zorvik {
namespace {

// How far the game has come.
constexpr double MIDDLE_GAME = 0.16;
constexpr double LATE_GAME = 0.65;
constexpr double LAST_CHANCE = 0.75;

constexpr double SAFE_LEAD = 15.0;
constexpr double DESPERATE_SCORE = -25.0;

constexpr weight_set CONSERVATIVE{
    .minimum_value_weight = 0.66F,
    .maximum_value_weight = 2.0F,
    .invasion_malus_weight = 1.3F,
    .territorial_weight = 0.95F,
    .strategical_weight = 1.0F,
    .attack_dragon_weight = 1.1F,
    .followup_weight = 1.1F,
};

constexpr weight_set AGGRESSIVE{
    .minimum_value_weight = 0.66F,
    .maximum_value_weight = 2.0F,
    .invasion_malus_weight = 2.0F,
    .territorial_weight = 1.4F,
    .strategical_weight = 0.5F,
    .attack_dragon_weight = 0.62F,
    .followup_weight = 0.62F,
};

/// Far behind near the end, there is nothing to lose by invading.
constexpr float DESPERATE_INVASION_MALUS = 0.2F;

}  // namespace

void set_valuation_weights(Color color, float our_score, float game_status) {
    // The weights are global, so the choice made for the previous move must be wiped before any
    // early return.
    valuation_weights = {};
    trace("  Game status = %f (0.0 = start, 1.0 = game over)\n", game_status);
    if (!cosmic_mode) return;

    const char* player = color == WHITE ? "White" : "Black";
    // Both conditions must hold: with a lead of 20 at status 0.5 the test fails, and the
    // aggressive set below is used in spite of the lead.
    if (game_status > LATE_GAME && our_score > SAFE_LEAD) {
        valuation_weights = CONSERVATIVE;
        trace("  %s is leading, using conservative settings.\n", player);
    } else if (game_status > MIDDLE_GAME) {
        valuation_weights = AGGRESSIVE;
        // At status 0.8 and score -30 the malus weight drops from 2.0 to 0.2, while the other
        // aggressive weights stay.
        if (game_status > LAST_CHANCE && our_score < DESPERATE_SCORE) {
            valuation_weights.invasion_malus_weight = DESPERATE_INVASION_MALUS;
        }
        trace("  %s is not winning enough, using aggressive settings.\n", player);
    }
}

}  // namespace zorvik

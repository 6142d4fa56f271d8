// Attacks and defences that patterns suggest. Reading has the last word on each.

#include "engine/analysis/worms.h"
#include "engine/analysis/worms/stages.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/matchpat/match.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// No single move makes a string with more liberties capturable.
constexpr int MAX_ATTACKED_LIBERTIES = 4;

// The helper is asked only once the constraint holds, and only its refusals are logged.
bool is_accepted(const pattern_match& match, const char* kind) {
    if (!match.constraint_holds()) return false;
    if (match.helper_accepts()) return true;
    debug_print(DEBUG_WORMS, "%s pattern %s+%d rejected by helper at %1m\n", kind, match.pattern->name,
                match.transformation, match.move());
    return false;
}

void attack_callback(const pattern_match& match) {
    if (!is_accepted(match, "Attack")) return;
    const Point move = match.move();
    for (const pattern_element& element : match.pattern->patn) {
        if (element.att != ELEMENT_OPPONENT) continue;
        const Point str = worm[match.point(element)].origin;
        // Reading is costly, so strings with too many liberties and moves already listed are
        // passed over. If the pattern covers two stones of one string, the entry made for the
        // first also spares the second.
        if (countlib(str) > MAX_ATTACKED_LIBERTIES || known_attack_code(move, str) != FAILS) continue;

        const result_code code = attack_result(str, move, "attack_callback");
        // A result equal to the best known attack is kept as an alternative; only a worse one is
        // dropped.
        if (code == FAILS || code < worm[str].attack_codes[0]) continue;
        change_attack(str, move, code);
        debug_print(DEBUG_WORMS, "Attack pattern %s+%d found attack on %1m at %1m with code %d\n",
                    match.pattern->name, match.transformation, str, move, code);
    }
}

void defense_callback(const pattern_match& match) {
    if (!is_accepted(match, "Defense")) return;
    const Point move = match.move();
    for (const pattern_element& element : match.pattern->patn) {
        if (element.att != ELEMENT_OWN) continue;
        const Point str = worm[match.point(element)].origin;
        // A worm without a known attack needs no defence.
        if (worm[str].attack_codes[0] == FAILS || known_defense_code(move, str) != FAILS) continue;

        const result_code code = defense_result(str, move, "defense_callback");
        // Reversing the defender's code gives what is left to the attacker. That must be strictly
        // less than his best attack: if the attack wins outright, a defence that gets a ko is
        // entered, but if the attack gets only that same ko, the move gains nothing and is
        // dropped.
        if (reverse_result(code) >= worm[str].attack_codes[0]) continue;
        change_defense(str, move, code);
        debug_print(DEBUG_WORMS, "Defense pattern %s+%d found defense of %1m at %1m with code %d\n",
                    match.pattern->name, match.transformation, str, move, code);
    }
}

}  // namespace

void match_attack_patterns() { match_patterns(attack_callback, MATCH_AGAINST_ANCHOR, attpat); }

// The callback skips worms that have no attack code, so attacks must be on record before this
// runs, or their defences are not looked for.
void match_defense_patterns() { match_patterns(defense_callback, MATCH_AS_ANCHOR, defpat); }

}  // namespace zorvik

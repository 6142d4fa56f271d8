/*
 * Builds the table of databases that the pattern compiler knows, with the words, marks and anchors
 * each accepts and what it demands. Related databases start from a shared base: joseki edits a
 * copy of the move dialect, and the owl databases extend `owl_dialect`. `make_dialects` gathers
 * them in two batches, with the words about life and death added to the first batch only. The
 * table is built on first use and then left unchanged, so pointers into it stay valid while the
 * program runs.
 */
#include "tools/pattern_compiler/dialect.h"

#include "tools/pattern_compiler/terms.h"

namespace zorvik::pattern_compiler {
namespace {

constexpr KindSet OWN_STONES = kind_bit(ELEMENT_OWN);
constexpr KindSet OPPONENT_STONES = kind_bit(ELEMENT_OPPONENT);
constexpr KindSet STONES = OWN_STONES | OPPONENT_STONES;
// The side sets add points that may hold the stone or be empty, so an `o` or `x` is listed as
// well.
constexpr KindSet OWN_SIDE = OWN_STONES | kind_bit(ELEMENT_OWN_OR_EMPTY);
constexpr KindSet OPPONENT_SIDE = OPPONENT_STONES | kind_bit(ELEMENT_OPPONENT_OR_EMPTY);
constexpr KindSet MARKS = kind_bit(ELEMENT_MARK);
constexpr KindSet BARRIERS = kind_bit(ELEMENT_BARRIER);

// The dialect keeps a view of the name, so the text must live as long as the table; the callers
// pass literals.
dialect move_dialect(std::string_view name) {
    // Anchors keep their default, a stone of either colour. Of the helpers, `edge_followup` alone
    // asks for stones: an opponent's just right of the move and an own one above that.
    return {
        .name = name,
        .demands = NEEDS_MOVE,
        .privileges = READS_DRAGONS | READS_INFLUENCE | READS_EYES | READS_FULL_ANALYSIS | FILES_REASONS,
        .listed = OWN_SIDE | OPPONENT_SIDE,
        .classes = {{"sacrifice", CLASS_SACRIFICE},
                    {"mutual", CLASS_MUTUAL},
                    {"connect", CLASS_CONNECT},
                    {"weak_connect", CLASS_WEAK_CONNECT},
                    {"cut", CLASS_CUT},
                    {"territory", CLASS_TERRITORY},
                    {"moyo", CLASS_MOYO},
                    {"attack", CLASS_STRATEGIC_ATTACK},
                    {"defend", CLASS_STRATEGIC_DEFENSE},
                    {"invasion", CLASS_INVASION},
                    {"standard", CLASS_JOSEKI_STANDARD},
                    {"less_urgent", CLASS_JOSEKI_LESS_URGENT},
                    {"minor", CLASS_JOSEKI_MINOR},
                    {"urgent", CLASS_JOSEKI_URGENT},
                    {"trick", CLASS_JOSEKI_TRICK},
                    {"threat", CLASS_WORTHWHILE_THREAT},
                    {"fixed", CLASS_FIXED_VALUE}},
        .attributes = {{"min", ATTRIBUTE_MIN_VALUE},
                       {"max", ATTRIBUTE_MAX_VALUE},
                       {"min_territory", ATTRIBUTE_MIN_TERRITORY},
                       {"max_territory", ATTRIBUTE_MAX_TERRITORY},
                       {"shape", ATTRIBUTE_SHAPE},
                       {"followup", ATTRIBUTE_FOLLOWUP},
                       {"reverse_followup", ATTRIBUTE_REVERSE_FOLLOWUP}},
        .helpers = {{"outside_own_area", "outside_own_area_helper"},
                    {"outside_any_area", "outside_any_area_helper"},
                    {"unopposed", "hh_pattern_helper"},
                    {"reinforce", "reinforce_pattern_helper"},
                    {"last_resort", "th_pattern_helper"},
                    {"edge_followup",
                     "edge_followup_helper",
                     {{{0, 1}, ELEMENT_OPPONENT}, {{-1, 1}, ELEMENT_OWN}}}},
    };
}

dialect joseki_dialect() {
    dialect joseki = move_dialect("joseki");
    joseki.format = CORNER_TREE;
    // These two bits go into each joseki pattern without a word in its heading.
    joseki.implied_classes = CLASS_SACRIFICE | CLASS_FIXED_VALUE;
    // The consumer of the tree reads only the bits from the joseki classes on.
    std::erase_if(joseki.classes, [](const class_word& word) { return word.bits < CLASS_JOSEKI_STANDARD; });
    // Added after the erasure, which goes by the numeric order of the bits, so this word stays
    // whatever its bit is.
    joseki.classes.push_back({"antisuji", CLASS_ANTISUJI});
    // With the list empty, a helper's name in a joseki heading is refused as meaningless.
    joseki.helpers.clear();
    return joseki;
}

dialect connection_dialect() {
    // The entries of a class are its bits, demands, marks and further listed kinds. So `cut` needs
    // a `*` and may have `!` points, while `connect` needs no move but has own stones listed too.
    // The double cut helper expects an opponent stone diagonally up and left of the move, with own
    // stones above and to the left.
    return {
        .name = "conn",
        .privileges = READS_DRAGONS | READS_INFLUENCE | JOINS_DRAGONS,
        .anchors = MAY_BE_OWN,
        .listed = OPPONENT_STONES,
        .classes = {{"cut", CLASS_CUT, NEEDS_MOVE, MARKS},
                    {"connect", CLASS_CONNECT, 0, 0, OWN_STONES},
                    {"unchecked", CLASS_UNCHECKED}},
        .helpers = {{"count_double_cut",
                     "double_cut_count_helper",
                     {{{-1, -1}, ELEMENT_OPPONENT}, {{-1, 0}, ELEMENT_OWN}, {{0, -1}, ELEMENT_OWN}}}},
    };
}

dialect barrier_dialect() {
    // The first four classes are families, and a heading needs exactly one: `O_barrier intrusion`
    // counts two and is refused. The family also settles the rest. An intrusion needs a value and
    // may have a `followup` clause but no `:` point, a barrier takes no value, and `non_territory`
    // needs a `do` clause. The last three words only qualify a family.
    return {
        .name = "barrierspat",
        .demands = NEEDS_FAMILY,
        .privileges = READS_DRAGONS | READS_EYES | MARKS_TERRITORY,
        .listed = STONES,
        .classes = {{"O_barrier", CLASS_OWN_BARRIER, IS_FAMILY | NEEDS_MARK, BARRIERS | MARKS},
                    {"X_barrier", CLASS_OPPONENT_BARRIER, IS_FAMILY | NEEDS_MARK, BARRIERS | MARKS},
                    {"intrusion", CLASS_INTRUSION, IS_FAMILY | NEEDS_MARK | NEEDS_VALUE | STARTS_AT_ANCHOR,
                     MARKS},
                    {"non_territory", CLASS_NON_TERRITORY, IS_FAMILY | NEEDS_ACTION},
                    {"unchecked", CLASS_UNCHECKED},
                    {"territorial_only", CLASS_TERRITORIAL_ONLY},
                    {"non_territorial_only", CLASS_NON_TERRITORIAL_ONLY}},
    };
}

dialect influence_dialect() {
    // Move and value are demanded of the whole database, so the classes add just the family bit.
    // As none asks for an action, a `do` clause is refused.
    return {
        .name = "influencepat",
        .demands = NEEDS_FAMILY | NEEDS_MOVE | NEEDS_VALUE,
        .anchors = MAY_BE_OWN,
        .listed = STONES,
        .classes = {{"enhance", CLASS_ENHANCE, IS_FAMILY},
                    {"invade", CLASS_INVADE, IS_FAMILY},
                    {"both_colors", CLASS_BOTH_COLORS},
                    {"escape_boost", CLASS_ESCAPE_BOOST}},
    };
}

dialect owl_dialect(std::string_view name, KindSet dragon_side) {
    // `dragon_side` holds the kinds that can be stones of the goal. A state machine pattern must
    // draw at least one of them, and its value must lie from 1 to 100.
    return {
        .name = name,
        .format = STATE_MACHINE,
        .demands = NEEDS_MOVE | NEEDS_VALUE,
        .privileges = READS_DRAGONS | READS_EYES | READS_OWL,
        .listed = dragon_side,
        .classes = {{"sacrifice", CLASS_SACRIFICE},
                    {"mutual", CLASS_MUTUAL},
                    {"detached", CLASS_OWL_DETACHED},
                    {"maybe_detached", CLASS_OWL_MAYBE_DETACHED},
                    {"escape", CLASS_OWL_ESCAPE}},
    };
}

dialect owl_move_dialect(std::string_view name, KindSet dragon_side) {
    dialect owl = owl_dialect(name, dragon_side);
    // The demand works both ways: `combination eye(a)` passes, but `combination` without a target
    // is refused, and so is `eye(a)` without `combination`.
    owl.classes.push_back({"combination", CLASS_OWL_COMBINATION, NEEDS_TARGET});
    if (dragon_side == OPPONENT_SIDE) owl.classes.push_back({"cut", CLASS_OWL_CUT});
    owl.attributes = {{"string", ATTRIBUTE_TARGET_STRING},
                      {"eye", ATTRIBUTE_TARGET_EYE},
                      {"point", ATTRIBUTE_TARGET_POINT}};
    return owl;
}

dialect owl_vital_dialect() {
    dialect vital = owl_dialect("owl_vital_apat", OPPONENT_SIDE);
    // Marks are allowed here for the whole database, with no class word, but none is demanded.
    vital.marks = MARKS;
    return vital;
}

std::vector<dialect> make_dialects() {
    std::vector<dialect> dialects = {
        move_dialect("pat"),
        move_dialect("openingpat"),
        move_dialect("endpat"),
        connection_dialect(),
        barrier_dialect(),
        influence_dialect(),
        {.name = "defpat",
         .demands = NEEDS_MOVE,
         .anchors = MAY_BE_OWN,
         .listed = OWN_STONES,
         .implied_classes = CLASS_TACTICAL_DEFENSE},
        {.name = "attpat",
         .demands = NEEDS_MOVE,
         .anchors = MAY_BE_OPPONENT,
         .listed = OPPONENT_STONES,
         .implied_classes = CLASS_TACTICAL_ATTACK},
        {.name = "handicappat",
         .demands = NEEDS_MOVE | NEEDS_VALUE,
         .privileges = READS_HANDICAP,
         .anchors = MAY_BE_OWN,
         .marks = MARKS},
        owl_move_dialect("owl_defendpat", OWN_SIDE),
        owl_move_dialect("owl_attackpat", OPPONENT_SIDE),
        owl_vital_dialect(),
        {.name = "aa_attackpat",
         .format = STATE_MACHINE,
         .demands = NEEDS_MOVE,
         .privileges = READS_DRAGONS,
         .listed = OPPONENT_SIDE,
         .classes = {{"sacrifice", CLASS_SACRIFICE}, {"conditional", CLASS_CONDITIONAL_THREAT}}},
    };
    // This must run before the last databases join, or these words would gain a meaning in them
    // too. Each word also lists the stones it speaks of: attpat lists opponent stones, and
    // `O_alive` adds own stones for that one pattern.
    for (dialect& database : dialects) {
        database.classes.insert(database.classes.end(),
                                {{"O_alive", CLASS_OWN_ALIVE, 0, 0, OWN_STONES},
                                 {"O_not_alive", CLASS_OWN_NOT_ALIVE, 0, 0, OWN_STONES},
                                 {"X_alive", CLASS_OPPONENT_ALIVE, 0, 0, OPPONENT_STONES},
                                 {"X_not_alive", CLASS_OPPONENT_NOT_ALIVE, 0, 0, OPPONENT_STONES},
                                 {"alive", CLASS_OWN_ALIVE | CLASS_OPPONENT_ALIVE, 0, 0, STONES}});
    }
    dialects.insert(dialects.end(), {joseki_dialect(),
                                     {.name = "fuseki9", .format = FULL_BOARD, .board_size = 9},
                                     {.name = "fuseki13", .format = FULL_BOARD, .board_size = 13},
                                     {.name = "fuseki19", .format = FULL_BOARD, .board_size = 19}});
    return dialects;
}

}  // namespace

const std::vector<dialect>& all_dialects() {
    // A local static is built once, on the first call, even if several threads make it.
    static const std::vector<dialect> dialects = make_dialects();
    return dialects;
}

const dialect* find_dialect(std::string_view name) {
    // Names must match exactly, case included.
    for (const dialect& database : all_dialects()) {
        if (database.name == name) return &database;
    }
    return nullptr;
}

}  // namespace zorvik::pattern_compiler

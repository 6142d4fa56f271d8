/*
 * Compares the records of the shipped pattern databases with layouts written out by hand. The
 * first test turns each drawing into a map from anchor offsets to symbols, and derives from it the
 * extent, move, prefilter words and element list that the record must hold. The second takes
 * single points of the connection patterns and accepts each one from either the element list or
 * the prefilter. Both translate symbols through `kind_of` and share `cell_of` for the prefilter
 * bits. Prefilter checks read index 0, the transformation that leaves a pattern as drawn.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/matchpat/databases.h"
#include "engine/matchpat/prefilter.h"

namespace zorvik {
namespace {

constexpr std::uint32_t CELL_MASK = (1U << CELL_BITS) - 1;

// Returns a pointer into the database's own list, or null if the name is absent, so callers assert
// on it before use. A name is looked up within one database because names repeat between them:
// `A1` is in both `aa_attackpat` and `owl_attackpat`.
const pattern* shipped(const pattern_database& database, std::string_view name) {
    const auto found = std::ranges::find(database.patterns, name, &pattern::name);
    return found == database.patterns.end() ? nullptr : &*found;
}

/// A pattern as it is drawn about its anchor at (0, 0), row by row from the top: `.` empty, `X` and `O`
/// stones, `x` and `o` empty or a stone, `5` and `7` the marked empty points, `*` the move, `-` and `?` no
/// element.
struct drawing {
    // Not owned. `kinds_listed_by` tells databases apart by this address, so it must point at the
    // shipped object and not at a copy.
    const pattern_database* database;
    std::string_view name;
    pattern_point corner;  ///< The first point drawn, from the anchor.
    std::string_view rows;
    int transform_count = 0;  ///< 0 where no count is drawn.
    unsigned edge_flags = 0;
    // Left empty, the cost is not compared; 0.0F is a real expectation and is compared.
    std::optional<float> match_cost = std::nullopt;

    // Walks the rows with `/` as the line break. For CB1b, corner (0,-1) and rows `-O./X*O/-O.`
    // put `O` at (0,0), `X` at (1,-1), the move at (1,0) and the last `O` at (2,0). Symbols that
    // stand for no element are kept too, since they count towards the extent.
    std::map<pattern_point, char> points() const {
        std::map<pattern_point, char> drawn;
        pattern_point p = corner;
        for (const char symbol : rows) {
            if (symbol == '/') {
                p = {p.i + 1, corner.j};
            } else {
                drawn[p] = symbol;
                p.j++;
            }
        }
        return drawn;
    }
};

std::optional<element_kind> kind_of(char symbol) {
    // The position of a symbol is the numeric value of its `element_kind`, so the order must
    // follow the enum. `?` only holds place 6, so that `7` lands on 7; it is turned away below, as
    // is `-`, which is not in the string.
    constexpr std::string_view KINDS = ".XOxo5?7";
    if (symbol == '*') return ELEMENT_EMPTY;
    const size_t kind = KINDS.find(symbol);
    if (kind == std::string_view::npos || symbol == '?') return std::nullopt;
    return static_cast<element_kind>(kind);
}

/// What a plain database lists inside the block around the anchor, and all that a state machine lists.
unsigned kinds_listed_by(const pattern_database& database) {
    // One bit for each kind, so that a caller can test a kind with a single shift and mask.
    constexpr auto bit = [](element_kind kind) { return 1U << kind; };
    constexpr unsigned STONES = 1U << ELEMENT_OWN | 1U << ELEMENT_OPPONENT;
    if (&database == &pat || &database == &openingpat || &database == &endpat)
        return STONES | bit(ELEMENT_OWN_OR_EMPTY) | bit(ELEMENT_OPPONENT_OR_EMPTY);
    if (&database == &barrierspat) return STONES | bit(ELEMENT_BARRIER) | bit(ELEMENT_MARK);
    if (&database == &owl_defendpat) return bit(ELEMENT_OWN) | bit(ELEMENT_OWN_OR_EMPTY);
    if (&database == &owl_attackpat || &database == &aa_attackpat)
        return bit(ELEMENT_OPPONENT) | bit(ELEMENT_OPPONENT_OR_EMPTY);
    if (&database == &owl_vital_apat)
        return bit(ELEMENT_OPPONENT) | bit(ELEMENT_OPPONENT_OR_EMPTY) | bit(ELEMENT_MARK);
    // For the remaining databases nothing is required near the anchor. A plain one must still list
    // its points further out.
    return 0;
}

/// The prefilter's mask and value for a point of this kind, in the lowest two bits: a point that may be empty
/// tests only the bit of the colour that it forbids.
std::pair<std::uint32_t, std::uint32_t> cell_of(element_kind kind) {
    switch (kind) {
        case ELEMENT_OPPONENT: return {CELL_MASK, CELL_OPPONENT};
        case ELEMENT_OWN: return {CELL_MASK, CELL_OWN};
        case ELEMENT_OPPONENT_OR_EMPTY: return {CELL_OWN, 0};
        case ELEMENT_OWN_OR_EMPTY: return {CELL_OPPONENT, 0};
        // Plain empty points and both marked kinds come here: all bits are tested and must be 0.
        // The prefilter therefore cannot tell a mark from an ordinary empty point; only the
        // element list can.
        default: return {CELL_MASK, 0};
    }
}

/// Whether the record holds the drawing as it is drawn: about the same anchor and in the same turn.
void expect_laid_out_as_drawn(const drawing& drawn) {
    SCOPED_TRACE(drawn.name);
    const pattern* record = shipped(*drawn.database, drawn.name);
    // A fatal assertion leaves only this function, so a missing record does not stop the drawings
    // after it.
    ASSERT_NE(record, nullptr);
    const std::map<pattern_point, char> points = drawn.points();
    // The last key is the bottom right corner, which holds as long as the last row is as long as
    // the others.
    const pattern_point far = points.rbegin()->first;

    // `at` throws if the drawing does not cover (0, 0), so each corner must be chosen to include
    // the anchor.
    EXPECT_EQ(record->anchor_kind, points.at({0, 0}) == 'X' ? ANCHOR_OPPONENT : ANCHOR_OWN);
    if (drawn.transform_count != 0) {
        EXPECT_EQ(record->transform_count, drawn.transform_count);
    }
    EXPECT_EQ(record->edge_flags, drawn.edge_flags);
    if (drawn.match_cost) {
        EXPECT_NEAR(record->match_cost, *drawn.match_cost, 1e-5);
    }
    // A matcher stretches the extent away from an edge, and keeps the side on the edge.
    EXPECT_EQ((pattern_point{record->height, record->width}), far - drawn.corner);
    const auto on = [&](edge_flag edge) { return (drawn.edge_flags & edge) != 0; };
    // Where a bound may be stretched, the record's own value is put in, so that side compares
    // equal to itself. Barrier6b lies on the bottom edge with its far point at (1,1): `maxi` must
    // be 1, `mini` is left open, and the columns must be exactly 0 to 1.
    const pattern_point low = {on(EDGE_BOTTOM) ? record->mini : drawn.corner.i,
                               on(EDGE_RIGHT) ? record->minj : drawn.corner.j};
    const pattern_point high = {on(EDGE_TOP) && !on(EDGE_BOTTOM) ? record->maxi : far.i,
                                on(EDGE_LEFT) && !on(EDGE_RIGHT) ? record->maxj : far.j};
    EXPECT_EQ((pattern_point{record->mini, record->minj}), low);
    EXPECT_EQ((pattern_point{record->maxi, record->maxj}), high);
    const auto move = std::ranges::find(points, '*', [](const auto& point) { return point.second; });
    // Without a move, the record holds the anchor's place counted from the first drawn point:
    // Intrusion1a starts at (-2,-2), so (2,2) is expected.
    EXPECT_EQ(unpack_offset(record->move_position),
              move != points.end() ? move->first : pattern_point{} - drawn.corner);

    std::uint32_t mask = 0;
    std::uint32_t value = 0;
    std::vector<std::pair<pattern_point, int>> wanted;
    const bool plain = drawn.database->dfa == nullptr;
    for (const auto& [point, symbol] : points) {
        const std::optional<element_kind> kind = kind_of(symbol);
        // Skipped points leave their prefilter bits at 0 in both words, so the comparison below
        // also fails if the record tests a point drawn as `-` or `?`.
        if (!kind) continue;
        if (in_window(point)) {
            mask |= cell_of(*kind).first << window_shift(point);
            value |= cell_of(*kind).second << window_shift(point);
        }
        const bool near_anchor = std::abs(point.i) <= 1 && std::abs(point.j) <= 1;
        // In a plain database, an empty point at (0,2) is always wanted, but one at (0,1) only if
        // that database lists its kind near the anchor. For a state machine the distance plays no
        // part.
        if ((kinds_listed_by(*drawn.database) & 1U << *kind) != 0 || (plain && !near_anchor))
            wanted.emplace_back(point, *kind);
    }
    EXPECT_EQ(record->grid_and_mask[0], mask);
    EXPECT_EQ(record->grid_value[0], value);

    // A plain database may list more of the points beside the anchor, as its consumer needs them.
    std::vector<std::pair<pattern_point, int>> listed;
    for (const pattern_element& element : record->patn) {
        const pattern_point point = unpack_offset(element.offset);
        const auto drawn_point = points.find(point);
        // An empty optional equals no kind, so an element on a `-` or `?` point counts as wrong,
        // just like one outside the drawing.
        const bool agrees = drawn_point != points.end() && kind_of(drawn_point->second) == element.att;
        EXPECT_TRUE(agrees) << "lists " << static_cast<int>(element.att) << " at " << point.i << ","
                            << point.j;
        // Extra elements of a plain database are dropped here once they agree with the drawing.
        // Those of a state machine are kept and make the final comparison fail, as does an element
        // listed twice.
        if (!plain || std::ranges::count(wanted, std::pair<pattern_point, int>(point, element.att)) > 0)
            listed.emplace_back(point, element.att);
    }
    // `wanted` was filled in map order and is already sorted by point; the record's elements may
    // come in another order.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, wanted);
}

TEST(ShippedLayout, KeepsTheAnchorAndTurnOfEachDrawnPattern) {
    // So that a trace names the stone and the transformation that these drawings show.
    constexpr std::string_view F3H_ROWS = "........../...X.....x/.....*...x/........../..........";
    // F3h as an example: its corner (-1,-3) puts the `X` of the second row at (0,0), so the anchor
    // is an opponent stone, and the move at (1,2). Five rows of ten give height 4 and width 9, the
    // distance between the corners and not the number of points.
    const drawing drawings[] = {
        {&conn, "CB1b", {0, -1}, "-O./X*O/-O.", 8, 0, 10.0F},
        {&conn, "CB3b", {0, 0}, "O7O/.*X/.O-", 8, 0, 10.0F},
        {&conn, "CC401", {0, -1}, "-O*/X.O/-O.", 8},
        {&barrierspat, "Barrier1", {0, 0}, "O5O", 2},
        {&barrierspat, "Barrier6b", {0, 0}, "OX/5.", 8, EDGE_BOTTOM, 1.0F},
        {&barrierspat, "Intrusion1a", {-2, -2}, "--x/77X/..O", 8, EDGE_BOTTOM | EDGE_LEFT},
        {&barrierspat, "Nonterritory1", {0, 0}, "OxO/XoX", 4},
        {&influencepat, "Enhance1", {-1, 0}, "o..-/O.*./O.../o.--", 8},
        {&influencepat, "Invade1", {-3, -3}, "...../...../..*../...O./.....", 4, EDGE_TOP | EDGE_LEFT},
        {&endpat, "EE1", {0, -1}, "-OOx/..*x", 8, EDGE_BOTTOM, 0.2356F},
        {&endpat, "EY1", {0, 0}, "X*O/.X-"},
        {&endpat, "CF3", {0, 0}, "O*.O", 4, 0, 3.832F},
        {&defpat, "Def2", {0, 0}, "O.*/O..", 8, 0, 1.6F},
        {&attpat, "Attack15", {0, 0}, "XOX/X.*", 8, EDGE_BOTTOM, 0.01F},
        {&openingpat, "J1", {-1, -3}, ".....-/...O.x/..*X.-/.....-/.....-", 8, EDGE_BOTTOM | EDGE_LEFT},
        {&openingpat, "F3h", {-1, -3}, F3H_ROWS, 8, EDGE_BOTTOM | EDGE_LEFT, 0.01F},
        {&owl_vital_apat, "VA2", {-1, -2}, "X.*./X.X./OX.X/-OXX", 0, EDGE_TOP | EDGE_RIGHT},
        {&aa_attackpat, "A1", {0, 0}, "X/*", 4},
        {&pat, "CC2", {0, -2}, "-.X/O*O/-X-", 8, 0, 3.6F},
        {&pat, "S3", {0, 0}, "XXXXX/..*.X/....X", 8, EDGE_LEFT | EDGE_BOTTOM, 0.01F},
        {&pat, "EJ84", {-2, 0}, "....../..*.../X.XO../.XO.../....../......", 8, EDGE_BOTTOM, 0.0F},
        {&pat, "Reinforce102", {-1, 0}, "......./O..O..O/...*.../......./.......", 8, EDGE_BOTTOM, 0.0F},
        {&pat, "Shape1", {0, 0}, "OO/.*", 8, 0, 0.0292F},
        {&pat, "HH1", {-2, 0}, "......./......./O..*..O/......./.......", 2, 0, 0.0F},
        {&pat, "CC11", {0, -2}, "o.X/-*O/-X-", 8},
        {&pat, "CC8", {0, -2}, "--X-/-OXx/O.O*/---X", 8, 0, 1.6F},
        {&pat, "EB1605", {-2, -1}, "----.-/-....-/oO.X.o/o..*.-/.....-", 0, EDGE_BOTTOM},
        {&pat, "EB313", {0, -1}, "-X.O-/-.*.-/-...-", 0, EDGE_BOTTOM},
        {&pat, "Shape9a", {-2, 0}, "ooo/o*o/XOX/.X.", 4},
        {&pat, "DD2", {0, -1}, "*O/OX", 4},
        {&pat, "EJ30", {0, -3}, "oo.X.-/-...../-O.X*O/-..OX./-.....", 0, EDGE_BOTTOM},
        {&pat, "Conn308", {0, 0}, "O.*/..O", 8},
        {&pat, "RE4", {0, -1}, "-O./*XX/OO.", 8, EDGE_RIGHT},
        {&owl_defendpat, "D1", {-2, 0}, "..../..../O.../O.*./?X..", 8, EDGE_TOP, 1.0F},
        {&owl_defendpat, "D311", {0, -1}, "OX?/.*O/.??", 8, 0, 1.0F},
        {&owl_defendpat, "D1301b", {0, -1}, "?Xo?/O*.O/.xo-", 8, 0, 3.616F},
        {&owl_defendpat, "D1125", {-1, -2}, "?o.X/o.XO/o.*O/o..?", 8, 0, 0.0196F},
        {&owl_defendpat, "D701", {0, -1}, "?O?/*.O/-O.", 8, 0, 0.016F},
        {&owl_defendpat, "D1100", {0, 0}, "X*/OX", 4, 0, 1.16F},
        {&owl_defendpat, "DE02", {0, -1}, "?O*/O..", 8, EDGE_BOTTOM, 0.592F},
        {&owl_defendpat, "DC01a", {-1, 0}, "?--/X.X/O*-", 8, 0, 0.4F},
        {&owl_attackpat, "A1", {-1, -2}, "?.*Ox/..OXX/...../.....", 8, EDGE_BOTTOM, 0.01F},
        {&owl_attackpat, "A229", {-1, -1}, "?O.xx/XO*.x/.X...", 8, EDGE_BOTTOM, 0.0196F},
        {&owl_attackpat, "A1122", {0, 0}, "X./*./.X", 8, 0, 6.01F},
        {&owl_attackpat, "A1314", {-1, -1}, "?X.x/OX../o.*.", 8, EDGE_BOTTOM | EDGE_RIGHT, 1.0F},
        {&owl_attackpat, "AC01", {0, -1}, "xXO/x.X/*.X", 8, EDGE_BOTTOM, 0.034F},
        {&owl_attackpat, "AE01", {-2, -1}, "OXx/X.X/.Xx/.*.", 8, EDGE_BOTTOM | EDGE_LEFT, 0.61F},
        {&owl_attackpat, "A516", {-1, -2}, "oOXX./..O*X/.....", 8, EDGE_BOTTOM, 0.016F},
    };
    for (const drawing& drawn : drawings) expect_laid_out_as_drawn(drawn);
}

/// The record sees this kind at this point, by its list or by the prefilter of its first transformation.
bool sees(const pattern& record, pattern_point point, element_kind kind) {
    const auto listed = [&](const pattern_element& element) {
        return unpack_offset(element.offset) == point && element.att == kind;
    };
    if (std::ranges::any_of(record.patn, listed)) return true;
    const auto [mask, value] = cell_of(kind);
    const int shift = window_shift(point);
    // Both words must match exactly, so a point that merely allows a stone is not taken for one
    // that requires it.
    return in_window(point) && (record.grid_and_mask[0] >> shift & CELL_MASK) == mask &&
           (record.grid_value[0] >> shift & CELL_MASK) == value;
}

TEST(ShippedLayout, FindsTheConnectionStonesWhereTheirConstraintsNameThem) {
    // The stones that must or must not connect, the cutting points and the marks of the connection patterns,
    // by their offsets from the anchor.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"CB1b", "O(0,0) O(2,0)"},
        {"CB2b", "O(0,0) O(3,0)"},
        {"CB3b", "O(0,2) O(2,1) 7(0,1)"},
        {"CB7", "X(0,-1)"},
        {"CB11b", "O(2,2) O(0,0) 7(2,1) 7(1,0)"},
        {"CB15b", "O(0,0) O(0,2) 7(1,0) 7(1,2)"},
        {"CB16", "O(0,0) O(3,-1) 7(3,0)"},
        {"CB17", "O(0,2) O(2,0) 7(1,0) 7(0,1)"},
        {"CB18", ".(-1,1) O(1,1) O(0,2)"},
        {"CC101", ".(0,-1) .(1,0)"},
        {"CC109", "O(0,0) O(3,1)"},
        {"CC401", ".(1,0) O(2,0) O(1,1) O(0,0)"},
        {"CC402", ".(2,0) .(1,0) .(1,1) .(0,1) O(3,0) O(2,1) O(0,0)"},
        {"CC501", ".(1,0)"},
        {"CC502", "O(1,-1) O(0,0) .(1,0)"},
        {"CC502b", "O(1,-1) O(0,0) .(1,0) .(0,-1)"},
        {"CC503", ".(1,0) O(2,0) O(0,0)"},
        {"CC504", ".(1,0) O(0,0) O(1,-1)"},
        {"CC505", "X(1,0) X(0,-1) O(0,0) O(1,-1)"},
        {"CC506", ".(1,0) .(2,0) O(0,0) O(3,0)"},
        {"CC506b", ".(2,0) .(2,1) O(0,0) O(3,0)"},
        {"CC507", ".(1,0) .(1,1) O(0,0) O(2,1)"},
        {"CC508", ".(1,0) O(0,0) O(2,1)"},
        {"CC509", ".(1,0) .(1,1) .(2,0) .(2,1) O(0,0) O(3,1)"},
        {"CC511", "O(1,-1) O(0,0) .(1,0) .(0,-1)"},
    };
    for (const auto& [name, points] : cases) {
        const pattern* record = shipped(conn, name);
        // Here the assertion sits in the test body, so a missing name ends the whole test.
        ASSERT_NE(record, nullptr) << name;
        std::istringstream words{std::string(points)};
        for (std::string word; words >> word;) {
            pattern_point point;
            char separator = 0;
            // For `X(0,-1)` this reads the bracket, 0, the comma and -1; the closing bracket stays
            // unread.
            std::istringstream(word.substr(1)) >> separator >> point.i >> separator >> point.j;
            // The optional is dereferenced unchecked, so a word must start with a symbol that has
            // a kind, never `-` or `?`.
            EXPECT_TRUE(sees(*record, point, *kind_of(word[0]))) << name << " " << word;
        }
    }
}

}  // namespace
}  // namespace zorvik

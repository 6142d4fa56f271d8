/*
 * Turns the text of a database into checked patterns. `split_paragraphs` gathers the lines under
 * each heading; `parse_patterns` then reads the diagram, applies the heading's words, parses the
 * clauses and holds the result against the demands. The diagram must come first because words and
 * clauses name its points. The `apply_` helpers return what is wrong as the end of a sentence,
 * empty if nothing is, and `apply_word` adds the word and the place. A pattern with an error is
 * left out, and the others are still read.
 */
#include "tools/pattern_compiler/drawn_pattern.h"

#include <algorithm>
#include <cctype>

namespace zorvik::pattern_compiler {
namespace {

constexpr float MAX_OWL_VALUE = 100.0F;

/// Without a move, points are named from a reference that may lie a whole diagram away.
constexpr int MAX_SIDE_WITHOUT_MOVE = MAX_REACH / 2 + 1;

template <class Word>
const Word* find_word(const std::vector<Word>& words, std::string_view name) {
    const auto word = std::ranges::find(words, name, &Word::name);
    return word == words.end() ? nullptr : &*word;
}

// Relies on the order of `attribute_kind`: the target kinds must come after all that take a
// number.
bool is_target(const attribute_word& word) { return word.kind >= ATTRIBUTE_TARGET_STRING; }

/// Applies `name(point)`, and returns what is wrong with it.
std::string apply_to_point(const std::string& name, pattern_point point, const dialect& database,
                           drawn_pattern& drawn) {
    // Taken before any change, since `mark` and `wall` overwrite the element and the test after
    // them is about what was drawn.
    const Contents contents = drawn.shape.contents(point);
    const attribute_word* attribute = find_word(database.attributes, name);
    if (name == "anchor" || name == "turn_about") {
        // A later anchor replaces an earlier one, and `turn_about` is an anchor that also sets the
        // turning flag.
        drawn.anchor = point;
        drawn.turns_about_anchor = name == "turn_about";
        // An anchor must be a stone of one known colour that the database allows. If only own
        // stones are allowed, `O` passes, but `o` fails because it may be empty.
        if (contents == ANY_STONE || (contents & ~database.anchors) != 0) return "cannot be the anchor here";
    } else if (name == "mark" || name == "wall") {
        drawn.shape.elements[point] = name == "mark" ? ELEMENT_MARK : ELEMENT_BARRIER;
        if (contents != MAY_BE_EMPTY) return "needs an empty point";
    } else if (attribute != nullptr && is_target(*attribute)) {
        drawn.attributes.push_back({attribute->kind, 0.0F, point});
        if (attribute->kind == ATTRIBUTE_TARGET_STRING && (contents & MAY_BE_EMPTY) != 0)
            return "needs a stone";
    } else {
        return "means nothing in this database";
    }
    return "";
}

std::string apply_to_points(const std::string& word, const dialect& database, drawn_pattern& drawn) {
    // `apply_word` has made sure of both brackets. For `mark(a,b)` the bracket is at 4 and the
    // length is 9, so three characters, `a,b`, are taken and split at the comma.
    const size_t bracket = word.find('(');
    std::string names = word.substr(bracket + 1, word.size() - bracket - 2);
    std::ranges::replace(names, ',', ' ');
    for (const std::string& name : split_words(names)) {
        // Signs that stand more than once have lost their names, so they are refused here.
        const std::optional<pattern_point> point = drawn.shape.find(name);
        if (!point) return "names no single point within the pattern";
        std::string mistake = apply_to_point(word.substr(0, bracket), *point, database, drawn);
        if (!mistake.empty()) return mistake;
    }
    return "";
}

std::string apply_attribute(const std::string& word, const dialect& database, drawn_pattern& drawn) {
    const size_t equals = word.find('=');
    const attribute_word* attribute = find_word(database.attributes, word.substr(0, equals));
    // Targets are written with brackets, as in `eye(a)`, and have no `=` form.
    if (attribute == nullptr || is_target(*attribute)) return "means nothing in this database";
    const std::optional<float> value = parse_number(word.substr(equals + 1));
    if (!value) return "needs a number";
    // Compared by kind, so `min=3 min=5` is refused at the second word.
    if (std::ranges::count(drawn.attributes, attribute->kind, &drawn_attribute::kind) > 0)
        return "is given twice";
    drawn.attributes.push_back({attribute->kind, *value});
    return "";
}

std::string apply_helper(const helper_word& helper, drawn_pattern& drawn) {
    if (drawn.helper != nullptr) return "cannot go with " + in_quotes(drawn.helper->name);
    // Set before the stones are checked, so a second helper is refused even when the first did not
    // fit.
    drawn.helper = &helper;
    for (const auto& [step, kind] : helper.stones) {
        const std::optional<pattern_point> move = drawn.move();
        // The contents must match exactly: an `x` is not enough where an opponent stone is
        // expected. With the move at (2, 3), `edge_followup` looks at (2, 4) and (1, 4).
        if (!move || drawn.shape.contents(*move + step) != accepted_cells(kind)) {
            return "does not find the stones that it expects beside the move";
        }
    }
    return "";
}

void apply_class(const class_word& word, drawn_pattern& drawn) {
    drawn.classes |= word.bits;
    drawn.demands |= word.demands;
    drawn.marks |= word.marks;
    drawn.listed |= word.listed;
    // Counted, not merged into a bit, because two families must be told from one. Even the same
    // family word given twice counts as two.
    if ((word.demands & IS_FAMILY) != 0) drawn.families++;
}

/// Holds the pattern against what its database and its classes demand.
void check_demands(const drawn_pattern& drawn, const dialect& database, Diagnostics& diagnostics) {
    // The bits of the database and of all the pattern's classes together. Each test below reports
    // by itself, so one run can show several mistakes.
    const auto demands = [&](demand bit) { return (drawn.demands & bit) != 0; };
    const auto refuse_if = [&](bool wrong, const std::string& text) {
        if (wrong) diagnostics.error(drawn.place, drawn.name + " " + text);
    };
    KindSet kinds = 0;
    for (const auto& [point, kind] : drawn.shape.elements) kinds |= kind_bit(kind);
    const KindSet marks = kinds & (kind_bit(ELEMENT_MARK) | kind_bit(ELEMENT_BARRIER));
    const auto targets = std::ranges::count_if(drawn.attributes,
                                               [](const drawn_attribute& a) { return a.target.has_value(); });

    refuse_if(demands(NEEDS_FAMILY) && drawn.families != 1, "needs exactly one class that says what it does");
    refuse_if(demands(NEEDS_MOVE) && !drawn.move(), "needs a move, `*`");
    // Works both ways: a missing value is refused where one is needed, and a given one where none
    // is.
    refuse_if(demands(NEEDS_VALUE) != drawn.value.has_value(),
              drawn.value ? "takes no bare value" : "needs a value");
    refuse_if(demands(NEEDS_MARK) && marks == 0, "needs a marked point");
    // Marks from the drawing and from `mark` or `wall` in the heading count alike, as both are
    // elements by now.
    refuse_if((marks & ~drawn.marks) != 0, "has a kind of mark that means nothing to its class");
    refuse_if(targets != (demands(NEEDS_TARGET) ? 1 : 0),
              "needs one target if it is a combination, and else none");
    refuse_if(demands(NEEDS_ACTION) && !drawn.parts.action, "needs a `do` clause");
    refuse_if(demands(NEEDS_FAMILY) && !demands(NEEDS_ACTION) && drawn.parts.action,
              "is of a class that never acts");
    refuse_if(!demands(STARTS_AT_ANCHOR) && drawn.parts.followup,
              "is no intrusion, and takes no `followup` clause");
    refuse_if(!drawn.move() && std::max(drawn.shape.rows, drawn.shape.columns) > MAX_SIDE_WITHOUT_MOVE,
              "is too large to go without a `*`");
    if (database.format == STATE_MACHINE) {
        // Asks the database's kinds, not the pattern's, so stones that a class such as `O_alive`
        // lists do not pass for stones of the goal.
        refuse_if((kinds & database.listed) == 0, "has no point for a stone of the goal");
        refuse_if(drawn.value && (*drawn.value < 1.0F || *drawn.value > MAX_OWL_VALUE),
                  "needs a value from 1 to 100");
    }
}

/// The lines from one heading to the next.
struct paragraph {
    std::string name;
    source_line heading;
    SourceLines drawing = {};
    // All the clauses on one line, with the place of the first; absent if there are none.
    std::optional<source_line> clause_text = {};
};

std::vector<paragraph> split_paragraphs(const SourceLines& lines, Diagnostics& diagnostics) {
    std::vector<paragraph> paragraphs;
    for (const source_line& line : lines) {
        // Headings are tested first and end whatever came before. Then come drawing lines, up to
        // the first that starts with a clause word.
        if (const auto heading = split_heading(line.text)) {
            paragraphs.push_back({heading->first, {line.place, heading->second}});
        } else if (paragraphs.empty()) {
            diagnostics.error(line.place, "expected a heading, `Name: words`");
        } else if (auto& clause_text = paragraphs.back().clause_text) {
            // Once a clause has begun, all lines up to the next heading join it, so the drawing
            // must stand before the clauses.
            clause_text->text += " " + line.text;
        } else if (starts_clause(line.text.substr(0, line.text.find_first_of(" \t(")))) {
            clause_text = line;
        } else {
            paragraphs.back().drawing.push_back(line);
        }
    }
    return paragraphs;
}

}  // namespace

// Starts from what the database gives every pattern; class words can add to these sets but take
// nothing away.
drawn_pattern::drawn_pattern(const dialect& database, std::string pattern_name, std::string heading_place)
    : name(std::move(pattern_name)),
      place(std::move(heading_place)),
      classes(database.implied_classes),
      demands(database.demands),
      marks(database.marks),
      listed(database.listed) {}

std::optional<std::pair<std::string, std::string>> split_heading(const std::string& text) {
    const size_t colon = text.find(':');
    // A name has at least two characters, so that a row such as `O:X`, with a barrier at index 1,
    // is not taken for a heading. Spaces between the signs of a row also rule it out.
    if (colon == std::string::npos || colon < 2) return std::nullopt;
    const std::string name = text.substr(0, colon);
    // The parameter is unsigned because `isalnum` is undefined for negative values other than EOF.
    const auto in_name = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    if (!std::ranges::all_of(name, in_name)) return std::nullopt;
    return std::pair(name, text.substr(colon + 1));
}

void apply_word(const std::string& word, const dialect& database, drawn_pattern& drawn,
                Diagnostics& diagnostics) {
    std::string mistake;
    // The form decides before the word lists do: a number first, then brackets, then `=`, and only
    // a word with none of these is looked up as a class or a helper.
    if (const std::optional<float> value = parse_number(word)) {
        if (drawn.value) mistake = "is a second value";
        drawn.value = value;
    } else if (word.ends_with(')') && word.find('(') != std::string::npos) {
        mistake = apply_to_points(word, database, drawn);
    } else if (word.find('=') != std::string::npos) {
        mistake = apply_attribute(word, database, drawn);
    } else if (const class_word* class_name = find_word(database.classes, word)) {
        apply_class(*class_name, drawn);
    } else if (const helper_word* helper = find_word(database.helpers, word)) {
        mistake = apply_helper(*helper, drawn);
    } else {
        mistake = "means nothing in this database";
    }
    if (!mistake.empty()) diagnostics.error(drawn.place, in_quotes(word) + " " + mistake);
}

std::vector<drawn_pattern> parse_patterns(const SourceLines& lines, const dialect& database,
                                          Diagnostics& diagnostics) {
    std::vector<drawn_pattern> patterns;
    std::map<std::string, std::string> places;
    for (const paragraph& text : split_paragraphs(lines, diagnostics)) {
        // The count is taken anew for each pattern, so mistakes in one do not cost another its
        // place.
        const int earlier_errors = diagnostics.count();
        drawn_pattern drawn(database, text.name, text.heading.place);
        // `emplace` leaves an existing entry alone, so the message points to the first use. Names
        // of patterns that are dropped for errors stay taken too.
        if (const auto [first, is_new] = places.emplace(drawn.name, drawn.place); !is_new) {
            diagnostics.error(drawn.place, "the name " + drawn.name + " is taken, at " + first->second);
        }
        drawn.shape = parse_diagram(text.drawing, drawn.place, diagnostics);
        for (const std::string& word : split_words(text.heading.text))
            apply_word(word, database, drawn, diagnostics);
        if (text.clause_text) {
            drawn.parts = parse_clauses(*text.clause_text, drawn.shape, database.privileges, diagnostics);
        }
        // Demands are checked only if all was read without error, or a misread word would bring
        // further complaints, such as a missing value. The count is tested again below because
        // this check can add errors itself.
        if (diagnostics.count() == earlier_errors) check_demands(drawn, database, diagnostics);
        if (diagnostics.count() == earlier_errors) patterns.push_back(std::move(drawn));
    }
    return patterns;
}

}  // namespace zorvik::pattern_compiler

/*
 * Turns the text of a clause line into expression trees and refuses the line at its first mistake.
 * The text is cut into tokens, from which a recursive descent parser builds the trees, with a
 * method for each level of precedence from `or` down to single terms. Terms are looked up in the
 * vocabulary and points in the diagram on the way, so that later stages find them resolved. A line
 * that parses is then checked for what its terms ask of the points, and a mistake from either
 * stage is reported and leaves the clauses empty.
 */
#include <algorithm>
#include <cctype>

#include "tools/pattern_compiler/expression.h"

namespace zorvik::pattern_compiler {
namespace {

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// Cuts the text into words, two-character operators that end in `=`, and single characters. `a!=b`
// gives `a`, `!=` and `b`, since `!` belongs to a word only if no `=` follows. `-1` gives `-` and
// `1`, which primary() joins again.
std::vector<std::string> tokenize(std::string_view text) {
    const auto before_equals = [&](size_t at) { return at + 1 < text.size() && text[at + 1] == '='; };
    const auto in_word = [&](size_t at) {
        const char c = text[at];
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '*' || c == ':' ||
               c == '.' || (c == '!' && !before_equals(at));
    };
    std::vector<std::string> tokens;
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        if (in_word(start)) {
            while (end < text.size() && in_word(end)) end++;
        } else if (text[start] != ' ' && before_equals(start)) {
            end++;
        }
        const std::string_view token = trimmed(text.substr(start, end - start));
        if (!token.empty()) tokens.emplace_back(token);
        start = end;
    }
    return tokens;
}

Contents side_of(char letter) {
    if (letter == 'O') return MAY_BE_OWN;
    return letter == 'X' ? MAY_BE_OPPONENT : 0;
}

// A single operand comes back as it is, so that chain() leaves no trace where its operator was not
// written. `not` is the exception, as one operand is all it has.
expression combine(std::string operation, std::vector<expression> operands) {
    if (operands.size() == 1 && operation != "not") return std::move(operands.front());
    expression result;
    result.text = std::move(operation);
    result.operands = std::move(operands);
    return result;
}

/// Whether a row of the vocabulary has the form in which the term was written.
bool takes(const term& row, const expression& written) {
    // A variadic row has one letter that holds for all its arguments, and needs at least one
    // argument.
    const bool variadic = row.use != IN_ORDER && row.use != UNORDERED;
    if (variadic ? written.arguments.empty() : written.arguments.size() != row.arguments.size()) return false;
    // Only a row whose arguments begin with `t` can be written with `after`.
    if (!written.sequence.empty() && !row.arguments.starts_with('t')) return false;
    for (size_t k = 0; k < written.arguments.size(); k++) {
        const bool wants_move = row.arguments[variadic ? 0 : k] == 'm';
        if (wants_move != (written.arguments[k].side != 0)) return false;
    }
    return true;
}

/// `escape(a, b)` becomes `escape(a) + escape(b)`.
expression spread_over_points(const expression& written) {
    const point_use use = written.call->use;
    if (use != SUM_OVER && use != ANY_OF && use != FOR_EACH) return written;
    std::vector<expression> calls;
    for (const argument& point : written.arguments) {
        calls.push_back(written);
        calls.back().arguments = {point};
    }
    return combine(use == SUM_OVER ? "+" : use == ANY_OF ? "or" : ",", std::move(calls));
}

/// Recursive descent. After the first mistake the tokens run out, so that every loop ends.
class ClauseParser {
public:
    ClauseParser(std::string_view text, const diagram& shape, unsigned privileges)
        : tokens_(tokenize(text)), shape_(shape), privileges_(privileges) {}

    clauses parse() {
        clauses parts;
        if (accept("if")) parts.constraint = condition();
        if (accept("do")) {
            parts.action = actions();
        } else if (accept("followup")) {
            parts.followup = condition();
        }
        // Catches what no rule has read, such as the second `<` in `a < b < c`. After an earlier
        // mistake no tokens are left, so nothing is added.
        if (!peek().empty()) fail("did not expect " + in_quotes(peek()));
        return parts;
    }

    const std::string& mistake() const { return mistake_; }

private:
    std::string peek() const { return next_ < tokens_.size() ? tokens_[next_] : ""; }

    std::string take() {
        std::string token = peek();
        next_++;
        return token;
    }

    bool accept(std::string_view token) {
        if (peek() != token) return false;
        next_++;
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail("expected " + in_quotes(token) + " in place of " + in_quotes(peek()));
    }

    // Only the first mistake is kept, because later ones may merely follow from the tokens skipped
    // here.
    void fail(const std::string& text) {
        if (mistake_.empty()) mistake_ = text;
        next_ = tokens_.size();
    }

    expression chain(const std::string& operation, expression (ClauseParser::*operand)()) {
        std::vector<expression> operands = {(this->*operand)()};
        while (accept(operation)) operands.push_back((this->*operand)());
        return combine(operation, std::move(operands));
    }

    expression actions() { return chain(",", &ClauseParser::action); }

    // A branch is one action, so in `if c then a, b` the `b` is done in either case; brackets
    // around `a, b` put both in the branch. An `else` belongs to the nearest `if`.
    expression action() {
        if (accept("(")) return bracketed(actions());
        if (!accept("if")) return call(take(), true);
        std::vector<expression> operands = {condition()};
        expect("then");
        operands.push_back(action());
        if (accept("else")) operands.push_back(action());
        return combine("if", std::move(operands));
    }

    expression bracketed(expression inner) {
        expect(")");
        return inner;
    }

    expression condition() { return truth(disjunction()); }
    expression disjunction() { return truths(chain("or", &ClauseParser::conjunction), "or"); }
    expression conjunction() { return truths(chain("and", &ClauseParser::negation), "and"); }
    // `not` binds more loosely than a comparison: `not a == b` denies the comparison as a whole.
    expression negation() { return accept("not") ? combine("not", {truth(negation())}) : comparison(); }

    // Refuses a numeric term or a sum where a yes or no is wanted. The value is handed back even
    // so, to let the parser unwind.
    expression truth(expression value) {
        if ((value.call != nullptr && value.call->type == NUMBER) || is_one_of(value.text, {"+", "-"})) {
            fail(in_quotes(value.text) + " gives a number; compare it with something");
        }
        return value;
    }

    // Operands are checked only if the operator was really written. Otherwise the value may be a
    // number on its way to a comparison, as in `(a + b) > 2`.
    expression truths(expression value, std::string_view operation) {
        if (value.text == operation) {
            for (const expression& operand : value.operands) truth(operand);
        }
        return value;
    }

    expression comparison() {
        expression left = sum();
        if (!is_one_of(peek(), {"==", "!=", "<", "<=", ">", ">="})) return left;
        const std::string operation = take();
        return combine(operation, {std::move(left), sum()});
    }

    expression sum() {
        // After the leading run of `+`, the loop nests to the left: `a + b - c + d` becomes `((a +
        // b) - c) + d`.
        expression total = chain("+", &ClauseParser::primary);
        while (is_one_of(peek(), {"+", "-"})) {
            const std::string operation = take();
            total = combine(operation, {std::move(total), primary()});
        }
        return total;
    }

    expression primary() {
        if (accept("(")) return bracketed(disjunction());
        if (accept("if")) return choice();
        std::string word = take();
        if (word == "-") word += take();
        if (!parse_number(word) && !is_one_of(word, {"WIN", "KO_A", "GAIN", "LOSS", "KO_B"}))
            return call(word, false);
        // A constant has no term, and the code generator copies its text as it stands.
        expression constant;
        constant.text = word;
        return constant;
    }

    // Unlike an action, a choice must have an `else`, since it has to give a value in both cases.
    expression choice() {
        std::vector<expression> operands = {condition()};
        expect("then");
        operands.push_back(disjunction());
        expect("else");
        operands.push_back(disjunction());
        return combine("if", std::move(operands));
    }

    expression call(const std::string& name, bool as_action) {
        expression written;
        written.text = name;
        if (accept("(")) {
            written.arguments = argument_list();
            if (accept("after")) written.sequence = sequence();
            expect(")");
        }
        written.call = look_up(written);
        if (written.call == nullptr) return written;
        if ((written.call->type == ACTION) != as_action) {
            fail(in_quotes(name) +
                 (as_action ? " is not an action" : " is an action, and belongs after `do`"));
        }
        if ((written.call->privileges & ~privileges_) != 0)
            fail(in_quotes(name) + " is not allowed in this database");

        // The last rule that applies wins: own by default, then the letter that stands for `#`,
        // then the side of the first argument if that is a move, then the side of the first move
        // after `after`.
        written.side = MAY_BE_OWN;
        if (written.call->name.starts_with('#')) written.side = side_of(name.front());
        if (written.call->arguments.starts_with('m')) written.side = written.arguments.front().side;
        if (!written.sequence.empty()) written.side = written.sequence.front().side;
        return spread_over_points(written);
    }

    const term* look_up(const expression& written) {
        std::string name = written.text;
        if (name.starts_with("O_") || name.starts_with("X_")) name.front() = '#';
        bool known = false;
        // A name can have several rows that differ in their arguments, and the first that fits is
        // taken. `known` separates a wrong form from an unknown name.
        for (const term& row : all_terms()) {
            if (row.name != name) continue;
            if (takes(row, written)) return &row;
            known = true;
        }
        // This has to come before the general message, since a second call of fail() does not
        // replace the text.
        if (name.empty()) fail("the clause ends too early");
        fail(in_quotes(written.text) + (known ? " does not take these arguments" : " is not a term"));
        return nullptr;
    }

    std::vector<argument> argument_list() {
        std::vector<argument> list;
        // The empty text ends the list when the tokens run out, as they also do after a mistake.
        while (!is_one_of(peek(), {")", "after", ""})) {
            if (!accept(",")) list.push_back(point_or_move(take()));
        }
        return list;
    }

    std::vector<argument> sequence() {
        std::vector<argument> moves = argument_list();
        if (moves.empty()) fail("`after` needs a move");
        for (const argument& move : moves) {
            if (move.side == 0)
                fail("say who plays " + in_quotes(move.name) + ": `O" + move.name + "` or `X" + move.name +
                     "`");
        }
        return moves;
    }

    argument point_or_move(const std::string& word) {
        // The whole word is tried as a name first, so that a point whose name begins with `O` or
        // `X` is not taken for a move. Failing that, `Xa` is an opponent move at `a`.
        if (const auto point = shape_.find(word)) return {word, *point};
        const Contents side = word.size() > 1 ? side_of(word.front()) : 0;
        const std::string name = side != 0 ? word.substr(1) : word;
        if (const auto point = shape_.find(name)) return {name, *point, side};
        fail(in_quotes(name) + " names no single point within the pattern");
        return {name, {}, side};
    }

    std::vector<std::string> tokens_;
    size_t next_ = 0;
    const diagram& shape_;
    unsigned privileges_;
    std::string mistake_;
};

}  // namespace

bool starts_clause(std::string_view word) { return is_one_of(word, {"if", "do", "followup"}); }

clauses parse_clauses(const source_line& line, const diagram& shape, unsigned privileges,
                      Diagnostics& diagnostics) {
    ClauseParser parser(line.text, shape, privileges);
    clauses parts = parser.parse();
    // The points are checked only after a clean parse, because a failed one can leave terms null
    // and arguments without a real point.
    const std::string mistake = parser.mistake().empty() ? find_unsafe_use(parts, shape) : parser.mistake();
    if (mistake.empty()) return parts;
    diagnostics.error(line.place, mistake);
    return {};
}

}  // namespace zorvik::pattern_compiler

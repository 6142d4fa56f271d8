// The engine's queries insist on a stone, or on an empty point. This follows what is known about each point
// through the tests of a constraint, and finds the term that might be handed something else.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "tools/pattern_compiler/expression.h"

namespace zorvik::pattern_compiler {
namespace {

/// What each named point may hold.
using Facts = std::map<pattern_point, Contents>;

// What is known after a test, for each of its two answers. Both maps hold the points of the facts
// that the test began with.
struct outcomes {
    Facts if_true;
    Facts if_false;
};

// Joins two cases of which either may have happened: a point that is empty in one and own in the
// other may be both afterwards. `others` must hold every point of `facts`, or at() throws.
Facts either(Facts facts, const Facts& others) {
    for (auto& [point, contents] : facts) contents |= others.at(point);
    return facts;
}

class SafetyChecker {
public:
    explicit SafetyChecker(const diagram& shape) : shape_(shape) {}

    std::string mistake;

    // Checks a node against what is known on reaching it, and returns what each answer adds.
    // Comparisons, sums and lists of actions teach nothing: their operands are all checked with
    // the same facts, which come back unchanged.
    outcomes follow(const expression& node, const Facts& facts) {
        if (node.call != nullptr) return follow_term(node, facts);
        if (node.text == "not") return negated(follow(node.operands.front(), facts));
        if (node.text == "and") return follow_until_one_is(false, node, facts);
        if (node.text == "or") return follow_until_one_is(true, node, facts);
        if (node.text == "if") return follow_choice(node, facts);
        for (const expression& operand : node.operands) follow(operand, facts);
        return {facts, facts};
    }

private:
    static outcomes negated(outcomes result) {
        return {std::move(result.if_false), std::move(result.if_true)};
    }

    // `or` is settled by its first true operand and `and` by its first false one, for which the
    // outcomes are swapped on the way in and out. Each operand is checked with the facts left by
    // those before it, so a term that follows `empty(a) and` finds `a` empty.
    outcomes follow_until_one_is(bool decisive, const expression& node, Facts undecided) {
        std::optional<Facts> decided;
        for (const expression& operand : node.operands) {
            outcomes result = follow(operand, undecided);
            if (!decisive) result = negated(std::move(result));
            // Any operand may be the one that settles the answer, so these cases are joined, while
            // the undecided facts only grow narrower.
            decided = either(result.if_true, decided.value_or(result.if_true));
            undecided = result.if_false;
        }
        const outcomes result = {decided.value_or(undecided), undecided};
        return decisive ? result : negated(result);
    }

    outcomes follow_choice(const expression& node, const Facts& facts) {
        const outcomes test = follow(node.operands[0], facts);
        const outcomes first = follow(node.operands[1], test.if_true);
        // Without an `else` this is an action, which gives no answer; its test and its branch have
        // been checked by now.
        if (node.operands.size() == 2) return {facts, facts};
        const outcomes second = follow(node.operands[2], test.if_false);
        return {either(first.if_true, second.if_true), either(first.if_false, second.if_false)};
    }

    outcomes follow_term(const expression& node, const Facts& facts) {
        if (node.call->arguments.starts_with('t')) {
            check_reading(node, facts);
        } else if (node.call->use != AS_SET) {
            // A term that is summed or repeated over its points has been split into calls with one
            // argument each, so the letter at `k` exists.
            for (size_t k = 0; k < node.arguments.size(); k++) {
                check_argument(node, node.arguments[k], node.call->arguments[k], facts);
            }
        }
        if (node.call->name == "#_along_edge") check_in_line(node);
        if (node.call->name == "exchange_threatens") check_stone_between(node);
        return learn_from(node, facts);
    }

    static outcomes learn_from(const expression& node, const Facts& facts) {
        const std::string_view name = node.call->name;
        outcomes result = {facts, facts};
        if (name != "empty" && name != "#_at" && name != "#_alive_at") return result;
        const Contents found = name == "empty" ? MAY_BE_EMPTY : node.side;
        for (const argument& tested : node.arguments) {
            // With several points, a yes does not tell which of them matched, but a no rules out
            // all of them. A no from `#_alive_at` teaches nothing, since the stone may be there
            // without being alive.
            if (node.arguments.size() == 1) result.if_true[tested.point] &= found;
            if (name != "#_alive_at") result.if_false[tested.point] &= ~found;
        }
        return result;
    }

    void check_argument(const expression& node, const argument& given, char letter, const Facts& facts) {
        const auto require = [&](Contents allowed, const std::string& what) {
            // Everything the point may still hold must be allowed. If it may be empty or own and
            // the letter is `o`, the empty case remains and the term is refused.
            if ((facts.at(given.point) & ~allowed) != 0) {
                fail(node, "needs " + what + " at " + in_quotes(given.name) + ", where there may be none");
            }
        };
        if (letter == 'e' || letter == 'm') require(MAY_BE_EMPTY, "an empty point");
        if (letter == 's') require(ANY_STONE, "a stone");
        if (letter == 'o') require(MAY_BE_OWN, "an own stone");
        if (letter == 'x') require(MAY_BE_OPPONENT, "an opponent stone");
    }

    void check_reading(const expression& node, const Facts& before) {
        // Only the first move is held to this, as a stone in the way of a later one may have been
        // captured by then.
        if (!node.sequence.empty() && (before.at(node.sequence.front().point) & MAY_BE_EMPTY) == 0) {
            fail(node, "begins with a move on the stone at " + in_quotes(node.sequence.front().name));
        }
        Facts after = before;
        for (const argument& move : node.sequence) {
            // A move on a certain stone counts on its capture; elsewhere it is skipped if a stone is there.
            const Contents contents = before.at(move.point);
            // An own move where the point may be empty or hold an opponent stone leaves either
            // colour possible; on a certain opponent stone it leaves only an own one.
            after[move.point] = move.side | ((contents & MAY_BE_EMPTY) != 0 ? contents & ANY_STONE : 0);
        }
        Contents colors = 0;
        for (const argument& target : node.arguments) {
            const Contents stones = after.at(target.point) & ANY_STONE;
            if (stones == 0)
                fail(node, "asks about " + in_quotes(target.name) + ", where no stone is played");
            colors |= stones;
        }
        // A single target may be of either colour, but several must agree, so a possible own stone
        // beside a possible opponent stone is refused.
        if (node.arguments.size() > 1 && colors == ANY_STONE) fail(node, "needs stones of one colour");
        if (node.call->name == "break_through") check_gapped_wall(node, after, colors);
    }

    ///     a f c     The wall `a b c` has been pushed into at `f`, and both cutting points are open.
    ///     . b .
    void check_gapped_wall(const expression& node, const Facts& after, Contents wall) {
        // Points without a name have no facts, so the diagram answers for them.
        const auto contents = [&](pattern_point p) {
            return after.contains(p) ? after.at(p) : shape_.contents(p);
        };
        const pattern_point a = node.arguments[0].point;
        const pattern_point b = node.arguments[1].point;
        const pattern_point c = node.arguments[2].point;
        // Here `b - down` is `f`. With `a` at (0, 0), `b` at (1, 1), `c` at (0, 2) and `down` as
        // (1, 0), both `f` and `along` come to (0, 1), so `a + along` meets `f`, and (1, 0) and
        // (1, 2) must be empty.
        const auto fits = [&](pattern_point down) {
            const pattern_point along = c - (b - down);
            return a + along == b - down && std::abs(along.i) == std::abs(down.j) &&
                   std::abs(along.j) == std::abs(down.i) && (contents(b - down) & wall) == 0 &&
                   contents(a + down) == MAY_BE_EMPTY && contents(c + down) == MAY_BE_EMPTY;
        };
        if (std::ranges::none_of(PATTERN_STEPS, fits)) {
            fail(node, "needs a block below a one-point jump, with an empty point on each side");
        }
    }

    void check_in_line(const expression& node) {
        const pattern_point step = node.arguments[1].point - node.arguments[0].point;
        // The two tests agree if there is no step at all or a step in both directions: (0, 3)
        // passes, while (0, 0) and (2, 3) are refused.
        if ((step.i == 0) == (step.j == 0)) fail(node, "needs two points of one row or one column");
    }

    // Looks at the diagram alone, so what a constraint has proved about the stone between does not
    // count here.
    void check_stone_between(const expression& node) {
        const pattern_point string = node.arguments.front().point;
        const std::set<pattern_point> border = shape_.around_string(string);
        for (const pattern_point step : PATTERN_STEPS) {
            const pattern_point between = node.arguments.back().point + step;
            if (border.contains(between) && shape_.contents(between) == (ANY_STONE ^ shape_.contents(string)))
                return;
        }
        fail(node, "needs an enemy stone that touches both the string and the last point");
    }

    void fail(const expression& node, const std::string& text) {
        if (mistake.empty()) mistake = in_quotes(node.text) + " " + text;
    }

    const diagram& shape_;
};

}  // namespace

std::string find_unsafe_use(const clauses& parts, const diagram& shape) {
    Facts facts;
    for (const auto& [name, point] : shape.names) facts[point] = shape.contents(point);
    SafetyChecker checker(shape);
    // The action and the follow-up are checked as if the constraint had held, so a test there can
    // supply the stone or empty point that they need.
    if (parts.constraint) facts = checker.follow(*parts.constraint, facts).if_true;
    if (parts.action) checker.follow(*parts.action, facts);
    if (parts.followup) checker.follow(*parts.followup, facts);
    return checker.mistake;
}

}  // namespace zorvik::pattern_compiler

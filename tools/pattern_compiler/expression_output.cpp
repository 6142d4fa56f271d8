/*
 * Prices constraints, writes signatures by which two sets of clauses can be compared, and
 * generates the C++ text of helper functions. All three walk the parsed expression tree
 * recursively and leave it unchanged. Signatures and code see points only through the mapping they
 * are given, not by their names in the diagram. The code is assembled from the template of each
 * term, with points and colours filled in and operators set between the results.
 */
#include <algorithm>

#include "tools/pattern_compiler/expression.h"

namespace zorvik::pattern_compiler {
namespace {

/// Each term is less likely to be reached than the one before it.
constexpr double CHANCE_OF_GOING_ON = 0.6;
constexpr float COST_WITHOUT_TERMS = 1.0F;

// Collects the terms from left to right as they are written, the order in which constraint_cost
// discounts them.
void collect_terms(const expression& node, std::vector<const term*>& terms) {
    if (node.call != nullptr) terms.push_back(node.call);
    for (const expression& operand : node.operands) collect_terms(operand, terms);
}

std::string point_signature(const argument& given, const PointMapping& mapping) {
    const pattern_point p = mapping(given.point);
    return std::to_string(given.side) + "@" + std::to_string(p.i) + "/" + std::to_string(p.j);
}

// Operands are put in order from the bottom up, so `a and (b or c)` and `(c or b) and a` give the
// same text. Operators such as `-` and `<` keep their order, because a swap would change the
// meaning.
std::string signature(const expression& node, const PointMapping& mapping) {
    std::vector<std::string> parts;
    for (const expression& operand : node.operands) parts.push_back(signature(operand, mapping));
    for (const argument& given : node.arguments) parts.push_back(point_signature(given, mapping));

    const std::string& text = node.text;
    const bool commutes =
        text == "and" || text == "or" || text == "+" || text == "==" || text == "!=" || text == ",";
    const point_use use = node.call != nullptr ? node.call->use : IN_ORDER;
    if (commutes || use == AS_SET) std::ranges::sort(parts);
    if (use == UNORDERED && parts.back() < parts.front()) std::swap(parts.front(), parts.back());

    // The moves are added after the sorting, since the order of play matters.
    for (const argument& move : node.sequence) parts.push_back(point_signature(move, mapping));
    return text + "(" + joined(parts, " ") + ")";
}

class CodeWriter {
public:
    explicit CodeWriter(const PointMapping& from_move) : from_move_(from_move) {}

    // Brackets go around every operator, so that C++ precedence cannot regroup the tree.
    std::string value(const expression& node) const {
        if (node.call != nullptr) return call(node);
        if (node.operands.empty()) return node.text;
        std::vector<std::string> operands;
        for (const expression& operand : node.operands) operands.push_back(value(operand));
        if (node.text == "not") return "(not " + operands[0] + ")";
        if (node.text == "if") return "(" + operands[0] + " ? " + operands[1] + " : " + operands[2] + ")";
        return "(" + joined(operands, " " + node.text + " ") + ")";
    }

    std::string statement(const expression& node) const {
        if (node.call != nullptr) return "{ " + call(node) + "; }";
        if (node.text == "if") {
            const std::string otherwise =
                node.operands.size() > 2 ? " else " + statement(node.operands[2]) : "";
            return "{ if (" + value(node.operands[0]) + ") " + statement(node.operands[1]) + otherwise + " }";
        }
        std::vector<std::string> steps;
        for (const expression& operand : node.operands) steps.push_back(statement(operand));
        return "{ " + joined(steps, " ") + " }";
    }

private:
    std::string call(const expression& node) const {
        std::string code;
        const std::string_view form = node.call->code;
        for (size_t k = 0; k < form.size(); k++) {
            // `$` takes the next character with it: `$0` is the first argument, `$c` the colour,
            // `$m` the moves and `$*` all arguments.
            code += form[k] == '$' ? argument_code(node, form[++k]) : std::string(1, form[k]);
        }
        return code;
    }

    std::string argument_code(const expression& node, char letter) const {
        if (letter == 'c') return node.side == MAY_BE_OWN ? "color" : "other";
        if (letter != 'm' && letter != '*') return point(node.arguments[letter - '0']);
        std::vector<std::string> points;
        Contents previous_side = 0;
        for (const argument& given : letter == 'm' ? node.sequence : node.arguments) {
            // Two moves in a row by one side get a pass between them: `Oa, Ob` becomes `{a,
            // PASS_MOVE, b}`. Points without a side get none.
            if (given.side != 0 && given.side == previous_side) points.emplace_back("PASS_MOVE");
            points.push_back(point(given));
            previous_side = given.side;
        }
        return "{" + joined(points, ", ") + "}";
    }

    std::string point(const argument& given) const {
        const pattern_point step = from_move_(given.point);
        if (step == pattern_point{}) return "move";
        return "transformed_point(move, " + std::to_string(pack_offset(step)) + ", t)";
    }

    // Held by reference, so the mapping must outlive the writer.
    const PointMapping& from_move_;
};

}  // namespace

float constraint_cost(const expression& constraint) {
    std::vector<const term*> terms;
    collect_terms(constraint, terms);
    if (terms.empty()) return COST_WITHOUT_TERMS;
    double cost = 0.0;
    double weight = 1.0;
    for (const term* call : terms) {
        // A skipped term does not lower the weight of the next one either. Costs of 2 and 3 give 2
        // + 3 * 0.6 = 3.8.
        if (call->cost == NO_PLACE) continue;
        cost += static_cast<double>(call->cost) * weight;
        weight *= CHANCE_OF_GOING_ON;
    }
    return static_cast<float>(cost);
}

std::string clause_signature(const clauses& parts, const PointMapping& mapping) {
    std::string text;
    for (const auto* part : {&parts.constraint, &parts.action, &parts.followup}) {
        // An absent clause still writes its semicolon, so that an action and a follow-up with the
        // same text stay apart.
        text += (*part ? signature(**part, mapping) : "") + ";";
    }
    return text;
}

std::string generate_helper(const std::string& function_name, const clauses& parts,
                            const PointMapping& from_move) {
    const CodeWriter writer(from_move);
    std::string code = "bool " + function_name +
                       "(int t, Point move, Color color, helper_request request) {\n" +
                       "    const Color other = OTHER_COLOR(color);\n";
    if (parts.constraint) {
        // Beside an action or follow-up, the constraint answers only its own request and the
        // others fall through. Alone, it is returned whatever the request.
        const std::string guard = parts.action || parts.followup ? "if (request == TEST_CONSTRAINT) " : "";
        code += "    " + guard + "return " + writer.value(*parts.constraint) + ";\n";
    }
    // The parser fills in at most one of these two; with both, the action would stand behind a
    // return and not be reached.
    if (parts.followup) code += "    return " + writer.value(*parts.followup) + ";\n";
    if (parts.action) code += "    " + writer.statement(*parts.action) + "\n    return false;\n";
    return code + "}\n";
}

}  // namespace zorvik::pattern_compiler

// The rows of a family are a list of rules of which the first that fits holds. The lists grow one row at a
// time, always by the row and at the place that save the most. So a broad rule comes early, and its
// exceptions are put before it when their turn comes.

#include "tools/eye_table/row_choice.h"

#include <algorithm>
#include <set>

#include "engine/board/stable_sort.h"

namespace zorvik {
namespace {

// What a mistake costs. The owl stops reading when a row promises two eyes or denies them, so a wrong row is
// worse than a wrong guess from the size.
constexpr double WRONG_THREAT = 0.5;
constexpr double WRONG_GUESS = 3.0;
constexpr double WRONG_ROW = 5.0;
constexpr double FALSE_CERTAINTY = 7.0;
constexpr double WRONG_VITAL_POINT = 2.0;
constexpr double NEEDLESS_DOUBT = 2.0;

constexpr double NEGLIGIBLE = 1e-6;

bool is_unsettled(eye_value value) { return min_eyes(value) != max_eyes(value); }

int eye_error(eye_value said, eye_value truth) {
    return std::abs(said.b - truth.b) + std::abs(said.c - truth.c);
}

double threat_cost(eye_value said, eye_value truth) {
    return WRONG_THREAT * (std::abs(said.a - truth.a) + std::abs(said.d - truth.d));
}

double value_cost(eye_value said, eye_value truth) {
    const bool too_certain = said.b > truth.b || said.c < truth.c;
    return WRONG_ROW * eye_error(said, truth) + (too_certain ? FALSE_CERTAINTY : 0) +
           threat_cost(said, truth);
}

/// What the owl makes of a space that no row fits.
eye_value guess_by_size(const Graph& graph) {
    const eye_census census = take_census(graph);
    const int size = census.esize - 2 * census.msize;
    if (size > 0) return settled_eyes(size >= 4 ? 2 : 1);
    return census.esize - census.msize > 2 ? make_eye_value(0, 0, 1, 1) : settled_eyes(0);
}

double guess_cost(const eye_case& shape) {
    const eye_value guess = guess_by_size(shape.graph);
    const bool surely_alive = take_census(shape.graph).msize == 0 && min_eyes(shape.value) == 2;
    return WRONG_GUESS * eye_error(guess, shape.value) + threat_cost(guess, shape.value) +
           (is_unsettled(shape.value) ? 2 * WRONG_VITAL_POINT : 0) + (surely_alive ? NEEDLESS_DOUBT : 0);
}

/// A case as it lies under a row. Its vital points are those that hold whichever way round it is laid.
struct hit {
    int index;
    unsigned attacks;
    unsigned defenses;
};

/// A drawing without value or vital points, and the cases that it fits.
struct stencil {
    int outline;
    unsigned stones;
    unsigned either;
    unsigned empty;
    std::vector<hit> hits;
};

struct row {
    const stencil* shape = nullptr;
    eye_value value;
    unsigned attack = 0;  ///< One vertex, or none if the value is settled.
    unsigned defense = 0;
};

/// The vertex that is right for the greatest weight of cases.
class Poll {
public:
    void vote(unsigned right, double weight) {
        for (; right != 0; right &= right - 1) votes_[std::countr_zero(right)] += weight;
    }
    unsigned winner() const { return 1U << (std::ranges::max_element(votes_) - votes_.begin()); }
    bool has_winner() const { return std::ranges::max(votes_) > 0; }

private:
    std::array<double, MAX_EYE_GRAPH_SIZE> votes_{};
};

class RowList {
public:
    explicit RowList(const eye_family& family) : family_(family) {
        for (int outline = 0; outline < std::ssize(family.outlines); ++outline) cut_stencils(outline);
        // Of rows that serve equally well, the first to be tried is kept: let it be a broad one.
        sort_stably(stencils_, {},
                    [](const stencil& s) { return std::pair(s.outline, -std::popcount(s.either)); });
        find_best_addition();
    }

    int size() const { return static_cast<int>(rows_.size()); }
    double next_gain() const { return next_.gain; }

    void grow() {
        rows_.insert(rows_.begin() + next_.place, next_.added);
        drop_idle_rows();
        find_best_addition();
    }

    void report(row_choice& choice) const {
        const std::vector<verdict> verdicts = judge(rows_);
        std::vector<made_row>& made = choice.rows.emplace_back();
        for (int place = 0; place < size(); ++place) made.push_back(finish(place, verdicts));

        for (std::size_t k = 0; k < verdicts.size(); ++k) {
            const eye_case& shape = family_.cases[k];
            const eye_value guess = guess_by_size(shape.graph);
            const int place = verdicts[k].place;
            choice.weight += shape.weight;
            if (eye_error(guess, shape.value) == 0) choice.right_by_size += shape.weight;
            if (eye_error(place < size() ? rows_[place].value : guess, shape.value) == 0)
                choice.right += shape.weight;
        }
    }

private:
    /// The row that decides a case, which is past the last if none does, and the weighted cost.
    struct verdict {
        int place;
        double cost;
    };

    struct addition {
        row added;
        int place = 0;
        double gain = 0;
    };

    void cut_stencils(int outline) {
        const Graph graph = graph_of(family_.outlines[outline]);
        const unsigned all = (1U << graph.size()) - 1;
        std::map<std::pair<unsigned, unsigned>, std::vector<hit>> hits;
        for (int index = 0; index < std::ssize(family_.cases); ++index) {
            const Graph& space = family_.cases[index].graph;
            for (const VertexMap& map : overlays(graph, space)) {
                const auto seen = [&](eye_vertex_flag flag) {
                    return pulled_back(vertices_with(space, flag), map, graph.size());
                };
                const unsigned stones = seen(MAY_HOLD_STONE);
                const hit found{index, seen(EYE_ATTACK_POINT), seen(EYE_DEFENSE_POINT)};
                for (unsigned either = 0; either <= all; ++either)
                    if (std::popcount(stones | either) <= family_.most_stones)
                        add_hit(hits[{stones & ~either, either}], found);
            }
        }
        for (const auto& [signs, cases] : hits)
            stencils_.push_back(
                {outline, signs.first, signs.second, all & ~signs.first & ~signs.second, cases});
    }

    static void add_hit(std::vector<hit>& hits, const hit& found) {
        if (hits.empty() || hits.back().index != found.index) hits.push_back(found);
        hits.back().attacks &= found.attacks;
        hits.back().defenses &= found.defenses;
    }

    double cost_of(const row& rule, const hit& found) const {
        const eye_case& shape = family_.cases[found.index];
        const int missed = ((rule.attack & found.attacks) == 0) + ((rule.defense & found.defenses) == 0);
        return shape.weight * (value_cost(rule.value, shape.value) +
                               (is_unsettled(shape.value) ? WRONG_VITAL_POINT * missed : 0));
    }

    std::vector<verdict> judge(const std::vector<row>& rows) const {
        const int end = static_cast<int>(rows.size());
        std::vector<verdict> verdicts;
        for (const eye_case& shape : family_.cases)
            verdicts.push_back({end, shape.weight * guess_cost(shape)});
        for (int place = end - 1; place >= 0; --place)
            for (const hit& found : rows[place].shape->hits)
                verdicts[found.index] = {place, cost_of(rows[place], found)};
        return verdicts;
    }

    double total_cost(const std::vector<row>& rows) const {
        double sum = 0;
        for (const verdict& v : judge(rows)) sum += v.cost;
        return sum;
    }

    void drop_idle_rows() {
        for (int place = size() - 1; place >= 0; --place) {
            std::vector<row> others = rows_;
            others.erase(others.begin() + place);
            if (total_cost(others) > total_cost(rows_) + NEGLIGIBLE) continue;
            rows_ = others;
            place = size();
        }
    }

    void find_best_addition() {
        const std::vector<verdict> verdicts = judge(rows_);
        next_ = {};
        for (const stencil& shape : stencils_) {
            std::set<int> places;
            for (const hit& found : shape.hits) places.insert(verdicts[found.index].place);
            for (int place : places) try_stencil(shape, place, verdicts);
        }
    }

    /// Tries the stencil at one place, with the value of each case that would reach it there.
    void try_stencil(const stencil& shape, int place, const std::vector<verdict>& verdicts) {
        std::vector<hit> reached;
        std::vector<eye_value> values;
        Poll attack;
        Poll defense;
        double present_cost = 0;
        for (const hit& found : shape.hits) {
            if (verdicts[found.index].place < place) continue;
            const eye_case& known = family_.cases[found.index];
            reached.push_back(found);
            present_cost += verdicts[found.index].cost;
            if (std::ranges::find(values, known.value) == values.end()) values.push_back(known.value);
            if (!is_unsettled(known.value)) continue;
            attack.vote(found.attacks & shape.empty, known.weight);
            defense.vote(found.defenses & shape.empty, known.weight);
        }

        for (eye_value value : values) {
            if (is_unsettled(value) && !(attack.has_winner() && defense.has_winner())) continue;
            const row rule = is_unsettled(value) ? row{&shape, value, attack.winner(), defense.winner()}
                                                 : row{&shape, value};
            double gain = present_cost;
            for (const hit& found : reached) gain -= cost_of(rule, found);
            if (gain > next_.gain + NEGLIGIBLE) next_ = {rule, place, gain};
        }
    }

    /// Draws a row, and marks in it all the points that do as well as its chosen vital points.
    made_row finish(int place, const std::vector<verdict>& verdicts) const {
        const row& rule = rows_[place];
        unsigned attacks = is_unsettled(rule.value) ? rule.shape->empty : 0;
        unsigned defenses = attacks;
        for (const hit& found : rule.shape->hits) {
            if (verdicts[found.index].place != place || !is_unsettled(family_.cases[found.index].value))
                continue;
            if (found.attacks & rule.attack) attacks &= found.attacks;
            if (found.defenses & rule.defense) defenses &= found.defenses;
        }

        const std::string& outline = family_.outlines[rule.shape->outline];
        Graph graph = filled(graph_of(outline), rule.shape->stones);
        for (std::size_t k = 0; k < graph.size(); ++k) {
            if (rule.shape->either >> k & 1U) graph[k].flags |= MAY_HOLD_STONE;
            if (attacks >> k & 1U) graph[k].flags |= EYE_ATTACK_POINT;
            if (defenses >> k & 1U) graph[k].flags |= EYE_DEFENSE_POINT;
        }
        return {redrawn(outline, graph), rule.value};
    }

    const eye_family& family_;
    std::vector<stencil> stencils_;
    std::vector<row> rows_;
    addition next_;
};

}  // namespace

row_choice choose_rows(const std::vector<eye_family>& families, int count) {
    std::vector<RowList> lists(families.begin(), families.end());
    while (count > 0) {
        const auto best = std::ranges::max_element(lists, {}, &RowList::next_gain);
        if (best == lists.end() || best->next_gain() == 0) break;
        count += best->size();
        best->grow();
        count -= best->size();
    }

    row_choice choice;
    for (const RowList& list : lists) list.report(choice);
    return choice;
}

}  // namespace zorvik

#include "tools/pattern_compiler/state_machine.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace zorvik::pattern_compiler {
namespace {

constexpr size_t MAX_STATES = std::numeric_limits<std::uint16_t>::max();

/// How often each pattern may change its placement in answer to the others.
constexpr int PLACEMENT_ROUNDS = 2;

/// A step of a pattern's own is sure to cost a state and to lengthen walks; a step of entanglement only may.
constexpr int WEIGHT_OF_OWN_STEP = 4;

/// Two patterns that can fit together also use up the room of the candidate list.
constexpr int WEIGHT_OF_COMPANY = 8;

/// What a pattern accepts at each step of the spiral, up to the last step that can tell anything.
using Track = std::vector<Contents>;

/// The points that must be read: those that the drawing constrains, and in line with the anchor one on each
/// side to show that the drawing lies on the board, and one more to find an edge.
std::vector<pattern_point> telling_points(const diagram& shape, pattern_point anchor) {
    std::vector<pattern_point> points;
    for (const auto& [point, kind] : shape.elements) points.push_back(point);
    for (const pattern_point step : PATTERN_STEPS) {
        pattern_point last = anchor;
        while (shape.contains(last + step)) last = last + step;
        points.push_back(shape.contents(last + step) == MAY_BE_OFF_BOARD ? last + step : last);
    }
    return points;
}

Track track_of(const diagram& shape, const placement& place) {
    static const std::vector<pattern_point> spiral = spiral_order();
    const std::vector<pattern_point> telling = telling_points(shape, place.anchor);
    auto unread = std::ssize(telling);
    Track track;
    for (size_t k = 0; unread > 0 && k < spiral.size(); k++) {
        const pattern_point point = place.point_of(spiral[k]);
        track.push_back(shape.contents(point));
        unread -= std::ranges::count(telling, point);
    }
    return track;
}

/// The most steps from the anchor to a listed point.
std::uint16_t reach_of(const compiled_pattern& compiled) {
    int reach = 0;
    for (const pattern_element& element : compiled.elements) {
        const pattern_point offset = unpack_offset(element.offset);
        reach = std::max(reach, std::abs(offset.i) + std::abs(offset.j));
    }
    return static_cast<std::uint16_t>(reach);
}

/// The patterns, by number, that agree with all that has been read.
using Survivors = std::vector<std::int16_t>;

/// Makes a state for each set of survivors at each step, depth first, and shares those that behave alike.
class MachineBuilder {
public:
    MachineBuilder(std::vector<Track> tracks, std::vector<std::uint16_t> reaches)
        : tracks_(std::move(tracks)), reaches_(std::move(reaches)) {}

    void build() {
        Survivors everyone(tracks_.size());
        for (size_t k = 0; k < everyone.size(); k++) everyone[k] = static_cast<std::int16_t>(k);
        const dfa_state start = make_state(0, everyone);
        machine.states[DFA_START] = start;
        most_matches_[DFA_START] = most_matches_from(start);
    }

    bool overflowed() const { return std::max(machine.states.size(), machine.matches.size()) > MAX_STATES; }
    int most_matches() const { return most_matches_[DFA_START]; }

    /// The patterns that the walk with the most matches meets, the vaguest first.
    Survivors fullest_walk() const {
        Survivors met;
        for (unsigned state = DFA_START; state != DFA_END;) {
            const dfa_state& here = machine.states[state];
            for (int k = here.first_match; machine.matches[k] != END_OF_MATCHES; k++)
                met.push_back(machine.matches[k]);
            state = std::ranges::max(here.next, {}, [this](unsigned next) { return most_matches_[next]; });
        }
        return met;
    }

    state_machine machine = {std::vector<dfa_state>(DFA_START + 1), {END_OF_MATCHES}};

private:
    dfa_state make_state(size_t step, const Survivors& survivors) {
        Survivors complete;
        std::array<Survivors, CELL_VALUES> going_on;
        std::uint16_t reach = 0;
        for (const std::int16_t number : survivors) {
            reach = std::max(reach, reaches_[number]);
            if (tracks_[number].size() == step) {
                complete.push_back(number);
                continue;
            }
            for (int cell = 0; cell < CELL_VALUES; cell++) {
                if ((tracks_[number][step] >> cell & 1) != 0) going_on[cell].push_back(number);
            }
        }
        dfa_state state = {{}, match_list(complete), reach};
        for (int cell = 0; cell < CELL_VALUES; cell++) state.next[cell] = state_for(step + 1, going_on[cell]);
        return state;
    }

    std::uint16_t state_for(size_t step, const Survivors& survivors) {
        if (survivors.empty() || overflowed()) return DFA_END;
        if (const auto known = by_survivors_.find({step, survivors}); known != by_survivors_.end())
            return known->second;

        const dfa_state state = make_state(step, survivors);
        if (overflowed()) return DFA_END;
        const auto [entry, is_new] =
            by_behavior_.emplace(std::pair(state.next, state.first_match), machine.states.size());
        if (is_new) {
            machine.states.push_back(state);
            most_matches_.push_back(most_matches_from(state));
        }
        return by_survivors_[{step, survivors}] = entry->second;
    }

    std::uint16_t match_list(const Survivors& complete) {
        if (complete.empty()) return 0;
        const auto [entry, is_new] = match_lists_.emplace(complete, machine.matches.size());
        if (is_new) {
            machine.matches.insert(machine.matches.end(), complete.begin(), complete.end());
            machine.matches.push_back(END_OF_MATCHES);
        }
        return entry->second;
    }

    int most_matches_from(const dfa_state& state) const {
        int most = 0;
        for (const std::uint16_t next : state.next) most = std::max(most, most_matches_[next]);
        for (int k = state.first_match; machine.matches[k] != END_OF_MATCHES; k++) most++;
        return most;
    }

    std::vector<Track> tracks_;
    std::vector<std::uint16_t> reaches_;
    std::vector<int> most_matches_ = std::vector<int>(DFA_START + 1);
    std::map<std::pair<size_t, Survivors>, std::uint16_t> by_survivors_;
    std::map<std::pair<std::array<std::uint16_t, CELL_VALUES>, std::uint16_t>, std::uint16_t> by_behavior_;
    std::map<Survivors, std::uint16_t> match_lists_;
};

/// The states that two patterns need because they survive together: one for each step from the time when
/// either could have survived without the other, until they contradict each other or one is complete.
int entanglement(const Track& a, const Track& b) {
    int steps = 0;
    Contents only_a = 0;
    Contents only_b = 0;
    for (size_t k = 0; k < std::min(a.size(), b.size()); k++) {
        if ((a[k] & b[k]) == 0) return steps;
        only_a |= a[k] & ~b[k];
        only_b |= b[k] & ~a[k];
        if (only_a != 0 && only_b != 0) steps++;
    }
    return steps + WEIGHT_OF_COMPANY;
}

/// The states that the pattern with this number would need on `track`, beside the others.
int burden(size_t number, const Track& track, const std::vector<Track>& tracks) {
    int states = WEIGHT_OF_OWN_STEP * static_cast<int>(track.size());
    for (size_t other = 0; other < tracks.size(); other++) {
        if (other != number) states += entanglement(track, tracks[other]);
    }
    return states;
}

}  // namespace

void choose_for_small_machine(std::vector<compiled_pattern>& patterns,
                              const std::vector<std::vector<placement>>& choices) {
    std::vector<std::vector<Track>> possible_tracks(patterns.size());
    for (size_t number = 0; number < patterns.size(); number++) {
        for (const placement& place : choices[number]) {
            possible_tracks[number].push_back(track_of(patterns[number].drawn.shape, place));
        }
    }
    std::vector<Track> tracks(patterns.size());
    for (int round = 0; round < PLACEMENT_ROUNDS; round++) {
        for (size_t number = 0; number < patterns.size(); number++) {
            std::vector<int> burdens;
            for (const Track& track : possible_tracks[number])
                burdens.push_back(burden(number, track, tracks));
            const auto best = std::ranges::min_element(burdens) - burdens.begin();
            tracks[number] = possible_tracks[number][best];
            patterns[number].place = choices[number][best];
        }
    }
}

state_machine build_state_machine(const std::vector<compiled_pattern>& patterns, Diagnostics& diagnostics) {
    std::vector<Track> tracks;
    std::vector<std::uint16_t> reaches;
    for (const compiled_pattern& compiled : patterns) {
        tracks.push_back(track_of(compiled.drawn.shape, compiled.place));
        reaches.push_back(reach_of(compiled));
    }

    MachineBuilder builder(tracks, reaches);
    builder.build();
    if (builder.overflowed()) {
        const drawn_pattern& worst =
            std::ranges::max_element(patterns, {}, [&](const compiled_pattern& compiled) {
                const size_t number = &compiled - patterns.data();
                return burden(number, tracks[number], tracks);
            })->drawn;
        diagnostics.error(worst.place,
                          "the state machine is beyond 16 bits; the vaguest pattern is " + worst.name);
    } else if (builder.most_matches() > MAX_MATCHES_ON_A_WALK) {
        const Survivors crowd = builder.fullest_walk();
        std::string names;
        for (const std::int16_t number : crowd) names += " " + patterns[number].drawn.name;
        diagnostics.error(patterns[crowd.front()].drawn.place,
                          std::to_string(crowd.size()) +
                              " patterns can fit together on one anchor, which is too many:" + names);
    }
    return builder.machine;
}

}  // namespace zorvik::pattern_compiler

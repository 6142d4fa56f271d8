/*
 * Judges how well a dragon stands by its eyes, its room to run, its share of moyo and its lunch,
 * and condenses these into a weakness from 0 to 1 and a crude status. Room to run is found by a
 * search that spreads four steps from the dragon's stones and adds up the escape values where the
 * last step arrives. The weakness and the status read the genus, escape route and lunch stored in
 * dragon2, so those must be filled in beforehand, and the status also needs the moyo sizes that
 * compute_dragon_weaknesses stores.
 */
#include "engine/analysis/dragons/health.h"

#include <algorithm>
#include <array>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/numeric.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// The points that a running group has reached, nearest first.
class EscapeSearch {
public:
    EscapeSearch(const PointMarks& goal, Color color) : color_(color) {
        for (Point pos : board_points())
            if (goal[pos]) reach(pos);
    }

    /// Takes a step from each point that the last step reached. The first may also be a diagonal move.
    void advance(bool first) {
        // reached_ grows inside the loop, so its end is fixed first: points added now wait for the
        // next step. Afterwards front_ stands at the first of them.
        const int end = reached_.size();
        for (; front_ < end; ++front_) {
            const Point from = reached_[front_];
            // A cutting point can be reached, but the run does not go on from it and front_value
            // does not count it.
            if (is_cutting_point(from, color_)) continue;
            for (int k = 0; k < 4; ++k) step_straight(from, k);
            for (int k = 0; first && k < 4; ++k) step_diagonally(from, k);
        }
    }

    /// The sum over the points that the last step reached.
    int front_value(const PointMarks& escape_value) const {
        // If the last step reached nothing new, front_ equals the size of the list and the sum is
        // 0.
        int sum = 0;
        for (int k = front_; k < reached_.size(); ++k)
            if (!is_cutting_point(reached_[k], color_)) sum += escape_value[reached_[k]];
        return sum;
    }

private:
    void reach(Point pos) {
        seen_[pos] = 1;
        reached_.push_back(pos);
    }

    bool is_open(Point pos) const { return board[pos] == EMPTY || board[pos] == color_; }

    // Running along the edge, or in contact with the enemy, is no way out.
    void step_straight(Point from, int k) {
        const Point ahead = delta[k];
        const Point aside = delta[(k + 1) % 4];
        const Point to = from + ahead;
        if (seen_[to] || !is_open(to)) return;
        // A friendly stone can be joined without further conditions. An empty point needs open
        // points ahead and on both sides.
        if (board[to] == color_ || (is_open(to + ahead) && is_open(to + aside) && is_open(to - aside)))
            reach(to);
    }

    void step_diagonally(Point from, int k) {
        const Point ahead = delta[k];
        const Point aside = delta[(k + 1) % 4];
        const Point to = from + ahead + aside;
        // Both points between the two ends must be empty, so that if the enemy takes one, the
        // other still links the move.
        if (board[from + ahead] != EMPTY || board[from + aside] != EMPTY || seen_[to] || !is_open(to)) return;
        if (board[to] == color_ || (is_open(to + ahead) && is_open(to + aside))) reach(to);
    }

    Color color_;
    PointMarks seen_{};
    PointList reached_;
    int front_ = 0;
};

// How weak each asset alone would leave a dragon.
constexpr std::array WEAKNESS_BY_MOYO = {1.0F, 0.65F, 0.3F, 0.15F, 0.05F, 0.0F};
constexpr std::array WEAKNESS_BY_ESCAPE = {1.0F, 0.6F, 0.3F, 0.1F, 0.05F, 0.0F};
constexpr std::array WEAKNESS_BY_EYES = {1.0F, 0.95F, 0.8F, 0.5F, 0.2F, 0.1F, 0.0F};
// The first two numbers bound the range: a moyo worth 0 gives the full weakness 1.0, and one worth
// 15 gives 0.0.
constexpr interpolation_table moyo_value_curve{0.0F, 15.0F, WEAKNESS_BY_MOYO};
constexpr interpolation_table escape_curve{0.0F, 25.0F, WEAKNESS_BY_ESCAPE};
constexpr interpolation_table eyes_curve{0.0F, 3.0F, WEAKNESS_BY_EYES};

// Each point of a moyo is shared among the nearest worms of its owner. A dragon keeps the smaller of the
// moyos that it has with either side to move.
void compute_dragon_moyo_sizes(const influence_data& q) {
    const moyo_maps moyo = moyo_and_territory_maps(q);
    PointMap<float> size{};
    PointMap<float> value{};
    for (Point pos : board_points()) {
        const Color owner = moyo.owner[pos];
        // A stone standing in its own side's moyo adds nothing to it.
        if (owner == EMPTY || owner == board[pos]) continue;
        const auto& nearest = (owner == WHITE ? nearest_worms_white : nearest_worms_black)[pos];
        for (Point str : nearest) {
            // A point with three nearest worms gives each 1/3, so a dragon that owns two of them
            // gets 2/3. With no nearest worm the loop does not run, and nothing is divided by
            // zero.
            const float share = 1.0F / static_cast<float>(nearest.size());
            size[dragon[str].origin] += share;
            value[dragon[str].origin] += share * std::min(moyo.value[pos], 1.0F);
        }
    }
    for (dragon_details& details : dragon2) {
        // The fraction is dropped before comparing, so 7.67 counts as 7. The territorial value
        // always comes from the same influence as the size that is kept.
        const int points = static_cast<int>(size[details.origin]);
        if (points >= details.moyo_size) continue;
        details.moyo_size = points;
        details.moyo_territorial_value = value[details.origin];
    }
}

float compute_dragon_weakness(const dragon_details& details) {
    constexpr double UNCERTAINTY_SHARE = 0.25;
    constexpr double THREAT_SHARE = 0.15;
    debug_print(DEBUG_DRAGONS, "Computing weakness of dragon at %1m:\n", details.origin);

    float weakness = crude_dragon_weakness(details.safety, details.genus, details.lunch != NO_MOVE,
                                           details.moyo_territorial_value, details.escape_route);
    // Each uncertain result adds a quarter of the distance to the nearer end of the range: 0.4
    // becomes 0.5, and a second one makes it 0.5 + 0.25 * 0.5 = 0.625. A weakness of 0 or 1 stays
    // put.
    for (bool certain : {details.owl_attack_certain, details.owl_defense_certain})
        if (!certain) weakness += UNCERTAINTY_SHARE * std::min<double>(1.0 - weakness, weakness);
    // Closes 15% of the gap to 1, so 0.5 becomes 0.575.
    if (details.owl_threat_status == CAN_THREATEN_ATTACK) weakness += THREAT_SHARE * (1.0 - weakness);
    weakness = std::clamp(weakness, 0.0F, 1.0F);

    debug_print(DEBUG_DRAGONS, " result: %f.\n", weakness);
    return weakness;
}

}  // namespace

eye_value compute_dragon_genus(Point d, Point eye_to_exclude) {
    CHECK_AT(IS_STONE(board[d]), d);
    CHECK_AT(eye_to_exclude == NO_MOVE || ON_BOARD1(eye_to_exclude), d);
    const Color color = board[d];
    const EyeMap& eye = eyes_of(color);

    eye_value genus;
    for (Point origin : eye_space_origins(eye)) {
        if (origin == eye[eye_to_exclude].origin) continue;
        const PointList owners = find_eye_dragons(origin, eye, color);
        // An eye space with more than one owner counts for none of them.
        if (owners.size() != 1 || !is_same_dragon(owners[0], d)) continue;

        const eye_value value = eye[origin].value;
        trace("eye at %1m (%s) found for dragon at %1m--augmenting genus\n", origin,
              eye_value_to_string(value), owners[0]);
        // The urgency is compared with that of the sum so far, before this eye is added. A call
        // that excludes an eye only asks a question, so it leaves heye alone.
        if (eye_to_exclude == NO_MOVE && eye_move_urgency(value) > eye_move_urgency(genus)) {
            const auto& defenses = vital_points_of(color)[origin].defense_points;
            dragon2_of(d).heye = defenses.empty() ? NO_MOVE : defenses.front();
        }
        genus = add_eye_values(genus, value);
    }
    return genus;
}

int dragon_escape(const PointMarks& goal, Color color, const PointMarks& escape_value) {
    constexpr int ESCAPE_DISTANCE = 4;
    CHECK(IS_STONE(color));
    EscapeSearch search(goal, color);
    // Only the first step may go diagonally.
    for (int step = 0; step < ESCAPE_DISTANCE; ++step) search.advance(step == 0);
    return search.front_value(escape_value);
}

int compute_escape_route(Point pos) {
    CHECK_AT(IS_STONE(board[pos]), pos);
    const Color color = board[pos];
    PointMarks goal{};
    mark_dragon(pos, goal);

    PointMarks escape_value = compute_escape_influence(color, find_safe_stones(OTHER_COLOR(color)));
    // Reaching friendly stones outside the dragon that cannot be captured counts as an escape,
    // whatever value the influence gave those points.
    for (Point stone : board_points())
        if (board[stone] == color && !goal[stone] && worm[stone].attack_codes[0] == FAILS)
            escape_value[stone] = ESCAPE_TO_AREA;
    return dragon_escape(goal, color, escape_value);
}

status_code compute_crude_status(Point pos) {
    constexpr int ONE_EYE = 2;
    constexpr int EYE_AND_A_HALF = 3;
    constexpr int WAY_OUT = 5;
    constexpr int SMALL_MOYO = 5;
    constexpr double LIVING_MOYO = 9.99;

    const dragon_details& details = dragon2_of(pos);
    // Eyes are counted in halves: 2 is one eye, 3 an eye and a half, and 4 or more is enough to
    // live.
    const int eyes = half_eye_count(details.genus);
    const bool shut_in = details.escape_route < WAY_OUT;
    const status_code by_moyo = details.moyo_territorial_value > LIVING_MOYO ? ALIVE : UNKNOWN;

    if (eyes > EYE_AND_A_HALF) return ALIVE;
    if (is_lost_worm(pos) && eyes < EYE_AND_A_HALF) return DEAD;
    if (details.lunch != NO_MOVE) {
        const worm_data& lunch = worm[details.lunch];
        if (eyes == EYE_AND_A_HALF) return ALIVE;
        // For example, a dragon with one eye, an escape route of 3 and a lunch that can still be
        // defended is CRITICAL: the next move there decides.
        if (lunch.defense_codes[0] != FAILS && shut_in && (eyes == ONE_EYE || lunch.size > 2))
            return CRITICAL;
        // Returning here keeps a dragon that can capture cutting stones from being called DEAD
        // below.
        if (lunch.cutstone >= CUTTING_STONE) return by_moyo;
    }
    // With one eye, no escape and no lunch, a moyo of 4 means DEAD, while a moyo of 5 leaves the
    // verdict to its territorial value.
    if (eyes < EYE_AND_A_HALF && details.escape_route == 0 && details.moyo_size < SMALL_MOYO) return DEAD;
    // A dragon with an eye and a half and a lunch has already returned ALIVE, so this one has no
    // lunch.
    if (eyes == EYE_AND_A_HALF && shut_in) return CRITICAL;
    return by_moyo;
}

// Joining adds up the sizes, so they agree only while the dragon consists of one worm.
bool is_single_worm(Point pos) { return worm[pos].size == dragon[pos].size; }

bool is_lost_worm(Point pos) { return is_single_worm(pos) && is_tactically_dead(pos); }

float crude_dragon_weakness(status_code safety, eye_value genus, bool has_lunch, float moyo_value,
                            float escape_route) {
    if (safety == DEAD || safety == CRITICAL || safety == TACTICALLY_DEAD) return 1.0F;
    if (safety == INESSENTIAL || safety == INVINCIBLE) return 0.0F;

    // A lunch counts as half an eye: one eye and a lunch make 0.5 * (2 + 1) = 1.5.
    const float true_genus = 0.5F * static_cast<float>(half_eye_count(genus) + (has_lunch ? 1 : 0));
    std::array parts = {table_interpolate(moyo_value_curve, moyo_value),
                        table_interpolate(escape_curve, escape_route),
                        table_interpolate(eyes_curve, true_genus)};
    debug_print(DEBUG_DRAGONS, "  moyo value %f -> %f, escape %f -> %f, eyes %f -> %f\n", moyo_value,
                parts[0], escape_route, parts[1], true_genus, parts[2]);

    // A dragon is about as strong as its best asset; the second helps a little, the third not at all.
    std::ranges::sort(parts);
    // Sorted upwards, the lowest weakness is the best asset. Parts of 0.1, 0.5 and 1.0 give
    // min(0.07 + 0.15, 0.13) = 0.13; the cap of 1.3 times the best stops a poor second asset from
    // hurting much. A best part of 0 gives 0.
    const auto weakness = static_cast<float>(std::min(0.7 * parts[0] + 0.3 * parts[1], 1.3 * parts[0]));
    CHECK(weakness >= 0.0 && weakness <= 1.0);
    return weakness;
}

void compute_dragon_weaknesses() {
    // Larger than any real moyo, so the first influence is always taken and the second replaces it
    // only with a smaller size.
    for (dragon_details& details : dragon2) details.moyo_size = MAX_POINTS + 1;
    compute_dragon_moyo_sizes(initial_black_influence);
    compute_dragon_moyo_sizes(initial_white_influence);
    for (dragon_details& details : dragon2) details.weakness = compute_dragon_weakness(details);
}

}  // namespace zorvik

/*
 * Counts how often the patterns of chosen databases fit a position, are accepted, and agree with
 * the move played next. watch_database() comes first: it allots counters and records which
 * analysis stage, move sources and book surveys that database needs. survey_position() then runs
 * what was recorded. Shape patterns report back through the observe() callback, while joseki and
 * fullboard books are matched directly, and both routes end in count_acceptance(). The state is
 * global to the process and unlocked, apart from the atomic counters, which live in a shared
 * mapping.
 */
#include "tools/pattern_report/tally.h"

#include <sys/mman.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "engine/board/position.h"
#include "engine/interface/game_info.h"
#include "engine/life/combinations.h"
#include "engine/matchpat/corner.h"
#include "engine/matchpat/fullboard.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/handicap.h"
#include "engine/movegen/sources/shapes.h"

namespace zorvik::pattern_report {
namespace {

/// What the engine must do to consult a database.
struct shape_database {
    std::string_view name;
    const pattern_database* database;
    int stage;  ///< Of the analysis, or 0 for none.
    // Null where the examination alone brings the patterns into play. `handicappat` has neither
    // stage nor source, as survey_handicaps() exercises it.
    void (*move_source)(Color) = nullptr;
};

constexpr shape_database SHAPE_DATABASES[] = {
    {"pat", &pat, STAGE_FULL, find_shape_moves},
    {"openingpat", &openingpat, STAGE_FULL, find_shape_moves},
    {"endpat", &endpat, STAGE_FULL, find_endgame_pattern_moves},
    {"barrierspat", &barrierspat, STAGE_DRAGONS_NO_OWL},
    {"influencepat", &influencepat, STAGE_DRAGONS_NO_OWL},
    {"conn", &conn, STAGE_DRAGONS_NO_OWL},
    {"defpat", &defpat, STAGE_WORMS},
    {"attpat", &attpat, STAGE_WORMS},
    {"handicappat", &handicappat, 0},
    {"owl_defendpat", &owl_defendpat, STAGE_DRAGONS},
    {"owl_attackpat", &owl_attackpat, STAGE_DRAGONS},
    {"owl_vital_apat", &owl_vital_apat, STAGE_DRAGONS},
    {"aa_attackpat", &aa_attackpat, STAGE_FULL, combination_attack_search},
};

struct book_database {
    std::string_view name;
    const FullboardDatabase* records;
    int board_size;
};

constexpr book_database BOOKS[] = {{"fuseki9", &fuseki_database_9, 9},
                                   {"fuseki13", &fuseki_database_13, 13},
                                   {"fuseki19", &fuseki_database_19, 19}};

constexpr int LARGEST_HANDICAP = 40;

std::vector<database_tally> tallies;
// Each database's patterns beside their counters; the same index serves both spans.
std::vector<std::pair<std::span<const pattern>, std::span<pattern_tally>>> watched_shapes;
int stage_needed = 0;
std::vector<void (*)(Color)> move_sources;
std::vector<std::function<void()>> book_surveys;

Color player = EMPTY;
Point players_move = NO_MOVE;
// Pairs already counted as offered in the current position. A counter's address identifies its
// pattern.
std::set<std::pair<const pattern_tally*, Point>> offers;

template <class Record>
std::span<pattern_tally> add_tally(const std::string& name, std::span<Record> records) {
    // Shared, so counts added by processes forked after this call reach the parent too. The extra
    // element keeps the length above zero, which mmap() requires, even for an empty database.
    void* const memory = mmap(nullptr, sizeof(pattern_tally) * (records.size() + 1), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    CHECK(memory != MAP_FAILED);
    database_tally& tally = tallies.emplace_back(database_tally{name});
    tally.counts = {static_cast<pattern_tally*>(memory), records.size()};
    std::ranges::uninitialized_value_construct(tally.counts);
    for (const Record& record : records) tally.pattern_names.push_back(record.name);
    // The span points into the mapping, not into `tallies`, so it stays valid when that vector
    // grows.
    return tally.counts;
}

void count_acceptance(pattern_tally& tally, Color color, Point move) {
    tally.accepted++;
    // The insertion must stay last, so that only moves passing the other tests are remembered. If
    // a pattern accepts one point twice in a position, `accepted` rises by 2 but `offered` by 1,
    // and `played` by 1 if the player chose that point.
    if (stackp > 0 || color != player || players_move == NO_MOVE || !offers.emplace(&tally, move).second)
        return;
    tally.offered++;
    if (move == players_move) tally.played++;
}

void observe(const pattern_match& match, pattern_event event) {
    for (const auto& [patterns, counts] : watched_shapes) {
        // std::less orders pointers into unrelated arrays, where the built-in `<` gives no
        // guaranteed result. A pattern outside every watched range is ignored.
        if (std::less()(match.pattern, patterns.data()) ||
            !std::less()(match.pattern, patterns.data() + patterns.size()))
            continue;
        pattern_tally& tally = counts[match.pattern - patterns.data()];
        if (event == PATTERN_FITTED) {
            tally.fitted++;
        } else {
            count_acceptance(tally, match.color, match.move());
        }
    }
}

void survey_joseki(std::span<pattern_tally> counts) {
    const auto count = [counts](const corner_match& match) {
        pattern_tally& tally = counts[match.pattern - joseki_database.patterns.data()];
        tally.fitted++;
        // Only a pattern with a constraint asks for the full analysis, and it must do so before
        // the constraint is evaluated below.
        if ((match.pattern->helper_flags & HAS_CONSTRAINT) != 0) examine_position(STAGE_FULL);
        if (match.constraint_holds()) count_acceptance(tally, player, match.move);
    };
    match_corner_patterns(count, player, joseki_database);
}

void survey_book(const book_database& book, std::span<pattern_tally> counts) {
    const auto count = [&](const fullboard_match& match) {
        pattern_tally& tally = counts[match.pattern - book.records->data()];
        // No constraint is tested here, so a fit is at once an acceptance.
        tally.fitted++;
        count_acceptance(tally, player, match.move);
    };
    // Tested at each survey, so books for several sizes can be watched together.
    if (board_size == book.board_size) match_fullboard_patterns(count, player, *book.records);
}

}  // namespace

bool watch_database(const std::string& name) {
    if (const auto* shapes = std::ranges::find(SHAPE_DATABASES, name, &shape_database::name);
        shapes != std::end(SHAPE_DATABASES)) {
        watched_shapes.emplace_back(shapes->database->patterns, add_tally(name, shapes->database->patterns));
        pattern_observer = observe;
        // One examination, to the highest stage requested, serves all watched databases.
        stage_needed = std::max(stage_needed, shapes->stage);
        // `pat` and `openingpat` share a source. Running it twice per position would double their
        // accepted counts.
        if (shapes->move_source != nullptr && std::ranges::count(move_sources, shapes->move_source) == 0) {
            move_sources.push_back(shapes->move_source);
        }
    } else if (const auto* book = std::ranges::find(BOOKS, name, &book_database::name);
               book != std::end(BOOKS)) {
        // std::bind_front stores copies of the entry and the span, so nothing refers to this
        // call's locals later.
        book_surveys.emplace_back(std::bind_front(survey_book, *book, add_tally(name, *book->records)));
    } else if (name == "joseki") {
        book_surveys.emplace_back(std::bind_front(survey_joseki, add_tally(name, joseki_database.patterns)));
    } else {
        return false;
    }
    return true;
}

std::span<const database_tally> watched_databases() { return tallies; }

void survey_position(Color to_move, Point next_move) {
    // The callbacks read these globals, so they are set before the engine runs. Clearing `offers`
    // lets the same pattern and point count again in a new position.
    player = to_move;
    players_move = next_move;
    offers.clear();
    engine_reset();
    if (stage_needed != 0) examine_position(static_cast<examine_stage>(stage_needed));
    for (const auto move_source : move_sources) move_source(to_move);
    for (const auto& survey : book_surveys) survey();
}

// Stops the counting of other shape databases for good in this process, so call it after the last
// survey_position() that should count them.
void survey_handicaps() {
    if (std::ranges::count(tallies, "handicappat", &database_tally::name) == 0) return;
    // Where the patterns run out the engine generates moves, which the other databases must not count.
    std::erase_if(watched_shapes,
                  [](const auto& watched) { return watched.first.data() != handicappat.patterns.data(); });
    for (const book_database& book : BOOKS) {
        for (int stones = 2; stones <= LARGEST_HANDICAP; stones++) {
            // Each handicap starts from an empty board, so stones from the previous size do not
            // affect the matches.
            engine_clear_board(book.board_size);
            place_free_handicap(stones);
        }
    }
}

}  // namespace zorvik::pattern_report

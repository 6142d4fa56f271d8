/*
 * Stores reading results in a hash table whose buckets hold two slots each. A question is hashed
 * together with the present position into a key; the first word of the key picks the bucket, and
 * both words are compared to recognise the entry. tt_init must run before anything else here,
 * since it draws the keys and allocates the buckets that lookups, stores and prefetches use.
 */
#include "engine/reading/transposition_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/board/numeric.h"
#include "engine/board/statistics.h"
#include "port/memory.h"
#include "port/streams.h"

namespace zorvik {
namespace {

// The largest value that fits the five bits of tt_slot::remaining_depth.
constexpr int MAX_STORED_DEPTH = 31;

/// How dear a routine's result is to read again, and so how hard the table tries to keep it.
constexpr std::array<unsigned, NUM_ROUTINES> tt_routine_cost = {3, 3, 4, 0, 0, 1, 1, 2, 2,
                                                                3, 3, 3, 3, 3, 3, 3, 3};

/// One result in twelve bytes. All zero is empty.
struct tt_slot {
    std::array<std::uint32_t, 2> key;
    unsigned remaining_depth : 5;
    unsigned cost : 4;
    unsigned move : 10;
    unsigned value2 : 4;
    unsigned value1 : 4;

    bool holds(hash_value hash) const { return key[0] == hash.word(0) && key[1] == hash.word(1); }
    // The factor of 32 lets cost outrank any depth: cost 2 at depth 0 is worth 64, cost 1 at depth
    // 31 only 63.
    unsigned worth() const { return cost * (MAX_STORED_DEPTH + 1) + remaining_depth; }
};

/// The most valuable result that has come to a bucket, and the latest of the others.
struct tt_bucket {
    tt_slot best;
    tt_slot latest;
};
static_assert(sizeof(tt_bucket) == 24);

struct {
    FixedRemainder num_buckets;
    TableMemory buckets;
    // False once something has been stored, so that tt_clear can skip wiping an untouched table.
    bool is_clean = true;
} transposition_table;

std::array<hash_value, BOARDMAX> tt_target1_keys;
std::array<hash_value, BOARDMAX> tt_target2_keys;
std::array<hash_value, NUM_ROUTINES> tt_routine_keys;

// The keys are drawn once per run; a later tt_init replaces the table but keeps them.
void tt_init_keys() {
    static bool tt_keys_ready = false;
    if (std::exchange(tt_keys_ready, true)) return;
    hash_fill_keys(tt_target1_keys);
    hash_fill_keys(tt_target2_keys);
    hash_fill_keys(tt_routine_keys);
}

// The two targets draw on separate key tables, so swapping them gives another key, and equal
// targets do not cancel out under XOR.
hash_value tt_key(const tt_question& question) {
    hash_value key = position_hash ^ tt_routine_keys[question.routine] ^ tt_target1_keys[question.target1];
    if (question.target2 != NO_MOVE) key ^= tt_target2_keys[question.target2];
    return key ^ question.extra;
}

tt_bucket& bucket_of(hash_value key) {
    return static_cast<tt_bucket*>(
        transposition_table.buckets.get())[transposition_table.num_buckets.of(key.word(0))];
}

bool is_stored_depth(int remaining_depth) {
    return remaining_depth >= 0 && remaining_depth <= MAX_STORED_DEPTH;
}

// A result replaces its own older entry only if it was read at least as deeply. A shallower one
// with the key of `best` has the same routine and so the same cost, hence less worth, and can only
// go to `latest`.
void enter_in_bucket(tt_bucket& bucket, hash_value key, const tt_slot& fresh) {
    auto& [best, latest] = bucket;
    if (best.holds(key) && fresh.remaining_depth >= best.remaining_depth) {
        best = fresh;
    } else if (latest.holds(key) && fresh.remaining_depth >= latest.remaining_depth) {
        latest = fresh;
        if (latest.remaining_depth > best.remaining_depth) std::swap(best, latest);
    } else if (fresh.worth() > best.worth()) {
        // The old best moves down only if it is worth more than `latest`. With worths 40 and 10, a
        // fresh 70 leaves 70 and 40; had `latest` been worth 40 too, it would stay and the old
        // best would be lost.
        if (latest.worth() < best.worth()) latest = best;
        best = fresh;
    } else {
        latest = fresh;
    }
}

}  // namespace

void tt_init(double bytes) {
    hash_init();
    tt_init_keys();

    // One word of the key picks the bucket, so more buckets than it has values would never be used.
    constexpr double MAX_BUCKETS = std::numeric_limits<std::uint32_t>::max();
    const double wanted = bytes / sizeof(tt_bucket);
    auto& [num_buckets, buckets, is_clean] = transposition_table;
    // The size is capped before the cast, because converting a double beyond the range of the
    // integer is undefined. 1000 bytes make 41 buckets of 24 bytes.
    num_buckets =
        FixedRemainder(wanted >= 1.0 ? static_cast<std::uint32_t>(std::min(wanted, MAX_BUCKETS)) : 1);
    buckets = allocate_table(num_buckets.divisor() * sizeof(tt_bucket));
    is_clean = true;
    if (buckets == nullptr) {
        stream_fputs("Couldn't allocate memory for transposition table. \n", stdout);
        std::exit(EXIT_FAILURE);
    }
}

void tt_clear() {
    auto& [num_buckets, buckets, is_clean] = transposition_table;
    if (!std::exchange(is_clean, true))
        std::memset(buckets.get(), 0, num_buckets.divisor() * sizeof(tt_bucket));
}

void tt_prefetch(const tt_question& question) {
    const tt_bucket& bucket = bucket_of(tt_key(question));
    // A bucket may straddle two cache lines, so the second prefetch aims 16 bytes further in.
    __builtin_prefetch(&bucket.best);
    __builtin_prefetch(&bucket.latest.key[1]);
}

tt_answer tt_lookup(const tt_question& question, int remaining_depth) {
    if (!is_stored_depth(remaining_depth)) return {};
    const hash_value key = tt_key(question);
    const tt_bucket& bucket = bucket_of(key);
    // `best` is asked first because both slots may hold the same key, and then it has the deeper
    // result.
    const tt_slot& slot = bucket.best.holds(key) ? bucket.best : bucket.latest;
    if (!slot.holds(key)) return {};

    ++reading_statistics.read_result_hits;
    const auto move = static_cast<Point>(slot.move);
    // A result read to depth 6 cannot answer a question at depth 10: only its move is returned,
    // and the values keep their defaults. One read to depth 12 would be trusted.
    if (remaining_depth > static_cast<int>(slot.remaining_depth)) return {.found = true, .move = move};

    ++reading_statistics.trusted_read_result_hits;
    return {true, true, static_cast<result_code>(slot.value1), static_cast<result_code>(slot.value2), move};
}

void tt_store(const tt_question& question, int remaining_depth, result_code value1, result_code value2,
              Point move) {
    if (!is_stored_depth(remaining_depth)) return;
    const hash_value key = tt_key(question);
    enter_in_bucket(bucket_of(key), key,
                    {.key = {key.word(0), key.word(1)},
                     .remaining_depth = static_cast<unsigned>(remaining_depth),
                     .cost = tt_routine_cost[question.routine],
                     .move = static_cast<unsigned>(move),
                     .value2 = static_cast<unsigned>(value2),
                     .value1 = static_cast<unsigned>(value1)});
    ++reading_statistics.read_result_entered;
    // Without this the next tt_clear would leave the stored results in place.
    transposition_table.is_clean = false;
}

}  // namespace zorvik

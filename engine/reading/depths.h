#pragma once

// How far every search may go. One playing level sets all the limits; an option can fix a single one.

#include <array>

namespace zorvik {

constexpr int DEFAULT_LEVEL = 10;

/// The playing level.
inline int level = DEFAULT_LEVEL;

/// The range within which a clock may move it.
inline int min_level = 0;
inline int max_level = DEFAULT_LEVEL;

// Tactical reading gives up each kind of move once `stackp` has passed its depth.
inline int depth = 0;
inline int branch_depth = 0;
inline int backfill_depth = 0;
inline int backfill2_depth = 0;
inline int break_chain_depth = 0;
inline int superstring_depth = 0;
inline int fourlib_depth = 0;
inline int ko_depth = 0;

// Combinations, life and death, and capturing races.
inline int aa_depth = 0;
inline int owl_distrust_depth = 0;
inline int owl_branch_depth = 0;
inline int owl_reading_depth = 0;
inline int owl_node_limit = 0;
inline int semeai_branch_depth = 0;
inline int semeai_branch_depth2 = 0;
inline int semeai_node_limit = 0;

// Connections and break-ins.
inline int connect_depth = 0;
inline int connect_depth2 = 0;
inline int connection_node_limit = 0;
inline int breakin_depth = 0;
inline int breakin_node_limit = 0;

/// Limits that the command line has fixed.
constexpr int LEVEL_DECIDES = -1;
inline int depth_override = LEVEL_DECIDES;
inline int backfill_depth_override = LEVEL_DECIDES;
inline int backfill2_depth_override = LEVEL_DECIDES;
inline int break_chain_depth_override = LEVEL_DECIDES;
inline int superstring_depth_override = LEVEL_DECIDES;
inline int branch_depth_override = LEVEL_DECIDES;
inline int fourlib_depth_override = LEVEL_DECIDES;
inline int ko_depth_override = LEVEL_DECIDES;
inline int aa_depth_override = LEVEL_DECIDES;
inline int owl_distrust_depth_override = LEVEL_DECIDES;
inline int owl_branch_depth_override = LEVEL_DECIDES;
inline int owl_reading_depth_override = LEVEL_DECIDES;
inline int owl_node_limit_override = LEVEL_DECIDES;
inline int semeai_node_limit_override = LEVEL_DECIDES;

/// By how much the tactical depths have been moved from those of the level.
inline int depth_offset = 0;

/// Sets every limit, and on request lists them on standard error. Any number is a valid level.
void set_depths_for_level(int playing_level, bool print = false);

/// Moves the tactical depths and `breakin_depth` by `n`.
void modify_depths(int n);
inline void increase_depths() { modify_depths(1); }
inline void decrease_depths() { modify_depths(-1); }

/// Keeps the tactical depths aside and reads with these until restore_saved_depths() puts them back. They
/// are given in the order depth, backfill, backfill2, break_chain, superstring, branch, fourlib, ko.
constexpr int TACTICAL_DEPTHS = 8;
void save_and_set_depths(const std::array<int, TACTICAL_DEPTHS>& wanted);
void restore_saved_depths();

/// Moves the depths while it lasts. A question asked `n` moves ahead then sees as far as one asked here, so
/// that the two answers can be compared.
class [[nodiscard]] DeeperReading {
public:
    explicit DeeperReading(int n = 1) : steps_(n) { modify_depths(steps_); }
    ~DeeperReading() { modify_depths(-steps_); }

    DeeperReading(const DeeperReading&) = delete;
    DeeperReading& operator=(const DeeperReading&) = delete;

private:
    int steps_;
};

}  // namespace zorvik

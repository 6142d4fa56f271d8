// The search for a combination against the targets that have been chosen.
#pragma once

#include "engine/board/geometry.h"
#include "engine/life/combinations/moves.h"

namespace zorvik {

/// A combination that works, or with size 0 none.
struct combination {
    int size = 0;
    Point attack_point = NO_MOVE;  ///< Its first move.
    Point target = NO_MOVE;        ///< The string that this move threatens.

    explicit operator bool() const { return size != 0; }
};

class CombinationSearch {
public:
    CombinationSearch(Color attacker, bool verbose) : attacker_(attacker), verbose_(verbose) {}

    /// The first combination found that is worth at least `min_size`. Every move that the search plays is
    /// marked in `played`, since a defence is likely to be among them.
    combination find(int min_size, PointMarks* played = nullptr);

    /// Keeps later searches from using a move, which makes them find the other combinations.
    void forbid(Point move) { forbidden_[move] = 1; }
    void allow(Point move) { forbidden_[move] = 0; }

private:
    /// What a threat gains against the best answer, and whether there was any answer at all.
    struct threat_outcome {
        int size = 0;
        bool answerable = false;
    };

    combination do_atari_atari(Point last_threat, const PointMarks* goal);
    combination aa_attack_next_to_move(Point last_threat) const;
    threat_outcome read_threat(const aa_threat& threat, const PointMarks* goal);
    void mark_played(Point pos);
    void print_node(const PointMarks* goal) const;
    void trace_capture(Point target, Point move) const;

    Color attacker_;
    bool verbose_;
    PointMarks forbidden_{};
    int min_size_ = 0;
    PointMarks* played_ = nullptr;
};

}  // namespace zorvik

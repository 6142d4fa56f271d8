#pragma once

// A reading can be recorded as a game tree: every tried move becomes a variation with a comment.

#include <string_view>

#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"

namespace zorvik {

struct sgf_tree;

/// The record that receives the tried moves, or null.
inline sgf_tree* sgf_dumptree = nullptr;

/// Adds a comment, or a cross on each marked point, to the present node of the trace, if there is one.
void sgf_trace_comment(std::string_view text);
void sgf_trace_mark_area(const PointMarks& area);

/// How the move stack records its moves while there is a trace.
void sgf_trace_trymove(Point pos, Color color, const char* message);
void sgf_trace_tryko(Point pos, Color color, const char* message);
void sgf_trace_popgo();

/// Keeps auxiliary reading out of the trace and its count of variations.
class [[nodiscard]] UntracedScope {
    ScopedValue<sgf_tree*> tree_{sgf_dumptree, nullptr};
    ScopedValue<int> variations_{variation_count, 0};
};

/// Lowers `trace_level` by one, so that auxiliary reading shows only in a very verbose trace.
class [[nodiscard]] QuieterScope {
    ScopedValue<int> level_{trace_level, trace_level > 0 ? trace_level - 1 : trace_level};
};

}  // namespace zorvik

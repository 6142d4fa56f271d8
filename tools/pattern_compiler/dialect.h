// What differs from one database to the next: the words of its headings, and what its consumer relies on.
#pragma once

#include <string_view>
#include <vector>

#include "tools/pattern_compiler/diagram.h"

namespace zorvik::pattern_compiler {

/// A set of element kinds.
using KindSet = unsigned;

constexpr KindSet kind_bit(element_kind kind) { return 1U << kind; }

/// What a pattern must and may have. A database states it for all its patterns, and a class can add to it.
enum demand : unsigned {
    NEEDS_MOVE = 0x1,
    NEEDS_VALUE = 0x2,
    NEEDS_ACTION = 0x4,
    NEEDS_MARK = 0x8,  ///< A point of one of the kinds of marks allowed.
    NEEDS_TARGET = 0x10,
    NEEDS_FAMILY = 0x20,  ///< Exactly one class that IS_FAMILY.
    IS_FAMILY = 0x40,
    STARTS_AT_ANCHOR =
        0x80,  ///< The consumer acts from the anchor: an own stone, with a `followup` clause if any.
};

struct class_word {
    std::string_view name;
    ClassBits bits;
    unsigned demands = 0;
    KindSet marks = 0;   ///< The marks that a pattern of this class may have.
    KindSet listed = 0;  ///< Further kinds that the consumer reads.
};

struct attribute_word {
    std::string_view name;
    attribute_kind kind;
};

struct helper_word {
    std::string_view name;
    std::string_view function;
    /// The stones that the function expects, by their step from the move.
    std::vector<std::pair<pattern_point, element_kind>> stones = {};
};

enum database_format { PLAIN, STATE_MACHINE, CORNER_TREE, FULL_BOARD };

struct dialect {
    std::string_view name;
    database_format format = PLAIN;
    unsigned demands = 0;
    unsigned privileges = 0;
    Contents anchors = ANY_STONE;
    KindSet listed = 0;  ///< The kinds that are listed wherever they stand.
    KindSet marks = 0;
    ClassBits implied_classes = 0;
    std::vector<class_word> classes = {};
    std::vector<attribute_word> attributes = {};
    std::vector<helper_word> helpers = {};
    int board_size = 0;  ///< Of a full-board database.
};

const std::vector<dialect>& all_dialects();

/// The dialect of the database with this name, or null.
const dialect* find_dialect(std::string_view name);

}  // namespace zorvik::pattern_compiler

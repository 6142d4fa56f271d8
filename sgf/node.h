// A game record in memory: a tree of nodes, each with an ordered list of properties.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

/// One value under a name of one or two capitals. A name with several values occurs several times.
struct sgf_property {
    std::string name;
    std::string value;

    bool operator==(const sgf_property&) const = default;
};

/// The first child continues the main line; each of its later siblings starts a variation.
struct sgf_node {
    std::vector<sgf_property> properties;
    sgf_node* parent_node = nullptr;
    std::unique_ptr<sgf_node> first_child;
    std::unique_ptr<sgf_node> next_sibling;
    /// The youngest child, so that a variation is added without a walk past all the others.
    sgf_node* last_child = nullptr;

    /// Frees the descendants and the later siblings without recursion, however many they are.
    ~sgf_node();
};

// Growing the tree. Each function returns the new, empty node.

/// Adds a last child.
sgf_node& sgf_node_add_child(sgf_node& node);

/// Adds a first child; the former children become variations.
sgf_node& sgf_node_prepend_child(sgf_node& node);

/// Adds a node behind the last sibling of `node`, which must have a parent.
sgf_node& sgf_node_add_sibling(sgf_node& node);

/// Adds a node in front of all the siblings of `node`, which must have a parent.
sgf_node& sgf_node_prepend_sibling(sgf_node& node);

// Walking the tree.

/// The sibling just before `node`; null for a first child and for the root.
sgf_node* sgf_node_previous_sibling(const sgf_node& node);

/// The topmost ancestor.
sgf_node& sgf_node_root(sgf_node& node);

// Every function that takes a name also takes a one-letter name padded with a blank: "C " is "C".

// Adding properties, behind those that the node has.

/// Adds a value. In a list of points, a rectangle such as "aa:bc" becomes one property for each point.
void sgf_property_add(sgf_node& node, std::string_view name, std::string_view value);

/// Numbers are written in full, however long: a value cut short would be another number.
void sgf_add_int(sgf_node& node, std::string_view name, int value);
void sgf_add_float(sgf_node& node, std::string_view name, float value);

// Replacing the first value under a name, or adding one if there is none.

void sgf_overwrite_text(sgf_node& node, std::string_view name, std::string_view value);
void sgf_overwrite_int(sgf_node& node, std::string_view name, int value);
void sgf_overwrite_float(sgf_node& node, std::string_view name, float value);

// Finding the first value under a name. As a number, a value that is no finite number is 0.

bool sgf_has_property(const sgf_node& node, std::string_view name);
std::optional<std::string_view> sgf_get_text(const sgf_node& node, std::string_view name);
std::optional<int> sgf_get_int(const sgf_node& node, std::string_view name);
std::optional<float> sgf_get_float(const sgf_node& node, std::string_view name);

/// Prints the names of the node's properties and its links on standard output; returns their number.
int sgf_print_node(const sgf_node& node);

/// Prints the node, its descendants and its later siblings in that way; returns the number of nodes.
int sgf_print_tree(const sgf_node& node);

}  // namespace zorvik

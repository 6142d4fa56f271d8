/*
 * Builds, edits, searches, prints and frees the tree of a game record. Nodes own their first child
 * and next sibling, while parent_node and last_child are plain pointers that insert_node, the one
 * place where nodes are linked in, keeps in step. The integer and float functions convert and then
 * go through the text functions, where stored_name strips a padded name before it is stored or
 * compared. Freeing and printing the tree use loops, so a long game does not exhaust the call
 * stack.
 */
#include "sgf/node.h"

#include <algorithm>
#include <array>

#include "port/process.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr std::array<std::string_view, 12> POINT_LIST_NAMES = {"AB", "AW", "AE", "CR", "MA", "SQ",
                                                               "TR", "DD", "SL", "VW", "TB", "TW"};

/// Hoists children into the chain of siblings until the first node has none and can go.
void sgf_node_free(std::unique_ptr<sgf_node> node) {
    // With children B and C under A, B is hoisted in front of A and freed, then C likewise, and A
    // goes last. Each hoist moves one node out of a child link for good, so the loop ends.
    while (node) {
        if (std::unique_ptr<sgf_node> child = std::move(node->first_child)) {
            node->first_child = std::move(child->next_sibling);
            child->next_sibling = std::move(node);
            node = std::move(child);
        } else {
            // The node dropped here has neither child nor sibling left, so its destructor finds
            // nothing to free and the recursion stops there.
            node = std::move(node->next_sibling);
        }
    }
}

/// Puts a new child of `parent` in front of the one that `link` holds.
sgf_node& insert_node(std::unique_ptr<sgf_node>& link, sgf_node& parent) {
    auto node = std::make_unique<sgf_node>();
    node->parent_node = &parent;
    // The old occupant has to move out of the link before the new node moves in; otherwise
    // assigning to the link would destroy it and all its later siblings.
    node->next_sibling = std::move(link);
    // Only a node with nothing behind it is the youngest. Inserting in front of existing children
    // leaves last_child alone.
    if (!node->next_sibling) parent.last_child = node.get();
    link = std::move(node);
    return *link;
}

bool is_letter_range(char first, char last) {
    // Both ends must be of the same case and in ascending order, so the loops that expand a
    // rectangle run at least once. "cc:aa" fails here and is kept as one ordinary value.
    return first <= last && ((first >= 'a' && last <= 'z') || (first >= 'A' && last <= 'Z'));
}

bool is_rectangle(std::string_view name, std::string_view value) {
    return value.size() == 5 && value[2] == ':' && is_letter_range(value[0], value[3]) &&
           is_letter_range(value[1], value[4]) && std::ranges::count(POINT_LIST_NAMES, name) > 0;
}

std::string float_text(float value) { return format_text("%3.1f", value); }

/// A one-letter name may come padded to two letters with a blank: "C " and "C" are one name.
std::string_view stored_name(std::string_view name) {
    return name.size() == 2 && name[1] == ' ' ? name.substr(0, 1) : name;
}

}  // namespace

sgf_node::~sgf_node() {
    sgf_node_free(std::move(first_child));
    sgf_node_free(std::move(next_sibling));
}

sgf_node& sgf_node_add_child(sgf_node& node) {
    // Either link is empty at this point, so the new node lands at the end of the chain and
    // insert_node makes it the last child.
    return insert_node(node.last_child ? node.last_child->next_sibling : node.first_child, node);
}

sgf_node& sgf_node_prepend_child(sgf_node& node) { return insert_node(node.first_child, node); }

sgf_node& sgf_node_add_sibling(sgf_node& node) {
    require(node.parent_node);
    return sgf_node_add_child(*node.parent_node);
}

sgf_node& sgf_node_prepend_sibling(sgf_node& node) {
    require(node.parent_node);
    return sgf_node_prepend_child(*node.parent_node);
}

sgf_node* sgf_node_previous_sibling(const sgf_node& node) {
    // For a first child no sibling points to `node`, so the walk runs off the end of the chain and
    // yields null.
    sgf_node* sibling = node.parent_node ? node.parent_node->first_child.get() : nullptr;
    while (sibling && sibling->next_sibling.get() != &node) sibling = sibling->next_sibling.get();
    return sibling;
}

sgf_node& sgf_node_root(sgf_node& node) {
    sgf_node* root = &node;
    while (root->parent_node) root = root->parent_node;
    return *root;
}

void sgf_property_add(sgf_node& node, std::string_view name, std::string_view value) {
    name = stored_name(name);
    if (!is_rectangle(name, value)) {
        node.properties.push_back({std::string(name), std::string(value)});
        return;
    }
    // "aa:bc" spans columns a to b and rows a to c, and is stored column by column as aa, ab, ac,
    // ba, bb, bc: six properties.
    for (char column = value[0]; column <= value[3]; column++) {
        for (char row = value[1]; row <= value[4]; row++) {
            node.properties.push_back({std::string(name), {column, row}});
        }
    }
}

void sgf_add_int(sgf_node& node, std::string_view name, int value) {
    sgf_property_add(node, name, std::to_string(value));
}

void sgf_add_float(sgf_node& node, std::string_view name, float value) {
    sgf_property_add(node, name, float_text(value));
}

void sgf_overwrite_text(sgf_node& node, std::string_view name, std::string_view value) {
    const auto property = std::ranges::find(node.properties, stored_name(name), &sgf_property::name);
    if (property == node.properties.end()) {
        sgf_property_add(node, name, value);
    } else {
        const ResizingScope resizing;  // The value is rewritten in its own buffer.
        // An existing value is replaced as it stands, without the rectangle expansion that
        // sgf_property_add does, and further values under the same name stay.
        property->value = value;
    }
}

void sgf_overwrite_int(sgf_node& node, std::string_view name, int value) {
    sgf_overwrite_text(node, name, std::to_string(value));
}

void sgf_overwrite_float(sgf_node& node, std::string_view name, float value) {
    sgf_overwrite_text(node, name, float_text(value));
}

bool sgf_has_property(const sgf_node& node, std::string_view name) {
    return sgf_get_text(node, name).has_value();
}

std::optional<std::string_view> sgf_get_text(const sgf_node& node, std::string_view name) {
    const auto property = std::ranges::find(node.properties, stored_name(name), &sgf_property::name);
    if (property == node.properties.end()) return std::nullopt;
    // The view points into the node's own string. It must not be used after that value is
    // overwritten or the node gains a property, since the list may then move its strings.
    return property->value;
}

std::optional<int> sgf_get_int(const sgf_node& node, std::string_view name) {
    const auto text = sgf_get_text(node, name);
    if (!text) return std::nullopt;
    return leading_int(std::string(*text));
}

std::optional<float> sgf_get_float(const sgf_node& node, std::string_view name) {
    auto text = sgf_get_text(node, name);
    if (!text) return std::nullopt;
    // scan_float moves only the local view forward; the stored value is untouched.
    return scan_float(*text).value_or(0.0f);
}

int sgf_print_node(const sgf_node& node) {
    if (node.properties.empty()) {
        stream_fputs("P: None\n", stdout);
        return 0;
    }
    const int count = static_cast<int>(node.properties.size());
    stream_fputs("P: ", stdout);
    for (const sgf_property& property : node.properties)
        stream_fprintf(stdout, "%-2s ", property.name.c_str());
    stream_fprintf(stdout, "(%d) %s%s\n", count, node.next_sibling ? "n" : "", node.first_child ? "c" : "");
    return count;
}

int sgf_print_tree(const sgf_node& node) {
    int count = 0;
    // The sibling is pushed before the child, so the child is popped first: the main line is
    // printed down to its end before any variation, and the deepest variations come before the
    // earlier ones.
    for (std::vector<const sgf_node*> waiting = {&node}; !waiting.empty(); count++) {
        const sgf_node& current = *waiting.back();
        waiting.pop_back();
        sgf_print_node(current);
        if (current.next_sibling) waiting.push_back(current.next_sibling.get());
        if (current.first_child) waiting.push_back(current.first_child.get());
    }
    return count;
}

}  // namespace zorvik

/*
 * Turns a record into SGF text and sends it to a file or to standard output. The walk goes from
 * node to node by `advance` rather than by recursion, and hands each node's properties to
 * `write_property`. All text passes through `put` and `break_line`, which share the column count,
 * so line breaks depend on what was written before. The finished text is moved out of the
 * `Writer`, so one serves for a single record.
 */
#include "sgf/writer.h"

#include <algorithm>
#include <vector>

#include "port/file_replacement.h"
#include "port/streams.h"
#include "sgf/header.h"

namespace zorvik {
namespace {

/// A line is broken after the first value that ends beyond this column.
constexpr int LINE_WIDTH = 60;

/// How several values of one name are written: AB[aa][bb], or as lines within one bracket.
enum value_layout { PLAIN, JOINED };

// Needs a node with a parent, so the root must not be passed. When a node has two children, both
// get parentheses, the first one included; an only child gets none.
bool starts_variation(const sgf_node& node) { return node.parent_node->first_child->next_sibling != nullptr; }

class Writer {
public:
    /// Walks by the parent links, so that variations may nest to any depth.
    std::string write_game(const sgf_node& root) {
        put('(');
        write_root_node(root);
        for (const sgf_node* node = advance(root, root); node; node = advance(*node, root)) {
            if (starts_variation(*node)) {
                break_line();
                put('(');
            }
            write_node(*node);
        }
        put(')');
        break_line();
        return std::move(text_);
    }

private:
    /// The node to write after `written`, or null; closes the variations that end on the way there.
    const sgf_node* advance(const sgf_node& written, const sgf_node& root) {
        // With root children A and B, and A1 below A, the text is `(;root(;A;A1)(;B))`. After A1
        // the climb reaches A, closes it and returns B. The bracket must come before the look for
        // a sibling, since a last variation ends too.
        if (written.first_child) return written.first_child.get();
        for (const sgf_node* node = &written; node != &root; node = node->parent_node) {
            if (starts_variation(*node)) put(')');
            if (node->next_sibling) return node->next_sibling.get();
        }
        return nullptr;
    }

    void write_root_node(const sgf_node& root) {
        begin_node();
        // The default is only written, not added to the record; the call below then finds nothing
        // to write.
        if (!sgf_has_property(root, "GM")) {
            for (const char character : std::string_view("GM[1]")) put(character);
        }
        write_property(root, "GM", PLAIN);
        for (const std::string_view name : {"FF", "SZ", "GN", "DT"}) {
            write_property(root, name, PLAIN);
            break_line();
        }
        for (const auto& [player, rank] : {std::pair("PB", "BR"), std::pair("PW", "WR")}) {
            write_property(root, player, JOINED);
            write_property(root, rank, JOINED);
            break_line();
        }
        write_remaining_properties(root);
        break_line();
    }

    void write_node(const sgf_node& node) {
        begin_node();
        write_property(node, "B", PLAIN);
        write_property(node, "W", PLAIN);
        write_remaining_properties(node);
    }

    void begin_node() {
        written_names_.clear();
        put(';');
    }

    /// The node's title and comment come first, the others in the order in which they were added.
    void write_remaining_properties(const sgf_node& node) {
        write_property(node, "N", JOINED);
        write_property(node, "C", JOINED);
        for (const sgf_property& property : node.properties) {
            // `write_property` gathers all values of a name at its first appearance, so with AB,
            // LB, AB in a node the second AB is skipped here.
            if (std::ranges::count(written_names_, property.name) == 0) {
                write_property(node, property.name, PLAIN);
            }
        }
    }

    void write_property(const sgf_node& node, std::string_view name, value_layout layout) {
        int values = 0;
        for (const sgf_property& property : node.properties) {
            if (property.name != name) continue;
            // The bracket of the latest value stays open until the next value or the end of the
            // loop, which lets joined values share one.
            if (values++ == 0) {
                for (const char letter : name) put(letter);
                put('[');
            } else if (layout == JOINED) {
                break_line();
            } else {
                close_value();
                put('[');
            }
            write_escaped_text(property.value);
        }
        if (values == 0) return;
        close_value();
        written_names_.push_back(name);
        if (name == "AB" || name == "AW" || name == "AE" || (layout == JOINED && values > 1)) break_line();
    }

    void write_escaped_text(std::string_view value) {
        for (const char character : value) {
            if (character == '[' || character == ']' || character == '\\') put('\\');
            put(character);
        }
    }

    void close_value() {
        put(']');
        // Checked only after a closing bracket, so the width never splits a value. One that ends
        // at column 60 stays on the line, one at 61 ends it.
        if (column_ > LINE_WIDTH) break_line();
    }

    void put(char character) {
        text_ += character;
        column_++;
    }

    void break_line() {
        // Does nothing at the start of a line, so absent header properties leave no blank lines.
        if (column_ > 0) text_ += '\n';
        column_ = 0;
    }

    std::string text_;
    int column_ = 0;
    std::vector<std::string_view> written_names_;
};

}  // namespace

std::string sgf_write_text(sgf_node& root) {
    sgf_set_date_app_format(root, SGF_KEEP);
    return Writer().write_game(root);
}

bool sgf_write_file(sgf_node& root, const std::string& filename) {
    bool written = false;
    if (filename == "-") {
        // Buffered output may fail only when flushed, so the flush counts towards success.
        written = stream_fputs(sgf_write_text(root), stdout) && stream_fflush(stdout);
    } else {
        FileReplacement file(filename);
        if (!file.is_open()) {
            stream_fprintf(stderr, "Can not open %s\n", filename.c_str());
            return false;
        }
        // The commit is reached only after a complete write.
        written = file.write(sgf_write_text(root)) && file.commit();
    }
    if (!written) stream_fprintf(stderr, "Can not write %s\n", filename.c_str());
    return written;
}

}  // namespace zorvik

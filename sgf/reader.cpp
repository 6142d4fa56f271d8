#include "sgf/reader.h"

#include <vector>

#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 2;
constexpr std::size_t MAX_VALUE_LENGTH = 3999;
constexpr int GAME_OF_GO = 1;

/// A game must end within this many bytes of the start of its file. What goes on beyond, such as a device
/// or a pipe that never ends, is no record, and reading it would never end.
constexpr std::size_t LONGEST_RECORD = std::size_t{1} << 24;

bool is_capital(int character) { return character >= 'A' && character <= 'Z'; }
bool is_small_letter(int character) { return character >= 'a' && character <= 'z'; }
bool is_line_break(int character) { return character == '\n' || character == '\r'; }

/// A parser with one character of look-ahead for this grammar. Each rule returns false after an error.
///
///     tree     = "(" sequence { tree } ")"
///     sequence = node { node }
///     node     = ";" { name value { value } }
class Parser {
public:
    explicit Parser(FILE* input) : input_(input) { advance(); }
    explicit Parser(std::string_view text) : text_(text) { advance(); }

    /// Whether the input went on beyond the longest record. What was read of it is no game, even where
    /// the grammar would accept it.
    bool is_cut_off() const { return taken_ > LONGEST_RECORD; }

    /// Open variations are kept in a list instead of on the call stack, so they may nest to any depth.
    bool parse_game(sgf_node& root) {
        if (!skip_to_game()) return false;
        sgf_node* last = parse_sequence(root);
        std::vector<sgf_node*> open_variations;
        sgf_node* just_closed = nullptr;
        while (last) {
            if (current_ == '(') {
                advance();
                sgf_node& first =
                    just_closed ? sgf_node_add_sibling(*just_closed) : sgf_node_add_child(*last);
                open_variations.push_back(&first);
                just_closed = nullptr;
                last = parse_sequence(first);
            } else if (open_variations.empty()) {
                return true;
            } else if (expect(')')) {
                just_closed = open_variations.back();
                open_variations.pop_back();
            } else {
                break;
            }
        }
        return false;
    }

private:
    void read_raw() {
        if (is_cut_off() || ++taken_ > LONGEST_RECORD) {
            current_ = EOF;
        } else if (input_ != nullptr) {
            current_ = std::getc(input_);
        } else {
            current_ = next_ < text_.size() ? static_cast<unsigned char>(text_[next_++]) : EOF;
        }
    }

    void advance() {
        do {
            read_raw();
        } while (is_white_space(current_));
    }

    bool expect(char wanted) {
        if (current_ != wanted) {
            complain(format_text("expected: %c\n", wanted));
            return false;
        }
        advance();
        return true;
    }

    /// Records often come wrapped in other text, such as a mail header.
    bool skip_to_game() {
        while (current_ != EOF) {
            const bool after_parenthesis = current_ == '(';
            advance();
            if (after_parenthesis && current_ == ';') return true;
        }
        complain("Empty file?\n");
        return false;
    }

    /// A syntax error is described, but not the end of a text that was too long to be a record.
    void complain(const std::string& message) const {
        if (!is_cut_off()) stream_fputs(message, stderr);
    }

    /// Returns the last node of the sequence, or null.
    sgf_node* parse_sequence(sgf_node& first) {
        for (sgf_node* node = &first; parse_node(*node); node = &sgf_node_add_child(*node)) {
            if (current_ != ';') return node;
        }
        return nullptr;
    }

    bool parse_node(sgf_node& node) {
        if (!expect(';')) return false;
        while (is_capital(current_)) {
            const std::string name = parse_name();
            do {
                std::string value;
                if (!parse_value(value)) return false;
                sgf_property_add(node, name, value);
            } while (current_ == '[');
        }
        return true;
    }

    /// The long names of older formats shrink to their capitals: AddBlack is AB.
    std::string parse_name() {
        std::string name;
        for (; is_capital(current_) || is_small_letter(current_); advance()) {
            if (is_capital(current_) && name.size() < MAX_NAME_LENGTH) name += static_cast<char>(current_);
        }
        return name;
    }

    bool parse_value(std::string& value) {
        if (!expect('[')) return false;
        while (current_ != ']' && current_ != EOF) {
            if (current_ == '\\') {
                read_raw();
                // A soft line break only joins two lines: what follows is read afresh, an escape included.
                if (skip_line_break()) continue;
            }
            if (value.size() < MAX_VALUE_LENGTH) value += static_cast<char>(current_);
            read_raw();
        }
        while (value.size() > 1 && is_white_space(value.back())) value.pop_back();
        return expect(']');
    }

    /// A carriage return and a line feed, in either order, are one break.
    bool skip_line_break() {
        const int first = current_;
        if (!is_line_break(first)) return false;
        read_raw();
        if (is_line_break(current_) && current_ != first) read_raw();
        return true;
    }

    FILE* input_ = nullptr;
    std::string_view text_;  ///< Read when there is no stream.
    std::size_t next_ = 0;
    std::size_t taken_ = 0;  ///< Characters read, from either source.
    int current_ = EOF;
};

std::unique_ptr<sgf_node> read_game(Parser parser) {
    auto root = std::make_unique<sgf_node>();
    if (!parser.parse_game(*root) || parser.is_cut_off()) return nullptr;
    if (const int game = sgf_get_int(*root, "GM").value_or(GAME_OF_GO); game != GAME_OF_GO) {
        stream_fprintf(stderr, "SGF file might be for game other than go: %d\nTrying to load anyway.\n",
                       game);
    }
    return root;
}

}  // namespace

std::unique_ptr<sgf_node> sgf_read_stream(FILE* stream) { return read_game(Parser(stream)); }

std::unique_ptr<sgf_node> sgf_read_text(std::string_view text) { return read_game(Parser(text)); }

std::unique_ptr<sgf_node> sgf_read_file(const std::string& filename) {
    if (filename == "-") return sgf_read_stream(stdin);
    FILE* file = std::fopen(filename.c_str(), "r");
    if (!file) return nullptr;
    std::unique_ptr<sgf_node> root = sgf_read_stream(file);
    stream_fclose(file);
    return root;
}

}  // namespace zorvik

// The arguments of a command, read from left to right. The first one that is missing or unsuitable decides
// the reply, so a handler reads them all and then tests once:
//
//     const Point move = arguments.empty_point();
//     const Point str = arguments.stone("string vertex must not be empty");
//     if (!arguments) return arguments.refusal();
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/board/move_stack.h"
#include "frontends/gtp/protocol.h"

namespace zorvik {

inline constexpr const char* INVALID_COORDINATE = "invalid coordinate";
inline constexpr const char* INVALID_MOVE = "invalid color or coordinate";
inline constexpr const char* ILLEGAL_MOVE = "illegal move";
inline constexpr const char* NOT_A_STONE = "vertex must not be empty";
inline constexpr const char* NOT_A_DRAGON = "dragon vertex must not be empty";

/// Each reader takes the text with which to refuse. After a refusal its result is harmless but meaningless.
class GtpArguments {
public:
    explicit GtpArguments(std::string_view text) : rest_(text) {}

    /// Whether all has been well so far.
    explicit operator bool() const { return !complaint_; }

    /// The failure reply with the first complaint.
    gtp_reply refusal() const { return gtp_reply_error(*complaint_); }

    /// Refuses the command unless `condition` holds.
    void require(bool condition, std::string_view complaint);

    Color color();
    int integer(std::string_view complaint);
    float number(std::string_view complaint);
    std::string word(std::string_view complaint);

    /// Any point of the board.
    Point vertex(std::string_view complaint = INVALID_COORDINATE);

    /// A point with a stone, and one without.
    Point stone(std::string_view complaint = NOT_A_STONE);
    Point empty_point(std::string_view complaint = "move vertex must be empty");

    /// A colour and a point; the second also takes a pass.
    colored_move move(std::string_view complaint = INVALID_MOVE);
    colored_move move_or_pass(std::string_view complaint = INVALID_MOVE);

    /// All the remaining arguments, which must be points. After `most` points the rest is ignored.
    PointMarks area(int most = INT_MAX);

    /// The next word, or an empty one.
    std::string_view optional_word();

    /// An optional argument: what `scanner` takes off the remaining text.
    auto scan(auto scanner) { return scanner(rest_); }

    /// The text that has not been read, and whether that is only white space.
    std::string_view rest() const { return rest_; }
    bool at_end() const;

private:
    template <typename T>
    T required(std::optional<T> value, std::string_view complaint) {
        require(value.has_value(), complaint);
        return value.value_or(T{});
    }

    std::string_view rest_;
    std::optional<std::string> complaint_;
};

}  // namespace zorvik

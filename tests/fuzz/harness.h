#pragma once

// What the fuzzers share: a clean engine for every input, and a mutator that knows the input's grammar.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace zorvik {

using Dice = std::minstd_rand;

// ---- What each fuzzer defines ----

/// Hands one input to the engine. The working directory is an empty folder.
void feed(std::string_view input);

/// A well-formed piece of input, such as a command or a packet, which bit flips would rarely hit upon.
std::string random_phrase(Dice& dice);

// ---- What it can use ----

/// The board on which every input starts: small, for speed, but with room for two living groups.
inline constexpr int FUZZ_BOARD_SIZE = 7;

/// The input without slashes, so that no file name in it leads out of the folder.
std::string confined(std::string_view input);

/// Makes `bytes` all that there is to read on standard input.
void set_standard_input(std::string_view bytes);

/// Writes an unfinished game on the starting board to a file of this name.
void write_sample_game(const std::string& filename);

/// One of the alternatives, which are separated by "|". In it "%v" becomes a vertex, "%p" an SGF point,
/// "%c" a colour and "%n" a number.
std::string random_text(Dice& dice, std::string_view alternatives);

}  // namespace zorvik

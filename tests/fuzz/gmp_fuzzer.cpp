// The bytes of a GMP peer. The first one chooses the variant of the protocol and the engine's colour.

#include "frontends/gmp/gmp_mode.h"
#include "frontends/gmp/packet.h"
#include "tests/fuzz/harness.h"

namespace zorvik {

void feed(std::string_view input) {
    if (input.empty()) return;
    constexpr Color SIDES[] = {EMPTY, WHITE, BLACK};
    const auto choice = static_cast<unsigned char>(input.front());
    set_standard_input(input.substr(1));
    game_info game{.computer_player = SIDES[choice % std::size(SIDES)]};
    play_gmp(game, choice % 2 == 0);
}

std::string random_phrase(Dice& dice) {
    constexpr int WHITE_MOVES = 0x200;
    const auto coin = [&] { return dice() % 2 == 0; };
    const auto command = coin() ? GMP_MOVE : static_cast<gmp_command>(dice() % (GMP_EXTENDED + 1));
    int value = static_cast<int>(dice() % (coin() ? QUERY_WHO + 1 : FUZZ_BOARD_SIZE * FUZZ_BOARD_SIZE + 2));
    if (command == GMP_MOVE && coin()) value |= WHITE_MOVES;
    if (command == GMP_ACK) value = GMP_MAX_VALUE;
    const gmp_bytes bytes = gmp_encode({coin(), coin(), {command, value}});
    return std::string(bytes.begin(), bytes.end()) + "\n";
}

}  // namespace zorvik

// One game over the Go Modem Protocol: settling its terms, and turning the peer's commands into events.
//
// Black opens with RESET. The other side asks for the terms that it does not know, and acknowledges when it
// knows them all; then the opener may ask in turn. After that the moves alternate.
#pragma once

#include <functional>
#include <optional>

#include "engine/board/geometry.h"
#include "frontends/gmp/link.h"

namespace zorvik {

inline constexpr int GMP_MIN_BOARD = 2;
inline constexpr int GMP_MAX_HANDICAP = 27;

/// The terms of a game. One that is left open is up to the peer.
struct gmp_terms {
    std::optional<int> size;
    std::optional<int> handicap;
    std::optional<bool> chinese_rules;
    std::optional<Color> color;  ///< Our own.
    float komi = 0.0F;           ///< The protocol has no way to ask for it.
};

enum gmp_result {
    EVENT_NOTHING,
    EVENT_MOVE,
    EVENT_PASS,
    EVENT_RESET,
    EVENT_NEW_GAME,
    EVENT_UNDO,
    EVENT_ERROR
};

struct gmp_event {
    gmp_result result = EVENT_NOTHING;
    Point move = PASS_MOVE;    ///< Of a move or a pass.
    int moves = 0;             ///< To take back.
    const char* message = "";  ///< Of an error.
};

/// A term as the protocol states it, where 0 means that the speaker does not know.
struct gmp_term {
    gmp_query query;
    int answer = 0;    ///< What we say when asked.
    int fallback = 0;  ///< What holds when neither side knows.
    bool settled = false;
};

struct gmp_session {
    int input = 0;  ///< A file descriptor.
    gmp_link link;
    GmpDecoder decoder;
    /// Whether the peer may play at a point; any other move is denied.
    std::function<bool(Point)> is_legal_move;

    enum { CLOSED, NEGOTIATING, PLAYING } phase = CLOSED;
    gmp_term size{QUERY_BOARD_SIZE};
    gmp_term handicap{QUERY_HANDICAP};
    gmp_term rules{QUERY_RULES};
    gmp_term color{QUERY_COLOR};
    float komi = 0.0F;
    std::optional<int> early_move;  ///< The value of a MOVE that came before the terms were settled.
};

/// A session on two file descriptors.
gmp_session gmp_session_create(int input, int output, std::function<bool(Point)> is_legal_move);

/// Offers the terms, and opens the game unless we are to be White. `fallback` fills in what the peer leaves
/// open as well. The simplified protocol takes size and rules for granted.
void gmp_start_game(gmp_session& session, const gmp_terms& offer, const gmp_terms& fallback, bool simplified);

/// The terms of the game; from EVENT_NEW_GAME on, none is open.
gmp_terms gmp_settled_terms(const gmp_session& session);

/// Sends our move, which may be a pass.
void gmp_send_move(gmp_session& session, Point move);

void gmp_send_pass(gmp_session& session);

/// Takes back the last `moves` moves.
void gmp_send_undo(gmp_session& session, int moves);

/// Serves the line until something happens. Without `wait` it also returns as soon as the line is silent.
gmp_event gmp_wait_event(gmp_session& session, bool wait);

/// Serves the line until the peer has acknowledged all that was sent, or is gone. Events are dropped.
void gmp_wait_delivery(gmp_session& session);

const char* gmp_result_name(gmp_result result);

}  // namespace zorvik

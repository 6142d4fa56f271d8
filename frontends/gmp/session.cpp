/*
 * Settles the terms by question and answer, then translates moves between points and protocol
 * numbers. gmp_wait_event serves the line in rounds; bytes go through the decoder to on_packet,
 * gmp_receive drops repetitions, and one handler answers each new command and returns an event. An
 * empty event means that serving goes on. The phase, the four terms and a single early move are
 * the shared state. gmp_start_game comes before any waiting, and the terms hold from
 * EVENT_NEW_GAME on.
 */
#include "frontends/gmp/session.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/board/check.h"
#include "port/descriptors.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

// The answers to queries.
constexpr int ANSWER_UNKNOWN = 0;
constexpr int ANSWER_GO = 1;
constexpr int ANSWER_JAPANESE = 1;
constexpr int ANSWER_CHINESE = 2;
// Since 0 means unknown, an even game needs a number of its own.
constexpr int ANSWER_NO_HANDICAP = 1;
constexpr int ANSWER_WHITE = 1;
constexpr int ANSWER_BLACK = 2;

/// A move is 0 for a pass, or the number of its point counted from 1 at A1, row by row upwards.
constexpr int WHITE_MOVE_BIT = 0x200;

gmp_event error(const char* message) { return {.result = EVENT_ERROR, .message = message}; }

// Returns an empty event, so that a refused command never reaches the caller and the wait goes on.
gmp_event deny(gmp_session& session) {
    gmp_send_command(session.link, {GMP_DENY});
    return {};
}

// The acknowledgement goes out before the caller sees the event; a queued command may take its
// place.
gmp_event accept(gmp_session& session, const gmp_event& event) {
    gmp_send_ack(session.link);
    return event;
}

// ---- The terms ----

/// In the order in which they are asked for.
std::array<gmp_term*, 4> terms_of(gmp_session& session) {
    // The pointers lead into `session` and hold only while it stays where it is.
    return {&session.rules, &session.size, &session.handicap, &session.color};
}

gmp_term* find_term(gmp_session& session, int query) {
    for (gmp_term* term : terms_of(session)) {
        if (term->query == query) return term;
    }
    // The peer may ask about things that are not negotiated, such as time; on_query then answers
    // unknown.
    return nullptr;
}

int answer_from(const gmp_terms& terms, gmp_query query) {
    if (query == QUERY_BOARD_SIZE && terms.size) return *terms.size;
    // Handicaps 0 and 1 are both stated as 1.
    if (query == QUERY_HANDICAP && terms.handicap) return std::max(*terms.handicap, ANSWER_NO_HANDICAP);
    if (query == QUERY_RULES && terms.chinese_rules)
        return *terms.chinese_rules ? ANSWER_CHINESE : ANSWER_JAPANESE;
    if (query == QUERY_COLOR && terms.color) return *terms.color == WHITE ? ANSWER_WHITE : ANSWER_BLACK;
    return ANSWER_UNKNOWN;
}

// Unknown is always possible. A colour of 3 must be refused, as settle would turn it into 1 + 2 -
// 3 = 0, which is unknown.
bool is_possible_answer(gmp_query query, int answer) {
    if (answer == ANSWER_UNKNOWN) return true;
    if (query == QUERY_BOARD_SIZE) return answer >= GMP_MIN_BOARD && answer <= MAX_BOARD;
    if (query == QUERY_HANDICAP) return answer <= GMP_MAX_HANDICAP;
    return query != QUERY_COLOR || answer == ANSWER_WHITE || answer == ANSWER_BLACK;
}

// A known answer from the peer overrides ours; the fallback counts only when neither side knows.
void settle(gmp_term& term, int peer_answer) {
    if (peer_answer != ANSWER_UNKNOWN) {
        // Each side states its own colour, so a peer that answers 2, Black, makes ours 3 - 2 = 1,
        // White.
        term.answer = term.query == QUERY_COLOR ? ANSWER_WHITE + ANSWER_BLACK - peer_answer : peer_answer;
    } else if (term.answer == ANSWER_UNKNOWN) {
        term.answer = term.fallback;
    }
    term.settled = true;
}

/// Asks for the next open term, which also acknowledges the packet before. With none left the game begins.
gmp_event negotiate(gmp_session& session, bool owes_answer) {
    session.phase = gmp_session::NEGOTIATING;
    for (const gmp_term* term : terms_of(session)) {
        if (term->settled) continue;
        gmp_send_command(session.link, {GMP_QUERY, term->query});
        return {};
    }
    // False after an ACK, which needs no answer. Otherwise the peer's last command is still
    // unacknowledged, as no question went out to do it.
    if (owes_answer) gmp_send_ack(session.link);
    session.phase = gmp_session::PLAYING;
    return {EVENT_NEW_GAME};
}

// ---- Moves ----

int own_color_bit(const gmp_session& session) {
    return session.color.answer == ANSWER_WHITE ? WHITE_MOVE_BIT : 0;
}

/// Nothing if the move is not one that the peer may play.
std::optional<gmp_event> peer_move(const gmp_session& session, int value) {
    // Equal bits mean that the peer is moving with our colour.
    if ((value & WHITE_MOVE_BIT) == own_color_bit(session)) return std::nullopt;
    const int size = session.size.answer;
    const int number = value & ~WHITE_MOVE_BIT;
    if (number == 0) return gmp_event{EVENT_PASS};
    if (number > size * size) return std::nullopt;
    // Rows count from the top, numbers from the bottom: on 19x19, number 1 is row 18, column 0,
    // and number 20 is row 17, column 0.
    const Point move = point_at(size - 1 - (number - 1) / size, (number - 1) % size);
    if (!session.is_legal_move(move)) return std::nullopt;
    return gmp_event{EVENT_MOVE, move};
}

/// An early move can be judged only now that the board is set up.
gmp_event take_early_move(gmp_session& session) {
    gmp_trace_line("Returning early move.");
    // The exchange empties `early_move`, so the move is delivered once and on_move takes further
    // moves again.
    const std::optional<gmp_event> event =
        peer_move(session, *std::exchange(session.early_move, std::nullopt));
    if (event) return *event;
    // The packet itself was answered in on_move. A DENY now would go out at once and replace the
    // command under way, so it is sent only when none is.
    return session.link.awaiting_ack ? gmp_event{} : deny(session);
}

// ---- What the peer says ----

gmp_event on_ack(gmp_session& session) {
    // This ACK answers our RESET or a question, so the next question is due. During play it frees
    // the line for a queued command.
    if (session.phase == gmp_session::NEGOTIATING) return negotiate(session, /*owes_answer=*/false);
    gmp_send_queued(session.link);
    return {};
}

gmp_event on_reset(gmp_session& session) {
    if (session.phase == gmp_session::PLAYING) return deny(session);
    const gmp_event event = negotiate(session, /*owes_answer=*/true);
    // If a question went out, the caller learns of the RESET; if all terms were settled, the new
    // game is reported instead.
    return event.result == EVENT_NOTHING ? gmp_event{EVENT_RESET} : event;
}

gmp_event on_query(gmp_session& session, int query) {
    int answer = query == QUERY_GAME ? ANSWER_GO : ANSWER_UNKNOWN;
    // Telling the peer a known answer settles the term, so it is not asked in return. An unknown
    // one stays open for negotiate.
    if (gmp_term* term = find_term(session, query); term && term->answer != ANSWER_UNKNOWN) {
        answer = term->answer;
        term->settled = true;
    }
    gmp_send_command(session.link, {GMP_RESPOND, answer});
    return {};
}

gmp_event on_response(gmp_session& session, gmp_term* asked, int answer) {
    // A response counts only if the last command sent was a question about one of the terms.
    if (!asked) return deny(session);
    if (!is_possible_answer(asked->query, answer)) {
        // The peer is told as well, but the event returned is the error, which ends the wait.
        deny(session);
        return error(asked->query == QUERY_BOARD_SIZE ? "Unsupported board size." : "Unsupported game.");
    }
    settle(*asked, answer);
    return negotiate(session, /*owes_answer=*/true);
}

/// A question that is denied has no answer. After anything else the two sides no longer play the same game.
gmp_event on_denial(gmp_session& session, gmp_term* asked) {
    return asked ? on_response(session, asked, ANSWER_UNKNOWN) : accept(session, error("Command denied."));
}

gmp_event on_move(gmp_session& session, int value) {
    // There is room for one early move; a second is refused until the first has been taken.
    if (session.early_move) return deny(session);
    if (session.phase != gmp_session::PLAYING) {
        // The raw value is kept, because size and colour may still be open and both are needed to
        // read it.
        session.early_move = value;
        return negotiate(session, /*owes_answer=*/true);
    }
    const std::optional<gmp_event> event = peer_move(session, value);
    return event ? accept(session, *event) : deny(session);
}

gmp_event on_undo(gmp_session& session, int moves) {
    if (session.phase != gmp_session::PLAYING || moves == 0) return deny(session);
    return accept(session, {.result = EVENT_UNDO, .moves = moves});
}

gmp_event on_packet(gmp_session& session, const gmp_packet& packet) {
    // Looked up before any handler runs, since sending a command replaces `last_packet`.
    const gmp_message sent = session.link.last_packet.message;
    gmp_term* asked = sent.command == GMP_QUERY ? find_term(session, sent.value) : nullptr;
    if (!gmp_receive(session.link, packet)) return {};

    const auto [command, value] = packet.message;
    switch (command) {
        case GMP_ACK:
            // A peer that only acknowledges a question would do so for ever.
            if (asked) settle(*asked, ANSWER_UNKNOWN);
            return on_ack(session);
        case GMP_DENY: return on_denial(session, asked);
        case GMP_RESET: return on_reset(session);
        case GMP_QUERY: return on_query(session, value);
        case GMP_RESPOND: return on_response(session, asked, value);
        case GMP_MOVE: return on_move(session, value);
        case GMP_UNDO: return on_undo(session, value);
        // Three bits leave only EXTENDED for this case.
        default: return deny(session);
    }
}

// ---- Serving the line ----

/// Reads what has arrived, up to the end of one packet. Endless talk does not keep the retries waiting.
gmp_event gmp_read_packet(gmp_session& session) {
    constexpr int LONGEST_TALK = 256;
    // A packet that is cut off here continues on the next call, as the decoder keeps its bytes.
    for (int count = 0; count < LONGEST_TALK && wait_for_input(session.input, 0); count++) {
        const std::optional<std::uint8_t> byte = read_byte(session.input);
        if (!byte) return error("System error.");
        if (const std::optional<gmp_packet> packet = session.decoder.take(*byte))
            return on_packet(session, *packet);
    }
    return {};
}

/// One round: a retry if it is due, and then a packet if one comes within `seconds`.
gmp_event serve_line(gmp_session& session, int seconds) {
    // At most one tick a round, and none while the clock still shows the time of the last send.
    // Without conflicts, full GMP first repeats at tick 2 and gives up at tick 62; simplified GMP
    // does so at ticks 21 and 30.
    if (get_wall_clock() != session.link.send_time) gmp_retry_tick(session.link);
    if (gmp_timed_out(session.link)) return error("GMP Timeout");
    return wait_for_input(session.input, seconds) ? gmp_read_packet(session) : gmp_event{};
}

}  // namespace

gmp_session gmp_session_create(int input, int output, std::function<bool(Point)> is_legal_move) {
    return {.input = input, .link = {.output = output}, .is_legal_move = std::move(is_legal_move)};
}

void gmp_start_game(gmp_session& session, const gmp_terms& offer, const gmp_terms& fallback,
                    bool simplified) {
    for (gmp_term* term : terms_of(session)) {
        term->answer = answer_from(offer, term->query);
        term->fallback = answer_from(fallback, term->query);
        // Our own offer must be one that the protocol can state; an open term passes as unknown.
        CHECK(is_possible_answer(term->query, term->answer));
    }
    session.komi = offer.komi;
    // Simplified GMP marks size and rules as settled, so negotiate skips them. Handicap and colour
    // are still asked.
    session.link.simplified = session.size.settled = session.rules.settled = simplified;
    // White stays CLOSED until the peer's RESET. An open colour does not equal WHITE, so that side
    // opens too.
    if (offer.color == WHITE) return;
    // Set before RESET goes out, so that its ACK leads on_ack to the first question.
    session.phase = gmp_session::NEGOTIATING;
    gmp_send_command(session.link, {GMP_RESET});
}

// Undoes the protocol's numbering: a handicap answer of 1 becomes 0, while 2 stays 2.
gmp_terms gmp_settled_terms(const gmp_session& session) {
    return {.size = session.size.answer,
            .handicap = session.handicap.answer == ANSWER_NO_HANDICAP ? 0 : session.handicap.answer,
            .chinese_rules = session.rules.answer == ANSWER_CHINESE,
            .color = session.color.answer == ANSWER_BLACK ? BLACK : WHITE,
            .komi = session.komi};
}

void gmp_send_move(gmp_session& session, Point move) {
    const int size = session.size.answer;
    // The inverse of peer_move: on 19x19, row 15, column 3 gives 1 + 3 + 3 * 19 = 61, and 573 with
    // White's bit. A pass carries the colour bit too.
    const int number = move == PASS_MOVE ? 0 : 1 + column_of(move) + (size - 1 - row_of(move)) * size;
    gmp_send_command(session.link, {GMP_MOVE, number | own_color_bit(session)});
}

void gmp_send_pass(gmp_session& session) { gmp_send_move(session, PASS_MOVE); }

void gmp_send_undo(gmp_session& session, int moves) { gmp_send_command(session.link, {GMP_UNDO, moves}); }

gmp_event gmp_wait_event(gmp_session& session, bool wait) {
    gmp_event event;
    // Taken here, not when the game begins, so that the caller can set up the board in between. If
    // it is refused, the loop goes on as usual.
    if (session.phase == gmp_session::PLAYING && session.early_move) event = take_early_move(session);
    while (event.result == EVENT_NOTHING) {
        event = serve_line(session, wait ? 1 : 0);
        // Without `wait`, rounds continue only while input is pending.
        if (!wait && !wait_for_input(session.input, 0)) break;
    }
    return event;
}

void gmp_wait_delivery(gmp_session& session) {
    // Covers queued commands too: on_ack sends the next one, which sets `awaiting_ack` again.
    while (session.link.awaiting_ack && serve_line(session, 1).result != EVENT_ERROR) {
    }
}

const char* gmp_result_name(gmp_result result) {
    constexpr std::array NAMES = {"Nothing", "Move", "Pass", "Reset", "New game", "Undo", "Error"};
    // Indexed by the enum's value, so the names must keep the order of gmp_result.
    return NAMES[result];
}

}  // namespace zorvik

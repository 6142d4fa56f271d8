/*
 * Prepares distance records for the spread done by compute_connection_distances(), and reorders,
 * expands or prints them afterwards. distances_from_string() resets, seeds and spreads in one
 * call, whereas start_distances_from_area() stops after seeding and leaves the spread to its
 * caller. The queue and the maps must agree throughout, since the queue's order is defined by the
 * distances stored for its entries.
 */
#include "engine/reading/connections/distances.h"

#include "engine/board/output.h"
#include "engine/board/strings.h"
#include "engine/board/vertex.h"
#include "engine/reading/sorting.h"
#include "port/text.h"

namespace zorvik {
namespace {

// The record has no initialiser, so every map is filled here; a leftover distance would make a
// point look already reached.
void reset_distance_record(connection_data& conn, Point target, int cutoff, bool speculative) {
    conn.distances.fill(UNREACHED);
    conn.deltas.fill(0);
    conn.coming_from.fill(NO_MOVE);
    conn.vulnerable1.fill(NO_MOVE);
    conn.vulnerable2.fill(NO_MOVE);
    conn.queue.clear();
    conn.queue_start = 0;
    conn.target = target;
    conn.cutoff_distance = cutoff;
    conn.speculative = speculative;
}

// `coming_from` keeps its NO_MOVE, which marks a start point. Neither duplicates nor order are
// checked, so the caller must add each point once, and a string by its origin.
void add_distance_start(Point pos, int distance, connection_data& conn) {
    conn.queue.push_back(pos);
    conn.distances[pos] = distance;
    conn.deltas[pos] = distance;
}

// Cells are four characters wide to line up with the column letters: 3000 prints as "0.3 ".
std::string distance_cell(const connection_data& conn, Point pos) {
    if (conn.distances[pos] != UNREACHED) return format_text("%3.1f ", as_moves(conn.distances[pos]));
    return board[pos] == WHITE ? " O  " : board[pos] == BLACK ? " X  " : " .  ";
}

}  // namespace

void distances_from_string(Point str, Point target, int cutoff, connection_data& conn, bool speculative) {
    reset_distance_record(conn, target, cutoff, speculative);
    add_distance_start(string_origin(str), 0, conn);
    compute_connection_distances(board[str], conn);
}

void start_distances_from_area(Color color, const PointMarks& area, Point target, int cutoff,
                               connection_data& conn, bool speculative) {
    reset_distance_record(conn, target, cutoff, speculative);
    for (Point pos : board_points()) {
        if (!area[pos]) continue;
        if (board[pos] == EMPTY) {
            add_distance_start(pos, ONE_MOVE, conn);
        } else if (board[pos] == color && conn.distances[string_origin(pos)] == UNREACHED) {
            add_distance_start(string_origin(pos), 0, conn);
        }
    }
}

void sort_distance_queue(connection_data& conn) {
    // The entries before `queue_start` are already nearest first, so only the rest needs sorting.
    selection_sort(conn.queue.begin() + conn.queue_start, conn.queue.end(),
                   [&conn](Point a, Point b) { return conn.distances[a] < conn.distances[b]; });
}

void split_queue_strings(connection_data& conn) {
    PointList points;
    int first_unprocessed = 0;
    for (int k = 0; k < conn.queue.size(); k++) {
        if (k == conn.queue_start) first_unprocessed = points.size();
        if (board[conn.queue[k]] == EMPTY) {
            points.push_back(conn.queue[k]);
        } else {
            // The stones take their origin's place in the queue, which keeps its order. No
            // distances are copied, so those of the added stones are left as they were.
            for (Point stone : stones_of(conn.queue[k])) points.push_back(stone);
        }
    }
    conn.queue = points;
    conn.queue_start = first_unprocessed;
}

void show_distance_board(const connection_data& conn) {
    std::string picture = "  ";
    for (int column = 0; column < board_size; column++)
        picture += format_text("  %c ", column_letter(column));
    for (int row = 0; row < board_size; row++) {
        // Rows are numbered from the bottom, so row 0, printed first, bears the highest number.
        picture += format_text("\n%2d ", board_size - row);
        for (int column = 0; column < board_size; column++)
            picture += distance_cell(conn, point_at(row, column));
    }
    print_to_stderr("%o%s\n\nVulnerable:\n", picture);

    for (Point pos : board_points()) {
        if (conn.vulnerable1[pos] == NO_MOVE && conn.vulnerable2[pos] == NO_MOVE) continue;
        print_to_stderr(" %1m:", pos);
        for (Point weak : {conn.vulnerable1[pos], conn.vulnerable2[pos]}) {
            if (weak != NO_MOVE) print_to_stderr("%o %1m", weak);
        }
        print_to_stderr("%o\n");
    }
}

}  // namespace zorvik

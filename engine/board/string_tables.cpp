#include "engine/board/string_tables.h"

#include "engine/board/hash.h"
#include "engine/board/sides.h"
#include "engine/board/undo_log.h"

// A record that the present move has created needs no logging, since taking the move back frees it. Nor does
// a list entry beyond the logged length of its list.

namespace zorvik {
namespace {

// The lists of a record.

void append_liberty(string_record& string, Point lib) {
    if (string.liberties < STORED_LIBERTIES) string.liberty_list[string.liberties] = lib;
    ++string.liberties;
}

void append_neighbor(int s, int neighbor) { string_neighbors_list[s][string_data[s].neighbors++] = neighbor; }

/// Tells the new or growing string `s` and the old string `neighbor` of each other.
void link_neighbors(int s, int neighbor) {
    change_stack.keep(string_data[neighbor].neighbors);
    append_neighbor(neighbor, s);
    append_neighbor(s, neighbor);
}

/// Removes `value` from a list by moving the last entry into its place, and tells whether it was there.
bool remove_from_list(int* list, int& length, int value) {
    for (int k = 0; k < length; ++k) {
        if (list[k] != value) continue;
        change_stack.keep(list[length - 1]);
        change_stack.set(list[k], list[length - 1]);
        change_stack.set(length, length - 1);
        return true;
    }
    return false;
}

void remove_neighbor_link(int s, int neighbor) {
    const bool done = remove_from_list(string_neighbors_list[s].data(), string_data[s].neighbors, neighbor);
    CHECK_AT(done, string_data[s].origin);
}

/// Finds the liberties of a string from its stones, and returns them as a set.
LibertyStamp recompute_string_liberties(string_record& string) {
    for (int k = 0; k < std::min(string.liberties, STORED_LIBERTIES); ++k)
        change_stack.keep(string.liberty_list[k]);
    change_stack.set(string.liberties, 0);

    const LibertyStamp counted;
    for (Point stone : StoneRing(string.origin)) {
        for (Point neighbor : neighbors(stone)) {
            if (board[neighbor] == EMPTY && counted.add(neighbor)) append_liberty(string, neighbor);
        }
    }
    return counted;
}

void remove_liberty(string_record& string, Point lib) {
    if (string.lists_all_liberties()) {
        remove_from_list(string.liberty_list.data(), string.liberties, lib);
    } else {
        recompute_string_liberties(string);
    }
}

// Making and growing strings.

/// Takes a record for the stone at `pos` alone, with empty lists.
int start_string(Point pos) {
    CHECK_AT(string_count < MAX_STRINGS, pos);
    const int s = string_count++;
    string_record& string = string_data[s];
    string.color = board[pos];
    string.size = 1;
    string.origin = pos;
    string.liberties = 0;
    string.neighbors = 0;
    string.mark = 0;
    string_index[pos] = s;
    next_in_string[pos] = pos;
    return s;
}

void create_new_string(Point pos) {
    const int s = start_string(pos);
    string_record& string = string_data[s];
    int liberties = 0;
    for (Point neighbor : neighbors(pos)) {
        string.liberty_list[liberties] = neighbor;
        liberties += board[neighbor] == EMPTY;
    }
    string.liberties = liberties;

    for (int opponent : RecordsAround(pos, sides_holding(pos, OTHER_COLOR(string.color))))
        link_neighbors(s, opponent);
}

void extend_string(Point pos, int s) {
    string_record& string = string_data[s];
    next_in_string[pos] = next_in_string[string.origin];
    change_stack.set(next_in_string[string.origin], pos);
    change_stack.set(string.size, string.size + 1);
    if (pos < string.origin) change_stack.set(string.origin, pos);

    if (string.lists_all_liberties()) {
        // The new stone is not yet indexed, so a point that touches the string was a liberty before.
        remove_liberty(string, pos);
        const unsigned fresh = sides_holding(pos, EMPTY) & ~sides_touching_record(pos, s);
        for (Point lib : SidesOf(pos, fresh)) append_liberty(string, lib);
        string_index[pos] = s;
    } else {
        string_index[pos] = s;
        recompute_string_liberties(string);
    }

    change_stack.keep(string.neighbors);
    for (Point neighbor : SidesOf(pos, sides_holding(pos, OTHER_COLOR(string.color)))) {
        const std::span<const int> known = neighbor_records(s);
        if (std::ranges::find(known, string_index[neighbor]) == known.end())
            link_neighbors(s, string_index[neighbor]);
    }
}

/// Moves the stones of `part` into the ring of the new string `s`, behind its origin.
void splice_stones(int s, const string_record& part) {
    string_record& whole = string_data[s];
    Point last = part.origin;
    for (Point stone : StoneRing(part.origin)) {
        change_stack.set(string_index[stone], s);
        last = stone;
    }
    change_stack.set(next_in_string[last], next_in_string[whole.origin]);
    change_stack.set(next_in_string[whole.origin], part.origin);
    whole.size += part.size;
    whole.origin = std::min(whole.origin, part.origin);
}

void merge_into_string(int s, int t, LibertyStamp& counted, const StringStamp& linked) {
    string_record& whole = string_data[s];
    const string_record& part = string_data[t];
    splice_stones(s, part);

    if (part.lists_all_liberties()) {
        for (Point lib : part.stored_liberties()) {
            if (board[lib] == EMPTY && counted.add(lib)) append_liberty(whole, lib);
        }
    } else {
        counted = recompute_string_liberties(whole);
    }

    for (int neighbor : neighbor_records(t)) {
        remove_neighbor_link(neighbor, t);
        if (linked.add(neighbor)) link_neighbors(s, neighbor);
    }
}

/// Makes one new string of the stone at `pos` and all the strings that it joins.
void merge_strings(Point pos) {
    const Color color = board[pos];
    const int s = start_string(pos);
    const StringStamp met;
    LibertyStamp counted;
    met.add(s);

    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == EMPTY) {
            if (counted.add(neighbor)) append_liberty(string_data[s], neighbor);
        } else if (board[neighbor] != GRAY && met.add(string_index[neighbor])) {
            if (board[neighbor] == color) {
                merge_into_string(s, string_index[neighbor], counted, met);
            } else {
                link_neighbors(s, string_index[neighbor]);
            }
        }
    }
}

// Captures.

int& captured_stones_of(Color color) { return color == WHITE ? captured_by_black : captured_by_white; }

/// Gives the string `s` the liberties that the capture of its neighbour `captured` has opened.
void regain_liberties(int s, const string_record& captured) {
    string_record& string = string_data[s];
    if (captured.size > 2) {
        recompute_string_liberties(string);
        return;
    }
    change_stack.keep(string.liberties);
    Point freed = captured.origin;
    for (int k = 0; k < captured.size; ++k, freed = next_in_string[freed]) {
        if (touches_record(freed, s)) append_liberty(string, freed);
    }
}

/// Takes a string off the board and returns its size.
int remove_string(int s) {
    const string_record& string = string_data[s];
    for (Point stone : StoneRing(string.origin)) {
        change_stack.set(string_index[stone], NO_STRING);
        change_stack.keep(next_in_string[stone]);
        byte_change_stack.set(board[stone], EMPTY);
        hash_toggle_stone(position_hash, stone, string.color);
    }
    for (int neighbor : neighbor_records(s)) {
        remove_neighbor_link(neighbor, s);
        regain_liberties(neighbor, string);
    }
    captured_stones_of(string.color) += string.size;
    return string.size;
}

// Building the tables from the board.

/// Adds the stones connected to `pos` to the string `s`.
void flood_fill_string(Point pos, int s) {
    string_record& string = string_data[s];
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] != string.color || string_index[neighbor] != NO_STRING) continue;
        string_index[neighbor] = s;
        next_in_string[neighbor] = next_in_string[string.origin];
        next_in_string[string.origin] = neighbor;
        ++string.size;
        flood_fill_string(neighbor, s);
    }
}

void compute_string_data(int s) {
    string_record& string = string_data[s];
    const LibertyStamp counted;
    const StringStamp listed;
    for (Point stone : StoneRing(string.origin)) {
        for (Point neighbor : neighbors(stone)) {
            if (board[neighbor] == EMPTY) {
                if (counted.add(neighbor)) append_liberty(string, neighbor);
            } else if (board[neighbor] == OTHER_COLOR(string.color) && listed.add(string_index[neighbor])) {
                append_neighbor(s, string_index[neighbor]);
            }
        }
    }
}

}  // namespace

void rebuild_position() {
    ++position_serial;
    forget_changes();
    LibertyStamp::start_over();
    StringStamp::start_over();
    string_count = 0;
    string_index.fill(NO_STRING);

    for (Point pos : board_points()) {
        if (board[pos] != EMPTY && string_index[pos] == NO_STRING) flood_fill_string(pos, start_string(pos));
    }
    for (int s = 0; s < string_count; ++s) compute_string_data(s);
}

void place_stone_and_update(Point pos, Color color) {
    byte_change_stack.set(board[pos], color);
    change_stack.keep(string_index[pos]);
    hash_toggle_stone(position_hash, pos, color);

    int captured = 0;
    for (int s : RecordsAround(pos, sides_holding(pos, OTHER_COLOR(color)))) {
        if (string_data[s].liberties > 1) {
            remove_liberty(string_data[s], pos);
        } else {
            captured += remove_string(s);
        }
    }

    const unsigned friends = sides_holding(pos, color);
    if (friends == 0) {
        create_new_string(pos);
        const string_record& stone = string_at(pos);
        if (captured == 1 && stone.liberties == 1) set_ko_point(stone.liberty_list[0]);
    } else if (const int s = string_index[first_side(pos, friends)]; friends == sides_in_record(pos, s)) {
        extend_string(pos, s);
    } else {
        merge_strings(pos);
    }
}

void play_suicide_move(Point pos, Color color) {
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == color) remove_string(string_index[neighbor]);
    }
    ++captured_stones_of(color);
}

}  // namespace zorvik

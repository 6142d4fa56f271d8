/*
 * Answers questions about dragons by point. Points belong together when their records in `dragon`
 * name one origin, while the id in a record leads to the shared details in `dragon2`. The worm
 * chain from that origin gives the list that marking works through. The analysis must have filled
 * these tables first.
 */
#include "engine/records/dragon_data.h"

#include <algorithm>

#include "engine/board/strings.h"
#include "engine/records/worm_data.h"

namespace zorvik {

dragon_details& dragon2_of(Point pos) {
    CHECK_AT(ON_BOARD1(pos) && dragon[pos].id >= 0 && dragon[pos].id < number_of_dragons(), pos);
    return dragon2[dragon[pos].id];
}

bool is_same_dragon(Point d1, Point d2) {
    // NO_MOVE is settled first, since the checks below accept only points on the board.
    if (d1 == NO_MOVE || d2 == NO_MOVE) return d1 == d2;
    CHECK_AT(ON_BOARD1(d1), d1);
    CHECK_AT(ON_BOARD1(d2), d2);
    return dragon[d1].origin == dragon[d2].origin;
}

bool are_neighbor_dragons(Point d1, Point d2) {
    return dragon2_of(d1).adjacent.contains(dragon[d2].id) || dragon2_of(d2).adjacent.contains(dragon[d1].id);
}

Point next_worm_in_dragon(Point w) {
    CHECK_AT(worm[w].origin == w, w);
    return next_worm_list[w];
}

PointList worms_of_dragon(Point pos) {
    PointList worms;
    for (Point w = first_worm_in_dragon(pos); w != NO_MOVE; w = next_worm_in_dragon(w)) worms.push_back(w);
    return worms;
}

PointList dragon_origins() {
    PointList origins;
    for (Point pos : board_points())
        if (IS_STONE(dragon[pos].color) && dragon[pos].origin == pos) origins.push_back(pos);
    return origins;
}

void mark_dragon(Point pos, PointMarks& marks, signed char value) {
    for (Point w : worms_of_dragon(pos)) mark_string_stones(w, marks, value);
}

// Each stone has its own copy of the status, so the whole board is searched for the origin.
void change_dragon_status(Point pos, status_code status) {
    for (Point stone : board_points())
        if (dragon[stone].origin == dragon[pos].origin) dragon[stone].status = status;
}

// The limit lies just above 0.4, so a weakness of 0.4F, stored as about 0.400000006, is not yet
// weak.
bool dragon_weak(Point pos) {
    constexpr double WEAKNESS_LIMIT = 0.40001;
    CHECK_AT(ON_BOARD1(pos), pos);
    const int id = dragon[pos].id;
    return id < 0 || id >= number_of_dragons() || dragon2[id].weakness > WEAKNESS_LIMIT;
}

int largest_critical_dragon_size() {
    int largest = 0;
    for (Point origin : dragon_origins())
        if (dragon[origin].status == CRITICAL) largest = std::max(largest, dragon[origin].size);
    return largest;
}

}  // namespace zorvik

/*
 * Writes the root properties that describe a whole game. Result, name, rules, date and program
 * name pass through set_property, which applies the caller's choice between keeping and replacing;
 * komi and file format bypass it. sgf_set_header_properties ends with sgf_set_date_app_format, so
 * a caller needs only one of the two.
 */
#include "sgf/header.h"

#include <cmath>

#include "port/text.h"
#include "port/version.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

void set_property(sgf_node& root, std::string_view name, std::string_view value, sgf_overwrite overwrite) {
    // Under SGF_KEEP a property that is present but empty counts as present and stays empty.
    if (overwrite == SGF_OVERWRITE || !sgf_has_property(root, name)) sgf_overwrite_text(root, name, value);
}

/// A result has at most seven characters: a margin just short of 1000 that rounds up loses its last digit.
constexpr std::size_t MAX_RESULT_LENGTH = 7;

std::string result_text(float score) {
    // Zero must be caught first, because the sign test below would give it to B.
    if (score == 0.0f) return "0";
    const char winner = score > 0.0f ? 'W' : 'B';
    const float margin = std::fabs(score);
    if (margin >= SGF_RESIGNATION_SCORE) return format_text("%c+R", winner);
    // A score of -6.5 gives "B+6.5"; 999.96 prints as "W+1000.0", eight characters, and is stored
    // as "W+1000.".
    return format_text("%c+%3.1f", winner, margin).substr(0, MAX_RESULT_LENGTH);
}

}  // namespace

std::unique_ptr<sgf_node> sgf_node_new_header(int board_size, float komi) {
    auto root = std::make_unique<sgf_node>();
    sgf_add_int(*root, "SZ", board_size);
    sgf_add_float(*root, "KM", komi);
    return root;
}

void sgf_set_result(sgf_node& root, float score, sgf_overwrite overwrite) {
    set_property(root, "RE", result_text(score), overwrite);
}

void sgf_set_header_properties(sgf_node& root, sgf_overwrite overwrite, const sgf_game_settings& settings) {
    const std::string name =
        format_text("Zorvik %s Random Seed %d level %d", version_string(), settings.seed, settings.level);
    set_property(root, "GN", name, overwrite);
    set_property(root, "RU", settings.chinese_rules ? "Chinese" : "Japanese", overwrite);
    sgf_overwrite_float(root, "KM", settings.komi);
    sgf_set_date_app_format(root, overwrite);
}

void sgf_set_date_app_format(sgf_node& root, sgf_overwrite overwrite) {
    set_property(root, "DT", local_date(), overwrite);
    set_property(root, "AP", format_text("Zorvik:%s", version_string()), overwrite);
    sgf_overwrite_text(root, "FF", "4");
}

}  // namespace zorvik

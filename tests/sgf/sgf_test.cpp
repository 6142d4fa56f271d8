/*
 * Checks the SGF reader, writer, property functions and tree cursor against small records written
 * out in the cases. Text is parsed into a tree of `sgf_node` and then compared either through
 * `outline`, which shows the tree as it stands in memory, or through the writer's output, so that
 * parsing faults and layout faults show up apart. The tests that replace `game.sgf` work in a
 * `ScratchFolder` with relative names, and they look at the folder afterwards to see that no
 * second file stayed behind. Some of them change the state of the whole process, such as the
 * captured stderr, the file size limit or a signal handler, and must undo that before the next
 * test runs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "port/process.h"
#include "port/version.h"
#include "sgf/reader.h"
#include "sgf/tree.h"
#include "sgf/writer.h"
#include "tests/support/program.h"

namespace zorvik {
namespace {

/// The tree with nothing merged or escaped, and with every child in parentheses.
std::string outline(const sgf_node& node) {
    // `(;B[aa](;W[bb]))` becomes `B<aa>(W<bb>)`: the node passed in gets no parentheses of its
    // own, each child does. The check of `parent_node` covers every link on the way, so each test
    // that uses this also tests the back pointers. It recurses once per level and is meant for
    // shallow trees.
    std::string text;
    for (const auto& [name, value] : node.properties) text += name + "<" + value + ">";
    for (const sgf_node* child = node.first_child.get(); child; child = child->next_sibling.get()) {
        EXPECT_EQ(child->parent_node, &node);
        text += "(" + outline(*child) + ")";
    }
    return text;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += piece;
    return text;
}

TEST(SgfReader, ReadsTheFirstGame) {
    // The game starts at the first `(` directly followed by `;`, and a second game is ignored.
    // Lower case letters inside a name are dropped and two capitals are kept, so `AddWhite` is
    // `AW` and `ABC` is `AB`; a name that begins in lower case ends the reading. `AB[aa:bc]` is
    // spread into its six points, but reversed or invalid corners, and `LB`, keep their text. A
    // backslash before a line break joins the lines, with `\r\n` or `\n\r` counting as one break.
    // Values are cut to 3999 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"junk (x) ( (;GM[1]SZ[9];B[ee])(;B[aa])", "GM<1>SZ<9>(B<ee>)"},
        {"(;B[aa](;W[bb];B[cc](;W[dd])(;W[ee]))(;W[ff])", "B<aa>(W<bb>(B<cc>(W<dd>)(W<ee>)))(W<ff>)"},
        {"(;AddWhite[aa] [bb]ABC[cc]P B[me])", "AW<aa>AW<bb>AB<cc>PB<me>"},
        {"(;aB[aa])", ""},
        {"(;AB[aa:bc])", "AB<aa>AB<ab>AB<ac>AB<ba>AB<bb>AB<bc>"},
        {"(;AB[bc:aa][!!:zz][AA:zz]LB[aa:bb])", "AB<bc:aa>AB<!!:zz>AB<AA:zz>LB<aa:bb>"},
        {R"((;C[  a\]b\\  ]))", R"(C<a]b\>)"},
        {"(;C[soft\\\r\nbreak, hard\nbreak\\\n];B[aa])", "C<softbreak, hard\nbreak>(B<aa>)"},
        {"(;C[wrapped\\\n\\]text]B[aa])", "C<wrapped]text>B<aa>"},
        {"(;C[a\\\n\nb]C[c\\\n\rd]C[e\\\r\rf])", "C<a\nb>C<cd>C<e\rf>"},
        {"(;C[\t\r\n\v\f a \t b \t\r\n\v\f]C[a\\ ]C[\\ ]C[\\\n ])", "C<a \t b>C<a>C< >C< >"},
        {"(;B[ aa\n]SZ \n[ 19 ]AB[ aa:ab ])", "B<aa>SZ<19>AB<aa>AB<ab>"},
        {"(;C[" + repeated("x", 5000) + "])", "C<" + repeated("x", 3999) + ">"},
    };
    for (const auto& [text, expected] : cases) {
        const auto root = sgf_read_text(text);
        // An ASSERT, since a null root would be dereferenced on the next line.
        ASSERT_TRUE(root) << text;
        EXPECT_EQ(outline(*root), expected) << text;
    }
}

TEST(SgfReader, DescribesWhatIsWrong) {
    // The last case holds the same `aB[aa]` that passes in the root's own sequence above. Within a
    // variation the reader insists on the closing parenthesis, so there it is an error.
    const std::pair<std::string, std::string> cases[] = {
        {" ", "Empty file?\n"},         {"(B[aa])", "Empty file?\n"},      {"(;B aa])", "expected: [\n"},
        {"(;C[open", "expected: ]\n"},  {"(;C[open\\", "expected: ]\n"},   {"(;(B[aa]))", "expected: ;\n"},
        {"(;(;W[bb]", "expected: )\n"}, {"(;(;aB[aa]))", "expected: )\n"},
    };
    for (const auto& [text, message] : cases) {
        // GoogleTest allows one capture of stderr at a time, so each round has to collect its own
        // before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(sgf_read_text(text)) << text;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message) << text;
    }
}

TEST(SgfReader, TakesNoGameThatGoesOnBeyondSixteenMegabytes) {
    // The 16 other characters of the first text bring it to 2^24 - 4, just under the limit. Two
    // runs of blanks make about twice the limit.
    const std::string blanks((1 << 24) - 20, ' ');
    EXPECT_TRUE(sgf_read_text("(;B[aa]" + blanks + "(;W[bb]))"));
    const std::string too_long[] = {
        "(;C[" + blanks + blanks + "])",
        // What was read before the end would pass for a whole game.
        "(;B[aa](;W[bb])" + blanks + blanks + "(;W[cc]))",
    };
    for (const std::string& text : too_long) {
        testing::internal::CaptureStderr();
        // Only the start of the text goes into the message, which would otherwise be some 32
        // megabytes long.
        EXPECT_FALSE(sgf_read_text(text)) << text.substr(0, 16);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << text.substr(0, 16);
    }
    // `/dev/zero` has no end, so this call returns only if reading stops by itself.
    EXPECT_FALSE(sgf_read_file("/dev/zero"));
}

TEST(SgfWriter, LaysOutHeaderMainLineAndVariations) {
    // The input is deliberately out of order. The writer sorts the header, puts the move before
    // the other properties of its node, and joins the two `C` values with a line break.
    const auto root = sgf_read_text(R"((;KM[6.5]WR[2d]SZ[19]PW[Ann]DT[today]AP[x]AB[aa][bb]
                               ;C[one]TR[aa]B[pd]C[t\]wo](;W[dp];B[pp])(;W[dd](;B[])(;B[cc]))))");
    EXPECT_EQ(sgf_write_text(*root), R"((;GM[1]FF[4]
SZ[19]
DT[today]
PW[Ann]WR[2d]
KM[6.5]AP[x]AB[aa][bb]
;B[pd]C[one
t\]wo]
TR[aa]
(;W[dp];B[pp])
(;W[dd]
(;B[])
(;B[cc])))
)");
    // `GM[1]` is in the text but not in the tree: writing supplies the default without changing
    // the record.
    EXPECT_FALSE(sgf_has_property(*root, "GM"));
}

TEST(SgfWriter, EndsALineAfterSetupStonesAndAfterSeveralJoinedValues) {
    // In the first case `AW` and `AE` each end their line. In the second, `N` does so because two
    // values were joined, while the single `C` is followed directly by the parenthesis.
    const std::pair<std::string, std::string> cases[] = {
        {"(;DT[x]AP[y];AW[aa]AE[bb]B[cc])", "\n;B[cc]AW[aa]\nAE[bb]\n)\n"},
        {"(;DT[x]AP[y];N[a]N[b]C[c]B[cc])", "\n;B[cc]N[a\nb]\nC[c])\n"},
        {"(;PB[a]PB[b]BR[1d]BR[2d]WR[3d]DT[x]AP[y])",
         "(;GM[1]FF[4]\nDT[x]\nPB[a\nb]\nBR[1d\n2d]\nWR[3d]\nAP[y]\n)\n"},
    };
    for (const auto& [record, expected] : cases) {
        const std::string text = sgf_write_text(*sgf_read_text(record));
        EXPECT_TRUE(text.ends_with(expected)) << text;
    }
}

TEST(SgfWriter, BreaksLongLinesBetweenValues) {
    // The column counts every character written since the last break: escapes, and line breaks within a
    // value, which do not start a line of the layout.
    const std::pair<std::string, std::string> cases[] = {
        {"(;;AB[aa:at])", "[ao]\n[ap]"},
        {"(;;C[" + repeated("x", 56) + "]TR[aa])", "]TR[aa]"},
        {"(;;C[" + repeated("x", 57) + "]TR[aa])", "]\nTR[aa]"},
        {"(;;C[" + repeated("x", 50) + "\n" + repeated("x", 7) + "]TR[aa])", "]\nTR[aa]"},
        {"(;;C[" + repeated("\\]", 29) + "]TR[aa])", "]\nTR[aa]"},
    };
    for (const auto& [record, expected] : cases) {
        const std::string text = sgf_write_text(*sgf_read_text(record));
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
}

TEST(SgfWriter, EscapesOnlyWhatWouldEndOrEscapeAValue) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"C", "a[b]c\\d", "C[a\\[b\\]c\\\\d]"},
        {"C", "two\nlines, \r\tand: more", "C[two\nlines, \r\tand: more]"},
        {"LB", "aa:label", "LB[aa:label]"},
    };
    for (const auto& [name, value, expected] : cases) {
        // The value is added directly, without the reader, so it holds the raw characters. It goes
        // into a child because the root would be written with header properties around it.
        sgf_node root;
        sgf_property_add(sgf_node_add_child(root), name, value);
        const std::string text = sgf_write_text(root);
        EXPECT_NE(text.find(";" + expected + ")"), std::string::npos) << text;
    }
}

TEST(SgfWriter, ReportsAFailedWrite) {
    sgf_node root;
    testing::internal::CaptureStderr();
    // The two paths fail at different steps: the folder is missing when the file is opened, while
    // `/dev/full` opens but refuses the data.
    EXPECT_FALSE(sgf_write_file(root, "/no/such/folder/game.sgf"));
    EXPECT_FALSE(sgf_write_file(root, "/dev/full"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Can not open /no/such/folder/game.sgf\nCan not write /dev/full\n");
}

/// A record whose text is as long as `size`, give or take its header.
std::unique_ptr<sgf_node> record_of_size(char filling, std::size_t size) {
    // The text grows beyond `size` if `filling` is a character that the writer escapes, such as
    // `]`.
    auto root = std::make_unique<sgf_node>();
    sgf_property_add(*root, "C", std::string(size, filling));
    return root;
}

TEST(SgfWriter, LeavesTheOldRecordOrTheNewOneAtEveryMoment) {
    const ScratchFolder folder;
    // The records differ in letter and in length, so a file that is cut short or mixes the two
    // equals neither text.
    const std::unique_ptr<sgf_node> records[] = {record_of_size('a', 1 << 20), record_of_size('b', 1 << 21)};
    const std::string texts[] = {sgf_write_text(*records[0]), sgf_write_text(*records[1])};
    // The file has to exist before the reading loop starts, or an early read would count as
    // broken.
    ASSERT_TRUE(sgf_write_file(*records[0], "game.sgf"));

    constexpr int WRITES = 20;
    std::atomic<bool> writing = true;
    std::thread writer([&] {
        for (int k = 1; k <= WRITES; k++) EXPECT_TRUE(sgf_write_file(*records[k % 2], "game.sgf"));
        writing = false;
    });
    int reads = 0;
    int broken_reads = 0;
    for (; writing; reads++) {
        const std::string text = read_file("game.sgf");
        if (text != texts[0] && text != texts[1]) broken_reads++;
    }
    writer.join();
    EXPECT_EQ(broken_reads, 0) << "of " << reads;
    EXPECT_GT(reads, 0);
    // The thread ends with `k == WRITES`; 20 is even, so the first record is the final one.
    EXPECT_EQ(read_file("game.sgf"), texts[WRITES % 2]);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(".")), 1);
}

/// Whether the file system of the working folder can hold a file that has no name yet.
bool holds_unnamed_files() {
#ifdef O_TMPFILE
    // `O_TMPFILE` takes a folder, not a file name. That the constant exists does not mean that the
    // file system supports it, so it is tried out.
    const int file = open(".", O_TMPFILE | O_WRONLY, 0600);
    if (file >= 0) close(file);
    return file >= 0;
#else
    return false;
#endif
}

TEST(SgfWriter, LeavesTheOldRecordOrTheNewOneAndNothingBesideWhenTheProcessIsKilled) {
    const ScratchFolder folder;
    const std::unique_ptr<sgf_node> records[] = {record_of_size('a', 1 << 20), record_of_size('b', 1 << 21)};
    const std::string texts[] = {sgf_write_text(*records[0]), sgf_write_text(*records[1])};
    ASSERT_TRUE(sgf_write_file(*records[0], "game.sgf"));

    std::vector<int> signals = {SIGTERM};
    // Nothing can stop a kill from cutting the write short, but a file without a name leaves nothing behind.
    if (holds_unnamed_files()) signals.push_back(SIGKILL);
    // A writer that nothing else stops goes on until the test gives up on it.
    constexpr unsigned SECONDS_UNTIL_HUNG = 60;
    for (const int sent : signals) {
        // The delays spread the signal over different moments of a write. The file is not reset
        // between rounds, so each round starts from what the last one left.
        for (const int milliseconds : {5, 20, 35, 50, 65, 80, 95, 110}) {
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                alarm(SECONDS_UNTIL_HUNG);
                // The loop has no end, which keeps the child from running on into the parent's
                // part of the test.
                for (int k = 1;; k++) sgf_write_file(*records[k % 2], "game.sgf");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            kill(writer, sent);
            int outcome = 0;
            // Waiting comes before reading the folder: only then is the writer surely gone and the
            // state final.
            waitpid(writer, &outcome, 0);
            const std::string moment =
                strsignal(sent) + std::string(" after ") + std::to_string(milliseconds) + " ms";
            EXPECT_TRUE(WIFSIGNALED(outcome) && WTERMSIG(outcome) == sent) << moment;

            const std::string text = read_file("game.sgf");
            EXPECT_TRUE(text == texts[0] || text == texts[1]) << moment << ": " << text.size() << " bytes";
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator("."))
                names.push_back(entry.path().filename());
            EXPECT_EQ(names, std::vector<std::string>{"game.sgf"}) << moment;
        }
    }
}

/// While it lasts, no file may grow beyond `size` bytes, and a write beyond that fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. An unprivileged process could not raise the hard limit
        // again, and the destructor would fail to restore it.
        const rlimit limit{.rlim_cur = size, .rlim_max = saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, former_handler_);
    }

private:
    rlimit saved_{};
    // A write beyond the limit raises `SIGXFSZ`, which by default ends the process; ignored, it
    // lets the write fail with an error instead. As a member initializer this runs before the
    // constructor's body, so the signal is ignored before the limit applies.
    decltype(SIG_IGN) former_handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(SgfWriter, KeepsTheOldRecordWhenTheNewOneCannotBeWritten) {
    const ScratchFolder folder;
    const std::unique_ptr<sgf_node> old_record = record_of_size('a', 100);
    ASSERT_TRUE(sgf_write_file(*old_record, "game.sgf"));
    const std::string old_text = read_file("game.sgf");

    testing::internal::CaptureStderr();
    {
        // 4096 bytes are allowed and the new record needs over 8192, so the write fails part of
        // the way through.
        const FileSizeLimit limit(1 << 12);
        EXPECT_FALSE(sgf_write_file(*record_of_size('b', 1 << 13), "game.sgf"));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not write game.sgf\n");
    EXPECT_EQ(read_file("game.sgf"), old_text);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(".")), 1);
}

TEST(SgfWriter, ReplacesTheFileThatALinkNamesAndKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    write_file("game.sgf", "(;)");
    // Mode 0604 is one that the usual umasks do not give to a new file, so finding it afterwards
    // means that it was carried over.
    fs::permissions("game.sgf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink("game.sgf", "link.sgf");

    sgf_node root;
    ASSERT_TRUE(sgf_write_file(root, "link.sgf"));
    // Renaming a new file onto the link's own name would have replaced the link and left
    // `game.sgf` untouched.
    EXPECT_TRUE(fs::is_symlink("link.sgf"));
    EXPECT_EQ(read_file("game.sgf"), sgf_write_text(root));
    EXPECT_EQ(fs::status("game.sgf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST(SgfRecord, MayHaveAMillionNodesInAnyShape) {
    constexpr int NODES = 1'000'000;
    // One long line of play, one node with a million children, and a chain of 500,000 levels that
    // each hold a leaf as well. Recursing once per node or sibling, even when the tree is
    // destroyed, could exhaust the stack.
    const std::string shapes[] = {repeated(";", NODES), repeated("(;)", NODES),
                                  repeated("(;)(;", NODES / 2) + repeated(")", NODES / 2)};
    for (const std::string& shape : shapes) {
        const auto root = sgf_read_text("(;" + shape + ")");
        ASSERT_TRUE(root);
        EXPECT_EQ(std::ranges::count(sgf_write_text(*root), ';'), NODES + 1);
    }
}

TEST(SgfProperties, FindAndOverwriteTheFirstValue) {
    // A value that is no number reads as 0, while a missing property gives `nullopt`. Too large a
    // number is held at `INT_MAX`.
    const auto root = sgf_read_text("(;C[a]C[b]SZ[abc]HA[99999999999]KM[nan]TM[1.5s])");
    EXPECT_EQ(sgf_get_int(*root, "SZ"), 0);
    EXPECT_EQ(sgf_get_int(*root, "HA"), INT_MAX);
    EXPECT_EQ(sgf_get_float(*root, "KM"), 0.0f);
    EXPECT_EQ(sgf_get_float(*root, "TM"), 1.5f);
    EXPECT_EQ(sgf_get_int(*root, "OT"), std::nullopt);
    EXPECT_EQ(sgf_get_text(*root, "C "), "a");

    // This leaves only the two `C` values. Overwriting then changes the first `C` alone, and `KM`,
    // now missing, is appended. `N ` and `N` are the same name.
    root->properties.resize(2);
    sgf_overwrite_text(*root, "C ", "c");
    sgf_overwrite_float(*root, "KM", -6.5f);
    sgf_property_add(*root, "N ", "name");
    sgf_overwrite_text(*root, "N", "title");
    sgf_add_int(*root, "HA", INT_MIN);
    EXPECT_EQ(outline(*root), "C<c>C<b>KM<-6.5>N<title>HA<-2147483648>");
}

TEST(SgfProperties, ReadNumbersInDecimalFromTheFrontOfTheValue) {
    // `010` is ten, not octal eight, and `0x1A` stops at the `x`. `1e1` differs by type: the
    // integer ends before the `e`, the float takes the exponent.
    const std::tuple<std::string, int, float> cases[] = {
        {"19", 19, 19.0f}, {"010", 10, 10.0f},   {"0x1A", 0, 0.0f}, {"-3", -3, -3.0f},
        {"+5", 5, 5.0f},   {"12abc", 12, 12.0f}, {"6,5", 6, 6.0f},  {"1e1", 1, 10.0f},
        {" 7 ", 7, 7.0f},  {"-0.5", 0, -0.5f},   {"", 0, 0.0f},
    };
    for (const auto& [value, integer, number] : cases) {
        sgf_node node;
        sgf_property_add(node, "HA", value);
        sgf_property_add(node, "KM", value);
        EXPECT_EQ(sgf_get_int(node, "HA"), integer) << value;
        EXPECT_EQ(sgf_get_float(node, "KM"), number) << value;
    }
}

TEST(SgfProperties, AValueThatCannotGrowEndsTheProcess) {
    const ResizingScope resizing;
    // The handler is called directly, so memory need not really run out. `EXPECT_EXIT` does this
    // in a child process, which leaves the test itself running.
    EXPECT_EXIT(std::get_new_handler()(), testing::ExitedWithCode(1), "^xrealloc: Out of memory!\n$");
}

TEST(SgfProperties, TellPointsFromPassesAndNonsense) {
    // The first letter is the column and the second the row, in either case: `ab` is row 1, column
    // 0. On a 19x19 board `tt` lies just outside and means a pass, but `az` is off the board.
    const std::pair<std::string, sgf_point> cases[] = {
        {"ab", {1, 0}}, {"SA", {0, 18}}, {"", SGF_PASS}, {"tt", SGF_PASS}, {"az", {SGF_OFF_BOARD, 0}}};
    for (const auto& [value, point] : cases) EXPECT_EQ(sgf_value_point({"B", value}, 19), point) << value;
}

TEST(SgfHeader, SpellsTheResult) {
    // Positive scores are White's. 999.99 rounds to `1000.` in four digits but still counts as
    // points; from 1000 on the result is `R`.
    const std::pair<float, std::string> cases[] = {
        {7.5f, "W+7.5"},      {-0.5f, "B+0.5"}, {0.0f, "0"},      {-999.9f, "B+999.9"},
        {999.99f, "W+1000."}, {1000.0f, "W+R"}, {-2000.0f, "B+R"}};
    sgf_node root;
    for (const auto& [score, result] : cases) {
        sgf_set_result(root, score, SGF_OVERWRITE);
        // Must change nothing. The root is shared by all cases, so the outline also shows that
        // overwriting leaves a single `RE`.
        sgf_set_result(root, 3.0f, SGF_KEEP);
        EXPECT_EQ(outline(root), "RE<" + result + ">");
    }
}

TEST(SgfHeader, KeepsAllButKomiAndFormatUnlessToldToOverwrite) {
    const auto root = sgf_read_text("(;FF[3]KM[0]DT[then]RU[Ing])");
    sgf_set_header_properties(*root, SGF_KEEP, {.seed = 7, .komi = 6.5f, .level = 3, .chinese_rules = true});
    const std::string version = version_string();
    EXPECT_EQ(outline(*root), "FF<4>KM<6.5>DT<then>RU<Ing>GN<Zorvik " + version +
                                  " Random Seed 7 level 3>AP<Zorvik:" + version + ">");
}

TEST(SgfCursor, WalksAndGrowsTheRecord) {
    sgf_tree tree{sgf_read_text("(;;B[aa])")};
    // A fresh tree has no current node yet, and the first step back lands on the end of the main
    // line.
    EXPECT_TRUE(sgf_tree_back(tree));
    EXPECT_EQ(outline(*tree.last_node), "B<aa>");
    EXPECT_FALSE(sgf_tree_forward(tree));
    EXPECT_TRUE(sgf_tree_back(tree));
    EXPECT_FALSE(sgf_tree_back(tree));

    // The cursor is at the root, which already has a child. The new play goes in front of `B[aa]`
    // and becomes the main line, whereas the variation below goes behind it.
    sgf_tree_add_play(tree, SGF_BLACK, {.row = 1, .column = 2});
    sgf_tree_add_comment(tree, "main");
    sgf_tree_back(tree);
    sgf_tree_add_play_variation(tree, SGF_WHITE, SGF_PASS);
    EXPECT_TRUE(sgf_node_is_pass(*tree.last_node, 19));
    EXPECT_EQ(outline(*sgf_node_previous_sibling(*tree.last_node)), "B<aa>");
    sgf_tree_add_variation_first(tree);
    sgf_add_label_int(*tree.last_node, 12, {0, 1});
    sgf_tree_add_label_number(tree, {1, 1}, INT_MIN);
    sgf_tree_add_label_char(tree, {1, 2}, 'a');
    sgf_tree_add_label_text(tree, {1, 3}, "a longer label than most");
    sgf_tree_add_stone(tree, SGF_WHITE, {2, 2});
    sgf_tree_add_triangle(tree, {3, 3});
    sgf_tree_add_circle(tree, {4, 4});
    sgf_tree_add_mark(tree, {5, 5});
    EXPECT_FALSE(sgf_tree_read_file(tree, "/no/such/file"));
    EXPECT_EQ(outline(sgf_node_root(*tree.last_node)),
              "(LB<ba:12>LB<bb:-2147483648>LB<cb:a>LB<db:a longer label than most>AW<cc>TR<dd>CR<ee>MA<ff>)"
              "(B<cb>C<main>)(B<aa>)(W<>)");
}

TEST(SgfCursor, AddsAVariationBehindTheYoungestWhateverCameBefore) {
    sgf_node root;
    const auto named = [](sgf_node& node, const char* name) { sgf_property_add(node, "N", name); };
    // The order grows as a, ab, cab, cabd, ecabd, ecabdf: adding a sibling to `c` puts `d` behind
    // all the others, not next to `c`.
    named(sgf_node_prepend_child(root), "a");
    named(sgf_node_add_child(root), "b");
    sgf_node& c = sgf_node_prepend_child(root);
    named(c, "c");
    sgf_node& d = sgf_node_add_sibling(c);
    named(d, "d");
    named(sgf_node_prepend_sibling(d), "e");
    named(sgf_node_add_child(root), "f");
    EXPECT_EQ(outline(root), "(N<e>)(N<c>)(N<a>)(N<b>)(N<d>)(N<f>)");

    // Here the reader made the children, and adding one must still find `y` as the last.
    const auto record = sgf_read_text("(;(;N[x])(;N[y]))");
    named(sgf_node_add_child(*record), "z");
    EXPECT_EQ(outline(*record), "(N<x>)(N<y>)(N<z>)");
}

TEST(SgfCursor, GivesOnePositionHundredsOfThousandsOfVariationsAsATraceDoes) {
    // If each addition walked along its siblings, this would take about 45 billion steps.
    constexpr int VARIATIONS = 300'000;
    const auto point_of = [](int k) { return sgf_point{.row = k % 19, .column = k / 19 % 19}; };
    sgf_tree tree;
    sgf_tree_create_header(tree, 19, 0.0F);
    for (int k = 0; k < VARIATIONS; k++) {
        sgf_tree_add_play_variation(tree, SGF_BLACK, point_of(k));
        // Returns to the root, so that the next play becomes another child of it and not a reply.
        sgf_tree_back(tree);
    }
    const sgf_node* last = nullptr;
    int variations = 0;
    for (const sgf_node* node = tree.root_node->first_child.get(); node; node = node->next_sibling.get()) {
        last = node;
        variations++;
    }
    EXPECT_EQ(variations, VARIATIONS);
    // The last `k` is 299,999, which gives row 8 and column 0, so the expected text is `B<ai>`.
    EXPECT_EQ(outline(*last), "B<" + sgf_point_text(point_of(VARIATIONS - 1)) + ">");
}

}  // namespace
}  // namespace zorvik

// Replacing a file whole, and the names that a signal takes with it when it ends the process.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "port/file_replacement.h"
#include "port/fleeting_name.h"
#include "tests/support/program.h"

namespace zorvik {
namespace {

std::vector<std::string> files_here() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename());
    return names;
}

void note_signal(int) {}

/// How a child process ended: by a signal, or with an exit status.
struct ending {
    int signal;
    int status;
    bool operator==(const ending&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ending& end) {
        return end.signal ? out << "ended by " << strsignal(end.signal) : out << "exited with " << end.status;
    }
};

ending wait_for(pid_t child) {
    int outcome = 0;
    waitpid(child, &outcome, 0);
    return WIFSIGNALED(outcome) ? ending{WTERMSIG(outcome), 0} : ending{0, WEXITSTATUS(outcome)};
}

TEST(FleetingName, GoesWithASignalThatEndsTheProcess) {
    using disposition = void (*)(int);
    constexpr int HANDLERS_RESTORED = 0;
    constexpr int HANDLERS_CHANGED = 1;
    const struct {
        int signal;
        disposition former;
        bool while_guarded;
        ending expected;
        bool removed;
    } cases[] = {
        {SIGTERM, SIG_DFL, true, {SIGTERM, 0}, true},
        {SIGHUP, SIG_DFL, true, {SIGHUP, 0}, true},
        {SIGINT, SIG_DFL, true, {SIGINT, 0}, true},
        // A program started to outlive its terminal, or one that stops its own work on an interrupt.
        {SIGHUP, SIG_IGN, true, {0, HANDLERS_RESTORED}, false},
        {SIGINT, note_signal, true, {0, HANDLERS_RESTORED}, false},
        // Once the name has taken its place, it belongs to the file.
        {SIGTERM, SIG_DFL, false, {SIGTERM, 0}, false},
    };
    for (const auto& row : cases) {
        const ScratchFolder folder;
        write_file("name", "");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(row.signal, row.former);
            { const FleetingName earlier("earlier"); }
            {
                const FleetingName name("name");
                if (row.while_guarded) std::raise(row.signal);
            }
            if (!row.while_guarded) std::raise(row.signal);
            const bool restored =
                std::signal(SIGTERM, SIG_DFL) == SIG_DFL && std::signal(row.signal, SIG_DFL) == row.former;
            _exit(restored ? HANDLERS_RESTORED : HANDLERS_CHANGED);
        }
        EXPECT_EQ(wait_for(child), row.expected) << strsignal(row.signal);
        EXPECT_EQ(std::filesystem::exists("name"), !row.removed) << strsignal(row.signal);
    }
}

TEST(FileReplacement, LeavesTheFileAloneWhenAbandoned) {
    const ScratchFolder folder;
    write_file("game.sgf", "old");
    {
        FileReplacement replacement("game.sgf");
        ASSERT_TRUE(replacement.is_open());
        EXPECT_TRUE(replacement.write("new"));
    }
    EXPECT_EQ(read_file("game.sgf"), "old");
    EXPECT_EQ(files_here(), std::vector<std::string>{"game.sgf"});
}

}  // namespace
}  // namespace zorvik

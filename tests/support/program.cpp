/*
 * Runs the real executable as a child process and handles the files around it. RunningProgram
 * talks to it over a socket, while run_program redirects its streams to files and waits for the
 * end. Relative file names depend on the working directory, which ScratchFolder switches for its
 * lifetime.
 */
#include "tests/support/program.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "port/process.h"

namespace zorvik {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zorvik-XXXXXX";
    // mkdtemp replaces the X's in place, so name holds the real folder afterwards.
    require(mkdtemp(name.data()) != nullptr);
    path_ = name;
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    // Leaves the folder before deleting it; former_ was recorded before the constructor body
    // changed directory.
    std::filesystem::current_path(former_);
    std::filesystem::remove_all(path_);
}

void write_file(const std::string& filename, std::string_view text) { std::ofstream(filename) << text; }

std::string read_file(const std::string& filename) {
    std::ostringstream text;
    text << std::ifstream(filename).rdbuf();
    return text.str();
}

RunningProgram::RunningProgram(const std::string& arguments) {
    constexpr unsigned SECONDS_UNTIL_HUNG = 300;
    // With exec the program replaces the shell, so process_ is the program itself and wait gets
    // its own status.
    const std::string command = "exec '" ZORVIK_EXECUTABLE "' " + arguments;
    int ends[2];
    // Close-on-exec drops both original ends in the program; the copies made by dup2 stay open.
    require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
    process_ = fork();
    require(process_ >= 0);
    if (process_ == 0) {
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        // The alarm survives execl and ends a hung program by a signal, which wait reports as -1.
        alarm(SECONDS_UNTIL_HUNG);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    channel_ = ends[0];
}

int RunningProgram::wait() {
    // Makes a second call harmless, such as the destructor's after an explicit wait.
    if (process_ == 0) return status_;
    shutdown(channel_, SHUT_WR);
    int outcome = 0;
    waitpid(std::exchange(process_, 0), &outcome, 0);
    close(channel_);
    return status_ = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -1;
}

program_run run_program(const std::string& arguments, std::string_view input) {
    write_file("stdin.txt", input);
    const int status = RunningProgram(arguments + " <stdin.txt >stdout.txt 2>stderr.txt").wait();
    return {status, read_file("stdout.txt"), read_file("stderr.txt")};
}

}  // namespace zorvik

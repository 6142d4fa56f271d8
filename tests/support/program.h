#pragma once

// Running the real executable, and the files that go with it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

/// A fresh folder that is the working directory while the object lasts.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path former_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

void write_file(const std::string& filename, std::string_view text);
std::string read_file(const std::string& filename);

/// The executable at work in the background. `arguments` are read by the shell.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& arguments);
    ~RunningProgram() { wait(); }

    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// A socket that is both its standard input and its standard output.
    int channel() const { return channel_; }

    /// Ends its input and returns its exit status; -1 if a signal ended it.
    int wait();

private:
    int process_ = 0;
    int channel_ = -1;
    int status_ = -1;
};

struct program_run {
    int status;
    std::string out;
    std::string err;
};

/// Runs the executable to its end. It leaves files in the working directory, so use a `ScratchFolder`.
program_run run_program(const std::string& arguments, std::string_view input = {});

}  // namespace zorvik

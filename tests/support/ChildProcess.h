#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Where this build keeps the program of that name.
std::string programPath(const std::string& name);

/// A program that the test talks to by lines. It is expected to end when its input does.
class ChildProcess {
public:
    /// Standard error is appended to `errorFile`, or shared with the test when that is empty.
    explicit ChildProcess(std::vector<std::string> command, const std::string& errorFile = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> readLine();

    /// Closes its input and waits for it. Gives its exit status, or 128 plus the signal that ended it.
    int finish();
    /// Ends it at once, with no chance to tidy up.
    void kill();

private:
    pid_t process_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    int status_ = -1;
};

}  // namespace test

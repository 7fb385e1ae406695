/*
 * Finds the browser's processes by reading /proc, and sets environment variables for a limited
 * time. A process counts when its name matches, it is alive and its chain of parents leads to this
 * process, which leaves out the browsers of other test runs.
 */
#include "tests/support/Processes.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace test {
namespace {

// The defaults describe a process that is gone: state 'X' makes isAlive() false, and parent 0 ends
// the climb in isBelowThisOne().
struct Status {
    char name[32] = "";
    char state = 'X';
    pid_t parent = 0;
};

Status statusOf(pid_t process) {
    Status status;
    if (std::FILE* file = std::fopen(("/proc/" + std::to_string(process) + "/stat").c_str(), "r")) {
        std::fscanf(file, "%*d (%31[^)]) %c %d", status.name, &status.state, &status.parent);
        std::fclose(file);
    }
    return status;
}

// With the test as 100, a host 120 below it and a browser 130 below that, the climb goes 130, 120,
// 100 and stops with true. Another run's browser climbs to 0.
bool isBelowThisOne(pid_t process) {
    while (process > 0 && process != getpid()) process = statusOf(process).parent;
    return process > 0;
}

std::vector<pid_t> processesNamed(bool (*matches)(std::string_view name)) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Entries that are no process give 0, which has no stat file and so an empty name that
        // matches nothing.
        const pid_t process = std::atoi(entry.path().filename().c_str());
        if (matches(statusOf(process).name) && isAlive(process) && isBelowThisOne(process))
            found.push_back(process);
    }
    return found;
}

}  // namespace

std::vector<pid_t> browserProcesses() {
    return processesNamed(
        [](std::string_view name) { return name == "kivra_browser" || name.starts_with("WPE"); });
}

std::vector<pid_t> pageProcesses() {
    return processesNamed([](std::string_view name) { return name == "WPEWebProcess"; });
}

bool isAlive(pid_t process) {
    const char state = statusOf(process).state;
    return state != 'X' && state != 'Z';
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv() can overwrite it. If there was none, before_ stays
    // empty, and the destructor removes the variable instead of leaving it blank.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), true);
}

ScopedVariable::~ScopedVariable() {
    before_ ? setenv(name_, before_->c_str(), true) : unsetenv(name_);
}

}  // namespace test

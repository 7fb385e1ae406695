#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// The browser's living processes below this one, whether the test's own engine or a host started them.
std::vector<pid_t> browserProcesses();
/// Those that run pages.
std::vector<pid_t> pageProcesses();
/// False for one that has ended, even if nobody has waited for it yet.
bool isAlive(pid_t process);

/// Sets an environment variable, for the programs that the test starts, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace test

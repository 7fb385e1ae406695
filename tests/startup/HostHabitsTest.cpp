// The library in the hands of a host with the habits of real ones: restarts in every order, calls back in
// from the library's own calls, a second thread, bad starts and odd texts. Each habit runs in a JVM of its
// own (habits/HostHabits.java) on this build's library, which checks the acknowledgements, the Reset after
// every start and the native threads; here the log is read for what the sanitizers and the library said.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/support/ChildProcess.h"
#include "tests/support/InitMessage.h"
#include "tests/support/TableServer.h"
#include "tests/support/TempFolder.h"

namespace startup {
namespace {

/// What the sanitizers, the JVM's checks and the library's assertions write.
constexpr const char* kAlarms[] = {
    "Sanitizer",           "runtime error:", "in native method", "WARNING: JNI", "Warning: Calling other JNI",
    "Exception in thread", "kivra assert"};

struct Habit {
    const char* name;
    /// A refusal that the library must log, and how often: a count, or kOften for one at least.
    const char* refusal = nullptr;
    int times = 0;
};

constexpr int kOften = -1;
constexpr char kNested[] = "frames never nest";
constexpr char kOtherThread[] = "on a thread other than the one that started the engine";

constexpr Habit kHabits[] = {
    {"lifecycles"},
    {"double-start"},
    {"restart-at-another-size"},
    {"stop-in-callback"},
    {"step-in-callback", kNested, 1},
    {"send-in-callback"},
    {"foreground-in-callback"},
    {"second-thread", kOtherThread, kOften},
    {"bad-starts", "the engine does not start", 10},
    {"odd-texts"},
    {"back-key"},
};

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string contentOf(const std::string& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

class HostHabits : public testing::TestWithParam<Habit> {};

TEST_P(HostHabits, LeaveTheLibraryWhole) {
    const Habit& habit = GetParam();
    test::TableServer server;
    test::TempFolder data, scratch;
    const std::string logFile = scratch.path() + "host.log";
    const std::string init = test::InitMessage{.game = 20207, .gameBaseUrl = server.baseUrl()}.json();

    test::ChildProcess host(
        {"env", "SDL_AUDIODRIVER=dummy", test::programPath("host_habits"), habit.name, data.path(), init},
        logFile);
    std::string faults;
    while (const auto line = host.readLine()) {
        if (line->starts_with("fault ")) faults += *line + "\n";
    }
    EXPECT_EQ(host.finish(), 0);
    EXPECT_EQ(faults, "");

    const std::string log = contentOf(logFile);
    for (const char* alarm : kAlarms) EXPECT_EQ(occurrences(log, alarm), 0) << alarm;
    if (habit.refusal && habit.times == kOften) EXPECT_GT(occurrences(log, habit.refusal), 0);
    if (habit.refusal && habit.times != kOften) EXPECT_EQ(occurrences(log, habit.refusal), habit.times);
    if (testing::Test::HasFailure()) fmt::print(stderr, "--- the host's log\n{}", log);
}

INSTANTIATE_TEST_SUITE_P(OfRealHosts, HostHabits, testing::ValuesIn(kHabits), [](const auto& each) {
    std::string name = each.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace startup

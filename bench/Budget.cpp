/*
 * Keeps a table of named measures and runs the chosen ones in turn, each in a forked child. The
 * child sums up its report in its exit status. The parent reads that status, and prints a failure
 * row of its own only when the child did not end with a verdict.
 */
#include "bench/Budget.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace bench {
namespace {

constexpr int kMissed = 3;

// Built on first use, so a budget in another file may register itself before this file's globals
// are set up. The keys are views, so the names must outlive the table, as literals do.
std::multimap<std::string_view, Budget::Measure>& budgets() {
    static std::multimap<std::string_view, Budget::Measure> all;
    return all;
}

int exitStatusOf(const Budget::Measure& measure) {
    Report report;
    measure(report);
    // The tests' fixtures report their troubles to GoogleTest, and what was measured is then void.
    if (testing::Test::HasFailure()) return EXIT_FAILURE;
    return report.allMet() ? EXIT_SUCCESS : kMissed;
}

bool runApart(std::string_view name, const Budget::Measure& measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) std::exit(exitStatusOf(measure));

    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (ended && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
    if (!ended || WEXITSTATUS(status) != kMissed) Report().fail(name);
    return false;
}

}  // namespace

Budget::Budget(std::string_view name, Measure measure) {
    budgets().emplace(name, std::move(measure));
}

bool Budget::runAll(std::string_view word) {
    std::erase_if(budgets(), [word](const auto& budget) { return budget.first.find(word) == word.npos; });
    if (budgets().empty()) {
        fmt::print(stderr, "No budget's name holds \"{}\"\n", word);
        return false;
    }
    Report::printHeading();
    bool allMet = true;
    // The run stands left of the `&&`, so that a miss does not skip the budgets after it.
    for (const auto& [name, measure] : budgets()) allMet = runApart(name, measure) && allMet;
    return allMet;
}

}  // namespace bench

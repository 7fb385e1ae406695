// The library as it ships: its size, and what it exports.
#include <fmt/core.h>

#include <filesystem>

#include "bench/Budget.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using test::ChildProcess;

constexpr double kMostMegabytes = 3;

// The prefix "JNI_On" lets through both JNI_OnLoad and JNI_OnUnload, which a JVM looks up by name.
bool isEntryPoint(std::string_view symbol) {
    return symbol.starts_with("Java_") || symbol.starts_with("JNI_On") || symbol == "MessageToHost";
}

void reportSize(bench::Report& report) {
    const test::TempFolder folder;
    const std::string stripped = folder.path() + "stripped.so";
    // Strips into a copy in the temporary folder, so the built library keeps its symbols.
    if (ChildProcess({"/usr/bin/llvm-strip", "-o", stripped, SLIDER_LIBRARY}).finish() != 0)
        return report.fail("stripping the library");
    const auto bytes = static_cast<double>(std::filesystem::file_size(stripped));
    // A megabyte is 1024 * 1024 bytes here, so the bound of 3 stands for 3,145,728 bytes.
    report.limit("the stripped library: size", bytes / bench::kMegabyte, kMostMegabytes, "MB");
}

void reportExports(bench::Report& report) {
    ChildProcess listing(
        {"/usr/bin/llvm-nm", "--dynamic", "--defined-only", "--just-symbol-name", SLIDER_LIBRARY});
    int others = 0;
    while (const auto symbol = listing.readLine()) {
        if (isEntryPoint(*symbol)) continue;
        // The table shows only how many there are, so the names go to the error stream.
        fmt::print(stderr, "The library exports {}\n", *symbol);
        ++others;
    }
    // Asked after the last line is read. A listing that broke off could otherwise pass with too
    // few names.
    if (listing.finish() != 0) return report.fail("listing the library's exports");
    report.limit("the stripped library: exports besides its entry points", others, 0);
}

const bench::Budget budget("library", [](bench::Report& report) {
    // A failure here is recorded in the report and returns, so the exports are still checked.
    reportSize(report);
    reportExports(report);
});

}  // namespace

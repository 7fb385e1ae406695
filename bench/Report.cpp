/*
 * Turns each result into one row of fixed columns that ends in a verdict. `verdict` both gives the
 * word for the row and folds the outcome into a flag, which stays false after the first miss. The
 * comparisons ask whether a value is within its bound, so a NaN from a failed measure counts as a
 * miss.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace bench {
namespace {

void printRow(std::string_view what, std::string_view measured, std::string_view floor,
              std::string_view ratio, std::string_view budget, std::string_view verdict) {
    fmt::print("{:<60}{:>12}{:>12}{:>8}{:>12}  {}\n", what, measured, floor, ratio, budget, verdict);
    // Flushed row by row, so that a process that dies later does not take its rows with it.
    std::fflush(stdout);
}

std::string timeText(double seconds) {
    if (seconds < 1e-3) return fmt::format("{:.2f} us", seconds * 1e6);
    return seconds < 1 ? fmt::format("{:.2f} ms", seconds * 1e3) : fmt::format("{:.2f} s", seconds);
}

// Whole amounts go without decimals: 30 gives "30", while 2.5 with the unit "MB" gives "2.50 MB".
std::string amountText(double amount, std::string_view unit) {
    return fmt::format("{:.{}f}{}{}", amount, amount == std::floor(amount) ? 0 : 2, unit.empty() ? "" : " ",
                       unit);
}

}  // namespace

void Report::printHeading() {
    printRow("what", "measured", "floor", "ratio", "budget", "");
}

void Report::ratio(std::string_view what, Comparison times, double mostRatio) {
    const double ratio = times.measured / times.floor;
    printRow(what, timeText(times.measured), timeText(times.floor), fmt::format("{:.2f}x", ratio),
             fmt::format("{}x", mostRatio), verdict(ratio <= mostRatio));
}

void Report::limit(std::string_view what, double measured, double most, std::string_view unit) {
    printRow(what, amountText(measured, unit), "", "", amountText(most, unit), verdict(measured <= most));
}

// The floor is only printed; the verdict rests on `most` alone.
void Report::amount(std::string_view what, double measured, double floor, double most,
                    std::string_view unit) {
    printRow(what, amountText(measured, unit), amountText(floor, unit), "", amountText(most, unit),
             verdict(measured <= most));
}

void Report::fail(std::string_view what) {
    printRow(what, "failed", "", "", "", verdict(false));
}

std::string_view Report::verdict(bool met) {
    allMet_ = allMet_ && met;
    return met ? "ok" : "MISSED";
}

}  // namespace bench

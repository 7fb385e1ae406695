// A budget measures something and reports it beside its limit. Each runs in a process of its own, so it may
// open a stage or start a virtual machine, and sees no other's memory.
//
//     const bench::Budget budget("parsing", [](bench::Report& report) {
//         report.ratio("parsing an answer", bench::compare(1000, parseOurs, parseBare), 2);
//     });
#pragma once

#include <functional>
#include <string_view>

#include "bench/Report.h"

namespace bench {

/// Defining one, at namespace scope, adds it to the table.
class Budget {
public:
    using Measure = std::function<void(Report&)>;

    /// `./dev bench WORD` runs the budgets whose names hold the word.
    Budget(std::string_view name, Measure measure);

    /// Runs the chosen budgets in the order of their names. False when one is missed or fails to run, and
    /// when none was chosen.
    static bool runAll(std::string_view word);
};

}  // namespace bench

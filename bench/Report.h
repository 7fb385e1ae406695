#pragma once

#include <string_view>

#include "bench/Measures.h"

namespace bench {

/// Prints the rows of the table, and remembers whether each kept to its budget.
class Report {
public:
    static void printHeading();

    /// A time that may be `mostRatio` times its floor.
    void ratio(std::string_view what, Comparison times, double mostRatio);
    /// An amount that may be `most`.
    void limit(std::string_view what, double measured, double most, std::string_view unit = {});
    /// The same, beside its floor.
    void amount(std::string_view what, double measured, double floor, double most,
                std::string_view unit = {});
    /// Something that could not be measured, which counts as a miss.
    void fail(std::string_view what);

    bool allMet() const { return allMet_; }

private:
    std::string_view verdict(bool met);

    bool allMet_ = true;
};

}  // namespace bench

#pragma once

#include <span>

namespace roulette_app {

/// Where the numbers lie on a wheel.
class WheelOrder {
public:
    /// Empty unless there is a wheel with that many pockets: 13, 37 or 38.
    explicit WheelOrder(int sectorsCount);

    /// Clockwise from the pocket at the top. 37 stands for the double zero.
    std::span<const int> getSectorNumbers() const { return numbers_; }
    bool empty() const { return numbers_.empty(); }

    /// The number's index; the count of pockets for a number that is not there.
    int getposition(int number) const;
    bool contains(int number) const { return getposition(number) < std::ssize(numbers_); }

    /// The degrees that so many pockets span. Not for an empty order.
    float angleOf(int pockets) const { return 360.0f * pockets / numbers_.size(); }

private:
    std::span<const int> numbers_;
};

}  // namespace roulette_app

/*
 * Holds the pocket sequences of the known wheels and picks one by its number of pockets. The spans
 * refer to constant tables, so a WheelOrder is cheap to copy.
 */
#include "roulette_app/WheelOrder.h"

#include <algorithm>

namespace roulette_app {
namespace {

constexpr int kSmall[] = {0, 5, 12, 3, 10, 1, 8, 9, 2, 7, 6, 11, 4};
constexpr int kSingleZero[] = {0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                               5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};
constexpr int kDoubleZero[] = {0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                               37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
constexpr std::span<const int> kOrders[] = {kSmall, kSingleZero, kDoubleZero};

}  // namespace

WheelOrder::WheelOrder(int sectorsCount) {
    for (const std::span<const int> order : kOrders) {
        if (std::ssize(order) == sectorsCount) numbers_ = order;
    }
}

int WheelOrder::getposition(int number) const {
    // In kSmall, 12 is at index 2; 20 is not found, which gives 13, and contains(20) is therefore
    // false.
    return static_cast<int>(std::ranges::find(numbers_, number) - numbers_.begin());
}

}  // namespace roulette_app

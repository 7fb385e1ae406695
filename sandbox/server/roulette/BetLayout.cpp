#include "sandbox/server/roulette/BetLayout.h"

#include <algorithm>
#include <array>

namespace table_server {
namespace {

using Numbers = std::vector<int>;

constexpr int kStreet = 3;
constexpr int kDozen = 12;
constexpr std::array kRedNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

/// Each family of bets numbers its members from 0, in the order in which they are added.
class LayoutBuilder {
public:
    explicit LayoutBuilder(int highest) : highest_(highest) {}

    BetLayout build() && {
        addZeroBets();
        for (int number = 1; number <= highest_; ++number) addBetsFrom(number);
        addOutsideBets();
        return std::move(layout_);
    }

private:
    void addZeroBets() {
        add("zero", {0});
        for (int number = 1; number <= kStreet; ++number) add("split", {0, number});
        add("three", {0, 1, 2});
        add("three", {0, 2, 3});
        add("topline", {0, 1, 2, 3});
    }

    /// The inside bets whose lowest number is `first`.
    void addBetsFrom(int first) {
        const bool opensStreet = first % kStreet == 1;
        const bool endsStreet = first % kStreet == 0;
        const int beside = first + kStreet;
        layout_["single_" + std::to_string(first)] = {first};
        if (!endsStreet) add("split", {first, first + 1});
        if (opensStreet) add("street", run(first, kStreet));
        if (beside > highest_) return;
        add("split", {first, beside});
        if (!endsStreet) add("corner", {first, first + 1, beside, beside + 1});
        if (opensStreet) add("six", run(first, 2 * kStreet));
    }

    void addOutsideBets() {
        for (int first = 1; first <= kStreet; ++first) add("column", run(first, highest_ / kStreet, kStreet));
        // On the small table a dozen would only ever give the stake back.
        if (highest_ > kDozen) {
            for (int first = 1; first <= highest_; first += kDozen) add("dozen", run(first, kDozen));
        }
        const int half = highest_ / 2;
        add("half", run(1, half));
        add("half", run(1 + half, half));
        add("odd", run(1, half, 2));
        add("even", run(2, half, 2));
        for (const int number : run(1, highest_))
            layout_[isRed(number) ? "red_0" : "black_0"].push_back(number);
    }

    /// The colours alternate around either wheel, which on the small one makes the odd numbers red.
    bool isRed(int number) const {
        return highest_ > kDozen ? std::ranges::binary_search(kRedNumbers, number) : number % 2 == 1;
    }

    static Numbers run(int first, int count, int step = 1) {
        Numbers numbers;
        for (int index = 0; index < count; ++index) numbers.push_back(first + index * step);
        return numbers;
    }

    void add(const std::string& family, Numbers numbers) {
        layout_[family + "_" + std::to_string(familySizes_[family]++)] = std::move(numbers);
    }

    int highest_;
    BetLayout layout_;
    std::map<std::string, int> familySizes_;
};

}  // namespace

BetLayout makeBetLayout(int highest) {
    return LayoutBuilder(highest).build();
}

}  // namespace table_server

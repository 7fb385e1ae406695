/*
 * Reads the table's rules from JSON and answers questions about them. GameLogic hands the "Bets"
 * object to BetsConfig, which looks up the names it knows and lets BetConfig collect the numbers
 * of each. Sector count and colours are worked out from that one map on every request, so they
 * follow a later setBets without any refresh.
 */
#include "roulette_app/protocol/GameLogic.h"

#include <algorithm>
#include <set>

#include "common/json/Json.h"

namespace roulette_app {

namespace json = common::json;

namespace {

// A bet's name is the prefix plus a running index, so the zeros start at "zero_0" but the singles
// at "single_1".
struct BetFamily {
    const char* prefix;
    int firstIndex = 0;
};

constexpr BetFamily kFamilies[] = {
    {"zero_"},      {"three_"}, {"street_"}, {"six_"}, {"topline_"}, {"corner_"}, {"column_"}, {"split_"},
    {"single_", 1}, {"dozen_"}, {"half_"},   {"red_"}, {"black_"},   {"odd_"},    {"even_"},   {"basket_"}};
constexpr const char* kUnnumberedBets[] = {"red", "black", "odd", "even"};

}  // namespace

bool BetConfig::deserialize(const json::Value& value) {
    for (const json::Value& element : json::elements(value)) {
        // Elements that are not integers are dropped, and an empty array still makes a valid bet
        // that covers nothing.
        if (const auto number = json::as<int>(element)) numbers_.push_back(*number);
    }
    return value.IsArray();
}

NumberColours::Type NumberColours::getSectorType(int number) const {
    // The order decides for a number listed under two colours: red comes before black, and black
    // before zero.
    if (std::ranges::count(red, number) > 0) return Type::Red;
    if (std::ranges::count(black, number) > 0) return Type::Black;
    return std::ranges::count(zero, number) > 0 ? Type::Zero : Type::Unknown;
}

bool BetsConfig::deserialize(const json::Value& value) {
    for (const BetFamily& family : kFamilies) {
        // The first missing index ends the family. With "split_0", "split_1" and "split_3" in the
        // layout, the loop stops at "split_2" and "split_3" is not stored.
        int index = family.firstIndex;
        while (readBet(value, family.prefix + std::to_string(index))) ++index;
    }
    for (const char* name : kUnnumberedBets) readBet(value, name);
    return value.IsObject();
}

BetConfig BetsConfig::getBetConfig(const std::string& name) const {
    return isExist(name) ? bets_.at(name) : BetConfig();
}

int BetsConfig::countSectors() const {
    std::set<int> numbers;
    // The set counts a number once however many bets cover it: bets on {1, 2} and {2, 3} give 3.
    for (const auto& [name, bet] : bets_) numbers.insert(bet.getBet().begin(), bet.getBet().end());
    return static_cast<int>(numbers.size());
}

NumberColours BetsConfig::getColours() const {
    // Red and black may be named with or without an index, and both names are read. If a layout
    // has both, the numbers appear twice in the list, which getSectorType does not mind because it
    // only asks whether the count is above 0.
    return {.red = numbersOf("red_0", "red"),
            .black = numbersOf("black_0", "black"),
            .zero = numbersOf("zero_0", "zero_1")};
}

bool BetsConfig::readBet(const json::Value& layout, const std::string& name) {
    const json::Value* numbers = json::find(layout, name);
    BetConfig bet;
    if (!numbers || !bet.deserialize(*numbers)) return false;
    // A name that is already stored keeps its old numbers, so reading a second layout into the
    // same object adds bets but replaces none.
    bets_.emplace(name, std::move(bet));
    return true;
}

std::vector<int> BetsConfig::numbersOf(const std::string& first, const std::string& second) const {
    std::vector<int> numbers = getBetConfig(first).getBet();
    std::ranges::copy(getBetConfig(second).getBet(), std::back_inserter(numbers));
    return numbers;
}

bool GameLogic::deserialize(const json::Value& value) {
    json::read(value, "BaseMultiplier", baseMultiplier_);
    json::read(value, "EnableHotColdNumbers", enableHotColdNumbers_);
    // The result for the bets is not passed on: a true return says only that the outer value is an
    // object.
    if (const json::Value* bets = json::find(value, "Bets")) betsConfig_.deserialize(*bets);
    return value.IsObject();
}

}  // namespace roulette_app

// The bets that a roulette table offers, derived from its grid of numbers.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace table_server {

/// The numbers that each bet covers, by the bet's name.
using BetLayout = std::map<std::string, std::vector<int>>;

/// Every bet on a table of the numbers 0 to `highest`, which is 12 or 36.
BetLayout makeBetLayout(int highest);

}  // namespace table_server

/*
 * Looks brands up by id in a constant table; both getters share one search, so an unlisted id
 * gives empty texts.
 */
#include "common/text/Brands.h"

#include <algorithm>

namespace common::Brands {
namespace {

struct Brand {
    int id;
    const char* name = "";
    const char* domain = "";
};

constexpr Brand kBrands[] = {
    {4, "Zavo", "zavo.example"}, {5, "ZavoGr"},    {34, "ZavoRelaunch"},          {254, "Selvo"},
    {255, "LumoSelvo"},          {291, "Tessaro"}, {777, "Lumo", "lumo.example"}, {847, "Holmvik"},
};

Brand brandOf(int id) {
    const auto* found = std::ranges::find(kBrands, id, &Brand::id);
    // The fallback sets only the id; name and domain keep their "" defaults, so building a
    // std::string from them is valid.
    return found == std::end(kBrands) ? Brand{kNoBrand} : *found;
}

}  // namespace

std::string getBrandName(int id) {
    return brandOf(id).name;
}
std::string getLabelName(int id) {
    return brandOf(id).domain;
}

}  // namespace common::Brands

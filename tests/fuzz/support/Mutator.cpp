// Every input is JSON, which changes of single bytes nearly always break. So libFuzzer is given a mutator
// that changes one value of the tree, and a cross-over that grafts a branch of one input onto another.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/fuzz/support/Target.h"

// Supplied by libFuzzer. It changes the bytes in place and returns the new size, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

constexpr char kOddValues[] =
    R"([null, true, false, "", " ", "\u0000", "%s%n", [], [[]], [null], {}, {"": {}}])";
constexpr char kOddNumbers[] =
    R"([0, 1, -1, 2, 37, 255, 1000000, 1073741824, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 1e-30, 1e30, -1e30, 1e308])";
/// The platform's error ids end here, and the games' numbers and codes lie below.
constexpr int kSmallNumbers = 80;
// The most bytes that one change may add to a string.
constexpr std::size_t kTextGrowth = 64;
constexpr std::size_t kMostCopies = 40;

/// A value, and the name of the member that it is or lies in.
struct Branch {
    // Points into the tree, so it holds only until the array or object around it is changed.
    json::Value* value;
    std::string name;
};

// Elements take the array's name plus "[]", and members start afresh with their own. So {"Bets":
// [{"Id": 1}]} gives "", "Bets", "Bets[]" and "Id". Paths are left out, so that like-named values
// in different places count as the same kind.
void collect(json::Value& value, const std::string& name, std::vector<Branch>& branches) {
    branches.push_back({&value, name});
    if (value.IsArray()) {
        for (json::Value& element : value.GetArray()) collect(element, name + "[]", branches);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject()) collect(member.value, textOf(member.name), branches);
    }
}

std::vector<Branch> branchesOf(json::Value& root) {
    std::vector<Branch> branches;
    collect(root, "", branches);
    return branches;
}

class Mutator {
public:
    Mutator(json::Document& tree, unsigned seed) : tree_(tree), random_(seed) {}

    // True about once in count calls, and every time when count is 1.
    bool oneIn(std::size_t count) { return below(count) == 0; }

    // One time in eight a branch of the tree is grafted within the tree itself. Otherwise one
    // value is changed where it stands, so the branch's pointer is still good afterwards for the
    // spread.
    void mutate() {
        if (oneIn(8)) return graftFrom(tree_);
        const Branch branch = pick(branchesOf(tree_));
        change(*branch.value);
        if (branch.value->IsNumber() && oneIn(3)) spread(branch);
    }

    /// Puts a branch of the donor in the place of one of the same name, or beside it.
    void graftFrom(json::Value& donor) {
        const Branch scion = pick(branchesOf(donor));
        // The copy comes before any change because assignment in RapidJSON moves: when the donor
        // is the tree itself, the scion would be emptied. It also lives in the tree's allocator,
        // so it does not depend on the donor.
        json::Value copy = copyOf(*scion.value);
        std::vector<Branch> places = branchesOf(tree_);
        // Keeps namesakes, and arrays whose elements would bear the scion's name. A "Bets[]" may
        // thus replace another "Bets[]" or join the array "Bets". A scion that is the donor's root
        // has the empty name, which the tree's root always matches.
        std::erase_if(places, [&](const Branch& place) {
            return place.name != scion.name && !(place.name + "[]" == scion.name && place.value->IsArray());
        });
        if (places.empty())
            return json::add(tree_, *pick(branchesOf(tree_)).value, scion.name, std::move(copy));
        const Branch place = pick(places);
        // The names differ only when the place is such an array, so the copy becomes one more
        // element.
        if (place.name != scion.name) return insert(*place.value, std::move(copy));
        *place.value = std::move(copy);
    }

private:
    // The count must not be 0. Lists from branchesOf meet this, as they hold at least the root.
    std::size_t below(std::size_t count) { return random_() % count; }
    Branch pick(const std::vector<Branch>& branches) { return branches[below(branches.size())]; }
    json::Value copyOf(const json::Value& value) { return {value, tree_.GetAllocator()}; }

    void change(json::Value& value) {
        // Null has no content to vary, so it is always replaced. Empty arrays and objects change
        // only through this line.
        if (oneIn(8) || value.IsNull()) return replace(value, kOddValues);
        if (value.IsBool()) value.SetBool(!value.GetBool());
        if (value.IsNumber()) mutateNumber(value);
        if (value.IsString()) mutateText(value);
        if (value.IsArray() && !value.Empty()) mutateArray(value);
        if (value.IsObject() && !value.ObjectEmpty()) mutateObject(value);
    }

    /// Gives the number to all its namesakes: a sum overflows only when its terms are large together.
    void spread(const Branch& number) {
        for (const Branch& other : branchesOf(tree_)) {
            // Makes a new copy for each namesake, since assigning moves the value out of its
            // source.
            if (other.name == number.name && other.value->IsNumber()) *other.value = copyOf(*number.value);
        }
    }

    void replace(json::Value& value, const char* choices) {
        const json::Document list = parse(choices);
        // The list dies with this call, so the choice is copied into the tree's allocator.
        value = copyOf(list[below(list.Size())]);
    }

    void mutateNumber(json::Value& number) {
        // Fractions and numbers beyond 32 bits always take an odd number. An int does so half the
        // time, and otherwise becomes a small number or moves by one. The sum is done in 64 bits,
        // so 2147483647 can step up to 2147483648.
        if (oneIn(2) || !number.IsInt()) return replace(number, kOddNumbers);
        number.SetInt64(oneIn(2) ? below(kSmallNumbers)
                                 : std::int64_t{number.GetInt()} + (oneIn(2) ? 1 : -1));
    }

    void mutateText(json::Value& value) {
        std::string text = textOf(value);
        const std::size_t size = text.size();
        // The buffer must have its full room before the call, which writes in place. A text of 5
        // bytes gets 69, and is then cut to the size returned.
        text.resize(size + kTextGrowth);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        value.SetString(text.data(), text.size(), tree_.GetAllocator());
    }

    void mutateArray(json::Value& array) {
        const std::size_t index = below(array.Size());
        if (oneIn(3)) return void(array.Erase(array.Begin() + index));
        if (oneIn(3)) return void(array[index].Swap(array[below(array.Size())]));
        // Copied first, because an insert may move the array's elements to new memory. One time in
        // eight the number of copies is drawn from 0 to 39.
        const json::Value element = copyOf(array[index]);
        for (auto copies = oneIn(8) ? below(kMostCopies) : 1; copies > 0; --copies)
            insert(array, copyOf(element));
    }

    void mutateObject(json::Value& object) {
        const auto member = object.MemberBegin() + below(object.MemberCount());
        if (oneIn(2)) return void(object.EraseMember(member));
        // A member's name is a string value too, so it can be changed like any text.
        if (oneIn(2)) return mutateText(member->name);
        json::add(tree_, object, textOf(member->name), copyOf(member->value));
    }

    void insert(json::Value& array, json::Value&& element) {
        array.PushBack(element, tree_.GetAllocator());
        // Walks the new last element down by a random number of swaps, which keeps the others in
        // order. With [a, b, c] and x, two steps give [a, x, b, c]; no step leaves x at the end.
        for (auto last = array.Size() - 1, steps = unsigned(below(last + 1)); steps > 0; --steps, --last) {
            array[last].Swap(array[last - 1]);
        }
    }

    json::Document& tree_;
    std::mt19937 random_;
};

json::Document load(const std::uint8_t* data, std::size_t size) {
    return parse({reinterpret_cast<const char*>(data), size});
}

/// The size of the tree's text; 0 when it does not fit.
std::size_t store(const json::Value& tree, std::uint8_t* data, std::size_t maxSize) {
    const std::string text = json::toText(tree);
    if (text.size() > maxSize) return 0;
    std::ranges::copy(text, data);
    return text.size();
}

}  // namespace
}  // namespace fuzz

// Input that gives no tree is changed as raw bytes, and so is one in fifty of the rest, which
// keeps broken JSON among the inputs. Otherwise at least one change is made, and three on average.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    auto tree = fuzz::load(data, size);
    fuzz::Mutator mutator(tree, seed);
    if (tree.IsNull() || mutator.oneIn(50)) return LLVMFuzzerMutate(data, size, maxSize);
    // A run costs far more than a change, so it tries several.
    for (bool more = true; more; more = !mutator.oneIn(3)) mutator.mutate();
    return fuzz::store(tree, data, maxSize);
}

// The first input is the one that is kept; the second only lends a branch.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize,
                                                 std::uint8_t* out, std::size_t maxSize, unsigned seed) {
    auto tree = fuzz::load(first, firstSize);
    auto donor = fuzz::load(second, secondSize);
    fuzz::Mutator(tree, seed).graftFrom(donor);
    return fuzz::store(tree, out, maxSize);
}

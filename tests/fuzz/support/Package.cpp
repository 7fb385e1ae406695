/*
 * Sets up a storage folder with a neighbour beside it, and at the end checks that the neighbour
 * and the folders above are as they were.
 */
#include "tests/fuzz/support/Package.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "tests/fuzz/support/Target.h"
#include "tests/support/Stage.h"

namespace fuzz {
namespace {

constexpr char kFolder[] = "a/b/package";
constexpr char kNeighbour[] = "a/b/neighbour";
/// "a", "a/b" and the neighbour.
constexpr int kEntriesOutside = 3;

}  // namespace

Package::Package() : storage_(kFolder) {
    stage().writeFile(kNeighbour, kNeighbour);
}

Package::~Package() {
    // With the storage gone, only outside entries are counted. The count shows additions and
    // losses; the read below shows changed content.
    kivra::files::remove(storage_.folder());
    const std::filesystem::recursive_directory_iterator entries(stage().folder());
    require(std::distance(begin(entries), end(entries)) == kEntriesOutside);
    require(kivra::files::read(stage().folder() + kNeighbour) == kNeighbour);
}

}  // namespace fuzz

#include "engine/base/Ref.h"

#include <vector>

namespace kivra {
namespace {

std::vector<Ptr<const Ref>>& frameObjects() {
    static auto& objects = *new std::vector<Ptr<const Ref>>;
    return objects;
}

}  // namespace

void Ref::keepForFrame() const {
    frameObjects().emplace_back(this);
}

void releaseFrameObjects() {
    // One at a time, because a destructor may create objects of its own.
    auto& objects = frameObjects();
    while (!objects.empty()) {
        const Ptr<const Ref> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace kivra

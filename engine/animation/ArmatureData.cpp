/*
 * Looks armatures up by name and hands out shared ownership, so one in use outlives its
 * replacement or removal here.
 */
#include "engine/animation/ArmatureData.h"

namespace kivra {

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(std::string_view name) const {
    const auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

ArmatureLibrary& armatures() {
    static auto& instance = *new ArmatureLibrary;
    return instance;
}

}  // namespace kivra

/*
 * Keeps one lazily created entry per id behind a type-erased interface. Reads and writes find the
 * id in a map filled once by the constructor, and a successful write is then announced on the bus.
 */
#include "common/model/CommonModel.h"

#include <optional>

#include "common/model/BindingsInfo.h"
#include "contract/ICore.h"

namespace common {
namespace {

template <class Entry>
class MappingValue : public MappingBase {
public:
    bool updateValue(const CommonDataType& value) override {
        const auto* entry = dynamic_cast<const Entry*>(&value);
        // The optional holds the entry inside itself, so assigning changes the value but not its
        // address.
        if (entry) entry_ = *entry;
        return entry != nullptr;
    }

    CommonDataType& createLazy() override { return entry_ ? *entry_ : entry_.emplace(); }

private:
    std::optional<Entry> entry_;
};

template <class... Entries>
MappingCache mappingsOf() {
    // A new entry type must also be listed in the constructor, or its id stays unknown.
    return {{Entries::kId, std::make_shared<MappingValue<Entries>>()}...};
}

}  // namespace

CommonModel::CommonModel()
    : entries_(mappingsOf<AppInfo, SessionInfo, UserSettingsInfo, PushInfo, SessionInfoEx, AppsFlyerInfo,
                          DemoPlayFeatureInfo, BindingsInfo>()) {}

const CommonDataType* CommonModel::get(int id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second->createLazy();
}

bool CommonModel::set(core::ICore* core, int id, const CommonDataType& value) {
    const auto found = entries_.find(id);
    // A refused value returns here, before anything is published.
    if (found == entries_.end() || !found->second->updateValue(value)) return false;
    Connector::publishDataChange(core, id);
    return true;
}

void Connector::publishDataChange(core::ICore* core, int id) {
    if (core) core->publish<CommonDataEvent>(id);
}

}  // namespace common

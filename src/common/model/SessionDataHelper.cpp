/*
 * Copies whole entries between the caller and the shared model through two templates, one per
 * direction. The setters publish through the core kept by init, while the getters need none.
 */
#include "common/model/SessionDataHelper.h"

#include "common/model/BindingsInfo.h"
#include "common/model/CommonModel.h"

namespace common {
namespace {

template <class Entry>
bool copyIn(core::ICore* core, const Entry& entry) {
    // Without a core nothing is written, although the model itself would accept the value
    // silently.
    return core && CommonModel::write(core, entry);
}

template <class Entry>
bool copyOut(Entry& entry) {
    entry = CommonModel::read<Entry>();
    return true;
}

}  // namespace

bool SessionDataHelper::init(core::ICore* core) {
    // A null core is reported but does not displace one set earlier.
    if (core) core_ = core;
    return core != nullptr;
}

bool SessionDataHelper::setAppInfo(const AppInfo& info) {
    return copyIn(core_, info);
}
bool SessionDataHelper::setSessionInfo(const SessionInfo& info) {
    return copyIn(core_, info);
}
bool SessionDataHelper::setBindingsInfo(const BindingsInfo& info) {
    return copyIn(core_, info);
}
bool SessionDataHelper::getAppInfo(AppInfo& info) const {
    return copyOut(info);
}
bool SessionDataHelper::getSessionInfo(SessionInfo& info) const {
    return copyOut(info);
}
bool SessionDataHelper::getBindingsInfo(BindingsInfo& info) const {
    return copyOut(info);
}

}  // namespace common

/*
 * A registry of creators by name: making an app looks up its creator, calls it and takes ownership
 * of the result.
 */
#include "core/apps/AppFactory.h"

#include "contract/Assertion.h"

namespace core {

using common::verify;

bool AppFactory::registerApp(const std::string& name, const std::string& type, const AppCreator& factory) {
    if (!verify(!name.empty())) return false;
    if (!verify(factory)) return false;
    if (!verify(!isRegistered(name))) return false;
    apps_[name] = {name, type, factory};
    return true;
}

AppFactory::Instance AppFactory::createAppInstance(const std::string& name) const {
    if (!isRegistered(name)) return {};
    const AppRegInfo& info = apps_.at(name);
    Instance instance{std::unique_ptr<IApp>(info.factory()), info.type};
    // A null app still comes back with its type, so callers have to test the app itself.
    verify(instance.app);
    return instance;
}

}  // namespace core

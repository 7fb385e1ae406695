#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace ui_factory_app {

class BaseDialog;
class UIFactoryApp;

/// A dialog of that class, built from a layout and fitted to a view size; null when the layout is unfit.
template <class Dialog>
std::shared_ptr<Dialog> createDialog(UIFactoryApp& app, const std::string& layoutName, kivra::Size size) {
    auto dialog = std::make_shared<Dialog>(app);
    return dialog->create(layoutName, size) ? dialog : nullptr;
}

class UIFactoryBase {
public:
    virtual ~UIFactoryBase() = default;
    virtual std::shared_ptr<BaseDialog> createCustomDialog(const std::string& layoutName,
                                                           kivra::Size size) = 0;
};

/// Makes the dialogs of each type.
class UIFactory : public UIFactoryBase {
public:
    explicit UIFactory(UIFactoryApp& app) : app_(app) {}

    std::shared_ptr<BaseDialog> createCustomDialog(const std::string& layoutName, kivra::Size size) override;

private:
    UIFactoryApp& app_;
};

}  // namespace ui_factory_app

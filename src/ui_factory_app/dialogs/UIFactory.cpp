/*
 * Instantiates createDialog where CustomDialog is a complete type, which the header alone does not
 * provide.
 */
#include "ui_factory_app/dialogs/UIFactory.h"

#include "ui_factory_app/dialogs/CustomDialog.h"

namespace ui_factory_app {

std::shared_ptr<BaseDialog> UIFactory::createCustomDialog(const std::string& layoutName, kivra::Size size) {
    return createDialog<CustomDialog>(app_, layoutName, size);
}

}  // namespace ui_factory_app

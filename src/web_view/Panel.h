#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace common {
class IResourceLoader;
}

namespace web_view {

class Model;

/// The strip below the page, with a home button as tall as itself.
class Panel : public kivra::ui::Layout {
public:
    /// Null when the button has no picture.
    static Panel* create(const common::IResourceLoader& loader);

    explicit Panel(const std::string& picture);

    /// Not owned; may be null.
    void setModel(Model* model) { model_ = model; }
    void goHome();

private:
    void onSizeChanged() override;

    Model* model_ = nullptr;
    kivra::Ptr<kivra::ui::Button> homeButton_ = kivra::create<kivra::ui::Button>();
};

}  // namespace web_view

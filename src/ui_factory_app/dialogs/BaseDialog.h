#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/language/LanguageLocalizator.h"
#include "common/language/LocalizationHelper.h"
#include "common/ui/ScaleHelper.h"
#include "contract/AppConfig.h"
#include "contract/IViewManager.h"
#include "contract/KivraPtr.h"
#include "engine/scene/Node.h"

namespace ui_factory_app {

class Connector;
class UIFactory;
class UIFactoryApp;

/// A modal dialog built from a layout file: a screen-sized "pnlContainer" that holds the panel, which has
/// that name too. It scales itself to the view and follows the language.
class BaseDialog : public common::ILanguageClient, public std::enable_shared_from_this<BaseDialog> {
public:
    /// Who asked for the dialog, and for which place.
    struct Request {
        int appId = 0;
        std::string tag;
        core::DialogType placement = core::DialogType::Global;
    };
    /// The names from the root down to a node.
    using NodePath = std::vector<std::string>;

    explicit BaseDialog(UIFactoryApp& app) : app_(app) {}

    /// Loads "<layoutName>.csb" and gives its root; null when that fails or a control is missing.
    virtual kivra::Node* create(const std::string& layoutName, kivra::Size size);
    virtual void setProperties(const common::StringMap&) {}
    virtual void EnableDialog(bool) {}
    virtual void localize();
    virtual void updateViewConfig(const core::AppViewConfig& config) { setContentSize(sizeOf(config)); }
    virtual void setPositionY(float y) { node_->setPositionY(y); }
    bool onLanguageChanged() override;

    const std::string& getName() const { return name_; }
    /// Names the node too.
    void setName(std::string name);
    /// Also the name of the layout file and of the group that holds the dialog's texts.
    const std::string& getType() const { return layoutName_; }
    const Request& getRequest() const { return request_; }
    void setRequest(Request request) { request_ = std::move(request); }
    kivra::Node* getNode() const { return node_; }
    /// Null when the layout has none.
    kivra::Node* getPanel() const;

    /// A colour that the layout lists under that name; red when it does not.
    kivra::Color getColor(const std::string& name) const;
    void setColor(const std::string& name, kivra::Color color) { colors_[name] = color; }

    void closeDialog();
    void dialogEvent(const common::StringMap& result);
    void dialogEvent(const std::string& key, const std::string& value);
    void openWebPage(const std::string& url);

protected:
    /// False when the layout lacks a control.
    virtual bool initControls() { return true; }
    virtual void subscribeControls() {}
    virtual void setContentSize(kivra::Size size);
    virtual void setPosition(kivra::Size) {}
    virtual void initDefaultColor() {}
    virtual void setUserLocalizationData() {}
    virtual void initStaticScale();
    virtual void rotate() {}
    virtual void resize();

    UIFactoryApp& getApp() const { return app_; }
    const common::IResourceLoader* getLoader() const;
    UIFactory& getFactory() const;
    Connector* getConnector() const;
    core::Orientation getOrientation() const;
    float getScaleFactor() const;

    void setLocalization(common::LocalizationType type, const NodePath& path, const std::string& key);
    /// Has the widget's size follow the scale factor.
    static void setStaticScaleWidget(kivra::Node* widget);
    void setStaticScaleWidget(const NodePath& path);

private:
    kivra::Node* getScreen() const;
    void loadColors();
    void swallowTouches();

    UIFactoryApp& app_;
    kivra_ptr<kivra::Node> node_;
    std::string layoutName_;
    std::string name_;
    Request request_;
    std::map<std::string, kivra::Color> colors_;
    common::ui::ScaleHelper scale_{core::Orientation::Portrait};
};

}  // namespace ui_factory_app

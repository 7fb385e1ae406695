#pragma once

#include <functional>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slidergame_app/BaseView.h"

namespace bj_app {

class ViewControllerImpl;

/// A text of the language table, and its size unless the table gives one.
struct Caption {
    const char* key;
    float fontSize;
    /// On a button.
    kivra::Color color = kivra::kBlack;
};

/// A scene file's worth of buttons and texts that calls the view controller. It starts hidden.
class TableWidget : public kivra::Node, public slidergame_app::BaseView {
public:
    explicit TableWidget(ViewControllerImpl& view) : view_(view) {}

    /// The buttons take touches only while the view is enabled.
    void enableView(bool enable) override;
    /// Writes the captions again.
    virtual void languageChanged();

protected:
    using Button = kivra::ui::Button;
    using Text = kivra::ui::Text;
    using Handler = std::function<void()>;

    ViewControllerImpl& view() const { return view_; }
    /// Adds the scene as a child, and gives it. Null, with an assertion line, when it is missing.
    kivra::Node* loadScene(const std::string& name);
    kivra::Node& scene() const { return *scene_; }

    /// Each gives null, with an assertion line, when the scene has no such node.
    Button* bindButton(std::string_view name, Handler onTap);
    Text* bindText(std::string_view name, kivra::Color color = kivra::kWhite);
    /// Binds a button that has a caption and plays the click sound. False when there is none.
    bool addButton(std::string_view name, Caption caption, const Handler& onTap);

    /// The caption follows the language from now on.
    void setCaption(Button& button, Caption caption);
    void write(Text& text, Caption caption, const std::string& suffix = {}) const;
    static void styleTitle(Button& button, float fontSize, kivra::Color color);
    static Handler withClick(Handler handler);

private:
    std::pair<std::string, float> localize(Caption caption) const;

    ViewControllerImpl& view_;
    kivra::Node* scene_ = nullptr;
    std::vector<Button*> buttons_;
    std::map<Button*, Caption> captions_;
};

/// A widget whose panel grows into view and shrinks out of it.
class PopUpWidget : public TableWidget {
public:
    PopUpWidget(ViewControllerImpl& view, float seconds) : TableWidget(view), seconds_(seconds) {}

    /// At full size.
    float getPanelWidth() const { return panel_->getContentSize().width; }

    void hide();
    /// Hides at once. Whoever calls this must reset the UI queue too.
    void reset();

protected:
    /// Centres the scene on the widget. The panel is the first child of its root layout.
    bool loadPanel(const std::string& name);
    void setPanel(kivra::Node* panel) { panel_ = panel; }
    /// In view, or on its way there.
    bool isOpen() const { return open_; }
    /// Each does nothing but enable the view when the widget is open. The second holds the UI queue.
    void popUp();
    void popUpHoldingQueue();

private:
    bool open();
    kivra::Action growth();

    float seconds_;
    kivra::Node* panel_ = nullptr;
    bool open_ = false;
};

}  // namespace bj_app

#pragma once

#include "common/language/LanguageListener.h"
#include "engine/scene/Node.h"
#include "slider_lobby/view/GameStrip.h"
#include "slider_lobby/view/InfoLabels.h"
#include "sportService/SportTypes.h"

namespace kivra::ui {
class Widget;
}

namespace slider_lobby {

template <class Client>
using ILanguageClient = common::LanguageListener<Client>;

/// Brings the bar's layout to life. It reports every tap as one of the events in Events.h.
class NavigationWidget : public kivra::Node, ILanguageClient<NavigationWidget> {
public:
    NavigationWidget();

    /// False, with a log line for each node that the container lacks. Every other call needs a success.
    bool setWidgetNode(kivra::Node* container);

    void setSliderMenuItems(const std::vector<ESMItem>& items) { games_.setSliderMenuItems(items); }
    /// Marks the game's button as chosen, so that a tap on it announces nothing, and shows the game's logo if
    /// it has one.
    void setSelectedSliderMenuItem(ESMItem item) { games_.setSelectedSliderMenuItem(item); }
    /// Selects the game and clears the labels of the last one.
    void setCurrentItem(ESMItem item);
    /// Takes effect with the next current item.
    void setShowHelpAndMute(bool show) { showHelpAndMute_ = show; }
    /// For the game buttons and the mute button.
    void setButtonsTouchEnabled(bool enabled);

    bool isSoundOn() const { return soundOn_; }
    /// Shows the state and stores it for the next start.
    void enableMuteButton(bool soundOn);

    void showHint(sport_service::HintPositionType position);
    /// Spreads the bar over a frame of that size, in design points.
    void updateWidgetSize(kivra::Size frame);

    void updateInfoData(const GameInfoData& info) { labels_.show(info); }
    void reset();
    void languageChanged() { labels_.write(); }

private:
    /// A node with the x that the layout gives it.
    struct Anchored {
        kivra::ui::Widget* node = nullptr;
        float designedX = 0;

        void shift(float by) const;
    };

    void prepareButtons();
    void showSoundState();
    void onMuteTapped();

    kivra::Node* background_ = nullptr;
    Anchored help_;
    Anchored mute_;
    Anchored leftHint_;
    Anchored rightHint_;
    GameStrip games_;
    InfoLabels labels_;
    bool showHelpAndMute_ = true;
    bool soundOn_;
};

}  // namespace slider_lobby

#pragma once

#include <vector>

#include "contract/GameTypes.h"
#include "engine/render/SpriteFrame.h"

namespace common {
class NodeBinder;
}

namespace kivra {
class Node;
class Sprite;
}  // namespace kivra

namespace kivra::ui {
class Button;
class ScrollView;
}  // namespace kivra::ui

namespace slider_lobby {

/// The bar's row of game buttons, with the logo of the selected game. A short row is right-aligned; a long
/// one scrolls.
class GameStrip {
public:
    void findNodes(common::NodeBinder& nodes);
    /// Once every node is found.
    void prepare();

    /// Shows these games, in the order of the game table. An empty list changes nothing.
    void setSliderMenuItems(const std::vector<ESMItem>& items);
    // Both hold for the buttons of a later list too.
    void setSelectedSliderMenuItem(ESMItem item);
    void setTouchEnabled(bool enabled);
    /// Moves the row and the logo to the right of where the layout has them.
    void shift(float rowBy, float logoBy);

private:
    struct Entry {
        ESMItem item;
        kivra::ui::Button* button;
        kivra::SpriteFrame logo;
    };

    bool isShort() const;
    void setSliderMenuItemsView();
    void placeButtons();
    void showLogo(const kivra::SpriteFrame& logo);
    void scrollTo(size_t index);

    kivra::ui::ScrollView* scrollView_ = nullptr;
    kivra::Node* separator_ = nullptr;
    kivra::Sprite* infoSign_ = nullptr;
    kivra::Rect designedRow_;
    float designedLogoX_ = 0;
    float rowShift_ = 0;
    std::vector<Entry> entries_;
    ESMItem selected_ = ESMItem::None;
    bool touchEnabled_ = true;
};

}  // namespace slider_lobby

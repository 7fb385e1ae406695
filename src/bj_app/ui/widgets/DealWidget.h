#pragma once

#include <array>

#include "bj_app/ui/widgets/TableWidget.h"
#include "slidergame_app/table/GameLimits.h"

namespace bj_app {

/// The betting panel: five chips to choose from, the spot to put them on, undo, clear, and the deal button.
///
/// A chip is named by its offset from the middle one, -2 to 2, which tells where it flies from and back to.
class DealWidget : public TableWidget {
public:
    using TableWidget::TableWidget;
    bool init() override;

    /// A chip that the list has no positive value for is hidden. An index that names none selects the first.
    void setChips(const std::vector<int>& values, int index);
    void setLimits(int minStake, int maxStake);
    void highlightMinStake() { pulse(minLabel_); }
    void highlightMaxStake() { pulse(maxLabel_); }

    /// Readies the buttons for the model's stake; `showWithAnimation` then brings the panel in.
    void show();
    void showWithAnimation(bool animated);
    void hide();
    void hideWitAnimation();
    virtual void reset();
    void enableView(bool enable) override;
    /// The view controller has taken chips off.
    virtual void onChipRemoved();

    int getChipValue() const { return chipValue_; }
    void setChipValue(int value) { chipValue_ = value; }
    /// Where the chips rest while the panel is in view.
    kivra::Vec2 getInitPos() const { return initPos_; }
    void setInitPos(kivra::Vec2 position) { initPos_ = position; }
    /// The chip that the player chose last.
    int getCurrentChipIndex() const { return currentChipIndex_; }
    void setCurrentChipIndex(int index) { currentChipIndex_ = index; }

protected:
    virtual void addChip(int value);
    virtual void removeChip();
    virtual void resetDealState();
    virtual void onDealButton();

    /// Binds an unseen button over a spot of the felt; `place` gets the selected chip's value. Null when
    /// missing.
    Button* bindSpot(std::string_view name, std::function<void(int value)> place);
    /// The selected chip's offset.
    int getDealChipIndex() const;
    void setEnableDeal(bool enable, bool animated);

private:
    bool bindNodes();
    void layOut(kivra::Node& controls);
    void onChipButton(int index);
    void select(int index);
    void showLimits(bool visible);
    void showUndoAndClear(bool visible);
    kivra::Vec2 getEndPos() const;
    static void pulse(Text* label);

    kivra::Node* stakesImage_ = nullptr;
    kivra::Node* chipSelected_ = nullptr;
    Button* revertButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    Button* dealButton_ = nullptr;
    Text* minLabel_ = nullptr;
    Text* maxLabel_ = nullptr;
    std::array<Button*, slidergame_app::kChipCount> chipButtons_{};
    std::vector<Button*> spots_;

    std::vector<int> chipValues_;
    std::vector<int> chipHistory_;
    int chipValue_ = 0;
    int markedChip_ = 0;
    int currentChipIndex_ = 0;
    kivra::Vec2 initPos_;
    bool open_ = false;
};

}  // namespace bj_app

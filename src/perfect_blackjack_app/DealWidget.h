#pragma once

#include "bj_app/ui/widgets/DealWidget.h"
#include "perfect_blackjack_app/ChipType.h"

namespace perfect_blackjack_app {

class ViewControllerImpl;

/// The betting panel with two more spots, one for each pair. Undo goes back through all three.
class DealWidget : public bj_app::DealWidget {
public:
    explicit DealWidget(ViewControllerImpl& view);
    bool init() override;

    void reset() override;
    void onChipRemoved() override;
    void enableView(bool enable) override;

protected:
    void addChip(int value) override { addSideChip(value, ChipType::Main); }
    void removeChip() override;
    void resetDealState() override;

private:
    struct PlacedChip {
        ChipButton button = -1;
        ChipType type = ChipType::Main;
    };

    void onAddPlayersSideChipButton(int value) { addSideChip(value, ChipType::PlayersPair); }
    void onAddDealersSideChipButton(int value) { addSideChip(value, ChipType::DealersPair); }
    void addSideChip(int value, ChipType type);
    bool place(int value, PlacedChip chip);
    /// A spot shows its name until a chip lies on it.
    void nameEmptySpots();

    ViewControllerImpl& table_;
    Button* playersSpot_ = nullptr;
    Button* dealersSpot_ = nullptr;
    std::vector<PlacedChip> history_;
};

}  // namespace perfect_blackjack_app

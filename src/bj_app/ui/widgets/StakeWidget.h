#pragma once

#include "bj_app/game/Hands.h"
#include "bj_app/ui/widgets/TableWidget.h"

namespace bj_app {

/// The result of a round, between the buttons that bet the same again and twice as much.
class StakeWidget : public PopUpWidget {
public:
    explicit StakeWidget(ViewControllerImpl& view) : PopUpWidget(view, 0.05f) {}
    bool init() override;

    /// Tells the result of the model's round.
    void show();
    void languageChanged() override;

private:
    void setResults();
    void showSingleResult(HandStatusType status, Money payout);
    void showSplitResult(const std::vector<GameHand>& hands, Money payout);
    void showSplitLine(Text* line, HandStatusType status);
    static void showAmount(Text& text, Money amount, float fontSize);
    void rebet();
    void doubleRebet();

    Text* statusUp_ = nullptr;
    Text* statusCenter_ = nullptr;
    Text* prize_ = nullptr;
    kivra::Node* split_ = nullptr;
    // A scene may do without these three.
    Text* splitPayout_ = nullptr;
    Text* leftLine_ = nullptr;
    Text* rightLine_ = nullptr;
};

}  // namespace bj_app

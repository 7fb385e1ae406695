#pragma once

#include "bj_app/ui/table/HandValueLayer.h"
#include "engine/animation/Armature.h"

namespace bj_app {

/// The row of cards of one hand, or of the dealer, with the plate that tells its value. Every card is an
/// armature, and every animation holds the UI queue.
class CardsAnimationNode : public kivra::Node {
public:
    /// A row that starts with a card of a split pair.
    static CardsAnimationNode* createWithArmature(TableStage& stage, kivra::Armature* card);

    explicit CardsAnimationNode(TableStage& stage) : stage_(stage) {}
    bool init() override;

    int getNumOfCards() const { return numOfCards_; }
    void setNumOfCards(int count) { numOfCards_ = count; }
    /// From one card to the next.
    kivra::Vec2 getCardPosDelta() const { return cardPosDelta_; }
    void setCardPosDelta(kivra::Vec2 delta) { cardPosDelta_ = delta; }
    std::vector<kivra::Ptr<kivra::Armature>> getArmatures() const;

    /// Deals a card; a hidden one becomes the hole card. A card that could not be read is ignored.
    void addCard(const Card& card);
    /// Turns the hole card over. `fromHole` peeks at it first.
    void showCardFace(const Card& card, bool fromHole);
    /// Peeks at the hole card.
    void tiltDealerCard();
    /// Moves the two cards of a pair apart.
    void splitCards() { moveCardRight(); }
    /// Clears the row; with animation, one card after another.
    void resetCards(bool animated);
    /// Clears the row at once, whatever is moving.
    void reset() { resetCards(false); }

    void showHandValue(const HandValue& value, bool dealer);
    void hideHandValue() { handValue_->setVisible(false); }
    void setHandValueColorByStatus(HandStatusType status);

private:
    void hitCardBack();
    void hitCardFace(const Card& card);
    void addArmature(kivra::Armature* card);
    void hideCards(bool animated);
    void moveCardRight();
    void moveCardLeft();
    /// Moves a card from the row's first place to its next free one.
    void updateCardDeltaPosition(kivra::Armature& card) const;
    kivra::Vec2 inFrame(kivra::Vec2 designPoint) const {
        return designPoint + kivra::Vec2{stage_.getXOffset(), 0};
    }
    void fitLongRow();
    /// False, and nothing happens, when the card has no such animation.
    bool play(kivra::Armature& card, std::string_view animation, TableStage::Step then = {});

    TableStage& stage_;
    int numOfCards_ = 0;
    kivra::Vec2 cardPosDelta_{30, 10};
    kivra::Armature* holeCard_ = nullptr;
    HandValueLayer* handValue_ = nullptr;
    kivra::Layer* cards_ = nullptr;
};

}  // namespace bj_app

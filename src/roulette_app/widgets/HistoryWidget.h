#pragma once

#include <deque>

#include "roulette_app/protocol/GameLogic.h"
#include "roulette_app/widgets/Controls.h"
#include "roulette_app/widgets/SceneWidget.h"

namespace roulette_app {

/// The strip of the last numbers, oldest at the bottom: red ones to the left, black ones to the right and
/// zeros between them.
class HistoryWidget : public SceneWidget {
public:
    /// Makes that many empty places, and forgets the numbers.
    void setHistoryLength(int length);
    /// Ignored unless there are numbers of every colour.
    void setBetsConfig(const NumberColours& colours);

    /// Replaces the numbers, oldest first; an empty list changes nothing.
    void showHistory(const std::vector<int>& numbers);
    /// Adds the newest number.
    void showHistory(int number);

    /// This strip does not move, so neither callback is called.
    virtual void showWithAnimation(const AnimationCallbacks&) { show(); }
    virtual void hideWithAnimation(const AnimationCallbacks&) { hide(); }
    void reset() override;

protected:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;
    /// The place of the oldest number, while so many places are free.
    virtual std::size_t firstPlace(std::size_t /*freePlaces*/) const { return 0; }

private:
    void showNumbers();
    void setLabelParams(Text& label, int number) const;

    kivra::Node* strip_ = nullptr;
    std::vector<Text*> labels_;
    std::deque<int> numbers_;
    NumberColours colours_;
};

}  // namespace roulette_app

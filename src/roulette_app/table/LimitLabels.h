#pragma once

#include "common/nodes/NodeBinder.h"
#include "roulette_app/Bets.h"
#include "roulette_app/widgets/Controls.h"

namespace roulette_app {

/// The least and the most that a spin may stake, and the two texts that say so.
class LimitLabels {
public:
    void bind(common::NodeBinder& nodes);
    /// Styles the texts, once they are bound.
    void setUp();

    void set(Money min, Money max);
    /// Empties the texts.
    void clear();
    /// Writes the texts again, in the present language.
    void relabel();

    /// Each makes its limit's text pulse when the total breaks it.
    bool warnIfBelowMin(Money total);
    bool warnIfAboveMax(Money total);
    void pulseMin() { pulse(*min_.label); }
    void pulseMax() { pulse(*max_.label); }

private:
    struct Limit {
        const char* key;
        Text* label = nullptr;
        Money amount = 0;
    };

    void write(const Limit& limit) const;
    static void pulse(Text& label);

    Limit min_{"SL_RLT_MIN"};
    Limit max_{"SL_RLT_MAX"};
    float fontSize_ = 0;
    bool shown_ = false;
};

}  // namespace roulette_app

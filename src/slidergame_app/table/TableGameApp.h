#pragma once

#include <rapidjson/fwd.h>

#include "slidergame_app/SliderGameApp.h"
#include "slidergame_app/table/Money.h"

namespace slidergame_app {

class TableModel;

/// The app of a game that is played at a table of the game server: it is left whenever the app is.
///
/// A game's `init` calls this one's, gives the resource loader its paths, makes its model and calls
/// `useModel`.
class TableGameApp : public SliderGameApp {
public:
    bool start() override;
    void pause() override;
    bool stop() override;
    void close(thin_client::CloseReason reason) override;
    void onRegulationStatus(common::AppRegulationStatus status) override;

    virtual int getGameTypeId() const = 0;
    virtual std::string getSkinName() const { return "QKVN"; }

    /// Checks a configuration answer, and gives the game's rules in it. Null, with the error set on the
    /// answer, when something is missing.
    const rapidjson::Value* validatedGameLogic(thin_client::ConfigurationResponse& answer) const;
    /// The currency's symbol goes only with real money.
    std::string moneyToString(Money amount, bool withSymbol) const;

protected:
    /// Makes the model the slider-game client, and gives it its line to the host. It is not owned.
    void useModel(TableModel& model);
    bool initGameConfig() override;

private:
    TableModel* tableModel_ = nullptr;
};

}  // namespace slidergame_app

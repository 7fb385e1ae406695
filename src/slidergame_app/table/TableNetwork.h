#pragma once

#include "slidergame_app/SliderGameNetwork.h"
#include "slidergame_app/table/ITableData.h"
#include "sportService/client/Tracker.h"

namespace slidergame_app {

/// A table game's network: it hands every answer to one client, and every error to the tracker first.
///
/// `Provider` extends ITableDataProvider with `registerClient(Client*)` and the game's own messages, which
/// the subclass sends with `sendGameMessage`. `Configuration` and `Join` are the game's classes for those
/// answers.
template <class Provider, class Client, class Configuration, class Join>
class TableNetwork : public SliderGameNetwork, public Provider {
public:
    using SliderGameNetwork::registerClient;
    using SliderGameNetwork::unregisterClient;

    void registerClient(Client* client) override { tableClient_ = client; }
    void unregisterClient() override { tableClient_ = nullptr; }
    void disconnect() override { SliderGameNetwork::disconnect(); }

    bool requestConfiguration(std::vector<std::string> keys) override {
        return requestConfig<Configuration>(std::move(keys), answerTo(&Client::onConfiguration),
                                            errorTo(&Client::onConfigurationError));
    }
    bool requestLogin() override {
        return GameNetwork::requestLogin<thin_client::LoginResponse>(answerTo(&Client::onLogin),
                                                                     errorTo(&Client::onLoginError));
    }
    bool requestJoin() override {
        return GameNetwork::requestJoin<Join>(answerTo(&Client::onJoin), errorTo(&Client::onJoinError));
    }
    bool requestLeave() override { return GameNetwork::requestLeave(); }
    bool hasDroppedAMessageThatMayHaveArrived() const override {
        return GameNetwork::hasDroppedAMessageThatMayHaveArrived();
    }

protected:
    using ErrorHandler = void (Client::*)(const common::ErrorState&);

    void onRoundRestored(const thin_client::JoinResponse& answer) override {
        const auto* join = dynamic_cast<const Join*>(&answer);
        if (tableClient_ && join) tableClient_->showRestoredStakes(*join);
    }

    /// The description under which the tracker and the client hear of an error.
    virtual std::string describe(const common::ErrorState& error) const = 0;

    template <class Answer>
    bool sendGameMessage(thin_client::GameRequest& message, void (Client::*onAnswer)(const Answer&),
                         ErrorHandler onFailure) {
        // Without an error handler of its own, the request is given a failed answer whole, which may still
        // tell the balance.
        const auto onResult = [this, toAnswer = answerTo(onAnswer),
                               toFailure = errorTo(onFailure)](const Answer& answer) {
            if (answer.isValid()) return toAnswer(answer);
            if (tableClient_) tableClient_->onRefusal(answer);
            toFailure(answer.getError());
        };
        return requestGame<Answer>(message, onResult, {});
    }

private:
    template <class Owner, class Answer>
    OnResponse<Answer> answerTo(void (Owner::*handler)(const Answer&)) {
        return [this, handler](const Answer& answer) {
            if (tableClient_) (tableClient_->*handler)(answer);
        };
    }

    template <class Owner>
    OnError errorTo(void (Owner::*handler)(const common::ErrorState&)) {
        return [this, handler](common::ErrorState error) {
            error.setErrorDesc(describe(error));
            sport_service::Tracker::GetInstance()->sendError(error);
            if (tableClient_) (tableClient_->*handler)(error);
        };
    }

    Client* tableClient_ = nullptr;
};

}  // namespace slidergame_app

#pragma once

#include <gtest/gtest.h>

#include "common/model/BindingsInfo.h"
#include "common/model/CommonModel.h"
#include "core/Core.h"
#include "engine/http/HttpClient.h"
#include "sportService/SportConnector.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"
#include "tests/support/InitMessage.h"
#include "tests/support/Stage.h"
#include "tests/support/TableServer.h"

namespace test {

/// The whole library inside the test's own process, for what no host can reach or see. There is no JVM, so
/// messages to the host go nowhere, and the leak checker watches. The test program must link `startup`.
class LibraryOnStage : public testing::Test {
protected:
    ~LibraryOnStage() override {
        core::uninitCore();
        // The session lasts as long as the process, and its endpoints are those of this test's server.
        common::CommonModel::write(nullptr, common::BindingsInfo());
    }

    /// Starts the library, and has it open a game.
    void launch(int game) {
        startup::AppDelegate(startup::appRegistry()).applicationDidFinishLaunching();
        settle();
        init({.game = game});
    }

    /// Sends an init for this test's server.
    void init(InitMessage message) {
        message.gameBaseUrl = server.baseUrl();
        send(message.json());
    }

    void send(const std::string& message) {
        sport_service::SportConnector::GetInstance()->messageFromSport(message);
        settle();
    }

    void press(std::string_view pathEnd, int seconds = 1) {
        stage.tap(pathEnd);
        settle(seconds);
    }

    /// Runs that much game time, and gives the server all the time that it needs.
    void settle(int seconds = 1) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            stage.runFrames();
            ASSERT_TRUE(stage.waitUntil([] { return !kivra::HttpClient::isAnyTransferInFlight(); }));
        }
    }

    TableServer server;
    test::Stage stage;
};

}  // namespace test

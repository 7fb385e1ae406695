/*
 * Sends messages from a second thread while the main thread runs frames, and checks that they are
 * published complete and in order. The ids count up from zero, so the index in the recorded list
 * tells which id must stand there.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/files/Files.h"
#include "engine/loader/SceneLoader.h"
#include "sportService/SportConnector.h"
#include "sportService/SportServiceApp.h"
#include "sportService/sport/FromSportMessage.h"
#include "tests/framework/Framework.h"
#include "tests/support/InitMessage.h"

namespace sport_service {
namespace {

// The host's thread is the first to read the language lists, while the main thread changes the search paths
// and loads a scene.
TEST(HandOver, MessagesFromTheHostsThreadArePublishedInOrderWhileFramesRun) {
    constexpr std::size_t kCount = 1000;
    test::Stage stage;
    test::Framework framework({{"SportService", "System", &createApp}},
                              test::Framework::withServices({"SportService"}));
    const auto& published = framework.probe().record<FromSportMessage>();

    // Declared after the framework, so it is joined before the framework goes, even when the
    // assertion below returns early.
    const std::jthread host([] {
        for (std::size_t id = 0; id < kCount; ++id) {
            // The text asks for fr, but the brand must turn that into de, so every message depends
            // on the language lists.
            const test::InitMessage init{
                .language = "fr", .brand = "Sandbox_DE", .msgId = std::to_string(id)};
            SportConnector::GetInstance()->messageFromSport(init.json());
        }
    });
    ASSERT_TRUE(stage.waitUntil([&] {
        kivra::files::setSearchPaths({"RudoruDivor/SliderLobby/UI", stage.folder()});
        EXPECT_TRUE(kivra::loadSceneFile("NavigationNode.csb"));
        return published.size() >= kCount;
    }));

    for (std::size_t id = 0; id < kCount; ++id) {
        ASSERT_EQ(published[id].getMsgId(), std::to_string(id));
        ASSERT_EQ(published[id].getInfo().getLanguage(), "de");
    }
}

}  // namespace
}  // namespace sport_service

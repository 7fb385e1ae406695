#include <gmock/gmock.h>

#include "common/commands/Controllers.h"
#include "common/model/CommonModel.h"
#include "contract/DialogMessages.h"
#include "contract/FrameworkMessages.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/framework/Framework.h"
#include "ui_factory_app/UIFactoryApp.h"

namespace ui_factory_app {
namespace {

using common::ICustomDialogController;
using core::DialogType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using OpenData = ICustomDialogController::OpenData;

constexpr char kConfiguration[] = R"({
    "Apps": [{"Name": "UIFactory", "Type": "Service", "LaunchType": "Always", "ViewType": "Overlay"}],
    "View": {"MainScene": "Main", "Scenes": [{"Name": "Main", "MainLayout": "Screen", "Children": [{"Name": "Screen"}]}]}
})";

const OpenData kNotice{.buttons = {{1, "OK"}}, .properties = {{"InfoMessage", "Hello"}}};

/// The service, with an app that asks it for dialogs.
struct Service {
    explicit Service(kivra::Size size = {640, 976}) : stage(size) { stage.runFrames(2); }

    bool open(const OpenData& data) {
        const bool opened = channel().open(data, [this](int action) { pressed.push_back(action); });
        stage.runSeconds(0.3f);
        return opened;
    }

    template <class Request>
    void request(const std::string& tag, Request message = {}) {
        if (message.dialogType.empty()) message.dialogType = "CustomDialog";
        message.tag = tag;
        app.core().publish(message);
        stage.runSeconds(0.3f);
    }

    void create(const std::string& tag, DialogType placement) {
        CreateDialogRequest message;
        message.placement = placement;
        message.properties = {{"InfoMessage", tag}};
        request(tag, message);
    }

    void speak(const std::string& language) {
        common::AppInfo info;
        info.language = language;
        common::CommonModel::write(&app.core(), info);
        stage.runFrames();
    }

    /// "name=text" of each text and button on screen.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const std::string name : {"txtHeader", "txtMessage", "txtCenter", "btn_left", "btn_right",
                                       "btn_center", "btn_top", "btn_bottom", "btn_link"}) {
            const auto* text = stage.find<kivra::ui::Text>(name.starts_with("btn") ? name + "/Text" : name);
            if (text) texts.push_back(name + "=" + text->getString());
        }
        return texts;
    }

    ICustomDialogController& channel() {
        return *common::getController<ICustomDialogController>(&app.core());
    }

    test::Stage stage;
    test::Framework framework{{{"UIFactory", "System", &createApp}}, kConfiguration};
    test::TestApp& app = framework.probe();
    std::vector<int> pressed;
};

TEST(DialogService, ThePropertiesChooseTheTextsAndTheButtonsTheirPlaces) {
    const struct {
        OpenData data;
        std::vector<std::string> shown;
    } cases[] = {
        {kNotice, {"txtCenter=Hello", "btn_center=OK"}},
        {{.buttons = {{0, "CANCEL"}, {3, "DEPOSIT"}},
          .properties = {{"InfoHeaderKey", "INSUFFICIENT_FUNDS"}, {"InfoMessage", "Top up"}}},
         {"txtHeader=Insufficient funds", "txtMessage=Top up", "btn_left=Cancel", "btn_right=Deposit"}},
        {{.buttons = {{4, "RETRY"}}, .properties = {{"InfoMessageKey", "NO_SUCH_KEY"}, {"ErrorId", "66"}}},
         {"txtCenter=Something went wrong. Please try again. [66]", "btn_center=Retry"}},
        {{.buttons = {{1, "CANCEL"}, {2, "b"}, {3, "c"}}, .literalButtonTexts = true},
         {"txtCenter=No message text", "btn_left=CANCEL", "btn_right=b", "btn_top=c"}},
        {{.buttons = {{1, "a"}, {2, "b"}, {3, "c", true}},
          .properties = {{"InfoHeader", "h"}, {"InfoMessage", "m"}},
          .literalButtonTexts = true},
         {"txtHeader=h", "txtMessage=m", "btn_left=a", "btn_right=b", "btn_link=c"}},
        {{.buttons = {{6, "PLAY_FOR_REAL"}, {7, "PLAY_FOR_FUN"}}, .verticalButtons = true},
         {"btn_top=Play for real", "btn_bottom=Play for fun"}},
    };
    Service service;
    for (const auto& [data, shown] : cases) {
        ASSERT_TRUE(service.open(data));
        EXPECT_EQ(service.shown(), shown);
        service.channel().close();
    }
}

TEST(DialogService, AButtonClosesItsDialogAndALinkLeavesItOpen) {
    Service service;
    auto& closed = service.app.record<CloseDialogResponse>();
    ASSERT_TRUE(service.open({.buttons = {{1, "a"}, {2, "b"}, {3, "c", true}}, .literalButtonTexts = true}));

    service.stage.tap("btn_link");
    EXPECT_FALSE(service.open(kNotice));
    service.stage.tap("btn_right");
    service.stage.runFrames();

    EXPECT_THAT(service.pressed, ElementsAre(3, 2));
    EXPECT_THAT(closed, ElementsAre(Field(&CloseDialogResponse::dialogType, "CustomDialog")));
    EXPECT_THAT(service.shown(), IsEmpty());
    EXPECT_TRUE(service.open(kNotice));
}

TEST(DialogService, NoTouchGetsPastADialogOfEitherPlacement) {
    Service service;
    int taps = 0;
    auto* table = kivra::create<kivra::ui::Button>();
    table->setContentSize({2000, 2000});
    table->addClickEventListener([&taps] { ++taps; });
    service.stage.scene().addChild(table, -1);

    for (DialogType placement : {DialogType::Global, DialogType::Local}) {
        service.create("modal", placement);
        service.stage.tapAt({5, 970});
        service.stage.tapAt({320, 500});
        EXPECT_EQ(taps, 0);
        service.request<CloseDialogRequest>("modal");
    }
    service.stage.tapAt({5, 970});
    EXPECT_EQ(taps, 1);
}

TEST(DialogService, OnlyTheTopmostDialogTakesPressesAndOneThatCannotShowIsRefused) {
    Service service;
    auto& answers = service.app.record<CreateDialogResponse>();
    service.open(kNotice);
    service.create("second local", DialogType::Local);
    CreateDialogRequest loading;
    loading.dialogType = "LoadingDialog";
    service.request("", loading);
    for (const char* tag : {"older", "newer", "newer"}) service.create(tag, DialogType::Global);

    std::vector<bool> results;
    for (const auto& answer : answers) results.push_back(answer.result);
    EXPECT_THAT(results, ElementsAre(false, false, true, true, false));
    EXPECT_EQ(service.stage.textOf("txtCenter"), "newer");
    service.request<CloseDialogRequest>("newer");
    EXPECT_EQ(service.stage.textOf("txtCenter"), "older");
    EXPECT_FALSE(service.stage.find<kivra::ui::Button>("btn_center")->isTouchEnabled());

    service.request<CloseDialogRequest>("older");
    service.stage.tap("btn_center");
    service.stage.runFrames();
    EXPECT_THAT(service.pressed, ElementsAre(1));
}

TEST(DialogService, PermissionsAreGrantedOneAtATimeWhenNoDialogIsOpen) {
    Service service;
    auto& granted = service.app.record<DialogOpenAllowResponse>();
    service.open(kNotice);
    service.app.core().publish<DialogOpenAllowRequest>(7);
    service.app.core().publish<DialogOpenAllowRequest>(8);
    service.stage.runFrames();
    EXPECT_THAT(granted, IsEmpty());

    service.channel().close();
    service.open(kNotice);
    EXPECT_THAT(granted, ElementsAre(Field(&DialogOpenAllowResponse::requestId, 7)));
    service.channel().close();
    service.stage.runFrames();
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted.back().requestId, 8);
}

TEST(DialogService, AnAppThatStopsLosesOnlyItsLocalDialogs) {
    Service service;
    auto& closed = service.app.record<CloseDialogResponse>();
    service.create("global", DialogType::Global);
    service.create("local", DialogType::Local);
    service.app.report(core::AppState::Stopped);
    service.stage.runFrames(2);
    EXPECT_THAT(closed, ElementsAre(Field(&CloseDialogResponse::tag, "local")));
}

TEST(DialogService, AnOpenDialogFollowsTheHostsLanguage) {
    Service service;
    service.open(
        {.buttons = {{0, "CANCEL"}}, .properties = {{"InfoMessageKey", "ERROR_GENERIC"}, {"ErrorId", "5"}}});
    service.speak("de");
    EXPECT_EQ(service.stage.textOf("btn_center/Text"), "Abbrechen");
    EXPECT_THAT(service.stage.textOf("txtCenter"), testing::MatchesRegex("[^[]+ \\[5\\]"));
    service.speak("en");
}

TEST(DialogService, ThePanelStandsInTheMiddleOfAnyScreen) {
    for (const kivra::Size size : {kivra::Size{640, 976}, {1080, 2340}, {1280, 976}}) {
        Service service(size);
        service.open(kNotice);
        const kivra::Rect panel = service.stage.find("pnlContainer/pnlContainer")->getWorldBox();
        EXPECT_THAT(panel.size.width / size.width, testing::AllOf(testing::Gt(0.5), testing::Lt(1)));
        EXPECT_LT((panel.middle() - size.middle()).length(), 1);
    }
}

TEST(DialogService, AMessageOfAnyLengthLeavesTheButtonsFree) {
    std::string huge;
    while (huge.size() < 100'000) huge += "Μεγάλο μήνυμα. ";
    Service service;
    service.open({.buttons = {{1, "OK"}}, .properties = {{"InfoMessage", huge}}});
    service.stage.tap("btn_center");
    EXPECT_THAT(service.shown(), IsEmpty());
}

TEST(DialogService, ALayoutWithoutAButtonIsRefusedByThatName) {
    Service service;
    const std::string path = "System/UI/UIFactory/CustomDialog.csb";
    std::string layout = kivra::files::read("RudoruDivor/" + path);
    service.stage.writeFile(path, layout.replace(layout.find("btn_link"), 3, "old"));
    EXPECT_FALSE(service.open(kNotice));
    EXPECT_EQ(service.stage.countLogged("btn_link"), 1);
}

}  // namespace
}  // namespace ui_factory_app

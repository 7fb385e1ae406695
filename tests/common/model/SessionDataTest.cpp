/*
 * Checks that a write to the shared model is visible at once, reaches the other apps as an event
 * on a later frame, and is not announced when refused. A framework launches a writer app, and its
 * probe records what the other side receives. The tests write through the helper, a data writer or
 * the model itself, then run frames to let the events through.
 */
#include <gmock/gmock.h>

#include "common/analytics/AppsFlyer.h"
#include "common/analytics/LogEvent.h"
#include "common/model/DataProvider.h"
#include "common/model/SessionDataHelper.h"
#include "tests/framework/Framework.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class SessionData : public testing::Test {
protected:
    // The model is reached through static calls and outlives the fixture, so a blank session is
    // written back to keep one test's data out of the next.
    ~SessionData() override { CommonModel::write(nullptr, SessionInfo()); }

    test::Stage stage;
    test::Framework framework;
    // The writer and the events are both taken from the framework, so they must be declared after
    // it.
    test::TestApp& writer = framework.launch("Writer");
    const std::vector<CommonDataEvent>& events = framework.probe().record<CommonDataEvent>();
};

TEST_F(SessionData, AWriteShowsAtOnceAndIsAnnouncedToTheOtherApps) {
    const auto& ownEvents = writer.record<CommonDataEvent>();
    // The reference is taken before the write and shows the new name afterwards, so it refers to
    // the live data and not to a copy.
    const SessionInfo& live = CommonModel::read<SessionInfo>();
    SessionDataHelper helper;
    helper.init(&writer.core());
    SessionInfo session;
    session.screenName = "Ada";

    EXPECT_TRUE(helper.setSessionInfo(session));
    EXPECT_EQ(live.screenName, "Ada");
    EXPECT_THAT(events, IsEmpty());
    stage.runFrames();
    EXPECT_THAT(events, ElementsAre(Field(&CommonDataEvent::id, 1)));
    EXPECT_THAT(ownEvents, IsEmpty());
}

TEST_F(SessionData, ARefusedWriteIsNotAnnounced) {
    const auto dataWriter = DataProvider::createWriter(&writer.core());
    EXPECT_FALSE(dataWriter->set(8, SessionInfo()));
    EXPECT_FALSE(dataWriter->set(kAppInfo, SessionInfo()));
    // This helper was never given a core through init, so it has nothing to write with.
    EXPECT_FALSE(SessionDataHelper().setAppInfo({}));
    // Without a core there is no writer at all, while a reader is still made and finds nothing.
    EXPECT_EQ(DataProvider::createWriter(nullptr), nullptr);
    EXPECT_EQ(DataProvider::createReader(nullptr)->get(8), nullptr);
    stage.runFrames();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SessionData, AttributionEventsCarryTheCurrentCurrency) {
    const auto& logged = framework.probe().record<LogEvent>();
    AppsFlyer attribution;
    attribution.registration();
    attribution.init(&writer.core());
    SessionInfo session;
    session.currencyCode = "EUR";
    // The currency changes after init, so the event has to pick it up when the bet is reported.
    CommonModel::write(nullptr, session);
    attribution.bet(2.5);
    stage.runFrames();

    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0].action, "send");
    EXPECT_EQ(logged[0].data.name, "betplacement");
    EXPECT_EQ(logged[0].data.currency, "EUR");
    EXPECT_THAT(logged[0].data.pairs, ElementsAre(Field(&DataPair::value, "2.5")));
}

}  // namespace
}  // namespace common

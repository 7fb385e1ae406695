/*
 * Exercises the calls between C++ and Java in both directions on a real JVM. Most tests send a
 * value to the Java class probe/Probe with "hear" and read it back with "heard", which covers
 * argument passing, text conversion, failures and references. The connectivity test goes the other
 * way: a native entry point is called from a second thread, and its news waits for the scheduler.
 */
#include <gmock/gmock.h>

#include <thread>

#include "common/jni/Jni.h"
#include "common/jni/NetworkConnectivity.h"
#include "common/text/StringUtil.h"
#include "contract/HttpMessages.h"
#include "engine/base/Scheduler.h"
#include "tests/jvm/Jvm.h"

// The entry point that Java calls. It is declared here so that a test can call it directly,
// without a Java caller.
extern "C" void Java_com_morlenso_slidergamelib_NetworkReceiver_onNetworkConnectionStateChanged(JNIEnv*,
                                                                                                jclass,
                                                                                                jboolean);

namespace common {
namespace {

class JavaHost : public test::Jvm {
protected:
    const Jni probe{"probe/Probe"};
};

TEST_F(JavaHost, IsCalledInEveryShape) {
    EXPECT_TRUE(probe.call("hear"));
    EXPECT_EQ(probe.getString("heard"), "nothing");
    EXPECT_TRUE(probe.call2("hear", "a", ""));
    EXPECT_EQ(probe.getString("heard"), "a,");
    EXPECT_TRUE(probe.call3("hear", "a", "b", "c"));
    EXPECT_EQ(probe.getString("heard"), "a,b,c");
    EXPECT_TRUE(probe.getBool2("same", "a", "a"));
    EXPECT_FALSE(probe.getBool2("same", "a", "b"));
    EXPECT_EQ(probe.getLong("large"), std::int64_t{1} << 40);
}

TEST_F(JavaHost, ExchangesTrueUtf8) {
    // The die lies outside the 16-bit range, where JNI's own modified UTF-8 differs from true
    // UTF-8, so passing JNI's bytes through would fail here.
    EXPECT_EQ(probe.getString("dice"), "€🎲");
    EXPECT_TRUE(probe.getBool1("isDice", "€🎲"));

    // The length is given because a plain literal would end at the zero byte: 1 for "a", 1 for the
    // zero and 4 for the die make 6 bytes, or 3 code points.
    const std::string withZeroByte("a\0🎲", 6);
    probe.call1("hear", withZeroByte);
    EXPECT_EQ(probe.getLong("heardCodePoints"), 3);
    EXPECT_EQ(probe.getString("heard"), withZeroByte);

    // The literal is split so that "b" is not read as a further hex digit of \xFF. The stray byte
    // becomes one replacement character, and the cut-off sequence F0 9F becomes two, one a byte.
    probe.call1("hear",
                "a\xFF"
                "b\xF0\x9F");
    EXPECT_EQ(probe.getString("heard"), "a\uFFFDb\uFFFD\uFFFD");
}

TEST_F(JavaHost, GivesNothingForAMissingOrFailingMethodAndKeepsNoException) {
    EXPECT_FALSE(probe.call("missing"));
    EXPECT_EQ(probe.getString("missing"), "");
    // The method exists but returns a string, so looking it up as one that returns a bool finds
    // nothing.
    EXPECT_FALSE(probe.getBool("heard")) << "another signature";
    EXPECT_EQ(Jni("probe/Missing").getLong("large"), 0);
    EXPECT_EQ(probe.getString("nothing"), "");
    EXPECT_EQ(probe.getString("failing"), "");
}

TEST_F(JavaHost, IsLeftNoReferenceToWhatItReturned) {
    probe.call1("hear", "watched");
    const jclass probeClass = env->FindClass("probe/Probe");
    const jobject heard = env->GetStaticObjectField(
        probeClass, env->GetStaticFieldID(probeClass, "heard", "Ljava/lang/String;"));
    // A weak reference does not keep the string alive, and the local one is deleted at once. What
    // remains is the Java field itself and whatever getString() might have left behind.
    const jweak watch = env->NewWeakGlobalRef(heard);
    env->DeleteLocalRef(heard);

    EXPECT_EQ(probe.getString("heard"), "watched");
    // Calling "hear" without text replaces the field's value, so the collection can free the
    // string. Any leaked reference would keep it, and the weak one would not turn null.
    probe.call("hear");
    Jni("java/lang/System").call("gc");
    EXPECT_TRUE(env->IsSameObject(watch, nullptr));
}

TEST_F(JavaHost, ChangesCaseByTheRulesOfItsLanguage) {
    probe.call1("speak", "en");
    // "ß" grows to "SS", so the result can be longer than the input. In Turkish, "i" and "ı" have
    // separate capitals, while English maps both to "I".
    EXPECT_EQ(StringUtil::toUpperMultiLang("iı straße"), "II STRASSE");
    probe.call1("speak", "tr");
    EXPECT_EQ(StringUtil::toUpperMultiLang("iı"), "İI");
    EXPECT_EQ(StringUtil::toLowerMultiLang("İI"), "iı");
}

TEST_F(JavaHost, ReportsConnectivityFromItsOwnThreadAndListenersHearItInOrderOnTheNextFrame) {
    struct Listener : INetworkConnectionListener {
        void onNetworkStatusNotification(
            std::shared_ptr<http_communication::NetworkConnectionStatusNotification> status) override {
            heard.push_back(status->connected);
        }
        std::vector<bool> heard;
    } listener;
    NetworkConnectivity::addListener(&listener);
    EXPECT_TRUE(NetworkConnectivity::isConnected());

    std::thread([] {
        for (const jboolean connected : {JNI_FALSE, JNI_TRUE}) {
            Java_com_morlenso_slidergamelib_NetworkReceiver_onNetworkConnectionStateChanged(nullptr, nullptr,
                                                                                            connected);
        }
    }).join();
    // The thread has already been joined, so an empty list shows that nothing is delivered on the
    // calling thread; the update below delivers both changes in order.
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    kivra::scheduler().update(0);
    NetworkConnectivity::removeListener(&listener);
    // Comes after the removal: if the listener were still registered, a third value would appear
    // in its list.
    NetworkConnectivity::notifyNetworkStatus(false);
    EXPECT_THAT(listener.heard, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace common

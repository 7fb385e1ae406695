// Updates that are interrupted, and what the next one makes of their remains.

#include <csignal>

#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"
#include "tests/support/ChildProcess.h"

namespace assets_manager {
namespace {

using enum EventCode;
using testing::ElementsAre;
namespace files = ::kivra::files;

class ResumeTest : public UpdateFixture {
protected:
    /// Leaves the first half of "file" behind. Without a digest, nothing would betray a wrong resumption.
    void breakOff(const std::string& content, bool withDigest) {
        files::remove(storage());
        server.offer("2", {{"file", content}}, withDigest ? "" : kWithoutDigest);
        server.setManner("file", Manner::CutOff);
        ASSERT_EQ(update(), UpdateFailed);
        server.setManner("file", Manner::Normal);
    }

    static constexpr char kWithoutDigest[] = R"("assets": {"file": {}},)";
};

TEST_F(ResumeTest, AServerWithoutRangesMakesAFileStartAfresh) {
    breakOff("0123456789", false);
    server.setRangesSupported(false);
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_THAT(takeFetched(), ElementsAre("file"));
    EXPECT_EQ(stored(), (Files{{"file", "0123456789"}}));
}

TEST_F(ResumeTest, APartialFileOfAnotherVersionIsNotContinuedEvenAfterACheck) {
    breakOff("0123456789", false);
    server.offer("3", {{"file", "abcdefghij"}}, kWithoutDigest);
    server.remove("version.manifest");
    AssetsUpdateRequest check = request();
    check.type = RequestType::Check;
    run(check);

    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), (Files{{"file", "abcdefghij"}}));
}

TEST_F(ResumeTest, APartialFileThatCannotBeCompletedIsFetchedAfreshInTheSameRun) {
    const struct {
        std::string leftover;
        bool withDigest;
        std::vector<std::string> fetched;
    } cases[] = {
        {"0123456789", true, {"file bytes=10-"}},
        {"0123456789", false, {"file", "file bytes=10-"}},
        {"0123456789 and more", true, {"file", "file bytes=19-"}},
        {"junk", true, {"file", "file bytes=4-"}},
    };
    for (const auto& each : cases) {
        breakOff("0123456789", each.withDigest);
        files::write(partialFileOf("file"), each.leftover);
        EXPECT_EQ(update(), UpdateFinished) << each.leftover;
        EXPECT_EQ(takeFetched(), each.fetched);
        EXPECT_EQ(stored(), (Files{{"file", "0123456789"}}));
    }
}

/// What the server offers after the kill.
enum class Afterwards { SameVersion, NewerVersion, PackagedVersion };

class KillTest : public UpdateFixture, public testing::WithParamInterface<Afterwards> {
protected:
    KillTest() { ship("1", packaged); }

    /// False when the update was over before that step.
    bool killUpdateAt(int step) {
        test::ChildProcess child(
            {test::programPath("killed_update"), packagedManifest(), storage(), std::to_string(step)});
        const int status = child.finish();
        EXPECT_THAT(status, testing::AnyOf(0, 128 + SIGKILL));
        return status == 128 + SIGKILL;
    }

    void expectNoPartialFileUnderItsName() {
        using testing::Contains;
        for (const auto& file : stored()) {
            if (file.first.ends_with(".temp") || file.first == "project.updating") continue;
            EXPECT_THAT((std::vector{installed, interrupted, unpacked}), Contains(Contains(file)));
        }
    }

    void expectTheSameVersionToBeCompleted() {
        const std::size_t begun = files::read(partialFileOf("changed")).size();
        EXPECT_THAT(update(), testing::AnyOf(UpdateFinished, AlreadyUpToDate));
        EXPECT_EQ(stored(), (Files{{"kept", "K"},
                                   {"changed", "third time"},
                                   {"reverted", "first"},
                                   {"new/added", "added"},
                                   {"entry", "unpacked"}}));
        const std::vector<std::string> fetched = takeFetched();
        EXPECT_THAT(fetched, testing::Not(testing::Contains("kept")));
        if (begun == 0) return;
        EXPECT_THAT(fetched, testing::Contains("changed bytes=" + std::to_string(begun) + "-"));
        EXPECT_THAT(fetched, testing::Not(testing::Contains("changed")));
    }

    /// Judges by what the player would get: a stored file, or else the packaged one.
    void expectToEndWith(const std::string& version, const Files& content) {
        server.offer(version, content);
        EXPECT_THAT(update(), testing::AnyOf(UpdateFinished, AlreadyUpToDate));
        Files seen = stored();
        seen.insert(packaged.begin(), packaged.end());
        EXPECT_EQ(seen, content);
    }

    const Files packaged{{"changed", "first"}, {"reverted", "first"}};
    const Files installed{{"kept", "K"}, {"changed", "second"}, {"reverted", "second"}, {"old/gone", "G"}};
    const Files unpacked{{"entry", "unpacked"}};
    Files interrupted{
        {"kept", "K"}, {"changed", "third time"}, {"reverted", "first"}, {"new/added", "added"}};
};

TEST_P(KillTest, AnUpdateKilledAtAnyStepEndsWithExactlyTheRemotePackage) {
    if (GetParam() == Afterwards::SameVersion) interrupted["pack.zip"] = zipOf(unpacked);
    int step = 1;
    for (; !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        files::remove(storage());
        server.offer("2", installed);
        ASSERT_EQ(update(), UpdateFinished);
        server.offer("3", interrupted);
        if (!killUpdateAt(step)) break;

        expectNoPartialFileUnderItsName();
        switch (GetParam()) {
            case Afterwards::SameVersion: expectTheSameVersionToBeCompleted(); break;
            case Afterwards::NewerVersion: expectToEndWith("4", installed); break;
            case Afterwards::PackagedVersion: expectToEndWith("1", packaged); break;
        }
    }
    EXPECT_GT(step, 20);
}

INSTANTIATE_TEST_SUITE_P(Then, KillTest,
                         testing::Values(Afterwards::SameVersion, Afterwards::NewerVersion,
                                         Afterwards::PackagedVersion));

}  // namespace
}  // namespace assets_manager

// Content updates, asked for over the bus and fetched from a local web server.

#include <fmt/format.h>

#include <cstdlib>

#include "bench/Budget.h"
#include "contract/UpdateMessages.h"
#include "tests/framework/Framework.h"
#include "tests/support/UpdateServer.h"

namespace {

using namespace assets_manager;

// File i goes to folder i % 20, so 200 files make 10 to a folder.
constexpr int kFolders = 20;
constexpr std::size_t kFileSize = 4096;

/// Packages of several sizes, and two ways to fetch one into a new folder.
class Packages {
public:
    explicit Packages(std::initializer_list<int> sizes) {
        stage_.writeFile("packaged/project.manifest", "{}");
        for (const int size : sizes) offer(size);
    }

    bool allArrived() const { return allArrived_; }

    // Publishes the request and blocks until a status ends it. Any end but UpdateFinished clears
    // allArrived_, which nothing sets again, so one failure marks the whole benchmark.
    void update(int size) {
        AssetsUpdateRequest request;
        request.brandedRoot = stage_.folder() + "packaged";
        request.manifestFileName = "project.manifest";
        request.remoteManifestUrl = server_.urlOf(fmt::format("{}.manifest", size));
        request.writableRoot = newFolder();

        core::ICore& app = framework_.probe().core();
        bool ended = false;
        // Subscribed before the request goes out, so that no early status is missed. The callback
        // writes to `ended`, so the subscription must not outlive this call.
        const auto listening = app.subscribe<AssetsUpdateStatus>([&](const AssetsUpdateStatus& status) {
            ended = endsRequest(status.code, status.type);
            if (ended && status.code != EventCode::UpdateFinished) allArrived_ = false;
        });
        app.publish(request);
        // On a busy disk the largest package outlasts one wait.
        while (!ended) stage_.waitUntil([&] { return ended; });
    }

    void fetchWithTools(int size) {
        // The chain stops at the first command that fails, so a missing file or a wrong checksum
        // ends in a nonzero exit code. The plain mkdir needs a folder that does not exist yet,
        // hence newFolder(). The sync brings the writing to disk into the measured time.
        const std::string command = fmt::format(
            "mkdir {0} && cd {0} && curl --no-progress-meter --fail --parallel --create-dirs --parallel-max "
            "20"
            " --config {1}.urls && md5sum --quiet --check {1}.sums && sync */*",
            newFolder(), stage_.folder() + std::to_string(size));
        if (std::system(command.c_str()) != 0) allArrived_ = false;
    }

private:
    void offer(int size) {
        test::Files files;
        std::string urls;
        std::string sums;
        for (int i = 0; i < size; ++i) {
            const std::string name = fmt::format("folder{}/file{}", i % kFolders, i);
            // The index, padded on the left to 4096 characters: the files are equally long, yet no
            // two are alike.
            const std::string& content = files[name] = fmt::format("{:>{}}", i, kFileSize);
            server_.put(name, content);
            urls += fmt::format("url = {}\noutput = {}\n", server_.urlOf(name), name);
            sums += fmt::format("{}  {}\n", test::md5Of(content), name);
        }
        server_.put(fmt::format("{}.manifest", size), server_.manifestOf("2", files));
        stage_.writeFile(fmt::format("{}.urls", size), urls);
        stage_.writeFile(fmt::format("{}.sums", size), sums);
    }

    // Both ways of fetching share the counter, so no run finds the files of an earlier one.
    std::string newFolder() { return fmt::format("{}run{}", stage_.folder(), ++runs_); }

    test::UpdateServer server_;
    test::Stage stage_;
    // Declared after the server and the stage, so it is destroyed before them.
    test::Framework framework_{{}, test::Framework::withServices({"core.AssetsManager"})};
    int runs_ = 0;
    bool allArrived_ = true;
};

const bench::Budget budget("update", [](bench::Report& report) {
    constexpr int kSmall = 200;
    constexpr int kUsual = 2'000;
    constexpr int kLarge = 20'000;
    Packages packages({kSmall, kUsual, kLarge});

    const bench::Comparison usual = bench::compare(
        7, [&] { packages.update(kUsual); }, [&] { packages.fetchWithTools(kUsual); });
    const bench::Comparison growth = bench::compare(
        3, [&] { packages.update(kLarge); }, [&] { packages.update(kSmall); });
    // Checked first, because the time of an update that broke off says nothing about its speed.
    if (!packages.allArrived()) return report.fail("an update of 2,000 files");

    report.ratio("an update of 2,000 files", usual, 1.0);
    // Each time is divided by its own number of files. If 200 files took 0.1 s and 20,000 took 12
    // s, that is 0.5 ms against 0.6 ms a file, a ratio of 1.2.
    report.ratio("cost a file, from 200 files to 20,000", {growth.measured / kLarge, growth.floor / kSmall},
                 1.5);
});

}  // namespace

// Version histories drawn at random, played with failures and kills. After every start the engine must find
// the files of exactly one version, the installed one or the packaged one.
//
// UPDATE_HISTORIES sets how many histories are played (a few by default), and UPDATE_HISTORY_SEED the first
// seed; each history prints its own.

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "AssetsManager/update/EventAssetsManagerEx.h"
#include "AssetsManager/update/Storage.h"
#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"
#include "tests/support/ChildProcess.h"

namespace assets_manager {
namespace {

using enum EventCode;
using kivra::AssetsManagerEx;
namespace files = ::kivra::files;

/// The names that versions draw their files from: files that become folders and back.
const std::vector<std::string> kPlaces{"a", "b", "cfg", "d", "d/x", "d/y", "e", "e/z"};
/// Those that the packaged version may have; none of them ever becomes a folder.
const std::vector<std::string> kPackagedPlaces{"a", "b", "cfg", "d/x"};
/// Keys that name another key's file.
const std::map<std::string, std::string> kAliases{{"./b", "b"}, {"sub/../a", "a"}};
/// Names that the updater keeps for its own files.
const std::vector<std::string> kOwnNames{"project.manifest/x", "version.manifest", "project.updating",
                                         "project.partial/q"};
const std::vector<std::string> kArchives{"p.zip", "q.zip"};

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

bool isUnder(const std::string& place, const std::string& folder) {
    return place.starts_with(folder + '/');
}

/// One version of the package, as the server offers it and as the engine should then find it.
struct Version {
    std::string name;
    /// The manifest's assets member, and what the server serves by name.
    std::string assets;
    Files served;
    /// What the engine should find, over the packaged files, once it is installed.
    Files view;
    /// The content of every file that it lists on its own, by key.
    Files listed;
    /// The file that a second key names, if any, when a digest is given for it.
    std::string aliased;
    /// Its archives' entries, as "archive:entry", for the reader of a failure.
    std::vector<std::string> entries;
    /// Whether an update to it must succeed when nothing fails.
    bool sound = true;
};

/// Draws versions, and knows what each of them should look like.
class Draw {
public:
    explicit Draw(unsigned seed) : random_(seed), republishing_(seed + 7919) {}

    bool chance(int percent) { return std::uniform_int_distribution(0, 99)(random_) < percent; }
    int upTo(int most) { return std::uniform_int_distribution(0, most)(random_); }
    template <class T>
    const T& any(const std::vector<T>& among) {
        return among[upTo(static_cast<int>(among.size()) - 1)];
    }

    Files packaged() {
        Files packaged;
        for (const std::string& place : kPackagedPlaces) {
            if (chance(60)) packaged[place] = "packaged " + place;
        }
        return packaged;
    }

    Version version(int number) {
        Version version{.name = std::to_string(number)};
        std::vector<std::string> assets;
        std::set<std::string> listed;
        for (const std::string& place : kPlaces) {
            if (!chance(40)) continue;
            // A file without a digest is known by its place alone, so its bytes never change.
            const bool digest = chance(80);
            const std::string content = digest ? fmt::format("{} of {}{}", place, number, padding()) : place;
            version.served[place] = content;
            version.view[place] = content;
            listed.insert(place);
            assets.push_back(asset(place, digest ? test::md5Of(content) : ""));
            version.listed[place] = content;
        }
        addAlias(version, assets);
        if (chance(8)) {
            const std::string& own = any(kOwnNames);
            version.served[own] = "own";
            assets.push_back(asset(own, test::md5Of("own")));
            version.listed[own] = "own";
            version.sound = false;
        }
        for (const std::string& place : listed) {
            for (const std::string& other : listed) version.sound = version.sound && !isUnder(other, place);
        }
        addArchives(version, assets, listed, number);
        version.assets = fmt::format(R"("assets": {{{}}},)", fmt::join(assets, ","));
        // Now and then the server offers the files of the version before under a new name. That is drawn
        // apart, so the rest of the history stays as its seed draws it.
        if (previous_ && std::uniform_int_distribution(0, 99)(republishing_) < 10) {
            version = Version{*previous_};
            version.name = std::to_string(number);
        }
        previous_ = version;
        return version;
    }

private:
    static std::string asset(const std::string& key, const std::string& md5, bool compressed = false) {
        const std::string digest = md5.empty() ? "" : fmt::format(R"("md5": "{}")", md5);
        const std::string comma = md5.empty() || !compressed ? "" : ", ";
        return fmt::format(R"("{}": {{{}{}{}}})", key, digest, comma,
                           compressed ? R"("compressed": true)" : "");
    }

    /// Large enough, now and then, to fail on a full disk.
    std::string padding() { return chance(20) ? std::string(3000, '.') : ""; }

    /// A second key for a listed file, with the same digest, another, or none.
    void addAlias(Version& version, std::vector<std::string>& assets) {
        if (!chance(50)) return;
        const auto& [alias, place] =
            *std::next(kAliases.begin(), upTo(static_cast<int>(kAliases.size()) - 1));
        if (!version.served.contains(place)) return;
        const std::string digest = test::md5Of(version.served[place]);
        version.listed[alias] = version.served[place];
        const int kind = upTo(2);
        // Wrong bytes can be told only when one key or the other gives a digest.
        if (kind < 2 || version.served[place] != place) version.aliased = place;
        switch (kind) {
            case 0: assets.push_back(asset(alias, digest)); break;
            case 1:
                assets.push_back(asset(alias, test::md5Of("another")));
                version.sound = false;
                break;
            default:
                assets.push_back(asset(alias, ""));
                version.sound = false;
                break;
        }
        // Whether the listed file has a digest of its own decides whether the keys agree.
        if (version.served[place] == place) version.sound = false;
    }

    /// Archives whose entries overlap the listed files and each other. They are unpacked in the order of
    /// their keys, a later one's file over an earlier one's, and never over a listed file.
    void addArchives(Version& version, std::vector<std::string>& assets, const std::set<std::string>& listed,
                     int number) {
        std::map<std::string, bool> made;  // place: whether it is a file
        for (const std::string& archive : kArchives) {
            if (!chance(35)) continue;
            Files entries;
            for (const std::string& place : kPlaces) {
                if (chance(30)) entries[place] = fmt::format("{} of {}'s {}", place, number, archive);
            }
            // The unzip library refuses an archive without entries.
            if (chance(20) || entries.empty()) entries["e/"] = "";
            if (chance(5)) {
                entries["version.manifest"] = "own";
                version.sound = false;
            }
            for (const auto& [name, content] : entries) {
                const bool folder = name.ends_with('/');
                const std::string place = folder ? name.substr(0, name.size() - 1) : name;
                if (isInTheWayOfListed(listed, place, folder) || place == "version.manifest") continue;
                // Soundness: no file of one entry where another needs a folder.
                for (const auto& [other, isFile] : made) {
                    if ((isFile && isUnder(place, other)) || (!folder && isUnder(other, place))) {
                        version.sound = false;
                    }
                    if (other == place && isFile == folder) version.sound = false;
                }
                made[place] = !folder;
                if (!folder) version.view[place] = content;
            }
            for (const auto& [name, content] : entries) version.entries.push_back(archive + ":" + name);
            const std::string zip = test::zipOf(entries);
            version.served[archive] = zip;
            assets.push_back(asset(archive, test::md5Of(zip), true));
        }
    }

    static bool isInTheWayOfListed(const std::set<std::string>& listed, const std::string& place,
                                   bool folder) {
        for (const std::string& file : listed) {
            if (file == place || isUnder(place, file) || (!folder && isUnder(file, place))) return true;
        }
        return false;
    }

    std::mt19937 random_;
    std::mt19937 republishing_;
    std::optional<Version> previous_;
};

class HistoryTest : public UpdateFixture {
protected:
    /// A file missing, cut off or with other bytes than its digest's, a full disk, or a kill at a random
    /// step.
    enum class Failure { None, Missing, CutOff, WrongBytes, FullDisk, Kill };

    /// Ships the packaged version, and empties the storage.
    void begin(Draw& draw) {
        files::remove(storage());
        files::remove(packagedFolder());
        packaged_ = draw.packaged();
        ship("1", packaged_);
        versions_ = {{"1", Version{.name = "1"}}};
        installed_ = "1";
    }

    /// Offers a version, and updates to it until it is installed or shown to fail.
    void play(Draw& draw, const Version& version) {
        versions_[version.name] = version;
        for (int attempt = 0; attempt < 3 && !HasFailure(); ++attempt) {
            const auto failure = static_cast<Failure>(draw.upTo(static_cast<int>(Failure::Kill)));
            SCOPED_TRACE(fmt::format("version {}, attempt {}, failure {}", version.name, attempt,
                                     static_cast<int>(failure)));
            const bool installed = tryOnce(draw, version, failure);
            start(installed ? std::set{version.name} : std::set<std::string>{installed_, version.name, "1"});
        }
        SCOPED_TRACE(fmt::format("version {}, without failure", version.name));
        offer(version);
        const EventCode outcome = updateTo(version);
        if (version.sound) {
            EXPECT_THAT(outcome, testing::AnyOf(UpdateFinished, AlreadyUpToDate))
                << failures_ << version.assets << testing::PrintToString(version.entries)
                << testing::PrintToString(stored());
        }
        start(outcome == UpdateFinished ? std::set{version.name} : std::set<std::string>{installed_, "1"});
    }

    /// Whether it was installed in this process.
    bool tryOnce(Draw& draw, const Version& version, Failure failure) {
        offer(version);
        std::string spoilt;
        if (failure == Failure::Missing || failure == Failure::CutOff || failure == Failure::WrongBytes) {
            // Nothing could tell wrong bytes of a file that has no digest.
            std::vector<std::string> names;
            for (const auto& [name, content] : version.served) {
                if (failure != Failure::WrongBytes || content != name) names.push_back(name);
            }
            names.push_back("project.manifest");
            spoilt = draw.any(names);
            // Where two keys name one file, which of them counts is what the wrong bytes try.
            if (failure == Failure::WrongBytes && !version.aliased.empty() && draw.chance(80)) {
                spoilt = version.aliased;
            }
            if (failure == Failure::Missing) server.remove(spoilt);
            if (failure == Failure::CutOff) server.setManner(spoilt, Manner::CutOff);
            if (failure == Failure::WrongBytes && spoilt != "project.manifest") server.put(spoilt, "wrong");
        }
        if (failure == Failure::Kill) {
            kill(version, draw.upTo(80) + 1);
            return false;
        }
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit tight{2000, roomy.rlim_max};
        if (failure == Failure::FullDisk) setrlimit(RLIMIT_FSIZE, &tight);
        const EventCode outcome = updateTo(version);
        if (failure == Failure::FullDisk) setrlimit(RLIMIT_FSIZE, &roomy);
        if (!spoilt.empty()) server.setManner(spoilt, Manner::Normal);
        return outcome == UpdateFinished;
    }

    void offer(const Version& version) { server.offer(version.name, version.served, version.assets); }

    /// Updates in this process, and checks the outcome as the engine sees it.
    EventCode updateTo(const Version& version) {
        files::setSearchPaths({packagedFolder()});
        failures_.clear();
        auto manager = AssetsManagerEx::create(packagedManifest(), storage());
        std::vector<EventCode> heard;
        const auto listener = kivra::EventListenerAssetsManagerEx::create(
            manager, [&](const kivra::EventAssetsManagerEx& event) {
                heard.push_back(event.code);
                if (event.code == AssetFailed || event.code == DecompressFailed) {
                    failures_ += fmt::format("{} failed: {}; ", event.assetId, event.message);
                }
            });
        listener->listen(1);
        manager->whenReady([&] { manager->update(); });
        const auto ended = [&] {
            return !heard.empty() &&
                   (heard.back() == UpdateFinished || heard.back() == UpdateFailed ||
                    heard.back() == AlreadyUpToDate || heard.back() == ManifestDownloadFailed ||
                    heard.back() == ManifestParseFailed || heard.back() == NoLocalManifest);
        };
        EXPECT_TRUE(stage.waitUntil(ended));
        ++starts_;
        const EventCode outcome = heard.empty() ? NoLocalManifest : heard.back();
        if (outcome == UpdateFinished) {
            EXPECT_EQ(manager->getLocalManifest().getVersion(), version.name);
            installed_ = version.name;
            expectView(version.name);
            // Every file that it lists is there with its digest, under each of its keys.
            for (const auto& [key, content] : version.listed) {
                const std::string place = kivra::confine(key).value_or(key);
                EXPECT_EQ(test::md5Of(files::read(storage() + place)), test::md5Of(content)) << key;
            }
        }
        if (outcome == AlreadyUpToDate) installed_ = manager->getLocalManifest().getVersion();
        return outcome;
    }

    void kill(const Version& version, int step) {
        // This process's threads are done in the folder.
        { const std::scoped_lock idle(kivra::Storage(storage()).workLock()); }
        test::ChildProcess child(
            {test::programPath("killed_update"), packagedManifest(), storage(), std::to_string(step)});
        const std::optional<std::string> held = child.readLine();
        const int status = child.finish();
        EXPECT_THAT(status, testing::AnyOf(0, 1, 128 + SIGKILL));
        if (status == 128 + SIGKILL) ++kills_;
        if (status != 0) return;
        // Done: it installed the version, or found that the server's files are those it holds, and kept
        // that version's manifest.
        ASSERT_TRUE(held.has_value());
        EXPECT_THAT(*held, testing::AnyOf(version.name, installed_));
        installed_ = *held;
    }

    /// A start of a new manager: the engine finds one version's files, of those that may be installed.
    void start(const std::set<std::string>& mayBe) {
        files::setSearchPaths({packagedFolder()});
        auto manager = AssetsManagerEx::create(packagedManifest(), storage());
        ASSERT_TRUE(stage.waitUntil([&] { return manager->isReady(); }));
        ++starts_;
        const std::string version = manager->getLocalManifest().getVersion();
        EXPECT_TRUE(mayBe.contains(version)) << version;
        installed_ = version;
        expectView(version);
    }

    void expectView(const std::string& version) {
        Files expected = packaged_;
        for (const auto& [place, content] : versions_.at(version).view) expected[place] = content;
        Files seen;
        for (const std::string& place : kPlaces) {
            if (const std::string found = files::find(place); !found.empty())
                seen[place] = files::read(found);
        }
        EXPECT_EQ(seen, expected) << "version " << version;
    }

    std::string packagedFolder() const { return stage.folder() + "common/package/"; }

    Files packaged_;
    std::map<std::string, Version> versions_;
    std::string installed_;
    /// The files that failed in the last update.
    std::string failures_;
    int starts_ = 0;
    int kills_ = 0;
};

TEST_F(HistoryTest, EveryStartFindsExactlyOneVersion) {
    std::signal(SIGXFSZ, SIG_IGN);
    const int histories = fromEnvironment("UPDATE_HISTORIES", 6);
    const int firstSeed = fromEnvironment("UPDATE_HISTORY_SEED", 1);
    int played = 0;
    int versions = 0;
    for (int seed = firstSeed; seed < firstSeed + histories && !HasFailure(); ++seed, ++played) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        std::cout << "history seed " << seed << std::endl;
        Draw draw(seed);
        begin(draw);
        const int length = 3 + draw.upTo(4);
        for (int number = 2; number < 2 + length && !HasFailure(); ++number, ++versions) {
            play(draw, draw.version(number));
        }
    }
    std::cout << fmt::format("{} histories, {} versions, {} starts, {} kills\n", played, versions, starts_,
                             kills_);
}

}  // namespace
}  // namespace assets_manager

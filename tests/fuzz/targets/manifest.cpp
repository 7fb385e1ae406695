// The updater's manifests and journal, up to the list of downloads. An input is an object: the "installed"
// and the "remote" manifest, and the lines of a "journal" that an earlier update left.

#include "AssetsManager/update/UpdateJournal.h"
#include "engine/files/Files.h"
#include "tests/fuzz/support/Package.h"
#include "tests/fuzz/support/Target.h"

namespace fuzz {
namespace {

using namespace assets_manager::kivra;
namespace files = ::kivra::files;

::kivra::Ptr<Manifest> manifestAt(const std::string& path, const std::string& text) {
    // Writes the text to the path first, since a manifest is created from a file and not from a
    // string. Text that is no manifest still gives an object, so callers ask isLoaded() before
    // they update with it.
    files::write(path, text);
    return ::kivra::create<Manifest>(path);
}

// The slash added at the end lets one search catch a path that ends in "..": "a/.." becomes
// "a/../", which holds "/../". A name such as "a..b" passes.
bool liesIn(const Storage& storage, const std::string& path) {
    return path.starts_with(storage.folder()) && (path + '/').find("/../") == path.npos;
}

void compare(const Manifest& installed, const Manifest& remote) {
    require(!(remote.isNewerThan(installed) && installed.isNewerThan(remote)));
    // The difference must have the same size from either side, whichever manifest is the newer.
    require(remote.genDiff(installed).size() == installed.genDiff(remote).size());
}

void update(const Storage& storage, const Manifest& installed, Manifest& remote) {
    UpdateJournal journal(storage);
    // When the journal does not begin, nothing has been promised about downloads, so there is
    // nothing to check.
    if (!journal.begin(installed, "1", remote, true)) return;
    for (const auto& [key, unit] : remote.genResumeAssetsList()) {
        if (unit.storagePath.empty()) continue;
        require(liesIn(storage, unit.storagePath));
        journal.markDone(remote.getAssets().at(key));
    }
    // Saves over the installed manifest's path, then reads the file back: version and hash must
    // survive the round trip.
    require(remote.saveToFile(storage.manifestFile()));
    const auto saved = ::kivra::create<Manifest>(storage.manifestFile());
    require(saved->versionEquals(remote) && saved->hashEquals(remote));

    saved->prependSearchPaths();
    for (const std::string& path : files::searchPaths()) require(liesIn(storage, path));
}

}  // namespace

void run(std::string_view input) {
    const json::Document document = parse(input);
    const Package package;
    const Storage& storage = package.storage();

    std::string journal;
    // The lines "a" and "b" become "a\nb\n". With no lines the marker file is not written at all,
    // which is another case than an empty file.
    for (const json::Value& line : json::elements(document, "journal")) journal += textOf(line) + '\n';
    if (!journal.empty()) files::write(storage.markerFile(), journal);

    const auto installed = manifestAt(storage.manifestFile(), textOf(document, "installed"));
    const auto remote = manifestAt(storage.tempManifestFile(), textOf(document, "remote"));
    compare(*installed, *remote);
    if (remote->isLoaded()) update(storage, *installed, *remote);
    remote->parseVersion(storage.tempManifestFile());
}

}  // namespace fuzz

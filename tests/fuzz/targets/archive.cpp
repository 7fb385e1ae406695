// The zip files of an update. An input is an object: the "entries" to pack, as {name: content}, and the
// "damage" done to the archive afterwards, as [{"at": offset from the end, "bytes": text}].

#include "AssetsManager/update/Archive.h"

#include "common/text/Utils.h"
#include "engine/files/Files.h"
#include "tests/fuzz/support/Package.h"
#include "tests/fuzz/support/Target.h"
#include "tests/support/Zip.h"

namespace fuzz {
namespace {

constexpr char kPlace[] = "packs/pack.zip";

std::string archiveOf(const json::Value& input) {
    test::Files entries;
    if (const json::Value* given = json::find(input, "entries")) {
        for (const auto& [name, content] : json::members(*given)) entries[textOf(name)] = textOf(content);
    }
    std::string archive = test::zipOf(entries);
    for (const json::Value& damage : json::elements(input, "damage")) {
        const std::string bytes = textOf(damage, "bytes");
        const std::size_t fromEnd = json::get<unsigned>(damage, "at").value_or(0) % (archive.size() + 1);
        archive.replace(archive.size() - fromEnd, bytes.size(), bytes);
    }
    return archive;
}

}  // namespace

void run(std::string_view input) {
    const Package package;
    const auto& storage = package.storage();
    kivra::files::write(storage.folder() + kPlace, archiveOf(parse(input)));
    // An archive is unpacked while an update runs, whose journal records what it makes.
    kivra::files::write(storage.markerFile(), "");
    assets_manager::kivra::decompress(storage, kPlace, {}, kPlace);
    require(!kivra::files::exists(storage.manifestFile()));
    for (const std::string& line : common::Utils::split(kivra::files::read(storage.markerFile()), '\n')) {
        require(line.empty() || line.find(R"("archive":")" + std::string(kPlace) + '"') != line.npos);
    }
}

}  // namespace fuzz

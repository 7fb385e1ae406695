#include "tests/AssetsManager/UpdateFixture.h"

#include <filesystem>

#include "engine/files/Files.h"

namespace assets_manager {

void UpdateFixture::ship(const std::string& version, const Files& files) {
    stage.writeFile("common/package/project.manifest", server.manifestOf(version, files));
    for (const auto& [name, content] : files) stage.writeFile("common/package/" + name, content);
}

AssetsUpdateRequest UpdateFixture::request(const std::string& key) const {
    AssetsUpdateRequest request;
    request.manifestFileName = "project.manifest";
    request.packageFolder = "package";
    request.requestKey = request.storageSubFolder = key;
    request.brandedRoot = stage.folder() + "brand";
    request.commonRoot = stage.folder() + "common";
    request.writableRoot = stage.folder() + "writable";
    return request;
}

EventCode UpdateFixture::awaitEnd(const std::string& key) {
    const auto findEnd = [&] {
        return std::ranges::find_if(statuses, [&](const AssetsUpdateStatus& status) {
            return status.requestKey == key && endsRequest(status.code, status.type);
        });
    };
    if (stage.waitUntil([&] { return findEnd() != statuses.end(); })) return findEnd()->code;
    ADD_FAILURE() << "The request " << key << " never ended";
    return EventCode::Progress;
}

EventCode UpdateFixture::run(const AssetsUpdateRequest& request) {
    statuses.clear();
    server.takeRequests();
    app.publish(request);
    return awaitEnd(request.requestKey);
}

std::vector<EventCode> UpdateFixture::codes() const {
    std::vector<EventCode> codes;
    for (const AssetsUpdateStatus& status : statuses) codes.push_back(status.code);
    std::erase(codes, EventCode::Progress);
    return codes;
}

std::vector<std::string> UpdateFixture::assetsWith(EventCode code, const std::string& key) const {
    std::vector<std::string> assets;
    for (const AssetsUpdateStatus& status : statuses) {
        if (status.code == code && status.requestKey == key) assets.push_back(status.assetId);
    }
    return assets;
}

std::vector<std::string> UpdateFixture::takeFetched() {
    std::vector<std::string> fetched;
    for (const auto& request : server.takeRequests()) {
        if (request.method != "GET" || request.name.ends_with(".manifest")) continue;
        fetched.push_back(request.range.empty() ? request.name : request.name + " " + request.range);
    }
    std::ranges::sort(fetched);
    return fetched;
}

std::string UpdateFixture::storage(const std::string& key) const {
    return stage.folder() + "writable/" + key + "/package/";
}

Files UpdateFixture::stored(const std::string& key) const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(storage(key))) {
        const std::string path = entry.path();
        if (!entry.is_directory()) files[path.substr(storage(key).size())] = ::kivra::files::read(path);
    }
    files.erase("version.manifest");
    files.erase("project.manifest");
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("project.partial/"); });
    return files;
}

std::string UpdateFixture::partialFileOf(const std::string& name, const std::string& key) const {
    return storage(key) + "project.partial/" + test::md5Of(storage(key) + name);
}

}  // namespace assets_manager

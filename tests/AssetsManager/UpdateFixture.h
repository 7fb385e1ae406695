#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "contract/UpdateMessages.h"
#include "tests/framework/Framework.h"
#include "tests/support/UpdateServer.h"
#include "tests/support/Zip.h"

namespace assets_manager {

using test::Files;
using test::zipOf;
using Manner = test::UpdateServer::Manner;

/// The update service in the real framework, a server, and an app that asks for updates of one package.
class UpdateFixture : public testing::Test {
protected:
    /// The package ships as version 1 without files.
    UpdateFixture() { ship("1", {}); }

    /// Makes these the packaged files.
    void ship(const std::string& version, const Files& files);
    /// An update of the package into the storage folder `key`.
    AssetsUpdateRequest request(const std::string& key = "storage") const;
    /// Waits for the request's final status, and gives its code.
    EventCode awaitEnd(const std::string& key = "storage");
    /// Forgets the statuses and the server's requests so far, sends the request and awaits its end.
    EventCode run(const AssetsUpdateRequest& request);
    EventCode update() { return run(request()); }

    /// The codes of the statuses so far, without progress.
    std::vector<EventCode> codes() const;
    /// The asset ids of the statuses with that code.
    std::vector<std::string> assetsWith(EventCode code, const std::string& key = "storage") const;
    /// The package's files that the server was asked for since the last time, as "name" or "name bytes=5-".
    std::vector<std::string> takeFetched();

    std::string packagedManifest() const { return stage.folder() + "common/package/project.manifest"; }
    std::string storage(const std::string& key = "storage") const;
    /// All that is in the storage folder but for the version file, the installed manifest and the partial
    /// files.
    Files stored(const std::string& key = "storage") const;
    /// Where the beginning of the stored file `name` gathers.
    std::string partialFileOf(const std::string& name, const std::string& key = "storage") const;

    test::UpdateServer server;
    test::Stage stage;
    test::Framework framework{{}, test::Framework::withServices({"core.AssetsManager"})};
    core::ICore& app = framework.probe().core();
    std::vector<AssetsUpdateStatus>& statuses = framework.probe().record<AssetsUpdateStatus>();
};

}  // namespace assets_manager

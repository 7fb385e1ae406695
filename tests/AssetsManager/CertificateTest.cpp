/*
 * Runs updates against a local HTTPS server with a self-signed certificate, to see which
 * connections are accepted. The curl_easy_init defined here takes the place of libcurl's and adds
 * the test's certificate to each new handle while trustedCertificates is set.
 */
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "tests/AssetsManager/UpdateFixture.h"

namespace {

/// When set, it stands in for the system's certificates.
std::string trustedCertificates;

}  // namespace

/// The updater trusts only the system's certificates, so the test slips its own into libcurl's handles.
CURL* curl_easy_init() {
    // Looks up the next definition, libcurl's own; a plain call would come back here.
    CURL* handle = reinterpret_cast<decltype(&curl_easy_init)>(dlsym(RTLD_NEXT, "curl_easy_init"))();
    if (!trustedCertificates.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trustedCertificates.c_str());
    return handle;
}

namespace assets_manager {
namespace {

using CertificateTest = UpdateFixture;

TEST_F(CertificateTest, AServerMustBeTrustedAndCarryItsOwnName) {
    const std::string pem = stage.folder() + "localhost.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out {0} -keyout {0}.key 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(make.c_str()), 0);
    httplib::SSLServer secure(pem.c_str(), (pem + ".key").c_str());
    secure.Get(
        "/", [&](auto&, auto& response) { response.set_content(server.manifestOf("1", {}), "text/plain"); });
    const int port = secure.bind_to_any_port("127.0.0.1");
    // The thread joins when it is destroyed, so the server must be stopped before the test ends.
    const std::jthread listener([&] { secure.listen_after_bind(); });
    const auto updateFrom = [&](const char* host) {
        AssetsUpdateRequest asked = request();
        asked.remoteManifestUrl = fmt::format("https://{}:{}/", host, port);
        run(asked);
        return statuses.back().curlEasyCode;
    };

    // In turn: the right name but no trust, trust but a name other than the certificate's
    // localhost, then both.
    EXPECT_EQ(updateFrom("localhost"), CURLE_PEER_FAILED_VERIFICATION);
    trustedCertificates = pem;
    EXPECT_EQ(updateFrom("127.0.0.1"), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_EQ(updateFrom("localhost"), CURLE_OK);
    EXPECT_EQ(statuses.back().code, EventCode::AlreadyUpToDate);

    trustedCertificates.clear();
    secure.stop();
}

}  // namespace
}  // namespace assets_manager

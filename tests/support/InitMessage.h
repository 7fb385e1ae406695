#pragma once

#include <string>
#include <vector>

namespace test {

/// A host's "init" that the library accepts. A test changes what it is about.
struct InitMessage {
    int game = 20207;
    std::string gameBaseUrl = "http://127.0.0.1:1";
    std::string language = "en";
    std::string brand = "Sandbox";
    std::vector<int> offeredGames = {20207, 20216, 20108, 20112, 80192, 80346};
    std::string currency = "EUR";
    std::string account = "player";
    std::string sso = "secret-sso";
    /// "show", "showleft", "showright" or "hide".
    std::string visible = "show";
    std::string msgId = "init";

    std::string json() const;
};

}  // namespace test

#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "common/url/Binding.h"
#include "contract/Singleton.h"

namespace sliderwebgame {

/// One interceptor: a name for the URLs that equal `url` or match `regexPattern`.
struct InterceptedBinding : common::Binding {
    /// False unless the value has a "key" that is not empty, and a "url" or a "regexPattern".
    bool deserialize(const rapidjson::Value& value) override;

    std::string regexPattern;
    /// Whether the page still goes there.
    bool allowLoad = false;
};

/// The interceptors of interceptorsConfig.json, read once. A broken entry is left out, and a missing or
/// broken file has none.
class SettingsProvider : public Singleton<SettingsProvider> {
public:
    SettingsProvider();

    /// In the order of the file.
    const std::vector<InterceptedBinding>& getInterceptors() const { return interceptors_; }
    bool checkIfSettingsExists() const { return !document_.IsNull(); }
    bool checkIfSettingsFileExists() const;

private:
    void loadDataFromFile();
    void parseSettings();

    rapidjson::Document document_;
    std::vector<InterceptedBinding> interceptors_;
};

}  // namespace sliderwebgame

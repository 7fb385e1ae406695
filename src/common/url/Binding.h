#pragma once

#include <functional>
#include <map>
#include <string>

#include "common/protocol/JsonEntity.h"
#include "contract/HttpMessages.h"

namespace common {

/// A named endpoint: the configuration service tells the games by these where each request goes.
struct Binding : JsonEntity {
    /// Reads either shape. False when the value is neither, or its name is empty.
    ///
    ///     {"requestId": name, "host", "operationType", "method"}
    ///     {"key": name, "url", "method", "external", "ignoreInterceptors", "skipLoadingScreen",
    ///      "beforeUrl": {"urlKey", "finishInterceptor"}}
    bool deserialize(const rapidjson::Value& value) override;
    /// Bindings are only ever read: this writes an assertion line.
    bool serialize(rapidjson::Document& document, rapidjson::Value& value) const override;

    /// Makes the URL from the host and the operation type. Without a host the URL stays.
    void updateUrl();

    std::string key;
    std::string host;
    std::string operationType;
    http_communication::HttpRequestType method = http_communication::HttpRequestType::POST;
    std::string url;
    std::string beforeUrlKey;
    std::string beforeUrlFinishInterceptor;
    bool external = false;
    std::string ignoreInterceptors;
    bool skipLoadingScreen = false;
};

/// Bindings by name.
class Bindings {
public:
    /// Inserts or overwrites.
    void insert(const std::string& name, const Binding& binding) { byName_.insert_or_assign(name, binding); }
    void addBinding(const Binding& binding) { insert(binding.key, binding); }
    void clear() { byName_.clear(); }

    /// Null when there is none of that name.
    const Binding* find(const std::string& name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second;
    }

    bool isInitialized() const { return !byName_.empty(); }
    /// There are no built-in bindings, so this only tells whether any have been inserted.
    bool loadDefaultConfig() const { return isInitialized(); }

    auto begin() const { return byName_.begin(); }
    auto end() const { return byName_.end(); }

private:
    std::map<std::string, Binding> byName_;
};

}  // namespace common

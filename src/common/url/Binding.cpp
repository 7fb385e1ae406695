/*
 * Reads an endpoint's configuration from JSON in one of two shapes. The deserializer picks the
 * reader by the presence of "requestId"; one reader builds the URL from its parts, and the other
 * takes it ready-made along with the page options. A false result can leave some fields already
 * filled, so the binding should then be discarded.
 */
#include "common/url/Binding.h"

#include "common/json/Json.h"
#include "contract/Assertion.h"

namespace common {
namespace {

void readMethod(const json::Value& value, Binding& binding) {
    if (const auto method = json::get<std::string>(value, "method")) {
        binding.method = http_communication::RequestTypeFromString(*method);
    }
}

void readBeforeUrl(const json::Value& value, Binding& binding) {
    const json::Value* before = json::findObject(value, "beforeUrl");
    if (!before) return;
    const auto key = json::get<std::string>(*before, "urlKey");
    const auto finishInterceptor = json::get<std::string>(*before, "finishInterceptor");
    // The two parts are useful only together, so with either one absent both fields stay as they
    // were.
    if (!key || !finishInterceptor) return;
    binding.beforeUrlKey = *key;
    binding.beforeUrlFinishInterceptor = *finishInterceptor;
}

bool readRequestIdShape(const json::Value& value, Binding& binding) {
    if (!json::read(value, "requestId", binding.key)) return false;
    json::read(value, "host", binding.host);
    json::read(value, "operationType", binding.operationType);
    readMethod(value, binding);
    // Has to follow the reads of host and operation type, from which it builds the URL.
    binding.updateUrl();
    return true;
}

bool readKeyShape(const json::Value& value, Binding& binding) {
    if (!json::read(value, "key", binding.key) || !json::read(value, "url", binding.url)) return false;
    readMethod(value, binding);
    json::read(value, "external", binding.external);
    json::read(value, "ignoreInterceptors", binding.ignoreInterceptors);
    json::read(value, "skipLoadingScreen", binding.skipLoadingScreen);
    readBeforeUrl(value, binding);
    return true;
}

}  // namespace

bool Binding::deserialize(const rapidjson::Value& value) {
    // An object with both names is read by "requestId", and a failure there does not fall back to
    // "key".
    const auto readShape = json::find(value, "requestId") ? readRequestIdShape : readKeyShape;
    return readShape(value, *this) && !key.empty();
}

bool Binding::serialize(rapidjson::Document&, rapidjson::Value&) const {
    assertionFailed();
    return true;
}

void Binding::updateUrl() {
    // Host "h" with operation "pay" gives "h/pay"; without an operation it gives "h", with no
    // slash added.
    if (!host.empty()) url = operationType.empty() ? host : host + "/" + operationType;
}

}  // namespace common

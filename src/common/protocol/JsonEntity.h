#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// A record inside a message, read from and written into a JSON value.
class JsonEntity {
public:
    virtual ~JsonEntity() = default;
    virtual bool deserialize(const rapidjson::Value& value) = 0;
    /// A record that only ever arrives writes nothing.
    virtual bool serialize(rapidjson::Document& /*document*/, rapidjson::Value& /*value*/) const {
        return true;
    }
};

// Each reader takes a value of any type, and leaves `out` alone when the member is missing or mistyped.

/// Empty when the member is not a string.
std::string deserializeJsonString(const rapidjson::Value& value, std::string_view name);
bool deserializeJsonInt(const rapidjson::Value& value, std::string_view name, int& out);
bool deserializeJsonBalance(const rapidjson::Value& value, std::string_view name, std::int64_t& out);
/// Appends the integers of an array member, skipping its other elements.
bool deserializeJsonIntArray(const rapidjson::Value& value, std::string_view name, std::vector<int>& out);

}  // namespace common

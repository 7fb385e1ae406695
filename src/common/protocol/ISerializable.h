#pragma once

#include <string>

namespace common {

/// A whole message, read from and written as text.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual bool deserialize(const std::string& text) = 0;
    virtual bool serialize(std::string& text) const = 0;
};

}  // namespace common

#pragma once

#include <string>
#include <utility>

namespace common {

enum class ErrorType {
    None = -1,
    Network = 0,
    Platform = 1,
    Game = 2,
    Authentication = 3,
    Configuration = 4
};

/// "Network", "Platform" or "Game"; the other types have no name.
std::string errorTypeToString(ErrorType type);

/// The error record that every network and game path passes around. By default it is no error.
class ErrorState {
public:
    ErrorState() = default;
    ErrorState(ErrorType type, int id, std::string description = {})
        : type_(type), id_(id), description_(std::move(description)) {}

    bool isError() const { return type_ != ErrorType::None; }
    ErrorType getErrorType() const { return type_; }
    void setErrorType(ErrorType type) { type_ = type; }
    int getErrorId() const { return id_; }
    void setErrorId(int id) { id_ = id; }
    const std::string& getErrorDesc() const { return description_; }
    void setErrorDesc(std::string description) { description_ = std::move(description); }
    bool getHandled() const { return handled_; }
    void setHandled(bool handled) { handled_ = handled; }

    /// "Game [7] description"; empty when there is no error.
    std::string toString() const;
    bool operator==(const ErrorState&) const = default;

private:
    ErrorType type_ = ErrorType::None;
    int id_ = 0;
    std::string description_;
    bool handled_ = false;
};

}  // namespace common

// The log: one line a message, with a level and a tag, on standard error. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace kivra {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// Drops every message below `level`. At start that is Info.
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);

/// Takes the messages in place of standard error, one at a time; an empty sink gives them back.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view tag, std::string_view text);

/// Formats the message only when its level is logged.
template <class... Args>
void logAt(LogLevel level, std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (isLogged(level)) writeLog(level, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logDebug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Debug, tag, format, std::forward<Args>(args)...);
}

template <class... Args>
void logInfo(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Info, tag, format, std::forward<Args>(args)...);
}

template <class... Args>
void logWarning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Warning, tag, format, std::forward<Args>(args)...);
}

template <class... Args>
void logError(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Error, tag, format, std::forward<Args>(args)...);
}

}  // namespace kivra

/*
 * Drops messages below an atomic level without taking a lock, and passes the others, one at a time
 * under a mutex, to the sink or, without one, to standard error.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace kivra {
namespace {

std::atomic<LogLevel> lowestLevel = LogLevel::Info;
std::mutex sinkMutex;

// Never destroyed, so that the destructor of any static object may still log.
LogSink& currentSink() {
    static auto& sink = *new LogSink;
    return sink;
}

void writeToStandardError(LogLevel level, std::string_view tag, std::string_view text) {
    constexpr std::string_view kLetters = "DIWE";
    // Debug is 0 and gives D, Error is 3 and gives E; `isLogged` has already refused Off, which
    // would index past the letters.
    const auto line = fmt::format("{}/{}: {}\n", kLetters[static_cast<size_t>(level)], tag, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void setLogLevel(LogLevel level) {
    lowestLevel = level;
}

bool isLogged(LogLevel level) {
    return level >= lowestLevel && level != LogLevel::Off;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink() = std::move(sink);
}

void writeLog(LogLevel level, std::string_view tag, std::string_view text) {
    if (!isLogged(level)) return;
    const std::scoped_lock lock(sinkMutex);
    // The sink runs with the mutex held, so it must not log or set a sink itself.
    if (currentSink()) return currentSink()(level, tag, text);
    writeToStandardError(level, tag, text);
}

}  // namespace kivra

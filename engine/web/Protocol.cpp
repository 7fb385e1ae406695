/*
 * Turns messages into bytes for a stream socket and back, without waiting on it. Each message is a
 * fixed header followed by its text, whose length the header gives. Bytes the socket does not take
 * stay in outgoing_ for the next flush, and received bytes gather in incoming_ until next finds a
 * whole message.
 */
#include "engine/web/Protocol.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace kivra::web {
namespace {

constexpr std::size_t kBytesPerRead = 64 * 1024;

// Travels as raw memory, so both ends must be built with the same layout.
struct Header {
    Kind kind;
    PageId page;
    int number;
    int x;
    int y;
    std::uint32_t textSize;
};

bool isWorthRetrying() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

void Channel::send(const Message& message) {
    const auto& [kind, page, number, x, y, text] = message;
    const Header header{kind, page, number, x, y, static_cast<std::uint32_t>(text.size())};
    outgoing_.append(reinterpret_cast<const char*>(&header), sizeof header).append(text);
    flush();
}

bool Channel::flush() {
    if (outgoing_.empty()) return true;
    const ssize_t sent = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) {
        // The socket may take only a part: of 100 bytes with 60 sent, the last 40 stay ahead of
        // later messages.
        outgoing_.erase(0, sent);
    } else if (!isWorthRetrying()) {
        outgoing_.clear();
    }
    return outgoing_.empty();
}

bool Channel::receive() {
    std::array<char, kBytesPerRead> bytes;
    const ssize_t count = recv(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT);
    // Having nothing to read yet is no failure. A count of 0 means the other end has closed, and
    // gives false.
    if (count < 0) return isWorthRetrying();
    incoming_.append(bytes.data(), count);
    return count > 0;
}

std::optional<Message> Channel::next() {
    Header header;
    if (incoming_.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, incoming_.data(), sizeof header);
    const auto& [kind, page, number, x, y, textSize] = header;
    // The check above keeps this subtraction from wrapping. With 4 of 10 text bytes here, nothing
    // is removed and a later call tries again.
    if (incoming_.size() - sizeof header < textSize) return std::nullopt;

    Message message{kind, page, number, x, y, incoming_.substr(sizeof header, textSize)};
    incoming_.erase(0, sizeof header + textSize);
    return message;
}

}  // namespace kivra::web

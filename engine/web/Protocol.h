// What the engine and the browser program say to each other. Messages go over a socket, and pictures
// through a file in memory; the program is given both when it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kivra::web {

inline constexpr int kSocketDescriptor = 3;
inline constexpr int kPicturesDescriptor = 4;

using PageId = int;
inline constexpr PageId kNoPage = 0;

/// The longest side of a page, in pixels.
inline constexpr int kLongestSide = 8192;
inline constexpr int kBytesPerPixel = 4;
inline constexpr std::int64_t kPictureRoom = std::int64_t{kLongestSide} * kLongestSide * kBytesPerPixel;

/// Where a page's picture lies in the file, which is sparse: premultiplied BGRA, row by row from the top.
constexpr std::int64_t pictureOffset(PageId page) {
    return page * kPictureRoom;
}

enum class Kind {
    // To the browser
    Open,
    Close,
    Resize,    ///< To `x` by `y`.
    LoadUrl,   ///< `text`. This and the next three carry the load's `number`.
    LoadHtml,  ///< `text` is the base URL in its first `x` bytes, and then the document.
    LoadFile,  ///< `text` is the path.
    Reload,
    Stop,
    GoBack,
    GoForward,
    Evaluate,    ///< `text`
    ScaleToFit,  ///< Whether `x`.
    TouchDown,   ///< At (`x`, `y`) from the top left, like the next two.
    TouchMove,
    TouchUp,
    TypeText,  ///< `text`
    PressBackspace,
    PressEnter,
    Answer,        ///< To the question `number`: yes when `x`.
    PictureTaken,  ///< The page may draw the next.

    // From the browser
    /// The question `number`, about the URL in the first `x` bytes of `text`. The rest is the Referer of the
    /// navigation, which names the page that asked for it, when the browser knows one; `y` is 1 when the
    /// navigation is a redirect, and goes on with one that was asked about before.
    MayNavigate,
    Started,  ///< This and the next three name the URL `text`, and the last load `number` asked for.
    Cancelled,
    Failed,
    Finished,
    History,  ///< Whether the page can go back, `x`, and forward, `y`.
    Picture,  ///< Of `x` by `y` pixels.
    Idle,     ///< All that the first `number` messages that are work have set off is over.

    /// Never sent: the engine's own word for the end of the browser.
    Lost,
};

/// Whether a message of this kind is followed, in time, by `Idle`. An animated page draws for ever.
constexpr bool isWork(Kind kind) {
    return kind != Kind::Picture && kind != Kind::PictureTaken && kind != Kind::Idle;
}

struct Message {
    Kind kind{};
    PageId page = kNoPage;
    int number = 0;
    int x = 0;
    int y = 0;
    std::string text;
};

/// One end of the socket. It never waits: what the socket has no room for stays queued until `flush`.
class Channel {
public:
    /// The socket is not owned.
    explicit Channel(int socket) : socket_(socket) {}

    void send(const Message& message);
    /// Returns whether nothing is left to write.
    bool flush();

    /// Reads a bounded part of what has arrived. False once the other end has gone.
    bool receive();
    /// The oldest message that has been received whole.
    std::optional<Message> next();

private:
    int socket_;
    std::string outgoing_;
    std::string incoming_;
};

}  // namespace kivra::web

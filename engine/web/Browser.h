// WebKit runs in a program of its own, so that the library neither links it nor shares its fate. This is
// the engine's side of that program.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/web/BrowserProcess.h"

namespace kivra::web {

/// Carries the messages of all pages. The program starts with the first page and stays, with the cookies,
/// until `forgetSites` or `shutDown`; while there is no page it costs a frame nothing.
class Browser {
public:
    /// Hears a page's messages, during a frame. After `Kind::Lost` the page is closed.
    using Listener = std::function<void(const Message&)>;

    /// Cannot fail: a page for which there is no browser is lost in the next frame.
    PageId open(Listener listener);
    /// The listener is never called again.
    void close(PageId page);
    /// Does nothing for a page that is not open.
    void send(const Message& message);
    bool readPicture(PageId page, std::span<char> pixels) const;

    /// Ends the program once its last page has closed, and with it every cookie and every stored item of
    /// every site, so that the next page starts with nothing of those before. A page that opens sooner
    /// starts a new program all the same, and the pages still open hear nothing more.
    void forgetSites();

    /// Whether a page is loading, or has yet to react to a touch or a script.
    bool isBusy() const { return busy_; }
    /// Ends the program and forgets its pages.
    void shutDown();

private:
    void pump();
    void receive();
    void deliver(const Message& message);
    void loseAllPages();
    void endProgram();

    std::unique_ptr<BrowserProcess> process_;
    /// Programs that have been told to end, until they have.
    std::vector<std::unique_ptr<BrowserProcess>> ending_;
    bool forgetting_ = false;
    std::map<PageId, Listener> pages_;
    PageId lastPage_ = kNoPage;
    int workSent_ = 0;
    bool busy_ = false;
};

/// The process's browser. It always exists.
Browser& browser();

}  // namespace kivra::web

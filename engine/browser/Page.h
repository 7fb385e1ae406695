#pragma once

#include <wpe/webkit.h>

#include <memory>
#include <string>

#include "engine/browser/Gate.h"
#include "engine/browser/Loader.h"
#include "engine/browser/Surface.h"

namespace kivra::browser {

/// The browser's side of one web view, with a WebKit process of its own that ends with it.
class Page {
public:
    Page(WebKitWebContext* context, web::PageId id, const Link& link);

    void obey(const Message& order);
    bool isBusy() const { return loader_.isBusy() || gate_.isAwaitingAnswers(); }

private:
    struct EndView {
        void operator()(WebKitWebView* view) const;
    };

    void carryOut(const Message& order);
    void loadFile(int number, const std::string& path);

    /// The view owns it.
    Surface* surface_;
    std::unique_ptr<WebKitWebView, EndView> view_;
    Gate gate_;
    Loader loader_;
};

}  // namespace kivra::browser

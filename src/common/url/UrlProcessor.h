#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/url/Binding.h"
#include "common/url/InterceptorsIgnoreList.h"
#include "common/url/UrlRequestCreator.h"
#include "contract/Singleton.h"
#include "contract/StringMap.h"

namespace casino_common {

/// Whether a page shows the loading screen; Default leaves it to the web view's setting.
enum class VisibilityType { Default = 0, Hidden = 1, Visible = 2 };

}  // namespace casino_common

namespace common {

/// A page to be visited before another, and the interceptor that says it is done.
struct BeforeUrl {
    std::string urlKey;
    std::string finishInterceptor;
};

/// Fills URL templates with the session's variables, and recognises the URLs that web games intercept.
///
/// A stored template is filled at the next `updateAll`. Main thread only.
class UrlProcessor : public Singleton<UrlProcessor> {
public:
    // Variables are percent-encoded into a template; constants are pasted into it beforehand.

    void setVar(std::string name, std::string value) {
        variables_.setValue(std::move(name), std::move(value));
    }
    /// Empty when there is no such variable.
    const std::string& getVar(std::string_view name) const { return variables_.getValue(name); }
    bool hasVar(std::string_view name) const { return variables_.hasValue(name); }
    void setConstant(std::string name, std::string value) {
        constants_.setValue(std::move(name), std::move(value));
    }

    /// The filled URL. A placeholder that names no variable becomes empty.
    std::string processUrl(std::string_view urlTemplate) const;
    /// Fills the placeholders that it can; false when some name no variable.
    bool updateCreator(UrlRequestCreator& creator) const;
    /// Fills every stored template anew.
    void updateAll();
    /// Forgets everything.
    void clear() { *this = {}; }

    // Intercepted URLs

    /// `pattern` is an ECMAScript regular expression. Either it or the template may be empty.
    void setInterceptedUrl(const std::string& name, std::string_view urlTemplate, std::string pattern,
                           bool allowLoad);
    std::string getInterceptedPattern(const std::string& name) const;
    bool getInterceptedAllowLoad(const std::string& name) const;
    /// The first interceptor, by name, whose URL equals this one but for case, arguments and final slashes,
    /// or whose pattern matches all of it; empty when there is none. A pattern's match replaces `groups`.
    std::string matchInterceptedUrl(std::string_view url, std::vector<std::string>& groups) const;

    // Pages by name

    void setUrl(const std::string& name, std::string_view urlTemplate, bool external,
                std::string_view ignoreInterceptors, casino_common::VisibilityType loadingScreen,
                BeforeUrl beforeUrl);
    std::string getUrl(const std::string& name) const;
    /// Null unless both of its parts are set.
    const BeforeUrl* getBeforeUrl(const std::string& name) const;
    const InterceptorsIgnoreList* getUrlIgnoreInterceptors(const std::string& name) const;
    casino_common::VisibilityType getUrlLoadingScreenVisibility(std::string_view url) const;

    // Endpoints by name

    void setBinding(const Binding& binding);
    /// The binding with its URL filled.
    std::optional<Binding> getBinding(const std::string& name) const;
    bool removeBinding(const std::string& name) { return bindings_.erase(name) > 0; }

    /// Whether the URLs are equal but for case and final slashes.
    static bool matchUrls(std::string_view a, std::string_view b);
    static void removeUrlAtguments(std::string& url);

private:
    struct UrlBaseStruct {
        UrlRequestCreator creator;
        std::string processedUrl;
    };

    struct UrlStruct : UrlBaseStruct {
        bool external = false;
        InterceptorsIgnoreList ignoreInterceptors;
        casino_common::VisibilityType loadingScreen{};
        BeforeUrl beforeUrl;
    };

    struct InterceptedUrlStruct : UrlBaseStruct {
        std::string pattern;
        bool allowLoad = false;
    };

    struct BindingStruct : UrlBaseStruct {
        Binding binding;
    };

    enum class Unfilled { Keep, Drop };

    UrlBaseStruct prepare(std::string_view urlTemplate) const;
    void update(UrlBaseStruct& entry, Unfilled unfilled) const;

    StringMap variables_;
    std::map<std::string, UrlStruct> urls_;
    std::map<std::string, InterceptedUrlStruct> interceptedUrls_;
    std::map<std::string, BindingStruct> bindings_;
    StringMap constants_;
};

}  // namespace common

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace web_view {

/// The scheme, host and port of an http or https URL, in lower case and without a default port. Empty for
/// any other URL. A user name stays a part of it, so that no way of writing one can borrow another's host.
std::string originOf(std::string_view url);

inline bool isWebUrl(std::string_view url) {
    return !originOf(url).empty();
}

/// Which origin the app may give what. This is the whole rule, and every part of the app asks it here:
///
/// - The configured origin is that of the page which the app's properties name, by URL or by name, and whose
///   placeholders the app fills. A page named with "isDirect" "1" (such as a link that a page opened) is
///   loaded as it stands, and then no origin is configured: nothing of the player's goes anywhere.
/// - A URL that a page names is never filled. Its placeholders stay text, for filled they would go wherever
///   the URL leads on.
/// - A return URL of a portal login is given the player's language and token, as arguments of its query
///   (never in a fragment, which the browser would carry across a redirect), only when it is of the
///   configured origin, and only when the portal login was asked for by the app itself or by a page of that
///   origin. Another origin's frame that asks for one gets its return URL loaded bare.
/// - No frame goes to another origin with the player's SSO token or player token anywhere in its URL, raw or
///   percent-encoded once or twice, whatever the case of its escapes: neither by navigating, nor by a
///   redirect, a new window or a frame of its own. That holds whatever the operator's server does with what
///   it was given. Login names and session ids are too short to look for; they are guarded by never being
///   filled into a URL that a page chose.
class OriginRule {
public:
    /// Who asked for a navigation.
    enum class Asker { App, Configured, Stranger };

    /// For each page that the app's properties name.
    void configure(std::string_view url, bool direct) { configured_ = direct ? "" : originOf(url); }
    bool isConfigured(std::string_view url) const {
        return !configured_.empty() && originOf(url) == configured_;
    }

    /// The page that asked, by the address that the browser names for it: empty when it names none.
    Asker askerOf(std::string_view referrer) const {
        return isConfigured(referrer) ? Asker::Configured : Asker::Stranger;
    }
    bool maySessionGo(std::string_view returnUrl, Asker asker) const {
        return asker != Asker::Stranger && isConfigured(returnUrl);
    }
    /// Empty secrets are skipped.
    bool mayGo(std::string_view url, std::initializer_list<std::string_view> secrets) const;

private:
    std::string configured_;
};

/// Whether the text holds the secret, as it is or decoded once or twice.
bool holdsSecret(std::string_view text, std::string_view secret);

}  // namespace web_view

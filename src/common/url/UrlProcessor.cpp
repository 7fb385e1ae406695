/*
 * Keeps URL templates for pages, interceptors and endpoints, and fills them from shared variables.
 * Storing a template pastes the constants in and leaves its processed URL empty; updateAll then
 * fills the entries, and the getters and matchers read that result. So the constants have to be
 * set before the templates, and updateAll has to run after templates or variables change.
 * processUrl takes the same path with a temporary entry and needs no updateAll.
 */
#include "common/url/UrlProcessor.h"

#include "common/text/Utils.h"
#include "common/url/Regex.h"

namespace common {
namespace {

constexpr char kAntiCache[] = "ANTI_CACHE";

std::string_view withoutFinalSlashes(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return url;
}

template <class Entry>
const Entry* find(const std::map<std::string, Entry>& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

std::string UrlProcessor::processUrl(std::string_view urlTemplate) const {
    UrlBaseStruct entry = prepare(urlTemplate);
    update(entry, Unfilled::Drop);
    return entry.processedUrl;
}

bool UrlProcessor::updateCreator(UrlRequestCreator& creator) const {
    bool complete = true;
    for (const std::string& name : creator.getValuesNames()) {
        // Tested before the variables, so a variable of this name is not used, and each fill asks
        // for a new value.
        if (name == kAntiCache) {
            creator.setValue(name, UrlRequestCreator::antiCache());
        } else if (hasVar(name)) {
            creator.setValue(name, getVar(name));
        } else {
            // The loop goes on, so one unknown name does not keep the others from being filled.
            complete = false;
        }
    }
    return complete;
}

void UrlProcessor::updateAll() {
    for (auto& [name, entry] : urls_) update(entry, Unfilled::Keep);
    for (auto& [name, entry] : interceptedUrls_) update(entry, Unfilled::Drop);
    for (auto& [name, entry] : bindings_) update(entry, Unfilled::Keep);
}

void UrlProcessor::setInterceptedUrl(const std::string& name, std::string_view urlTemplate,
                                     std::string pattern, bool allowLoad) {
    // Final slashes are cut here because matchInterceptedUrl cuts them from the page as well; the
    // two have to agree. The pattern is stored as given, without constants or variables.
    interceptedUrls_[name] = {prepare(withoutFinalSlashes(urlTemplate)), std::move(pattern), allowLoad};
}

std::string UrlProcessor::getInterceptedPattern(const std::string& name) const {
    const auto* entry = find(interceptedUrls_, name);
    return entry ? entry->pattern : "";
}

bool UrlProcessor::getInterceptedAllowLoad(const std::string& name) const {
    const auto* entry = find(interceptedUrls_, name);
    return entry && entry->allowLoad;
}

std::string UrlProcessor::matchInterceptedUrl(std::string_view url, std::vector<std::string>& groups) const {
    // "p/?a=1" is compared as "p". The arguments have to go first, or the slash before them would
    // not be final.
    const std::string_view page = withoutFinalSlashes(url.substr(0, url.find('?')));
    for (const auto& [name, entry] : interceptedUrls_) {
        // The empty check passes over interceptors that have only a pattern or are not filled yet;
        // otherwise they would equal a page that is empty once trimmed. A match here leaves the
        // caller's groups as they were.
        if (!entry.processedUrl.empty() && Utils::compareNoCase(entry.processedUrl, page)) return name;
        if (entry.pattern.empty()) continue;
        // The pattern sees the full URL, with arguments and final slashes, so it has to allow for
        // them.
        if (auto match = matchWhole(entry.pattern, url)) {
            groups = std::move(*match);
            return name;
        }
    }
    return {};
}

void UrlProcessor::setUrl(const std::string& name, std::string_view urlTemplate, bool external,
                          std::string_view ignoreInterceptors, casino_common::VisibilityType loadingScreen,
                          BeforeUrl beforeUrl) {
    InterceptorsIgnoreList ignored;
    ignored.deserialize(ignoreInterceptors);
    // Replaces the whole entry, including its processed URL, so getUrl gives an empty string for
    // this name until the next updateAll.
    urls_[name] = {prepare(urlTemplate), external, std::move(ignored), loadingScreen, std::move(beforeUrl)};
}

std::string UrlProcessor::getUrl(const std::string& name) const {
    const auto* entry = find(urls_, name);
    return entry ? entry->processedUrl : "";
}

const BeforeUrl* UrlProcessor::getBeforeUrl(const std::string& name) const {
    const auto* entry = find(urls_, name);
    if (!entry || entry->beforeUrl.urlKey.empty() || entry->beforeUrl.finishInterceptor.empty())
        return nullptr;
    // Points into the stored entry: adding other pages does not move it, setting the same name
    // changes what it shows, and clear ends its life.
    return &entry->beforeUrl;
}

const InterceptorsIgnoreList* UrlProcessor::getUrlIgnoreInterceptors(const std::string& name) const {
    const auto* entry = find(urls_, name);
    return entry ? &entry->ignoreInterceptors : nullptr;
}

casino_common::VisibilityType UrlProcessor::getUrlLoadingScreenVisibility(std::string_view url) const {
    for (const auto& [name, entry] : urls_) {
        // Compares the full text, so unlike in matchUrls a differing final slash or argument
        // prevents a match. If several pages share a URL, the first by name decides.
        if (Utils::compareNoCase(entry.processedUrl, url)) return entry.loadingScreen;
    }
    return casino_common::VisibilityType::Default;
}

void UrlProcessor::setBinding(const Binding& binding) {
    bindings_[binding.key] = {prepare(binding.url), binding};
}

std::optional<Binding> UrlProcessor::getBinding(const std::string& name) const {
    const auto* entry = find(bindings_, name);
    if (!entry) return std::nullopt;
    Binding filled = entry->binding;
    // Only the copy gets the filled URL; the stored binding keeps its template text. Before the
    // first updateAll this URL is empty.
    filled.url = entry->processedUrl;
    return filled;
}

bool UrlProcessor::matchUrls(std::string_view a, std::string_view b) {
    return Utils::compareNoCase(withoutFinalSlashes(a), withoutFinalSlashes(b));
}

void UrlProcessor::removeUrlAtguments(std::string& url) {
    Utils::removeToEnd(url, '?');
}

UrlProcessor::UrlBaseStruct UrlProcessor::prepare(std::string_view urlTemplate) const {
    std::string text(urlTemplate);
    // Happens once, when the template is stored, so changing a constant later does not reach
    // stored entries. With HOST set to "h", "%HOST%/x" becomes "h/x". Values go in as they are, so
    // one may bring in a placeholder for a variable.
    for (const auto& [name, value] : constants_) Utils::replaceStr(text, "%" + name + "%", value);
    return {.creator = UrlRequestCreator(text)};
}

void UrlProcessor::update(UrlBaseStruct& entry, Unfilled unfilled) const {
    // The result can be ignored, because the flag passed to create decides what becomes of
    // unfilled placeholders. The creator stays in the entry for the next fill.
    updateCreator(entry.creator);
    entry.processedUrl = entry.creator.create(unfilled == Unfilled::Drop);
}

}  // namespace common

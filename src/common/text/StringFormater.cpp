/*
 * Cuts a template once into placeholders, each stored with the plain text before it, and keeps the
 * text after the last one as the tail. Values are then set by name, and create joins the parts
 * again without parsing. A new init drops the earlier placeholders along with their values.
 */
#include "common/text/StringFormater.h"

#include <algorithm>
#include <sstream>

#include "common/text/Utils.h"

namespace common {
namespace {

constexpr char kMark = '%';

}  // namespace

bool StringFormater::init(std::string_view text) {
    clear();
    pattern_ = text;
    for (auto open = text.find(kMark); open != text.npos;) {
        const auto close = text.find(kMark, open + 1);
        if (close == text.npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (!isPlaceholder(name, text.substr(close + 1))) {
            // A refused closing mark may still open the next placeholder, so the search goes on
            // from it. If a subclass refuses " of ", the text "5% of %NAME%" still yields NAME,
            // with "5% of " as its prefix.
            open = close;
            continue;
        }
        arguments_.push_back({.prefix = std::string(text.substr(0, open)), .name = std::string(name)});
        // Later positions count from the start of what remains, so the next prefix begins right
        // after this placeholder.
        text.remove_prefix(close + 1);
        open = text.find(kMark);
    }
    tail_ = text;
    return true;
}

void StringFormater::clear() {
    arguments_.clear();
    tail_.clear();
    pattern_.clear();
}

std::string StringFormater::create(bool force) const {
    std::ostringstream out;
    for (const StrArg& argument : arguments_) {
        out << argument.prefix;
        // With force, an unset placeholder is written through writeArgValue with its empty value.
        if (argument.isSet || force) {
            writeArgValue(out, argument);
        } else {
            out << kMark << argument.name << kMark;
        }
    }
    return out.str() + tail_;
}

const std::string& StringFormater::getValue(std::string_view name) const {
    // The first match is enough, because setValue gives all placeholders of one name the same
    // value.
    const auto found = std::ranges::find(arguments_, name, &StrArg::name);
    return found == arguments_.end() ? Utils::emptyString : found->value;
}

bool StringFormater::setValue(std::string_view name, std::string_view value) {
    bool matched = false;
    for (StrArg& argument : arguments_) {
        if (argument.name != name) continue;
        argument.value = value;
        argument.isSet = matched = true;
    }
    return matched;
}

void StringFormater::forEachValue(
    const std::function<bool(const std::string&, const std::string&)>& visit) const {
    for (const StrArg& argument : arguments_) {
        if (!visit(argument.name, argument.value)) return;
    }
}

std::set<std::string> StringFormater::getValuesNames() const {
    std::set<std::string> names;
    for (const StrArg& argument : arguments_) names.insert(argument.name);
    return names;
}

void StringFormater::writeArgValue(std::ostream& out, const StrArg& argument) const {
    out << argument.value;
}

}  // namespace common

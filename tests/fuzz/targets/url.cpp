// URLs, templates and interceptors. An input is an object: a "url", an argument's "name" and "value", an
// interceptor's "template" and "pattern", and a "binding".

#include <algorithm>

#include "common/url/UrlParser.h"
#include "common/url/UrlProcessor.h"
#include "tests/fuzz/support/Target.h"

namespace fuzz {
namespace {

using common::UrlParser;

bool isPlain(const std::string& text) {
    return std::ranges::all_of(text, &UrlParser::isAllowedCharacter);
}

void checkArguments(std::string url, const std::string& name, const std::string& value) {
    common::UrlResponseParser(url).getValues();
    UrlParser::isAbsoluteURL(url);
    UrlParser::replaceHost(url, value);
    UrlParser::getArgument(url, name);

    // A percent sign passes through as it is, so it does not come back.
    const std::string changed = UrlParser::setArgument(url, name, value);
    if (!name.empty() && isPlain(name) && value.find('%') == value.npos) {
        require(UrlParser(changed).getArgument(name) == value);
    }
    while (UrlParser::removeArgument(url, name)) {
    }
    require(UrlParser::getArgument(url, name).empty());
}

void checkTemplates(const json::Value& input, const std::string& value) {
    const std::string urlTemplate = textOf(input, "template");
    common::UrlProcessor processor;
    processor.setConstant("HOST", textOf(input, "name"));
    processor.setVar("SSO", value);
    processor.setUrl("page", urlTemplate, false, value, {}, {});
    processor.setInterceptedUrl("interceptor", urlTemplate, textOf(input, "pattern"), false);
    if (common::Binding binding; binding.deserialize(parse(textOf(input, "binding")))) {
        processor.setBinding(binding);
        require(processor.getBinding(binding.key).has_value());
    }
    processor.updateAll();

    std::vector<std::string> groups;
    processor.matchInterceptedUrl(textOf(input, "url"), groups);
    processor.getUrlLoadingScreenVisibility(textOf(input, "url"));
    processor.getUrlIgnoreInterceptors("page")->isIgnoredInterceptor("interceptor");
    // No value can end its argument, or add one.
    require(processor.processUrl("%SSO%").find_first_of("&?#/ \r\n") == std::string::npos);
}

}  // namespace

void run(std::string_view input) {
    const json::Document document = parse(input);
    checkArguments(textOf(document, "url"), textOf(document, "name"), textOf(document, "value"));
    checkTemplates(document, textOf(document, "value"));
}

}  // namespace fuzz

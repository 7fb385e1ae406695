// What every fuzz target is made of. A target is one file that defines `fuzz::run`.
#pragma once

#include <string>
#include <string_view>

#include "common/json/Json.h"
#include "contract/Assertion.h"

namespace test {
class Stage;
}

namespace fuzz {

namespace json = common::json;

/// Tries one input. The writable folder is empty, and the library's singletons are new.
void run(std::string_view input);

/// The one stage of the process.
test::Stage& stage();

/// For this input only.
void replaceResource(const std::string& name, std::string_view content);

/// Ends the process as a finding unless the promise holds.
void require(bool promise, common::Place place = common::Place::here());

/// Null when the text is not JSON.
json::Document parse(std::string_view text);
/// A string as it stands, and any other value as its JSON text: so a part of an input may be any bytes.
std::string textOf(const json::Value& value);
/// Empty when there is no such member.
std::string textOf(const json::Value& object, std::string_view name);

}  // namespace fuzz

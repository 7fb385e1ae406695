#include "common/files/DataPreserver.h"

#include "common/files/FileHelper.h"
#include "common/json/JsonNode.h"

namespace common {
namespace {

std::string_view textKey(std::string_view key) {
    return key.empty() ? "str" : key;
}
std::string_view nodeKey(std::string_view key) {
    return key.empty() ? "json" : key;
}

}  // namespace

void DataPreserverKivraImpl::setFullPath(std::string_view path) {
    path_ = std::string(path) + ".plist";
}

bool DataPreserverKivraImpl::save() const {
    return kivra::writeStringDictionary(path_, values_);
}

bool DataPreserverKivraImpl::load() {
    values_ = kivra::readStringDictionary(path_);
    return !values_.empty();
}

void DataPreserverKivraImpl::setValue(std::string_view key, std::string_view text) {
    values_[std::string(key)] = text;
}

std::string DataPreserverKivraImpl::getValue(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

DataPreserver::DataPreserver(std::string_view path) {
    store_.setFullPath(path);
    store_.load();
}

DataPreserver::DataPreserver(std::string_view folder, std::string_view name)
    : DataPreserver(FileHelper::combinePaths(folder, name)) {}

void DataPreserver::set(json_wrapper::JsonNode& node, std::string_view key) {
    node.setIsNull(false);
    set(node.toString(), nodeKey(key));
}

bool DataPreserver::get(json_wrapper::JsonNode& node, std::string_view key) const {
    const std::string text = store_.getValue(nodeKey(key));
    return !text.empty() && node.fromString(text);
}

void DataPreserver::set(std::string_view value, std::string_view key) {
    store_.setValue(textKey(key), value);
    modified_ = true;
}

bool DataPreserver::get(std::string& value, std::string_view key) const {
    value = store_.getValue(textKey(key));
    return true;
}

void DataPreserver::clear() {
    if (store_.size() == 0) return;
    store_.clear();
    modified_ = true;
}

bool DataPreserver::save() {
    if (modified_) modified_ = !store_.save();
    return !modified_;
}

}  // namespace common

#pragma once

#include <string>
#include <string_view>

#include "engine/files/PropertyList.h"

namespace json_wrapper {
class JsonNode;
}

namespace common {

/// A small store of texts and JSON nodes that outlives the process. An empty key stands for "str"
/// with a text and for "json" with a node.
class IDataPreserver {
public:
    virtual ~IDataPreserver() = default;

    /// Marks the node as not null, so that an empty object is stored as "{}".
    virtual void set(json_wrapper::JsonNode& node, std::string_view key = {}) = 0;
    /// False when nothing is stored, or no JSON.
    virtual bool get(json_wrapper::JsonNode& node, std::string_view key = {}) const = 0;
    virtual void set(std::string_view value, std::string_view key = {}) = 0;
    /// A missing key reads as the empty text.
    virtual bool get(std::string& value, std::string_view key = {}) const = 0;
    virtual void clear() = 0;
    /// Writes the changes, if any. After a failure they are still there to be saved.
    virtual bool save() = 0;
};

/// Where a preserver keeps its texts.
class DataPreserverImpl {
public:
    /// The path without its extension.
    virtual void setFullPath(std::string_view path) = 0;
    virtual bool save() const = 0;
    /// Whether the file holds any entry.
    virtual bool load() = 0;
    virtual void setValue(std::string_view key, std::string_view text) = 0;
    virtual std::string getValue(std::string_view key) const = 0;
    virtual void clear() = 0;
    virtual std::size_t size() const = 0;

protected:
    ~DataPreserverImpl() = default;
};

/// Keeps them in a ".plist" file, which is replaced atomically.
class DataPreserverKivraImpl final : public DataPreserverImpl {
public:
    void setFullPath(std::string_view path) override;
    bool save() const override;
    bool load() override;
    void setValue(std::string_view key, std::string_view text) override;
    std::string getValue(std::string_view key) const override;
    void clear() override { values_.clear(); }
    std::size_t size() const override { return values_.size(); }

private:
    std::string path_;
    kivra::StringDictionary values_;
};

/// Loads its file when it is made, and saves it when it is destroyed.
class DataPreserver final : public IDataPreserver {
public:
    /// The path, or the name, comes without ".plist".
    explicit DataPreserver(std::string_view path);
    DataPreserver(std::string_view folder, std::string_view name);
    DataPreserver(const DataPreserver&) = delete;
    DataPreserver& operator=(const DataPreserver&) = delete;
    ~DataPreserver() override { save(); }

    void set(json_wrapper::JsonNode& node, std::string_view key = {}) override;
    bool get(json_wrapper::JsonNode& node, std::string_view key = {}) const override;
    void set(std::string_view value, std::string_view key = {}) override;
    bool get(std::string& value, std::string_view key = {}) const override;
    void clear() override;
    bool save() override;

private:
    DataPreserverKivraImpl store_;
    bool modified_ = false;
};

}  // namespace common

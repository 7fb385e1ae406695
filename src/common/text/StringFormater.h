#pragma once

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// A text with placeholders written %NAME%. A name may occur several times; a lone "%" is plain text.
class StringFormater {
public:
    /// One placeholder, and the plain text before it.
    struct StrArg {
        std::string prefix;
        std::string name;
        std::string value;
        bool isSet = false;
    };

    StringFormater() = default;
    explicit StringFormater(std::string_view text) { init(text); }
    virtual ~StringFormater() = default;

    /// Starts again from a new template.
    bool init(std::string_view text);
    void clear();

    /// The filled text. A placeholder without a value stays as it is, or is dropped with `force`.
    virtual std::string create(bool force = false) const;
    /// The template.
    virtual const std::string& pattern() const { return pattern_; }

    /// Empty for an unknown name.
    const std::string& getValue(std::string_view name) const;
    /// Fills every placeholder of that name; false when there is none.
    bool setValue(std::string_view name, std::string_view value);
    /// Visits the placeholders in order until `visit` returns false.
    void forEachValue(
        const std::function<bool(const std::string& name, const std::string& value)>& visit) const;
    std::set<std::string> getValuesNames() const;

protected:
    /// Whether the text between two percent signs names a placeholder. `following` comes after the second.
    virtual bool isPlaceholder(std::string_view /*name*/, std::string_view /*following*/) const {
        return true;
    }
    /// Writes the value as it is.
    virtual void writeArgValue(std::ostream& out, const StrArg& argument) const;

private:
    std::vector<StrArg> arguments_;
    std::string tail_;
    std::string pattern_;
};

}  // namespace common

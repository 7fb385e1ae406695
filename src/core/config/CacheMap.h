#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "common/text/Utils.h"

namespace core {

/// Records in the order in which they were added, found by their `name` in any case. The first record of a
/// name wins, and a record never moves.
template <class Record>
class CacheMap {
public:
    void add(Record record) {
        if (find(record.name)) return;
        keys_.push_back(common::Utils::toLower(record.name));
        records_.push_back(std::move(record));
    }

    const Record* find(const std::string& name) const {
        const auto key = std::ranges::find(keys_, common::Utils::toLower(name));
        return key == keys_.end() ? nullptr : &*std::next(records_.begin(), key - keys_.begin());
    }

    bool empty() const { return records_.empty(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<std::string> keys_;
    std::list<Record> records_;
};

}  // namespace core

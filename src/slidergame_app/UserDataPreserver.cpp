/*
 * Keeps table limits in one JSON document in memory and mirrors it to a file. Each top-level key
 * holds an array with an entry per game type. Reads go through findLimits, which passes over
 * invalid entries; updates go through entryFor, rewrite the entry and save the whole document.
 */
#include "slidergame_app/UserDataPreserver.h"

#include <algorithm>

#include "common/files/FileHelper.h"
#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace slidergame_app {
namespace {

namespace json = common::json;

constexpr char kGameTypeId[] = "GameTypeId";
constexpr char kLimitsState[] = "LimitsState";
constexpr char kBetsArray[] = "BetsArray";
// Both validation and comparison run over these names, so adding one makes stored limits without
// it count as absent.
constexpr const char* kBounds[] = {"MinBet", "MaxBet", "MinSideBet", "MaxSideBet"};

bool namesATable(const SliderGameUserData& record) {
    return !record.key.empty() && record.gameTypeId != 0;
}

bool isEntryOf(const json::Value& entry, int gameTypeId) {
    return json::get<int>(entry, kGameTypeId) == gameTypeId;
}

}  // namespace

bool UserDataPreserver::getData(SliderGameUserData& record) const {
    const json::Value* stored = namesATable(record) ? findLimits(record) : nullptr;
    // The copy uses the record's own allocator, because a later update replaces the memory behind
    // document_.
    if (stored) record.limitsState.CopyFrom(*stored, record.limitsState.GetAllocator());
    return stored != nullptr;
}

bool UserDataPreserver::isNeedUpdate(const SliderGameUserData& record) const {
    if (!isUserDataValid(record)) return false;
    const json::Value* stored = findLimits(record);
    return !stored || !limitsEqual(*stored, record.limitsState);
}

bool UserDataPreserver::updateData(const SliderGameUserData& record) {
    if (!isUserDataValid(record)) return false;
    // SetObject drops the entry's former content, so both members are added again.
    json::Value& entry = entryFor(record).SetObject();
    json::add(document_, entry, kGameTypeId, record.gameTypeId);
    json::add(document_, entry, kLimitsState, json::Value(record.limitsState, document_.GetAllocator()));
    const bool saved = saveDataToFile();

    // A document never reuses its memory, and the copy may still refer to the record's constant strings.
    json::Document compacted;
    // Swapping exchanges the allocators too, so the old memory goes with `compacted`, and
    // references into document_ end here. If parsing fails, the document stays as it is.
    if (kivra::parseJson(json::toText(document_), compacted)) document_.Swap(compacted);
    return saved;
}

bool UserDataPreserver::isUserDataValid(const SliderGameUserData& record) {
    return namesATable(record) && limitsIsValid(record.limitsState);
}

bool UserDataPreserver::limitsIsValid(const rapidjson::Value& limits) {
    const auto hasInteger = [&](const char* name) { return json::get<int>(limits, name).has_value(); };
    const json::Value* bets = json::findArray(limits, kBetsArray);
    // An empty bet array passes, while [5, 2.5] fails because 2.5 is not an int.
    return std::ranges::all_of(kBounds, hasInteger) && hasInteger("DefaultBetIndex") && bets &&
           std::ranges::all_of(json::elements(*bets), &json::Value::IsInt);
}

bool UserDataPreserver::limitsEqual(const rapidjson::Value& a, const rapidjson::Value& b) {
    const auto same = [&](const char* name) { return *json::find(a, name) == *json::find(b, name); };
    // Validity comes first because `same` dereferences what it finds. Limits that differ only in
    // DefaultBetIndex, say 1 and 2, are equal; bets [5, 10] and [10, 5] are not.
    return limitsIsValid(a) && limitsIsValid(b) && std::ranges::all_of(kBounds, same) && same(kBetsArray);
}

std::string UserDataPreserver::getDataFileName() {
    return common::FileHelper::combinePaths(kivra::files::writableFolder(), "UserData.json");
}

bool UserDataPreserver::checkIfUserDataFileExists() {
    return kivra::files::exists(getDataFileName());
}

bool UserDataPreserver::loadDataFromFile() {
    if (!checkIfUserDataFileExists()) common::Utils::createFile(getDataFileName());
    kivra::parseJson(kivra::files::read(getDataFileName()), document_);
    // entryFor adds members to document_, which RapidJSON allows only on an object.
    if (!document_.IsObject()) document_.SetObject();
    return true;
}

bool UserDataPreserver::saveDataToFile() const {
    return kivra::files::write(getDataFileName(), json::toText(document_));
}

const rapidjson::Value* UserDataPreserver::findLimits(const SliderGameUserData& record) const {
    for (const json::Value& entry : json::elements(document_, record.key)) {
        const json::Value* limits = json::find(entry, kLimitsState);
        // An invalid entry does not end the search, so a later valid one for the same game is
        // still found.
        if (isEntryOf(entry, record.gameTypeId) && limits && limitsIsValid(*limits)) return limits;
    }
    return nullptr;
}

rapidjson::Value& UserDataPreserver::entryFor(const SliderGameUserData& record) {
    // The member must exist before the lookup below, as operator[] may not be used for a missing
    // name. The null value then becomes an array.
    if (!json::find(document_, record.key)) json::add(document_, document_, record.key, json::Value());
    json::Value& entries = document_[json::Value(rapidjson::StringRef(record.key.data(), record.key.size()))];
    if (!entries.IsArray()) entries.SetArray();

    for (json::Value& entry : entries.GetArray()) {
        if (isEntryOf(entry, record.gameTypeId)) return entry;
    }
    entries.PushBack(json::Value(), document_.GetAllocator());
    // Taken after PushBack, which may move the elements. The new entry is still null until
    // updateData makes it an object.
    return entries[entries.Size() - 1];
}

}  // namespace slidergame_app

#pragma once

#include <rapidjson/document.h>

#include <string>

#include "contract/Singleton.h"

namespace slidergame_app {

/// One game's table limits in one currency.
struct SliderGameUserData {
    std::string key;
    int gameTypeId = 0;
    rapidjson::Document limitsState;
};

/// Remembers the limits that the server last sent for each game and key, so that a table can be shown
/// before it is joined. They are kept in "UserData.json", which is read as far as it is valid:
///
///     {"EUR": [{"GameTypeId": 20207, "LimitsState": {...}}, ...], ...}
class UserDataPreserver : public Singleton<UserDataPreserver> {
public:
    UserDataPreserver() { loadDataFromFile(); }
    UserDataPreserver(const UserDataPreserver&) = delete;
    UserDataPreserver& operator=(const UserDataPreserver&) = delete;
    ~UserDataPreserver() { saveDataToFile(); }

    /// Fills in the record's limits. False when none are stored for its key and game.
    bool getData(SliderGameUserData& record) const;
    /// Whether the record is valid and says something new.
    bool isNeedUpdate(const SliderGameUserData& record) const;
    /// False when the record is not valid, or the file could not be written.
    bool updateData(const SliderGameUserData& record);

    static bool isUserDataValid(const SliderGameUserData& record);
    static bool limitsIsValid(const rapidjson::Value& limits);
    /// False unless both are valid. The default bet does not count.
    static bool limitsEqual(const rapidjson::Value& a, const rapidjson::Value& b);

    static std::string getDataFileName();
    static bool checkIfUserDataFileExists();
    bool checkIfUserDataExists() const { return !document_.IsNull(); }
    /// A file that is not a JSON object counts as an empty one.
    bool loadDataFromFile();
    /// Replaces the file atomically.
    bool saveDataToFile() const;

private:
    const rapidjson::Value* findLimits(const SliderGameUserData& record) const;
    rapidjson::Value& entryFor(const SliderGameUserData& record);

    rapidjson::Document document_;
};

}  // namespace slidergame_app

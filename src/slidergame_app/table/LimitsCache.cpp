/*
 * Stores a table's limits as a record for one currency and game type, which loading, saving and
 * comparing all name in the same way.
 */
#include "slidergame_app/table/LimitsCache.h"

#include "slidergame_app/UserDataPreserver.h"

namespace slidergame_app {

std::optional<LimitsState> LimitsCache::load() const {
    SliderGameUserData record{currencyCode_, gameTypeId_};
    // The record goes in with only its currency and game type, and comes back with the stored
    // limits.
    if (!UserDataPreserver::GetInstance()->getData(record)) return std::nullopt;
    LimitsState limits;
    limits.deserialize(record.limitsState);
    return limits;
}

void LimitsCache::save(const LimitsState& limits) const {
    UserDataPreserver::GetInstance()->updateData(makeRecord(limits));
}

bool LimitsCache::isNeedUpdate(const LimitsState& limits) const {
    // Asks about the very record that save would write.
    return UserDataPreserver::GetInstance()->isNeedUpdate(makeRecord(limits));
}

SliderGameUserData LimitsCache::makeRecord(const LimitsState& limits) const {
    SliderGameUserData record{currencyCode_, gameTypeId_};
    limits.serialize(record.limitsState, record.limitsState.SetObject());
    return record;
}

}  // namespace slidergame_app

// The limits store. An input is an object: "UserData.json" as it is found, the "limits" that
// a table then sends, and a Session's "steps" for a game that starts on the store.

#include <algorithm>

#include "slidergame_app/UserDataPreserver.h"
#include "slidergame_app/table/ChipsStack.h"
#include "slidergame_app/table/GameLimits.h"
#include "slidergame_app/table/LimitsCache.h"
#include "tests/fuzz/support/Session.h"

namespace fuzz {
namespace {

using namespace slidergame_app;

void stackChips(const LimitsState& state) {
    GameLimits limits;
    limits.update(state, state.getMinBet());
    Money sum = 0;
    for (const ChipRun& run : getChipStack(limits.getMaxStake(), limits.getChipsValues())) {
        sum += run.value * run.count;
    }
    require(sum == std::max(limits.getMaxStake(), 0));
}

void checkThatItIsKept(const LimitsCache& cache, const LimitsState& sent) {
    cache.save(sent);
    UserDataPreserver::DestroyInstance();
    const std::optional<LimitsState> kept = cache.load();
    require(kept && kept->getMaxBet() == sent.getMaxBet() && kept->getBetsArray() == sent.getBetsArray());
    require(!cache.isNeedUpdate(sent));
}

}  // namespace

void run(std::string_view input) {
    const json::Document document = parse(input);
    stage().writeFile("UserData.json", textOf(document, "UserData.json"));
    const LimitsCache cache("EUR", 20207);
    if (const auto stored = cache.load()) stackChips(*stored);
    if (const json::Value* steps = json::find(document, "steps")) Session().play(*steps);

    LimitsState sent;
    sent.deserialize(parse(textOf(document, "limits")));
    checkThatItIsKept(cache, sent);
}

}  // namespace fuzz

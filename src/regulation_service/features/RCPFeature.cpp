/*
 * Gives the shared dialog flow its meaning for this feature: one action closes the game, and one
 * opens a web page without answering the question.
 */
#include "regulation_service/features/RCPFeature.h"

#include <algorithm>

#include "common/commands/Controllers.h"
#include "common/model/OpenWebPageRequest.h"

namespace regulation_service {
namespace {

std::string urlOf(const std::string& linkText) {
    // "More<page>" gives "page". Without a '<' the result is empty, and without a '>' it runs to
    // the end.
    const std::size_t open = linkText.find('<');
    if (open == std::string::npos) return "";
    const std::string rest = linkText.substr(open + 1);
    return rest.substr(0, rest.find('>'));
}

}  // namespace

bool RCPFeature::executeAction(int actionId) {
    auto* game = common::getController<common::IAppRegulationController>(getCore());
    // False for going on, so finalize leaves that action to be reported.
    return actionId == kCloseGame && game && game->close();
}

std::string RCPFeature::getActionText(const Action& action) const {
    return action.id == kFollowLink ? action.text.substr(0, action.text.find('<')) : action.text;
}

// The only button of a canceled feature has to end it, whatever its id.
bool RCPFeature::isActionLink(const Action& action) const {
    return action.id == kFollowLink && !getInfo().canceled;
}

void RCPFeature::onRegulationAction(int actionId) {
    const auto& actions = getInfo().actions;
    const auto link = std::ranges::find(actions, actionId, &Action::id);
    // A link press is not noted as the answer, so the feature stays in progress.
    if (link == actions.end() || !isActionLink(*link)) return RegulationFeature::onRegulationAction(actionId);

    common::OpenWebPageRequest page;
    page.url = urlOf(link->text);
    page.pageType = common::WebPageType::Regulation;
    getCore()->publish(std::move(page));
}

}  // namespace regulation_service

/*
 * Looks a configured name up in a fixed table and wraps the target scene in an engine transition
 * of the matching style.
 */
#include "core/ui/TransitionFactory.h"

#include <utility>

#include "engine/animation/Transition.h"

namespace core {
namespace {

using enum kivra::TransitionStyle;

// Names are matched exactly, including case: "MoveInL" is found and "moveinl" is not. A new style
// needs a row here before a configuration can use it.
constexpr std::pair<std::string_view, kivra::TransitionStyle> kTransitions[] = {
    {"RotoZoom", RotoZoom},
    {"JumpZoom", JumpZoom},
    {"MoveInL", MoveInL},
    {"MoveInR", MoveInR},
    {"MoveInT", MoveInT},
    {"MoveInB", MoveInB},
    {"SlideInL", SlideInL},
    {"SlideInR", SlideInR},
    {"SlideInB", SlideInB},
    {"SlideInT", SlideInT},
    {"ShrinkGrow", ShrinkGrow},
    {"FlipX", FlipX},
    {"FlipY", FlipY},
    {"FlipAngular", FlipAngular},
    {"ZoomFlipX", ZoomFlipX},
    {"ZoomFlipY", ZoomFlipY},
    {"ZoomFlipAngular", ZoomFlipAngular},
    {"Fade", Fade},
    {"CrossFade", CrossFade},
    {"TurnOffTiles", TurnOffTiles},
    {"SplitCols", SplitCols},
    {"SplitRows", SplitRows},
    {"FadeTR", FadeTR},
    {"FadeBL", FadeBL},
    {"FadeUp", FadeUp},
    {"FadeDown", FadeDown},
};

}  // namespace

kivra::Scene* TransitionFactory::createTransition(std::string_view name, float duration,
                                                  kivra::Scene* scene) {
    for (const auto& [knownName, style] : kTransitions) {
        if (knownName == name) return kivra::create<kivra::Transition>(style, duration, scene);
    }
    // Null is an expected result: SceneManager::getTransitionScene then runs the target scene
    // without a transition.
    return nullptr;
}

}  // namespace core

/*
 * Gives a table its chip pictures and lets a node's animation hold the table's queue: the start is
 * reported before the action runs, the end by a call placed last in the sequence.
 */
#include "bj_app/ui/TableStage.h"

#include "engine/actions/Actions.h"

namespace bj_app {
namespace {

constexpr ChipsMedia::Look kChips{
    .images = {"assets/chip_05_b.png", "assets/chip_1_b.png", "assets/chip_5_b.png", "assets/chip_25_b.png",
               "assets/chip_100_b.png"},
    .customImage = "assets/chip_custom.png",
    .generalImage = "assets/chip_general.png",
};

}  // namespace

TableStage::TableStage(const common::IResourceLoader& loader, const LanguageManager& texts)
    : loader_(loader), texts_(texts), chipsMedia_(kChips) {}

void TableStage::animate(kivra::Node& node, kivra::Action action, Step then) {
    OnAnimationStarted();
    node.runAction(kivra::actions::sequence({std::move(action), kivra::actions::call([this, then] {
                                                 if (then) then();
                                                 // Comes after `then`, so that an animation started
                                                 // there overlaps this one and no waiting step gets
                                                 // in between.
                                                 OnAnimationEnded();
                                             })}));
}

}  // namespace bj_app

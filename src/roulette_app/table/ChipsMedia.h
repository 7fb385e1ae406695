/*
 * Supplies the roulette's chip pictures and text scale to the shared chip media, as a single
 * instance that the stacks on the table draw from.
 */
#pragma once

#include "contract/Singleton.h"
#include "slidergame_app/table/ChipsMedia.h"

namespace roulette_app {

/// The chips of whichever roulette is running.
class ChipsMedia : public slidergame_app::ChipsMedia, public Singleton<ChipsMedia> {
public:
    static constexpr Look kLook{.images = {"Resources/chip_0_normal.png", "Resources/chip_1_normal.png",
                                           "Resources/chip_2_normal.png", "Resources/chip_3_normal.png",
                                           "Resources/chip_4_normal.png"},
                                .customImage = "Resources/chip_custom.png",
                                .generalImage = "Resources/chip_general.png",
                                .textScale = 1.1f};

    // The base is constructed first, so the look has to be a static constant rather than an
    // ordinary member.
    ChipsMedia() : slidergame_app::ChipsMedia(kLook) {}
};

}  // namespace roulette_app

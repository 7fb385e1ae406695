/*
 * Checks both ways of letting go of a node: its own custom event listener must fall silent, while
 * another node's listener for the same event still hears it.
 */
#include <gtest/gtest.h>

#include "euro_roulette_app/NodeMagnifier.h"
#include "tests/support/Stage.h"

namespace euro_roulette_app {
namespace {

TEST(NodeMagnifier, ResetAndClearEndTheListenersOfItsNodeAndOfNoOther) {
    test::Stage stage;
    for (const auto letGo : {&NodeMagnifier::reset, &NodeMagnifier::clear}) {
        auto* table = stage.add<kivra::Node>();
        auto* neighbour = stage.add<kivra::Node>();
        int heardByTable = 0;
        int heardByNeighbour = 0;
        const kivra::Connection tableHears = kivra::events().onCustom("ping", table, [&] { ++heardByTable; });
        const kivra::Connection neighbourHears =
            kivra::events().onCustom("ping", neighbour, [&] { ++heardByNeighbour; });
        // Gets the table alone, after the listeners exist, so it can reach them only through that
        // node.
        NodeMagnifier magnifier(*table);

        (magnifier.*letGo)();
        kivra::events().dispatch("ping");

        EXPECT_EQ(heardByTable, 0);
        EXPECT_EQ(heardByNeighbour, 1);
    }
}

}  // namespace
}  // namespace euro_roulette_app

#pragma once

#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"
#include "tests/support/Stage.h"

namespace test {

/// Lets the requests on the bus leave and their answers arrive. Only two frames of game time pass.
inline void finishTransfers(Stage& stage) {
    stage.runFrames();
    EXPECT_TRUE(stage.waitUntil([] { return !kivra::HttpClient::isAnyTransferInFlight(); }));
    stage.runFrames();
}

}  // namespace test

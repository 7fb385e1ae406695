/*
 * Checks that the device description is read from the host's Java classes, and that lookups which
 * find nothing stay harmless.
 */
#include <gtest/gtest.h>

#include "common/device/DeviceInfo.h"
#include "tests/jvm/Jvm.h"

namespace core {
namespace {

using Device = test::Jvm;

TEST_F(Device, IsDescribedByTheHostsClasses) {
    DeviceInfo::updateInfo();
    EXPECT_EQ(DeviceInfo::device, "Desktop");
    EXPECT_EQ(DeviceInfo::deviceId, "sandbox-desktop");
    EXPECT_EQ(DeviceInfo::manufacturer, "Linux");
    EXPECT_EQ(DeviceInfo::packageName, "com.morlenso.sandbox");
    EXPECT_GT(DeviceInfo::getOSVersionAsFloat(), 0);
    EXPECT_EQ(DeviceInfo::getDeviceType(), DeviceType::Phone);

    // A missing field and a missing class both give an empty string, and TearDown() would notice a
    // leftover exception.
    EXPECT_EQ(getFieldValue("android/os/Build", "MISSING"), "");
    EXPECT_EQ(getFieldValue("android/os/Missing", "MODEL"), "");
}

}  // namespace
}  // namespace core

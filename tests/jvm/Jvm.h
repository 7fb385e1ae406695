#pragma once

#include <gtest/gtest.h>
#include <jni.h>

namespace test {

/// Runs a test on a thread of a real JVM that has the host's classes and checks every JNI call. The test
/// fails when the JVM complains, or an exception is left pending.
class Jvm : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    JNIEnv* env = nullptr;
};

}  // namespace test

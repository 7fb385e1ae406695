/*
 * Starts one JVM for the whole process and lends its environment to each test. The JVM prints
 * through a hook that gathers its text in a shared string, and TearDown() searches that string for
 * warnings of the JNI checks, then empties it for the next test.
 */
#include "tests/jvm/Jvm.h"

#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "engine/jni/Jni.h"

// A JVM handles its own segmentation faults, and never frees what it allocates.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace test {
namespace {

// The JVM may print from threads of its own, so the text is touched under this lock.
std::mutex outputMutex;
std::string output;

jint keepOutput(FILE*, const char* format, va_list arguments) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    const std::scoped_lock lock(outputMutex);
    output += line;
    return length;
}

// The JNI structure wants a non-const char*, hence the cast for string literals.
JavaVMOption option(const char* text, void* extra = nullptr) {
    return {const_cast<char*>(text), extra};
}

JavaVM* startJvm() {
    JavaVMOption options[] = {option("-Xcheck:jni"),
                              option("-Xint"),
                              option("-XX:+UseSerialGC"),
                              option("-XX:-UsePerfData"),
                              option("-Djava.class.path=" JVM_CLASS_PATH),
                              option("vfprintf", reinterpret_cast<void*>(keepOutput))};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = std::size(options), .options = options};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

}  // namespace

void Jvm::SetUp() {
    // A process can only ever have one.
    static JavaVM* const vm = startJvm();
    // The static above keeps a failed start as null, so later tests fail here too and do not try
    // again.
    ASSERT_NE(vm, nullptr) << output;
    kivra::jni::setJavaVM(vm);
    env = kivra::jni::environment();
}

void Jvm::TearDown() {
    // TearDown() also runs after a failed SetUp(), when env is still null.
    EXPECT_FALSE(env && env->ExceptionCheck());
    const std::scoped_lock lock(outputMutex);
    // The exchange empties the text, so a warning fails only the test it was printed in.
    EXPECT_THAT(std::exchange(output, {}), testing::Not(testing::ContainsRegex("WARNING|Warning")));
}

}  // namespace test

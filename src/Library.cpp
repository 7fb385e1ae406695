// The first thing that runs when a Java host loads the library. docs/host.md tells what follows.

#include "engine/jni/Jni.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    kivra::jni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

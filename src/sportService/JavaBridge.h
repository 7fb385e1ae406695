#pragma once

#include <jni.h>

extern "C" {

/// Hands one UTF-8 text to the host's "messageToHost", on the calling thread. It is lost when that is not
/// a Java thread, or when the host lacks the method.
JNIEXPORT void MessageToHost(const char* text);

/// Takes one text from the host, on any Java thread, and acknowledges it before it returns.
JNIEXPORT void JNICALL Java_com_morlenso_slidergamelib_KivraConnector_messageToKivra(JNIEnv* env, jclass,
                                                                                     jstring message);
}

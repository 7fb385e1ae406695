package com.morlenso.slidergamelib;

import java.util.function.Consumer;

/** The line between the host and the library: one JSON object a call, in either direction. */
public final class KivraConnector {
    private static volatile Consumer<String> listener = message -> {};

    /** The listener hears acknowledgements on the sender's thread, and all else on the engine's. */
    public static void setListener(Consumer<String> newListener) {
        listener = newListener;
    }

    /** May be called from any thread. The message has been acknowledged when the call returns. */
    public static native void messageToKivra(String message);

    /** Called by the library. */
    public static void messageToHost(String message) {
        listener.accept(message);
    }
}

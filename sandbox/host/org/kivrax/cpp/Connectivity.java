package org.kivrax.cpp;

/** Whether the device is on line. */
public final class Connectivity {
    private static volatile boolean connected = true;

    public static boolean isConnected() {
        return connected;
    }

    public static void setConnected(boolean isConnected) {
        connected = isConnected;
    }
}

package com.morlenso.slidergamelib;

import org.kivrax.cpp.Connectivity;

/** Tells the library when the device goes on or off line. */
public final class NetworkReceiver {
    /** May be called from any thread. */
    public static void onReceive(boolean connected) {
        Connectivity.setConnected(connected);
        onNetworkConnectionStateChanged(connected);
    }

    private static native void onNetworkConnectionStateChanged(boolean connected);
}

package com.morlenso.slidergamelib;

/** What the library may ask of the activity that shows it. */
public final class SliderGameActivity {
    public static String getUniqueIdentifier() {
        return "sandbox-desktop";
    }

    public static boolean isTablet() {
        return false;
    }

    public static void launchApp(String app, String argument) {
        System.err.println("The host was asked to launch " + app + " with " + argument);
    }

    /** A window has no orientation to unlock. */
    public static void unlockDeviceOrientation() {}
}

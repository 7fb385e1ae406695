package org.kivrax.lib;

/**
 * The engine's entry points. The thread that calls {@link #start} becomes the engine's main thread, and
 * all the others are called on it: from another thread they are refused. Called back from inside a
 * message, a frame is refused, and a stop takes effect once the library's call has returned.
 */
public final class Engine {
    public static final int FRAMES_PER_SECOND = 60;

    /**
     * Opens a view of that many pixels, in a window or off screen, and launches the library in it. False,
     * having done nothing, when an engine runs already, the folder cannot be read or the size is not 1 to
     * 8192.
     */
    public static native boolean start(
        String resourceFolder, String writableFolder, int width, int height, boolean windowed);

    /** Ends the engine and the library; a start after it begins afresh. */
    public static native void stop();

    /** Plays in the window until it is closed or the library ends the engine. */
    public static native void run();

    public static native void setTitle(String title);

    /** Runs one frame of game time without drawing or sleeping. */
    public static native void step();

    /** Whether a transfer or a page load is in flight. */
    public static native boolean isLoading();

    /** A finger, in points from the lower left. */
    public static native void touchDown(float x, float y);

    public static native void touchMove(float x, float y);

    public static native void touchUp(float x, float y);

    public static native void pressBack();

    public static native void setForeground(boolean foreground);

    /** The visible nodes as a JSON array. */
    public static native String dump();

    /** The x and y of the middle of the foremost visible node whose path ends so, or null. */
    public static native float[] locate(String pathEnd);

    /** Draws the screen into a PNG file. */
    public static native boolean saveScreenshot(String file);

    /** Called by the library. */
    public static String getPackageName() {
        return "com.morlenso.sandbox";
    }
}

package android.os;

/** The device facts that the library reads, filled in from the desktop. */
public final class Build {
    public static final String MODEL = "Desktop";
    public static final String MANUFACTURER = System.getProperty("os.name");

    public static final class VERSION {
        public static final String RELEASE = System.getProperty("os.version");
    }
}

package probe;

import com.morlenso.slidergamelib.KivraConnector;

/** Stands where the betting app listens, and keeps what it hears. */
public final class Recorder {
    private static final StringBuffer HEARD = new StringBuffer();

    public static void listen() {
        KivraConnector.setListener(message -> HEARD.append(message + "\n"));
    }

    /** One line a message, since the last time. */
    public static String take() {
        synchronized (HEARD) {
            String lines = HEARD.toString();
            HEARD.setLength(0);
            return lines;
        }
    }
}

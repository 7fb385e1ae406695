package desktop;

/** Something that the person at the keyboard can put right; its message says what. */
final class HostException extends Exception {
    private static final long serialVersionUID = 1;

    HostException(String message) {
        super(message);
    }
}

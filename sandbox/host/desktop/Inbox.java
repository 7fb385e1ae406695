package desktop;

import java.util.ArrayList;
import java.util.List;

/** The library's messages that no "until" has passed yet. */
final class Inbox {
    private final List<String> messages = new ArrayList<>();

    synchronized void add(String message) {
        messages.add(message);
    }

    /**
     * Passes the newest message that holds the text, and all before it. Those after it stay, because one
     * frame often brings several.
     */
    synchronized boolean pass(String text) {
        int end = messages.size();
        while (end > 0 && !messages.get(end - 1).contains(text)) end--;
        messages.subList(0, end).clear();
        return end > 0;
    }
}

package desktop;

import com.morlenso.slidergamelib.KivraConnector;
import com.morlenso.slidergamelib.NetworkReceiver;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.PrintStream;
import org.kivrax.lib.Engine;

/** Drives the library by lines of text, and answers each with one line. docs/host.md lists them. */
final class Script {
    private static final int UNTIL_SECONDS = 30;
    private static final String DECIMAL = "(\\d{1,9}(\\.\\d*)?|\\.\\d+)";
    private static final String GESTURE = "(down|move|up)( +-?" + DECIMAL + "){2}";

    private final PrintStream out;
    private final Inbox inbox = new Inbox();
    private boolean quit;

    Script(PrintStream out) {
        this.out = out;
    }

    void onMessage(String message) {
        inbox.add(message);
    }

    /** Returns whether every line went well. */
    boolean run(BufferedReader lines) throws IOException {
        boolean allWell = true;
        for (String line; !quit && (line = lines.readLine()) != null;) {
            try {
                out.println(answer(line));
            } catch (HostException failure) {
                out.println("error " + failure.getMessage());
                allWell = false;
            }
        }
        return allWell;
    }

    private String answer(String line) throws HostException {
        String[] parts = line.split(" ", 2);
        if (line.strip().equals("dump")) return "ok " + Engine.dump();
        String rest = parts.length > 1 ? parts[1] : "";
        switch (parts[0]) {
            case "send" -> HostThread.run(() -> KivraConnector.messageToKivra(rest)).join();
            case "wait" -> GameClock.run(Double.parseDouble(matching(rest, DECIMAL, "wait SECONDS")));
            case "until" -> until(present(rest, "until TEXT"));
            case "tap" -> tap(present(rest.strip(), "tap PATH"));
            case "touch" -> touch(matching(rest, GESTURE, "touch down|move|up X Y"));
            case "online" -> online(Boolean.parseBoolean(matching(rest, "true|false", "online true|false")));
            case "shot" -> shot(present(rest.strip(), "shot FILE"));
            default -> obey(line.strip());
        }
        return "ok";
    }

    private void obey(String word) throws HostException {
        switch (word) {
            case "back" -> Engine.pressBack();
            case "background" -> Engine.setForeground(false);
            case "foreground" -> Engine.setForeground(true);
            case "quit" -> quit = true;
            default -> require(word.isEmpty(), "unknown line: " + word);
        }
    }

    private void until(String text) throws HostException {
        boolean heard = GameClock.runUntil(() -> inbox.pass(text), UNTIL_SECONDS);
        require(heard, "no message held " + text + " within " + UNTIL_SECONDS + " s");
    }

    private static void tap(String path) throws HostException {
        float[] middle = Engine.locate(path);
        require(middle != null, "no visible node's path ends in " + path);
        Engine.touchDown(middle[0], middle[1]);
        Engine.touchUp(middle[0], middle[1]);
        GameClock.frame();
    }

    private static void touch(String gesture) {
        String[] words = gesture.split(" +");
        float x = Float.parseFloat(words[1]);
        float y = Float.parseFloat(words[2]);
        switch (words[0]) {
            case "down" -> Engine.touchDown(x, y);
            case "move" -> Engine.touchMove(x, y);
            default -> Engine.touchUp(x, y);
        }
    }

    private static void online(boolean connected) {
        HostThread.run(() -> NetworkReceiver.onReceive(connected)).join();
    }

    private static void shot(String file) throws HostException {
        require(Engine.saveScreenshot(file), "cannot write the screen to " + file);
    }

    private static String matching(String argument, String pattern, String usage) throws HostException {
        require(argument.strip().matches(pattern), "usage: " + usage);
        return argument.strip();
    }

    private static String present(String argument, String usage) throws HostException {
        require(!argument.isEmpty(), "usage: " + usage);
        return argument;
    }

    private static void require(boolean condition, String complaint) throws HostException {
        if (!condition) throw new HostException(complaint);
    }
}

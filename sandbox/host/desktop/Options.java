package desktop;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. */
final class Options {
    static final String USAGE = "usage: ./dev play [options]\n"
        + "  --server URL     the game server (default: a table server of its own)\n"
        + "  --game ID        the game to open (default: 20207, blackjack)\n"
        + "  --language CODE  the player's language (default: en)\n"
        + "  --size WxH       the screen, in pixels (default: 640x976)\n"
        + "  --data DIR       the writable folder (default: build/data)\n"
        + "  --script FILE    open no window and follow a script; - is standard input\n";
    private static final String SIZE = "[1-9]\\d{1,3}x[1-9]\\d{1,3}";

    /** Null when the host is to start its own. */
    String server;
    int game = 20207;
    String language = "en";
    int width = 640;
    int height = 976;
    Path data = Path.of(System.getProperty("slider.data"));
    /** Null for a window. */
    String script;
    boolean help;

    Options(String[] arguments) throws HostException {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            String option = rest.next();
            switch (option) {
                case "--server" -> server = value(option, rest, "https?://.+", "an http or https URL");
                case "--game" -> game = Integer.parseInt(value(option, rest, "\\d{1,9}", "a game type id"));
                case "--language" -> language = value(option, rest, "[A-Za-z-]+", "a code such as de");
                case "--size" -> setSize(value(option, rest, SIZE, "a size such as 640x976"));
                case "--data" -> data = Path.of(value(option, rest, ".+", "a folder"));
                case "--script" -> script = value(option, rest, ".+", "a file, or -");
                case "--help" -> help = true;
                default -> throw new HostException("unknown option " + option + "; --help lists the options");
            }
        }
    }

    private void setSize(String size) {
        String[] sides = size.split("x");
        width = Integer.parseInt(sides[0]);
        height = Integer.parseInt(sides[1]);
    }

    private static String value(String option, Iterator<String> rest, String pattern, String expected)
            throws HostException {
        String value = rest.hasNext() ? rest.next() :
                    "";
                    if (!value.matches(pattern)) throw new HostException(option + " takes " + expected);
                    return value;
            }
        }

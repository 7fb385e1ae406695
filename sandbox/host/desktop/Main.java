package desktop;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.morlenso.slidergamelib.KivraConnector;
import java.io.BufferedReader;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.file.Files;
import java.util.Locale;
import java.util.function.Consumer;
import org.kivrax.lib.Engine;

/**
 * The desktop host: it loads the library and shows it in a window, or drives it by a script. Its launcher
 * says where the library, the resources and the table server are, in the properties "slider.*".
 */
public final class Main {
    private static final int SCRIPT_FAILED = 1;
    private static final int CANNOT_START = 2;
    private static final PrintStream OUT =
        new PrintStream(new FileOutputStream(FileDescriptor.out), true, UTF_8);

    public static void main(String[] arguments) {
        try {
            Options options = new Options(arguments);
            if (options.help) {
                OUT.print(Options.USAGE);
                return;
            }
            System.exit(play(options) ? 0 : SCRIPT_FAILED);
        } catch (HostException | IOException failure) {
            System.err.println("play: " + failure.getMessage());
            System.exit(CANNOT_START);
        }
    }

    private static boolean play(Options options) throws HostException, IOException {
        if (options.server != null) return play(options, options.server);
        try (TableServer server = new TableServer(System.getProperty("slider.server"))) {
            return play(options, server.baseUrl());
        }
    }

    private static boolean play(Options options, String server) throws HostException, IOException {
        if (options.script != null) return followScript(options, server);
        BettingApp app = new BettingApp(options, server);
        start(options, app::onMessage);
        app.run();
        Engine.stop();
        return true;
    }

    private static boolean followScript(Options options, String server) throws HostException, IOException {
        var source = options.script.equals("-") ? System.in : new FileInputStream(options.script);
        Script script = new Script(OUT);
        start(options, script::onMessage);
        OUT.println("ready " + server);
        boolean allWell = script.run(new BufferedReader(new InputStreamReader(source, UTF_8)));
        Engine.stop();
        return allWell;
    }

    private static void start(Options options, Consumer<String> listener) throws HostException {
        Locale.setDefault(Locale.forLanguageTag(options.language));
        System.load(System.getProperty("slider.library"));
        KivraConnector.setListener(message -> {
            OUT.println("host " + message);
            listener.accept(message);
        });

        boolean windowed = options.script == null;
        String resources = System.getProperty("slider.resources");
        if (Engine.start(resources, writableFolder(options), options.width, options.height, windowed)) return;
        throw new HostException(windowed
                ? "there is no display to open a window on; --script FILE plays without one"
                : "the engine did not start");
    }

    private static String writableFolder(Options options) throws HostException {
        try {
            return Files.createDirectories(options.data).toAbsolutePath().toString();
        } catch (IOException failure) {
            throw new HostException("cannot make the folder " + options.data);
        }
    }
}

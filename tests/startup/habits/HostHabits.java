package habits;

import com.morlenso.slidergamelib.KivraConnector;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import org.kivrax.lib.Engine;

/**
 * A host with the habits of real ones: it restarts the library in every order, calls back in from the
 * library's own calls, drives it from a second thread, and starts it badly. It plays the habit named by
 * its first argument, prints each fault that it sees as a line "fault ...", and exits with 1 after one.
 * Its launcher names the library and the resources; the arguments after the habit are a writable folder
 * and a host's init for a blackjack table.
 */
public final class HostHabits {
    /** The library's first words after a start, which a host answers with an init. */
    private static final String RESET = "{\"GameState\":\"Reset\"}";
    private static final int BLACKJACK = 20207;
    private static final int ROULETTE = 20108;
    /** Frames that a start may take before its Reset. */
    private static final int FRAMES_TO_RESET = 600;
    private static final long PATIENCE_NANOS = 60_000_000_000L;

    private static final Map<String, Runnable> HABITS = Map.ofEntries(
        Map.entry("lifecycles", HostHabits::lifecycles), Map.entry("double-start", HostHabits::doubleStart),
        Map.entry("restart-at-another-size", HostHabits::restartAtAnotherSize),
        Map.entry("stop-in-callback", HostHabits::stopInCallback),
        Map.entry("step-in-callback", HostHabits::stepInCallback),
        Map.entry("send-in-callback", HostHabits::sendInCallback),
        Map.entry("foreground-in-callback", HostHabits::foregroundInCallback),
        Map.entry("second-thread", HostHabits::secondThread), Map.entry("bad-starts", HostHabits::badStarts),
        Map.entry("odd-texts", HostHabits::oddTexts), Map.entry("back-key", HostHabits::backKey));

    private static final List<String> HEARD = new ArrayList<>();
    /** What each thread hears while it is inside messageToKivra. */
    private static final ThreadLocal<List<String>> HEARD_IN_CALL = new ThreadLocal<>();
    private static volatile Consumer<String> onMessage = message -> {};
    private static String resources;
    private static String data;
    private static String init;
    private static int mark;
    private static boolean faulty;

    public static void main(String[] arguments) {
        System.load(System.getProperty("slider.library"));
        resources = System.getProperty("slider.resources");
        data = arguments[1];
        init = arguments[2];
        KivraConnector.setListener(HostHabits::hear);
        HABITS.get(arguments[0]).run();
        System.exit(faulty ? 1 : 0);
    }

    // The habits

    /** Five whole lives, each with a round; the native threads of the fifth are those of the first. */
    private static void lifecycles() {
        livesAtTheRoulette(5, () -> {});
    }

    private static void doubleStart() {
        startAndHearReset(640, 976);
        expect(!start(640, 976), "a second start says that it started");
        sitDown(BLACKJACK);
        Engine.stop();
        startAndHearReset(640, 976);
        sitDown(ROULETTE);
        playRound();
        Engine.stop();
    }

    private static void restartAtAnotherSize() {
        startAndHearReset(640, 976);
        sitDown(BLACKJACK);
        Engine.stop();
        startAndHearReset(1280, 976);
        sitDown(ROULETTE);
        playRound();
        Engine.stop();
        startAndHearReset(720, 1280);
        sitDown(ROULETTE);
        Engine.stop();
    }

    /** A stop while the library speaks, in a frame and in an acknowledgement; the next start is new. */
    private static void stopInCallback() {
        onMessage = message -> {
            if (message.contains(RESET)) Engine.stop();
        };
        startAndHearReset(640, 976);
        for (int frame = 0; frame < 10; frame++) Engine.step();
        expect(Engine.dump().equals("[]"), "frames run after a stop");

        onMessage = message -> {
            if (message.contains("MsgID")) Engine.stop();
        };
        startAndHearReset(640, 976);
        expect(send(initFor(BLACKJACK)).contains("S_OK"), "the init before the stop is refused");
        onMessage = message -> {};
        expect(Engine.dump().equals("[]"), "the engine still runs after a stop");

        startAndHearReset(640, 976);
        for (int frame = 0; frame < 300; frame++) Engine.step();
        expect(!heardSinceMark("Initialized"), "the init before the stop is carried into the next start");
        sitDown(ROULETTE);
        playRound();
        Engine.stop();
    }

    /** A frame asked for inside every message of a round is refused, and the round plays on. */
    private static void stepInCallback() {
        onMessage = message -> Engine.step();
        startAndHearReset(640, 976);
        sitDown(ROULETTE);
        playRound();
        onMessage = message -> {};
        Engine.stop();
    }

    private static void sendInCallback() {
        List<String> acknowledgements = new ArrayList<>();
        onMessage = message -> {
            if (message.contains(RESET)) acknowledgements.add(send(initFor(BLACKJACK)));
        };
        startAndHearReset(640, 976);
        onMessage = message -> {};
        expect(acknowledgements.size() == 1 && acknowledgements.get(0).contains("S_OK"),
            "the init sent inside the Reset is acknowledged " + acknowledgements);
        expect(until("\"GameState\":\"Initialized\",\"GameType\":" + BLACKJACK), "no Initialized");
        Engine.stop();
    }

    /** The host goes to the background and back inside every message of a round. */
    private static void foregroundInCallback() {
        onMessage = message -> {
            Engine.setForeground(false);
            Engine.setForeground(true);
        };
        startAndHearReset(640, 976);
        sitDown(ROULETTE);
        playRound();
        onMessage = message -> {};
        Engine.stop();
    }

    /** What a phone's interface thread does while the engine's thread plays: all of it is refused. */
    private static void secondThread() {
        livesAtTheRoulette(3, () -> {
            Thread intruder = new Thread(() -> {
                for (int time = 0; time < 100; time++) {
                    Engine.setForeground(time % 2 == 0);
                    Engine.step();
                    Engine.touchDown(320, 480);
                    Engine.stop();
                    expect(!start(640, 976), "a second thread starts the engine");
                }
            }, "interface");
            intruder.start();
            while (intruder.isAlive()) Engine.step();
            join(intruder);
        });
    }

    /**
     * Lives that each sit down at the roulette, do what the habit does there, and play a round to its end;
     * the native threads after the last life are no more than after the first.
     */
    private static void livesAtTheRoulette(int lives, Runnable atTheTable) {
        List<Integer> threads = new ArrayList<>();
        for (int life = 0; life < lives; life++) {
            startAndHearReset(640, 976);
            sitDown(ROULETTE);
            atTheTable.run();
            playRound();
            Engine.stop();
            threads.add(threadCount());
        }
        System.out.println("threads " + threads);
        expect(threads.get(lives - 1) <= threads.get(0), "native threads grow over lifecycles: " + threads);
    }

    private static void badStarts() {
        int threads = threadCount();
        Object[][] starts = {
            {null, 640, 976},
            {"", 640, 976},
            {"/there/is/no/such/folder", 640, 976},
            {resources + "\0", 640, 976},
            {resources + "/RudoruDivor/AppConfig.json", 640, 976},
            {data, 640, 976},
            {resources, 2147483647, 100},
            {resources, 100, 2147483647},
            {resources, 0, 976},
            {resources, 640, -976},
        };
        for (Object[] bad : starts) {
            String folder = (String) bad[0];
            boolean started = Engine.start(folder, data, (Integer) bad[1], (Integer) bad[2], false);
            expect(!started,
                "a start in '" + folder + "' at " + bad[1] + "x" + bad[2] + " says that it started");
            if (started) Engine.stop();
        }
        expect(HEARD.isEmpty(), "a start that cannot run speaks: " + HEARD);
        expect(threadCount() <= threads,
            "a start that cannot run leaves threads: " + threads + ", then " + threadCount());
        startAndHearReset(640, 976);
        sitDown(BLACKJACK);
        Engine.stop();
    }

    /** Every text gets one acknowledgement inside its call, whatever it holds. */
    private static void oddTexts() {
        startAndHearReset(640, 976);
        String parseFailed = "{\"Error\":{\"Code\":\"E_ERROR(10)\",\"Description\":\"Json parse failed\"}}";
        String[][] texts = {
            {null, parseFailed},
            {"", parseFailed},
            {"[]", parseFailed},
            {"\ud800", parseFailed},
            {"[".repeat(300) + "]".repeat(300), parseFailed},
            {"{}", "{\"Error\":{\"Code\":\"E_ERROR(11)\",\"Description\":\"MsgID is empty\"}}"},
            {"{\"MsgID\":\"a\\u0000b\"}", "{\"MsgID\":\"a\\u0000b\",\"Error\":{\"Code\":\"S_OK\"}}"},
        };
        for (String[] text : texts) {
            String heard = send(text[0]);
            expect(heard.equals(text[1]), "'" + text[0] + "' is acknowledged " + heard);
        }
        sitDown(BLACKJACK);
        Engine.stop();
    }

    /** The back key ends the engine: a message then is refused, and a stop and a start bring it back. */
    private static void backKey() {
        startAndHearReset(640, 976);
        sitDown(BLACKJACK);
        Engine.pressBack();
        Engine.step();
        String heard = send(initFor(ROULETTE));
        expect(heard.contains("E_ERROR(2)"), "an init after the back key is acknowledged " + heard);
        Engine.stop();
        startAndHearReset(640, 976);
        sitDown(ROULETTE);
        Engine.stop();
    }

    // As a host

    private static boolean start(int width, int height) {
        return Engine.start(resources, data, width, height, false);
    }

    private static void startAndHearReset(int width, int height) {
        mark = HEARD.size();
        if (!start(width, height)) {
            fault("the engine does not start at " + width + "x" + height);
            return;
        }
        boolean reset = heardSinceMark(RESET);
        for (int frame = 0; frame < FRAMES_TO_RESET && !reset; frame++) {
            Engine.step();
            reset = heardSinceMark(RESET);
        }
        expect(reset, "no Reset in " + FRAMES_TO_RESET + " frames after a start");
    }

    private static void sitDown(int game) {
        String heard = send(initFor(game));
        expect(heard.contains("S_OK"), "the init is acknowledged " + heard);
        expect(until("\"GameState\":\"Initialized\",\"GameType\":" + game), "no Initialized for " + game);
        for (int frame = 0; frame < 60; frame++) Engine.step();
    }

    /** Roulette: a chip on 9, a spin, and the round ends by itself, so the server keeps no open round. */
    private static void playRound() {
        tap("cell_position_container/single_9");
        tap("btn_spin");
        expect(until("StartRound"), "the round does not start");
        expect(until("EndRound"), "the round does not end");
    }

    private static void tap(String pathEnd) {
        float[] middle = Engine.locate(pathEnd);
        if (middle == null) {
            fault("there is no " + pathEnd + " on screen");
            return;
        }
        Engine.touchDown(middle[0], middle[1]);
        Engine.touchUp(middle[0], middle[1]);
        Engine.step();
    }

    private static String initFor(int game) {
        return init.replace("\"GameType\":" + BLACKJACK, "\"GameType\":" + game);
    }

    /** Sends a text, and gives what this thread heard inside the call: its one acknowledgement. */
    private static String send(String text) {
        List<String> heard = new ArrayList<>();
        List<String> outer = HEARD_IN_CALL.get();
        HEARD_IN_CALL.set(heard);
        KivraConnector.messageToKivra(text);
        HEARD_IN_CALL.set(outer);
        expect(heard.size() == 1, "'" + text + "' is acknowledged " + heard.size() + " times: " + heard);
        return String.join("\n", heard);
    }

    private static void hear(String message) {
        System.err.println("host " + message);
        List<String> inCall = HEARD_IN_CALL.get();
        if (inCall != null && message.contains("\"Error\"") && !message.contains("GameState")) {
            inCall.add(message);
        }
        synchronized (HEARD) {
            HEARD.add(message);
        }
        onMessage.accept(message);
    }

    /** Runs frames until a message since the last one that was waited for holds the text. */
    private static boolean until(String text) {
        long deadline = System.nanoTime() + PATIENCE_NANOS;
        boolean heard = heardSinceMark(text);
        while (!heard && System.nanoTime() < deadline) {
            Engine.step();
            while (Engine.isLoading() && System.nanoTime() < deadline) sleep();
            heard = heardSinceMark(text);
        }
        return heard;
    }

    private static boolean heardSinceMark(String text) {
        synchronized (HEARD) {
            for (int index = mark; index < HEARD.size(); index++) {
                if (HEARD.get(index).contains(text)) {
                    mark = index + 1;
                    return true;
                }
            }
            return false;
        }
    }

    /** The process's native threads, but the JVM's compilers, which come and go with the load. */
    private static int threadCount() {
        File[] tasks = new File("/proc/self/task").listFiles();
        if (tasks == null) return -1;
        int count = 0;
        for (File task : tasks) {
            try {
                if (!Files.readString(new File(task, "comm").toPath()).matches("(?s)C\\d CompilerThre.*"))
                    count++;
            } catch (IOException gone) {
                // the thread has ended
            }
        }
        return count;
    }

    private static void expect(boolean condition, String fault) {
        if (!condition) fault(fault);
    }

    private static synchronized void fault(String what) {
        faulty = true;
        System.out.println("fault " + what);
    }

    private static void sleep() {
        try {
            Thread.sleep(1);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static void join(Thread thread) {
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}

package desktop;

import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;
import org.kivrax.lib.Engine;

/** Runs game time as fast as it will go, but by the wall clock while the library waits for a server. */
final class GameClock {
    private static final long FRAME_NANOS = TimeUnit.SECONDS.toNanos(1) / Engine.FRAMES_PER_SECOND;
    /** An answer that comes within this takes one frame on any machine, so that a script replays. */
    private static final long PROMPT_NANOS = TimeUnit.MILLISECONDS.toNanos(500);
    private static final long POLL_NANOS = TimeUnit.MICROSECONDS.toNanos(500);

    static void run(double seconds) {
        runUntil(() -> false, seconds);
    }

    /** Returns whether the condition came true within that many seconds. */
    static boolean runUntil(BooleanSupplier condition, double seconds) {
        for (long left = Math.round(seconds * Engine.FRAMES_PER_SECOND); !condition.getAsBoolean(); left--) {
            if (left == 0) return false;
            frame();
        }
        return true;
    }

    static void frame() {
        long due = System.nanoTime() + (Engine.isLoading() ? FRAME_NANOS : PROMPT_NANOS);
        Engine.step();
        while (Engine.isLoading() && System.nanoTime() < due) LockSupport.parkNanos(POLL_NANOS);
    }
}

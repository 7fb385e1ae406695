package desktop;

import java.io.IOException;

/**
 * The local table server, in a child process. It ends when its input closes, so never later than the host.
 */
final class TableServer implements AutoCloseable {
    private final Process process;
    private final String baseUrl;

    TableServer(String program) throws IOException {
        ProcessBuilder builder = new ProcessBuilder(program).redirectError(ProcessBuilder.Redirect.INHERIT);
        builder.environment().remove("LD_PRELOAD"); // a checked server brings its own sanitizer
        process = builder.start();
        baseUrl = process.inputReader().readLine();
        if (baseUrl == null) throw new IOException("the table server did not start");
    }

    String baseUrl() {
        return baseUrl;
    }

    @Override
    public void close() throws IOException {
        process.getOutputStream().close();
        process.onExit().join();
    }
}

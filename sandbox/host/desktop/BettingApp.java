package desktop;

import com.morlenso.slidergamelib.KivraConnector;
import java.math.BigDecimal;
import java.text.NumberFormat;
import java.util.Currency;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.kivrax.lib.Engine;

/**
 * Plays the betting app around the window. It logs a player in when the library is ready, and shows the
 * balance and the last thing that it was asked to do in the title bar.
 */
final class BettingApp {
    private static final Currency CURRENCY = Currency.getInstance("EUR");
    private static final String INIT = String.join(" ", "{'MsgID': '1',",
        "'AppInfo': {'Brand': 'Sandbox', 'Language': '%s', 'IP': '127.0.0.1', 'IPCountryCode': 'DE',",
        "    'GameBaseUrl': '%s', 'RudoruDivor': [20207, 20216, 20108, 20112, 80192, 80346]},",
        "'HostLogin': {'State': 'login', 'AccountName': 'player', 'ScreenName': 'Player',",
        "    'CurrencyCode': '%s', 'CountryCode': 'DE', 'SSO': 'sandbox-sso',",
        "    'SessionID': 'sandbox-session', 'NameIdentifier': 'player'},",
        "'GameState': {'State': 'init', 'Visible': 'show', 'GameType': %s}}");

    // The library writes compact JSON in a fixed order, so a pattern is enough to read it.
    private static final Pattern BALANCE = Pattern.compile("\"Balance\":\\{\"Value\":(\\d+)");
    private static final Pattern ACTION = Pattern.compile(
        "\"RequestHostAction\":\\[\\{\"Type\":\"(\\w+)\"(?:,\"Params\":\\{\"URL\":\"([^\"]*))?");

    private final String init;
    private boolean loggedIn;
    private String balance = "";
    private String action = "";

    BettingApp(Options options, String server) {
        init = INIT.replace('\'', '"').formatted(options.language, server, CURRENCY, options.game);
    }

    void run() {
        showTitle();
        Engine.run();
    }

    /** Acts only on what the engine's thread sends: an acknowledgement matches nothing here. */
    void onMessage(String message) {
        if (message.contains("\"GameState\":\"Reset\"")) logInOnce();
        Matcher reported = BALANCE.matcher(message);
        if (reported.find()) showBalance(Long.parseLong(reported.group(1)));
        Matcher requested = ACTION.matcher(message);
        if (requested.find()) showAction(requested.group(1), requested.group(2));
    }

    private void logInOnce() {
        if (!loggedIn) HostThread.run(() -> KivraConnector.messageToKivra(init));
        loggedIn = true;
    }

    private void showBalance(long minorUnits) {
        NumberFormat format = NumberFormat.getCurrencyInstance();
        format.setCurrency(CURRENCY);
        balance = " | Balance "
            + format.format(BigDecimal.valueOf(minorUnits, CURRENCY.getDefaultFractionDigits()));
        showTitle();
    }

    private void showAction(String type, String url) {
        action = " | Asked to " + type + (url == null ? "" : " " + url);
        showTitle();
    }

    private void showTitle() {
        Engine.setTitle("Slider games" + balance + action);
    }
}

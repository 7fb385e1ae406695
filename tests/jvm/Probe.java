package probe;

import java.util.Locale;

/** A host class with a method of every shape that the library can call. */
public final class Probe {
    private static String heard = "";

    public static void hear() {
        heard = "nothing";
    }
    public static void hear(String a) {
        heard = a;
    }
    public static void hear(String a, String b) {
        heard = a + "," + b;
    }
    public static void hear(String a, String b, String c) {
        heard = a + "," + b + "," + c;
    }
    public static String heard() {
        return heard;
    }
    public static long heardCodePoints() {
        return heard.codePoints().count();
    }
    public static long large() {
        return 1L << 40;
    }
    public static String dice() {
        return "\u20ac\ud83c\udfb2";
    }
    public static boolean isDice(String text) {
        return dice().equals(text);
    }
    public static boolean same(String a, String b) {
        return a.equals(b);
    }
    public static String nothing() {
        return null;
    }
    public static String failing() {
        throw new IllegalStateException("expected by the test");
    }
    public static void speak(String language) {
        Locale.setDefault(Locale.forLanguageTag(language));
    }
}

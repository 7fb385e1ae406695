package org.kivrax.cpp;

import java.text.Normalizer;
import java.util.Locale;

/** Changes case by the rules of the device's language. */
public final class StringUtils {
    public static String toUpperCase(String text) {
        String capitals = text.toUpperCase(Locale.getDefault());
        return Locale.getDefault().getLanguage().equals("el") ? withoutStress(capitals) : capitals;
    }

    public static String toLowerCase(String text) {
        return text.toLowerCase(Locale.getDefault());
    }

    /** Greek in capitals carries no stress marks, which Java leaves in. */
    private static String withoutStress(String capitals) {
        String parts = Normalizer.normalize(capitals, Normalizer.Form.NFD);
        String unstressed = parts.replaceAll("(\\p{IsGreek}\\u0308?)\\u0301", "$1");
        return Normalizer.normalize(unstressed, Normalizer.Form.NFC);
    }
}

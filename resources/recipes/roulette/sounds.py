"""The ball's run, timed to the wheel's animation, and the sounds of the chips."""
from kit.sounds import button_click, knock, one_chip

# The sound starts a tenth of a second into the spin. The ball circles, then bounces four times a second.
CIRCLING = 2.0
BOUNCES = 12


def build(out, folder):
    button_click(out, folder)
    one_chip(out, folder)
    out.sound(f"{folder}/chipOnFelt.mp3", *knock(0, 620, 0.09), *knock(0.004, 2600, 0.04, 0.18),
              effects="pad 0 0.05 norm -9")
    out.sound(f"{folder}/RouletteSpinSingle.mp3", *_rolling(), *_bouncing(), effects="pad 0 0.2 norm -6")


def _rolling():
    length = CIRCLING + 0.4
    return [f"synth {length} pinknoise bandpass 1500 1.2q tremolo 5 55 fade q 0.25 {length} 0.7 vol 0.6",
            "synth 5 brownnoise lowpass 260 tremolo 2 30 fade q 0.5 5 2.5 vol 0.2"]


def _bouncing():
    for bounce in range(BOUNCES + 1):
        yield from knock(CIRCLING + bounce / 4, 2500 + bounce * 530 % 1100, 0.07, 0.6 - bounce * 0.033)

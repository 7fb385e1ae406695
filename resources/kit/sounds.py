"""The sounds that every table makes, and the knocks that they are put together from."""


def knock(at, pitch, length=0.05, volume=0.5):
    """Two layers: something small and hard strikes at the time `at`, and rings for `length` seconds."""
    envelope = f"fade l 0.0005 {length:g} {length - 0.001:g} vol {volume:g} pad {at:g}"
    return [f"synth {length:g} whitenoise bandpass {pitch:g} 2q gain 9 {envelope}",
            f"synth {length:g} sine {pitch * 0.82:g} {envelope}"]


def button_click(out, folder):
    out.sound(f"{folder}/button_click.mp3", *knock(0, 1300, 0.06), *knock(0.035, 1900, 0.04, 0.25),
              effects="pad 0 0.05 norm -10")


def one_chip(out, folder):
    """A chip lands on others and settles."""
    out.sound(f"{folder}/one_chip.mp3", *knock(0, 3900, 0.07), *knock(0.045, 4700, 0.06, 0.3),
              *knock(0.075, 4300, 0.05, 0.12), effects="pad 0 0.05 norm -7")

"""The five sounds of the card table."""
from kit.sounds import button_click, knock, one_chip


def _swish(at, length, pitch, volume=0.6):
    """A card slides over the felt."""
    return (f"synth {length:g} pinknoise bandpass {pitch:g} 0.7q gain 8 "
            f"fade t {length * 0.6:g} {length:g} {length * 0.35:g} vol {volume:g} pad {at:g}")


def build(out, folder):
    button_click(out, folder)
    one_chip(out, folder)
    clatter = [(0, 3600), (0.04, 4400), (0.07, 3900), (0.13, 4800), (0.16, 4100), (0.23, 4500)]
    out.sound(f"{folder}/chips_pile.mp3",
              *(layer for at, pitch in clatter for layer in knock(at, pitch, 0.06, 0.5 - at)),
              effects="pad 0 0.05 norm -7")
    out.sound(f"{folder}/one_card.mp3", _swish(0, 0.16, 3200), *knock(0.15, 900, 0.04, 0.2),
              effects="pad 0 0.05 norm -9")
    out.sound(f"{folder}/removing_cards.mp3", *(_swish(0.09 * index, 0.2, 2200 + 350 * index) for index in range(4)),
              effects="pad 0 0.05 norm -10")

"""SVG as strings. Units are points, y points down. In attribute names `_` stands for `-`."""
import hashlib
import re
from html import escape
from math import ceil, cos, radians, sin

FONT = "Roboto Condensed"

_definitions = {}


class Picture:
    """A drawing with a size."""

    def __init__(self, width, height, *parts):
        self.width, self.height, self.body = width, height, "".join(parts)

    def at(self, x, y, scale=1, angle=0):
        """The drawing as a part of another, with its middle at (x, y)."""
        return group(self.body, transform=f"translate({x:g} {y:g}) rotate({angle:g}) scale({scale:g}) "
                                          f"translate({-self.width / 2:g} {-self.height / 2:g})")


def element(tag, *children, **attributes):
    def written(value):
        return f"{value:g}" if isinstance(value, float) else escape(str(value))

    listed = "".join(f' {name.rstrip("_").replace("_", "-")}="{written(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{''.join(children)}</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def stroke(outline, colour, width, **attributes):
    """A line with round ends."""
    return path(outline, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def text(words, x, y, size, weight="bold", anchor="middle", **attributes):
    """One line, whose capitals have their middle at the height y."""
    return element("text", escape(str(words)), x=x, y=y + size * 0.355, font_size=size, font_weight=weight,
                   text_anchor=anchor, **{"font_family": FONT} | attributes)


def polar(x, y, radius, angle):
    """The point at `angle` degrees, clockwise from the top."""
    return x + radius * sin(radians(angle)), y - radius * cos(radians(angle))


def sector(x, y, inner, outer, start, end, **attributes):
    """The piece of a ring between two angles."""
    def point(radius, angle):
        return "{:g} {:g}".format(*polar(x, y, radius, angle))

    large = int(end - start > 180)
    return path(f"M{point(outer, start)}A{outer} {outer} 0 {large} 1 {point(outer, end)}"
                f"L{point(inner, end)}A{inner} {inner} 0 {large} 0 {point(inner, start)}Z", **attributes)


def define(tag, *children, **attributes):
    """A gradient, filter, pattern or clip path, as the `url(#...)` that uses it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient, from top to bottom unless told. A stop is a colour, or (offset, colour[, opacity])."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def blur(deviation):
    return _filter(element("feGaussianBlur", stdDeviation=deviation))


def shadow(drop=2, deviation=2, opacity=0.5, colour="#000"):
    return _filter(element("feFlood", flood_color=colour, flood_opacity=opacity),
                   element("feComposite", in2="SourceAlpha", operator="in"),
                   element("feGaussianBlur", stdDeviation=deviation),
                   element("feOffset", dy=drop),
                   element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")))


def clip(*shapes):
    return define("clipPath", *shapes)


def document(picture, density):
    used = {}
    pending = [picture.body]
    while pending:
        for name in re.findall(r"#(d[0-9a-f]{10})\b", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return element("svg", element("defs", *used.values()), group(picture.body, transform=f"scale({density})"),
                   xmlns="http://www.w3.org/2000/svg", width=ceil(picture.width * density),
                   height=ceil(picture.height * density))


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def _filter(*effects):
    return define("filter", *effects, x="-50%", y="-50%", width="200%", height="200%",
                  color_interpolation_filters="sRGB")

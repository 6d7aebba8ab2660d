"""Colours chosen in OKLCH, a perceptual space: lightness 0-1, chroma 0-0.37, hue in degrees.

Tones of one hue at different lightness read as light and shadow of one surface; tones far
apart in OKLab stay distinct when they meet in a picture.
"""

import math


def _to_srgb_channel(linear):
    if linear <= 0.0031308:
        return 12.92 * linear
    return 1.055 * linear ** (1 / 2.4) - 0.055


def _from_srgb_channel(value):
    if value <= 0.04045:
        return value / 12.92
    return ((value + 0.055) / 1.055) ** 2.4


def _oklab_to_linear(L, a, b):
    l_ = L + 0.3963377774 * a + 0.2158037573 * b
    m_ = L - 0.1055613458 * a - 0.0638541728 * b
    s_ = L - 0.0894841775 * a - 1.2914855480 * b
    l, m, s = l_ ** 3, m_ ** 3, s_ ** 3
    return (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)


def _in_gamut(rgb):
    return all(-1e-4 <= c <= 1 + 1e-4 for c in rgb)


def oklch(L, C, h):
    """The sRGB hex colour of an OKLCH colour; chroma is reduced until the colour fits sRGB."""
    L = min(1.0, max(0.0, L))
    lo, hi = 0.0, C
    a, b = C * math.cos(math.radians(h)), C * math.sin(math.radians(h))
    if not _in_gamut(_oklab_to_linear(L, a, b)):
        for _ in range(24):
            mid = (lo + hi) / 2
            if _in_gamut(_oklab_to_linear(L, mid * math.cos(math.radians(h)),
                                          mid * math.sin(math.radians(h)))):
                lo = mid
            else:
                hi = mid
        C = lo
    rgb = _oklab_to_linear(L, C * math.cos(math.radians(h)), C * math.sin(math.radians(h)))
    channels = [round(255 * min(1.0, max(0.0, _to_srgb_channel(max(0.0, c))))) for c in rgb]
    return "#%02x%02x%02x" % tuple(channels)


def oklab_of(colour):
    """OKLab (L, a, b) of a hex colour or an (r, g, b) triple of 0-255."""
    if isinstance(colour, str):
        colour = bytes.fromhex(colour.lstrip("#"))
    r, g, b = (_from_srgb_channel(c / 255) for c in colour)
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l_, m_, s_ = (math.copysign(abs(v) ** (1 / 3), v) for v in (l, m, s))
    return (0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_,
            1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_,
            0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_)


def distance(first, second):
    """Perceptual difference of two colours (Euclidean in OKLab)."""
    return math.dist(oklab_of(first), oklab_of(second))


def smallest_distance(colours):
    """The smallest difference between two of the colours, with the pair; (inf, None) for < 2."""
    labs = [(c, oklab_of(c)) for c in colours]
    best = (math.inf, None)
    for i in range(len(labs)):
        for j in range(i + 1, len(labs)):
            d = math.dist(labs[i][1], labs[j][1])
            if d < best[0]:
                best = (d, (labs[i][0], labs[j][0]))
    return best


class Tones:
    """A palette of one picture: named OKLCH tones with light and shadow variants.

    `tone(name)` is the base colour; `light(name)` and `dark(name)` the same hue lighter and
    darker by one shading step.
    """

    STEP = 0.1

    def __init__(self, **hues):
        self.base = dict(hues)

    def __getitem__(self, name):
        return oklch(*self.base[name])

    def light(self, name, steps=1):
        L, C, h = self.base[name]
        return oklch(L + self.STEP * steps, C * (1 - 0.15 * steps), h)

    def dark(self, name, steps=1):
        L, C, h = self.base[name]
        return oklch(L - self.STEP * steps, C, h + 4 * steps)

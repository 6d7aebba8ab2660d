"""Patterns: mandalas, a mosaic, a stained-glass window, geometric tiles."""

import math
import random

from pictures.catalogue import picture
from pictures.draw import (SIZE, Canvas, lerp, polar, regular, ring_sector, rotate,
                           smooth_closed, star)

C = SIZE / 2


def _petal_ring(canvas, count, base_radius, length, width, fills, offset=0):
    for i in range(count):
        angle = offset + 360 * i / count
        canvas.petal(polar(C, C, base_radius, angle), angle, length, width,
                     fills[i % len(fills)])


def _sector_ring(canvas, count, r0, r1, fills, offset=0):
    for i in range(count):
        a0 = offset + 360 * i / count
        canvas.path(ring_sector(C, C, r0, r1, a0, a0 + 360 / count), fills[i % len(fills)])


def _corner_fans(canvas, radii, fills):
    for cx, cy in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        for r, fill in zip(radii, fills):
            canvas.circle(cx, cy, r, fill)


@picture("pattern_mandala_01", "legacy")
def mandala_warm():
    cream, coral, gold, sand = "#f6e7d0", "#e76f51", "#f4a261", "#e9c46a"
    teal, deep, sage, rose = "#2a9d8f", "#264653", "#8ab17d", "#d4737a"
    plum, peach = "#7d4e6d", "#f9c9a6"
    canvas = Canvas(cream)
    _corner_fans(canvas, (420, 330, 240, 150), (teal, sand, coral, peach))
    _petal_ring(canvas, 24, 760, 230, 60, (coral, gold))
    _petal_ring(canvas, 24, 760, 160, 40, (sage,), offset=7.5)
    canvas.circle(C, C, 790, deep)
    _petal_ring(canvas, 16, 560, 230, 80, (sand, peach))
    canvas.circle(C, C, 660, teal, outline=0)
    canvas.circle(C, C, 780, "none")
    _sector_ring(canvas, 32, 720, 780, (rose, gold))
    _petal_ring(canvas, 16, 480, 230, 85, (sand, peach), offset=11.25)
    canvas.circle(C, C, 520, plum)
    for i in range(16):
        x, y = polar(C, C, 440, 360 * i / 16 + 11.25)
        canvas.circle(x, y, 48, gold)
    canvas.circle(C, C, 380, coral)
    _petal_ring(canvas, 12, 150, 210, 70, (peach, sand))
    _petal_ring(canvas, 12, 110, 200, 60, (sage,), offset=15)
    canvas.circle(C, C, 160, rose)
    canvas.polygon(star(C, C, 150, 90, 8), gold)
    canvas.circle(C, C, 60, teal)
    return canvas


@picture("pattern_mandala_02", "legacy")
def mandala_cool():
    night, indigo, violet, lilac = "#1d2a4d", "#3d4f9a", "#7b68b5", "#c3b1e1"
    sky, mint, aqua, ice = "#5fa8d3", "#9be3c4", "#3fb8af", "#e4f1fe"
    rose, blush = "#e08db7", "#f6c9dd"
    canvas = Canvas(night)
    for i, (x, y) in enumerate(((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE))):
        canvas.polygon(star(x, y, 420, 250, 12), violet)
        canvas.circle(x, y, 220, sky)
        canvas.circle(x, y, 120, mint)
    canvas.polygon(star(C, C, 1000, 820, 24), indigo)
    canvas.polygon(star(C, C, 900, 700, 12, start=-90 + 15), lilac)
    canvas.polygon(star(C, C, 880, 660, 12), violet)
    canvas.circle(C, C, 640, ice)
    _petal_ring(canvas, 24, 420, 220, 42, (sky, aqua))
    canvas.circle(C, C, 470, indigo)
    _petal_ring(canvas, 12, 280, 220, 80, (rose,))
    _petal_ring(canvas, 12, 280, 160, 50, (blush,), offset=15)
    canvas.circle(C, C, 310, aqua)
    _sector_ring(canvas, 24, 250, 310, (mint, ice))
    canvas.polygon(star(C, C, 250, 150, 12), sky)
    canvas.polygon(regular(C, C, 150, 6), lilac)
    canvas.polygon(star(C, C, 110, 60, 6, start=-60), rose)
    for i in range(12):
        x, y = polar(C, C, 560, 360 * i / 12 + 15)
        canvas.circle(x, y, 55, mint)
        x, y = polar(C, C, 560, 360 * i / 12)
        canvas.polygon(regular(x, y, 50, 4, start=360 * i / 12), blush)
    return canvas


@picture("pattern_mosaic", "legacy")
def mosaic():
    """A square-tile mosaic of a sun over waves, each tile a little irregular."""
    grout = "#5b5044"
    sky1, sky2, sun1, sun2, sun3 = "#a8d8ea", "#cdebf5", "#ffd166", "#f4a259", "#ef8354"
    sea1, sea2, sea3, foam = "#118ab2", "#2a6f97", "#73c2d6", "#eaf6f6"
    rng = random.Random(7)
    canvas = Canvas(grout)
    n = 24
    step = (SIZE - 48) / n

    def colour(i, j):
        x, y = (i + 0.5) / n, (j + 0.5) / n
        wave = 0.66 + 0.04 * math.sin(x * math.pi * 4)
        if y > wave:
            band = int((y - wave) * 30 + 0.5 * math.sin(x * 9))
            return (sea3, sea1, foam, sea2, sea1, sea3)[band % 6]
        d = math.hypot(x - 0.5, y - 0.45)
        if d < 0.16:
            return sun1
        if d < 0.22:
            return sun2
        ray = (math.degrees(math.atan2(y - 0.45, x - 0.5)) + 360) % 45
        if d < 0.36 and ray < 18:
            return sun3
        return sky1 if (i + j) % 3 else sky2

    for j in range(n):
        for i in range(n):
            x0, y0 = 24 + i * step, 24 + j * step
            corners = [(x0, y0), (x0 + step, y0), (x0 + step, y0 + step), (x0, y0 + step)]
            centre = (x0 + step / 2, y0 + step / 2)
            tile = [lerp(centre, p, 0.86 + rng.uniform(-0.05, 0.05)) for p in corners]
            tile = rotate(tile, centre[0], centre[1], rng.uniform(-4, 4))
            canvas.polygon(tile, colour(i, j), outline=8)
    return canvas


@picture("pattern_stained_glass", "legacy")
def stained_glass():
    stone, stone2 = "#b8b0a2", "#9c9384"
    ruby, amber, gold, emerald = "#b23a48", "#f19c3a", "#f6d365", "#3a9d5d"
    sapphire, azure, violet, pale = "#2f5d9b", "#7fb7e6", "#7a4c9e", "#e8eef2"
    leaf = "#8ccf7e"
    canvas = Canvas(stone)
    for row in range(9):
        offset = 0 if row % 2 == 0 else 128
        for col in range(-1, 9):
            x, y = col * 256 + offset, row * 230
            canvas.rect(x, y, 256, 230, stone if (row + col) % 2 else stone2)
    left, right, top, bottom = 364, 1684, 700, 1900
    arch = (f"M{left},{bottom} L{left},{top} A660,660 0 0 1 {right},{top} L{right},{bottom} Z")
    canvas.path(arch, "#6b5d4f", outline=14)
    inner_l, inner_r = left + 50, right - 50
    window = f"M{inner_l},{bottom - 50} L{inner_l},{top} A610,610 0 0 1 {inner_r},{top} " \
             f"L{inner_r},{bottom - 50} Z"
    canvas.path(window, azure, outline=14)
    # rose window
    cx, cy = C, 640
    canvas.circle(cx, cy, 420, sapphire, outline=14)
    for i in range(12):
        a0 = 360 * i / 12
        canvas.path(ring_sector(cx, cy, 300, 420, a0, a0 + 30), (ruby, amber)[i % 2])
    for i in range(12):
        canvas.petal((cx, cy), 360 * i / 12 + 15, 300, 62, (gold, emerald, violet)[i % 3])
    canvas.circle(cx, cy, 90, ruby, outline=14)
    canvas.polygon(star(cx, cy, 70, 35, 6), gold)
    # spandrels of the arch above the lancets
    for sx in (inner_l, inner_r):
        canvas.circle(sx + (1 if sx < C else -1) * 120, 1060, 60, pale)
    # three lancets
    lancet_top, lancet_bottom = 1120, 1800
    widths = [(470, 830), (864, 1184), (1218, 1578)]
    for k, (x0, x1) in enumerate(widths):
        mid = (x0 + x1) / 2
        half = (x1 - x0) / 2
        d = (f"M{x0},{lancet_bottom} L{x0},{lancet_top + half} "
             f"Q{x0},{lancet_top - 40} {mid},{lancet_top - 90} "
             f"Q{x1},{lancet_top - 40} {x1},{lancet_top + half} L{x1},{lancet_bottom} Z")
        canvas.path(d, (violet, ruby, violet)[k], outline=14)
        # diamonds down the lancet
        rows = 5
        for r in range(rows):
            y = lancet_top + half + 40 + r * 120
            dcol = (gold, azure, emerald, amber, pale)[(r + k) % 5]
            canvas.polygon([(mid, y - 60), (x1 - 26, y), (mid, y + 60), (x0 + 26, y)],
                           dcol, outline=12)
        canvas.circle(mid, lancet_top + 60, 70, gold)
        canvas.polygon(star(mid, lancet_top + 60, 60, 30, 5), leaf)
    # sill
    canvas.rect(left - 40, bottom - 20, right - left + 80, 90, stone2, outline=14)
    return canvas


@picture("pattern_tiles", "legacy")
def tiles():
    """Sixteen glazed tiles, each with an eight-pointed star, joined by quarter circles."""
    white, navy, cobalt, sky = "#f4f1e8", "#1f3b73", "#3568b5", "#9cc3e6"
    terracotta, ochre, olive, mint = "#c8553d", "#e8a33d", "#7a8b3c", "#b7dfc9"
    canvas = Canvas(white)
    n = 4
    step = SIZE / n
    for j in range(n):
        for i in range(n):
            canvas.rect(i * step, j * step, step, step, white)
    for j in range(n + 1):
        for i in range(n + 1):
            canvas.circle(i * step, j * step, 150, cobalt)
            canvas.circle(i * step, j * step, 90, ochre)
    for j in range(n):
        for i in range(n):
            x0, y0 = i * step, j * step
            cx, cy = x0 + step / 2, y0 + step / 2
            alt = (i + j) % 2
            canvas.circle(cx, cy, 200, sky)
            canvas.polygon(star(cx, cy, 190, 125, 8, start=-90 + 22.5),
                           terracotta if alt else navy)
            canvas.polygon(regular(cx, cy, 115, 8, start=22.5), mint if alt else ochre)
            canvas.polygon(star(cx, cy, 95, 52, 4, start=-90 + 45 * alt), olive)
    for j in range(n + 1):
        for i in range(n + 1):
            for mx, my, horizontal in ((i * step + step / 2, j * step, True),
                                       (i * step, j * step + step / 2, False)):
                if mx > SIZE or my > SIZE:
                    continue
                a, b = (80, 42) if horizontal else (42, 80)
                canvas.polygon([(mx - a, my), (mx, my - b), (mx + a, my), (mx, my + b)],
                               terracotta if (i + j) % 2 else navy)
    return canvas


@picture("pattern_honeycomb", "legacy")
def honeycomb():
    """Hexagons, each split into a flower of six triangles in bands of colour."""
    edge = "#3b2f2f"
    bands = [("#f9d56e", "#f3a953"), ("#f3a953", "#ee6f57"), ("#8fcb9b", "#5b9279"),
             ("#a0c4ff", "#5e81ac"), ("#cdb4db", "#9d79bc")]
    canvas = Canvas(edge)
    r = 150
    w = math.sqrt(3) * r
    row_step = 1.5 * r
    rows = int(SIZE / row_step) + 2
    cols = int(SIZE / w) + 2
    for row in range(rows):
        for col in range(cols):
            cx = col * w + (w / 2 if row % 2 else 0)
            cy = row * row_step
            corners = regular(cx, cy, r, 6, start=-90)
            d = math.hypot(cx - C, cy - C)
            light, dark = bands[int(d / 260) % len(bands)]
            for k in range(6):
                canvas.polygon([(cx, cy), corners[k], corners[(k + 1) % 6]],
                               light if k % 2 == 0 else dark)
    return canvas


@picture("pattern_waves", "legacy")
def waves():
    """Overlapping rows of fan-shaped waves."""
    deep, mid, light, foam = "#0b3c5d", "#328cc1", "#8ec9e8", "#e9f4f9"
    sand, coral = "#f2c57c", "#e07a5f"
    teal, navy = "#3aa7a3", "#1d2f6f"
    canvas = Canvas(foam)
    r = 240
    rings = [(r, deep), (r * 0.8, mid), (r * 0.6, light), (r * 0.4, foam), (r * 0.2, coral)]
    alt_rings = [(r, navy), (r * 0.8, teal), (r * 0.6, foam), (r * 0.4, sand), (r * 0.2, mid)]
    row_step = r * 0.5
    rows = int(SIZE / row_step) + 3
    for row in range(rows):
        cy = row * row_step
        offset = 0 if row % 2 == 0 else r
        for col in range(-1, int(SIZE / (2 * r)) + 2):
            cx = col * 2 * r + offset
            for radius, fill in (alt_rings if (row // 2 + col) % 3 == 0 else rings):
                canvas.circle(cx, cy, radius, fill)
    return canvas

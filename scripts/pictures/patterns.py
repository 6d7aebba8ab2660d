"""Patterns: mandalas, a mosaic, a stained-glass window, geometric tiles."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, polar, regular, ring_sector, star
from pictures.scenery import ray_rings, shards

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


@picture("pattern_mandala_01", "medium")
def mandala_warm():
    cream, cream2, cream3 = T(0.95, 0.03, 80), T(0.89, 0.05, 55), T(0.92, 0.05, 110)
    coral, gold, sand = T(0.66, 0.15, 35), T(0.78, 0.13, 65), T(0.86, 0.1, 90)
    teal, deep, sage = T(0.6, 0.09, 185), T(0.38, 0.06, 220), T(0.74, 0.08, 135)
    rose, plum, peach = T(0.68, 0.11, 5), T(0.45, 0.08, 340), T(0.84, 0.07, 45)
    sky, mint = T(0.8, 0.06, 225), T(0.88, 0.05, 165)
    canvas = Canvas(cream, stroke=STROKES["medium"])
    ray_rings(canvas, C, C, 24, (1060, 1280), (cream, cream2, cream3))
    _corner_fans(canvas, (420, 330, 240, 150), (teal, sand, coral, peach))
    _petal_ring(canvas, 24, 760, 230, 60, (coral, gold))
    _petal_ring(canvas, 24, 760, 160, 40, (sage, mint), offset=7.5)
    canvas.circle(C, C, 790, deep)
    _petal_ring(canvas, 16, 560, 230, 80, (sand, peach))
    canvas.circle(C, C, 660, teal, outline=0)
    canvas.circle(C, C, 780, "none")
    _sector_ring(canvas, 32, 720, 780, (rose, gold))
    _petal_ring(canvas, 16, 480, 230, 85, (sky, mint), offset=11.25)
    canvas.circle(C, C, 520, plum)
    for i in range(16):
        x, y = polar(C, C, 440, 360 * i / 16 + 11.25)
        canvas.circle(x, y, 48, (gold, sand)[i % 2])
    canvas.circle(C, C, 380, coral)
    _petal_ring(canvas, 12, 150, 210, 70, (peach, sand))
    _petal_ring(canvas, 12, 110, 200, 60, (sage,), offset=15)
    canvas.circle(C, C, 160, rose)
    canvas.polygon(star(C, C, 150, 90, 8), gold)
    canvas.circle(C, C, 60, teal)
    return canvas


@picture("pattern_mandala_02", "easy")
def mandala_cool():
    night, night2, night3 = T(0.3, 0.07, 270), T(0.36, 0.08, 285), T(0.26, 0.06, 250)
    indigo, violet, lilac = T(0.45, 0.12, 275), T(0.58, 0.12, 295), T(0.8, 0.07, 300)
    sky, mint, aqua, ice = T(0.7, 0.1, 240), T(0.86, 0.08, 165), T(0.7, 0.1, 190), T(0.95, 0.02, 240)
    rose, blush = T(0.72, 0.12, 350), T(0.88, 0.05, 350)
    canvas = Canvas(night, stroke=STROKES["easy"])
    ray_rings(canvas, C, C, 16, (1240,), (night, night2, night3))
    for x, y in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        canvas.polygon(star(x, y, 420, 250, 12), violet)
        canvas.circle(x, y, 220, sky)
        canvas.circle(x, y, 120, mint)
    canvas.polygon(star(C, C, 1000, 820, 24), indigo)
    canvas.polygon(star(C, C, 900, 700, 12, start=-90 + 15), lilac)
    canvas.polygon(star(C, C, 880, 660, 12), violet)
    canvas.circle(C, C, 640, ice)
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
        canvas.circle(x, y, 62, mint)
        canvas.circle(x, y, 30, aqua)
        x, y = polar(C, C, 560, 360 * i / 12)
        canvas.polygon(regular(x, y, 62, 4, start=360 * i / 12), blush)
    return canvas


@picture("pattern_mosaic", "hard")
def mosaic():
    """A mosaic of a sun over the sea: a grid of hand-set tiles (each corner nudged a little),
    each tile one of two neighbouring tones of the part of the scene it sits in."""
    rng = random.Random(7)
    n = 24
    step = SIZE / n
    sky = [(T(0.8, 0.07, 230), T(0.74, 0.08, 240)), (T(0.86, 0.06, 210), T(0.9, 0.05, 190)),
           (T(0.9, 0.06, 80), T(0.85, 0.08, 60))]
    sun = (T(0.9, 0.14, 95), T(0.84, 0.16, 80))
    halo = (T(0.74, 0.15, 55), T(0.67, 0.16, 40))
    ray = (T(0.82, 0.09, 20), T(0.76, 0.1, 5))
    cloud = (T(0.97, 0.01, 250), T(0.93, 0.02, 280))
    sea = [(T(0.62, 0.1, 215), T(0.56, 0.1, 225)), (T(0.5, 0.1, 235), T(0.45, 0.09, 245)),
           (T(0.4, 0.08, 250), T(0.35, 0.07, 260))]
    foam = (T(0.96, 0.04, 110), T(0.8, 0.07, 175))
    corners = [[(i * step + (rng.uniform(-0.16, 0.16) * step if 0 < i < n else 0),
                 j * step + (rng.uniform(-0.16, 0.16) * step if 0 < j < n else 0))
                for i in range(n + 1)] for j in range(n + 1)]

    def tones(x, y):
        horizon = 0.62 + 0.015 * math.sin(x * math.pi * 6)
        if y > horizon:
            depth = (y - horizon) / (1 - horizon)
            if math.sin(x * math.pi * 5 + depth * 14) > 0.82:
                return foam
            return sea[min(2, int(depth * 3))]
        d = math.hypot(x - 0.5, (y - 0.46) * 1.1)
        if d < 0.13:
            return sun
        if d < 0.19:
            return halo
        angle = (math.degrees(math.atan2(y - 0.46, x - 0.5)) + 360 + 11) % 45
        if d < 0.36 and angle < 22:
            return ray
        for cx, cy, w in ((0.2, 0.18, 0.13), (0.8, 0.12, 0.1)):
            if abs(y - cy) < 0.045 and abs(x - cx) < w * (1 - abs(y - cy) / 0.09):
                return cloud
        return sky[min(2, int(y / horizon * 3))]

    canvas = Canvas(sky[0][0], stroke=STROKES["hard"])
    for j in range(n):
        for i in range(n):
            quad = [corners[j][i], corners[j][i + 1], corners[j + 1][i + 1], corners[j + 1][i]]
            pair = tones((i + 0.5) / n, (j + 0.5) / n)
            canvas.polygon(quad, pair[rng.random() < 0.35])
    return canvas


@picture("pattern_stained_glass", "easy")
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
    canvas.begin_clip(window)
    shards(canvas, 36, (azure, T(0.68, 0.1, 245), T(0.82, 0.06, 215), T(0.74, 0.08, 195)), seed=5,
           box=[(inner_l, 300), (inner_r, 300), (inner_r, bottom), (inner_l, bottom)])
    canvas.end_clip()
    canvas.path(window, "none", outline=14)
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


@picture("pattern_tiles", "medium")
def tiles():
    """Sixteen glazed tiles, each with an eight-pointed star in one of three glazes, joined by
    rings at the corners and diamonds at the edges."""
    white, navy, cobalt, sky = T(0.96, 0.015, 90), T(0.35, 0.09, 260), T(0.52, 0.13, 255), \
        T(0.8, 0.06, 240)
    terracotta, ochre, olive, mint = T(0.6, 0.14, 38), T(0.76, 0.13, 70), T(0.58, 0.1, 125), \
        T(0.88, 0.05, 165)
    teal, rose, sand, plum = T(0.56, 0.08, 195), T(0.76, 0.09, 10), T(0.88, 0.07, 85), \
        T(0.45, 0.09, 330)
    glazes = ((navy, ochre, olive), (terracotta, mint, olive), (teal, rose, plum))
    canvas = Canvas(white, stroke=7)
    n = 4
    step = SIZE / n
    for j in range(n):
        for i in range(n):
            canvas.rect(i * step, j * step, step, step, white)
    for j in range(n + 1):
        for i in range(n + 1):
            ring, centre = ((cobalt, ochre), (teal, sand))[(i + j) % 2]
            for k in range(8):
                canvas.path(ring_sector(i * step, j * step, 90, 150, 45 * k, 45 * k + 45),
                            (ring, sky)[k % 2])
            canvas.circle(i * step, j * step, 90, centre)
    for j in range(n):
        for i in range(n):
            cx, cy = (i + 0.5) * step, (j + 0.5) * step
            glaze_star, glaze_oct, glaze_core = glazes[(i + 2 * j) % 3]
            canvas.circle(cx, cy, 200, sky)
            canvas.polygon(star(cx, cy, 190, 125, 8, start=-90 + 22.5), glaze_star)
            canvas.polygon(regular(cx, cy, 115, 8, start=22.5), glaze_oct)
            canvas.polygon(star(cx, cy, 95, 52, 4, start=-90 + 45 * ((i + j) % 2)), glaze_core)
    for j in range(n + 1):
        for i in range(n + 1):
            for mx, my, horizontal in ((i * step + step / 2, j * step, True),
                                       (i * step, j * step + step / 2, False)):
                if mx > SIZE or my > SIZE:
                    continue
                a, b = (80, 42) if horizontal else (42, 80)
                canvas.polygon([(mx - a, my), (mx, my - b), (mx + a, my), (mx, my + b)],
                               (terracotta, navy, plum)[(i + j) % 3])
    return canvas


@picture("pattern_honeycomb", "hard")
def honeycomb():
    """Hexagons, each a small hexagon in a flower of six trapezoids, in rings of colour
    around the centre."""
    bands = [(T(0.9, 0.1, 95), T(0.8, 0.13, 80), T(0.66, 0.13, 65)),
             (T(0.84, 0.1, 55), T(0.72, 0.14, 40), T(0.58, 0.15, 30)),
             (T(0.88, 0.07, 150), T(0.74, 0.1, 155), T(0.6, 0.1, 165)),
             (T(0.86, 0.06, 240), T(0.7, 0.1, 250), T(0.54, 0.11, 260)),
             (T(0.86, 0.06, 310), T(0.7, 0.1, 315), T(0.55, 0.12, 320))]
    canvas = Canvas(bands[0][0], stroke=STROKES["hard"])
    r = 150
    w = math.sqrt(3) * r
    row_step = 1.5 * r
    rows = int(C / row_step) + 2
    cols = int(C / w) + 2
    for row in range(-rows, rows + 1):
        for col in range(-cols, cols + 1):
            cx = C + col * w + (w / 2 if row % 2 else 0)
            cy = C + row * row_step
            outer = regular(cx, cy, r, 6, start=-90)
            inner = regular(cx, cy, r * 0.42, 6, start=-90)
            light, mid, dark = bands[int(math.hypot(cx - C, cy - C) / 260) % len(bands)]
            for k in range(6):
                canvas.polygon([inner[k], outer[k], outer[(k + 1) % 6], inner[(k + 1) % 6]],
                               light if k % 2 == 0 else mid)
            canvas.polygon(inner, dark)
    return canvas


@picture("pattern_waves", "hard")
def waves():
    """Overlapping rows of fan-shaped waves in three sets of rings."""
    sets = [
        (T(0.35, 0.08, 245), T(0.55, 0.11, 240), T(0.78, 0.07, 230), T(0.95, 0.02, 220),
         T(0.7, 0.14, 30)),
        (T(0.3, 0.07, 270), T(0.62, 0.09, 190), T(0.95, 0.02, 220), T(0.86, 0.08, 80),
         T(0.55, 0.11, 240)),
        (T(0.45, 0.1, 285), T(0.7, 0.09, 215), T(0.86, 0.06, 170), T(0.8, 0.12, 70),
         T(0.62, 0.09, 190)),
    ]
    canvas = Canvas(sets[0][3], stroke=STROKES["hard"])
    r = 230
    row_step = r * 0.5
    rows = int(SIZE / row_step) + 3
    for row in range(rows):
        cy = row * row_step
        offset = 0 if row % 2 == 0 else r
        for col in range(-1, int(SIZE / (2 * r)) + 2):
            cx = col * 2 * r + offset
            tones = sets[(row // 2 + col) % 3]
            for k, fill in enumerate(tones):
                canvas.circle(cx, cy, r * (1 - 0.2 * k), fill)
    return canvas

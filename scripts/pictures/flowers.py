"""Flowers: tulips, a sunflower, a bouquet of roses, daisies, a lotus, cherry blossom and a
summer meadow."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import (SIZE, STROKES, Canvas, polar, smooth_closed, smooth_open, star,
                           wavy_blob)
from pictures.scenery import (backdrop, half_petal, hills, rays, rings, shards, wave_bands)

C = SIZE / 2
GOLDEN_ANGLE = 137.508


def _stem(canvas, points, width, fill):
    """A curved stem of the given width along points from bottom to top."""
    left, right = [], []
    for k, (x, y) in enumerate(points):
        w = width * (1 - 0.3 * k / max(1, len(points) - 1)) / 2
        left.append((x - w, y))
        right.append((x + w, y))
    right.reverse()
    d = smooth_open(left) + " L" + smooth_open(right)[1:] + " Z"
    canvas.path(d, fill)


def _rose(canvas, x, y, r, dark, mid, light):
    canvas.blob(wavy_blob(x, y, r, r * 0.92, 5, 0.14, phase=-90), dark)
    fills = (mid, light, mid, light)
    for k in range(4):
        rr = r * (0.72 - 0.15 * k)
        ox, oy = polar(x, y, rr * 0.22, 40 + 110 * k)
        canvas.circle(ox, oy, rr, fills[k])


def _tulip(canvas, x, y, size, outer, inner):
    s = size
    canvas.path(f"M{x - s * 0.55},{y - s * 0.2} C{x - s * 0.6},{y + s * 0.5} "
                f"{x + s * 0.6},{y + s * 0.5} {x + s * 0.55},{y - s * 0.2} "
                f"L{x + s * 0.3},{y - s * 0.7} L{x + s * 0.1},{y - s * 0.25} L{x},{y - s * 0.8} "
                f"L{x - s * 0.1},{y - s * 0.25} L{x - s * 0.3},{y - s * 0.7} Z", outer)
    canvas.path(f"M{x - s * 0.25},{y - s * 0.1} C{x - s * 0.25},{y + s * 0.3} "
                f"{x + s * 0.25},{y + s * 0.3} {x + s * 0.25},{y - s * 0.1} "
                f"L{x},{y - s * 0.55} Z", inner)


@picture("flower_tulips", "easy")
def tulips():
    sky, cloud, hill, field = "#cfe9f7", "#ffffff", "#a7d38c", "#6aa84f"
    stem, leaf, leaf2 = "#3f7d3a", "#4c9870", "#86c779"
    reds = [("#e63946", "#ff8a8f"), ("#f4a261", "#ffd3a1"), ("#c77dff", "#e6c3ff"),
            ("#ffd23f", "#fff1a8"), ("#ef476f", "#ffa3bb")]
    sun = "#ffe07a"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 1)
    canvas.circle(1700, 330, 170, sun)
    for x, y, w in ((380, 300, 230), (1100, 200, 180)):
        canvas.cloud(x, y, w, cloud)
    canvas.blob([(-100, 1100), (600, 980), (1400, 1060), (2150, 960), (2150, 1500),
                 (-100, 1500)], hill)
    canvas.blob([(-100, 1500), (700, 1400), (1500, 1460), (2150, 1380), (2150, 2150),
                 (-100, 2150)], field)
    flowers = [(300, 900, 200), (620, 760, 230), (980, 640, 250), (1360, 760, 230),
               (1720, 900, 200), (470, 1230, 180), (1180, 1150, 190), (1560, 1300, 170),
               (820, 1290, 170)]
    for i, (x, y, s) in enumerate(flowers):
        sway = 40 * math.sin(i * 1.3)
        base = 1960
        _stem(canvas, [(x + sway, base), (x + sway * 0.5, (base + y) / 2), (x, y + s * 0.2)],
              34, stem)
        canvas.petal((x + sway, 1900), -90 - 28, 420 + 40 * (i % 3), 70, leaf)
        canvas.petal((x + sway, 1920), -90 + 24, 340 + 40 * (i % 2), 60, leaf2)
    for i, (x, y, s) in enumerate(flowers):
        outer, inner = reds[i % len(reds)]
        _tulip(canvas, x, y, s, outer, inner)
    return canvas


@picture("flower_sunflower", "easy")
def sunflower():
    sky, sky2, cloud, fence = "#8fd3f4", "#bfe6f8", "#ffffff", "#c89f6d"
    fence2, grass, petal, petal2 = "#a47b4f", "#77b255", "#ffc93c", "#ff9f1c"
    disc, seed, seed2, stem = "#6b3e26", "#9c6644", "#4a2a18", "#4f8a3b"
    leaf = "#4f9a3c"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 2)
    canvas.circle(C, 820, 760, sky2, outline=0)
    canvas.circle(C, 820, 760, "none")
    for x, y, w in ((260, 260, 200), (1800, 1450, 170)):
        canvas.cloud(x, y, w, cloud)
    canvas.rect(0, 1500, SIZE, 548, grass)
    for i in range(9):
        x = 40 + i * 250
        canvas.polygon([(x, 1900), (x, 1360), (x + 80, 1290), (x + 160, 1360), (x + 160, 1900)],
                       fence)
    canvas.rect(0, 1440, SIZE, 80, fence2)
    canvas.rect(0, 1720, SIZE, 80, fence2)
    _stem(canvas, [(C, 2048), (C + 30, 1600), (C, 1200)], 80, stem)
    canvas.petal((C + 20, 1600), -30, 460, 150, leaf)
    canvas.petal((C + 10, 1750), -150, 440, 140, leaf)
    canvas.curve(f"M{C + 20},1600 Q{C + 220},1420 {C + 400},1370", 8)
    canvas.curve(f"M{C + 10},1750 Q{C - 190},1600 {C - 370},1540", 8)
    cx, cy, r = C, 820, 330
    for i in range(22):
        a = 360 * i / 22 + 8
        canvas.petal(polar(cx, cy, r - 40, a), a, 380, 95, petal2)
    for i in range(22):
        a = 360 * i / 22
        canvas.petal(polar(cx, cy, r - 40, a), a, 360, 100, petal)
    canvas.circle(cx, cy, r, disc)
    canvas.circle(cx, cy, r - 60, seed)
    for n in range(1, 60):
        rr = 40 * math.sqrt(n)
        if rr > r - 100:
            break
        x, y = polar(cx, cy, rr, n * GOLDEN_ANGLE)
        canvas.circle(x, y, 28, seed2 if n % 2 else disc)
    return canvas


@picture("flower_roses", "easy")
def roses():
    wall, wall2, table, table2 = "#f3e6f0", "#e6d3e4", "#b98b5e", "#9a6f45"
    vase, vase2, vase3 = "#3a7ca5", "#81c3d7", "#f5f0e1"
    red, red2, red3 = "#b5172f", "#d7263d", "#f26b7a"
    pink, pink2, pink3 = "#e56b9f", "#f49cbb", "#fcd1df"
    leaf, leaf2, baby = "#3d8c40", "#7cc26b", "#fffef5"
    canvas = Canvas(wall)
    backdrop(canvas, wall, 70, 3)
    for i in range(10):
        canvas.rect(i * 205 - 20, 0, 205, 1500, wall if i % 2 else wall2)
    canvas.rect(0, 1500, SIZE, 548, table)
    canvas.rect(0, 1500, SIZE, 60, table2)
    # leaves behind the roses
    for x, y, a in ((640, 820, 200), (1400, 820, -20), (760, 560, 230), (1300, 540, -50),
                    (560, 1080, 160), (1500, 1080, 20), (1024, 330, -90)):
        canvas.petal((x, y), a, 300, 90, leaf if a % 3 else leaf2)
        canvas.curve(smooth_open([(x, y), polar(x, y, 240, a)]), 7)
    for x, y in ((560, 560), (1490, 600), (420, 860), (1620, 880), (880, 360), (1180, 380)):
        for k in range(5):
            bx, by = polar(x, y, 60, 72 * k)
            canvas.circle(bx, by, 34, baby)
    # vase
    canvas.path("M760,1180 C640,1300 640,1560 780,1720 L1268,1720 C1408,1560 1408,1300 1288,1180 "
                "Z", vase)
    canvas.path("M700,1380 L1348,1380 C1360,1440 1360,1500 1350,1540 L698,1540 "
                "C688,1500 688,1440 700,1380 Z", vase2)
    for k in range(6):
        x = 760 + k * 106
        canvas.polygon(star(x, 1460, 50, 22, 4), vase3)
    canvas.rect(840, 1100, 368, 110, vase, rx=30)
    # roses
    placements = [(C, 760, 220, 0), (720, 960, 190, 1), (1328, 960, 190, 1),
                  (840, 560, 170, 1), (1210, 570, 170, 0), (C, 1030, 170, 1),
                  (600, 700, 140, 0), (1450, 720, 140, 0)]
    for x, y, r, kind in placements:
        if kind == 0:
            _rose(canvas, x, y, r, red, red2, red3)
        else:
            _rose(canvas, x, y, r, pink, pink2, pink3)
    return canvas


@picture("flower_daisies", "medium")
def daisies():
    sky, hill, hill2, grass = "#fde2e4", "#c6e2a9", "#9dcb7a", "#5e9e4a"
    white, cream, yellow, orange = "#ffffff", "#fbf0c8", "#ffd23f", "#f4a020"
    stem, lady, lady_dot = "#3f7d3a", "#e63946", "#2a2438"
    bee = "#ffe066"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 4)
    canvas.circle(1024, 2048, 1500, "#ffd9a0")
    canvas.blob([(-100, 1000), (600, 880), (1300, 960), (2150, 860), (2150, 1400),
                 (-100, 1400)], hill)
    canvas.blob([(-100, 1300), (800, 1200), (1500, 1300), (2150, 1200), (2150, 2150),
                 (-100, 2150)], hill2)
    canvas.rect(0, 1650, SIZE, 400, grass)
    spots = [(1024, 900, 330), (480, 1180, 250), (1580, 1150, 260), (300, 620, 170),
             (1760, 560, 180), (800, 1550, 200), (1300, 1600, 210), (160, 1620, 160),
             (1880, 1700, 160), (1024, 300, 130)]
    for x, y, r in spots:
        _stem(canvas, [(x, 2048), (x + 20, (2048 + y) / 2), (x, y)], max(24, r * 0.12), stem)
    for i, (x, y, r) in enumerate(spots):
        count = 14 if r > 200 else 12
        for k in range(count):
            a = 360 * k / count + 7 * i
            canvas.petal((x, y), a, r, r * 0.17 * 14 / count + 6, white if k % 2 else cream)
        canvas.circle(x, y, r * 0.3, yellow)
        canvas.circle(x, y, r * 0.16, orange)
    # a ladybird on the big daisy
    lx, ly = 1190, 790
    canvas.ellipse(lx, ly, 90, 72, lady, angle=-30)
    canvas.curve(f"M{lx - 42},{ly - 74} L{lx + 42},{ly + 74}")
    for dx, dy in ((-42, 12), (34, -32)):
        canvas.circle(lx + dx, ly + dy, 24, lady_dot)
    # a bee
    bx, by = 700, 420
    canvas.ellipse(bx - 40, by - 70, 60, 40, white, angle=-30)
    canvas.ellipse(bx + 40, by - 70, 60, 40, white, angle=30)
    canvas.ellipse(bx, by, 110, 70, bee)
    canvas.line([(bx - 20, by - 68), (bx - 20, by + 68)], 26)
    canvas.line([(bx + 40, by - 60), (bx + 40, by + 60)], 26)
    return canvas


@picture("flower_lotus", "medium")
def lotus():
    """A lotus on a pond at sunset: petals split along their midribs, lily pads cut by their
    veins, a sky of rays round the setting sun and the sun's path on the water."""
    canvas = Canvas(T(0.9, 0.05, 60), stroke=STROKES["medium"])
    sun_x, sun_y = 1480, 760
    sky = [T(0.9, 0.05, 60), T(0.84, 0.07, 40), T(0.92, 0.05, 90), T(0.86, 0.06, 10)]
    rays(canvas, sun_x, sun_y, 40, sky)
    rings(canvas, sun_x, sun_y, (300, 210), [T(0.84, 0.1, 70), T(0.78, 0.14, 55)])
    for k, (top, light, dark) in enumerate(((700, T(0.7, 0.07, 310), T(0.62, 0.08, 300)),
                                            (790, T(0.52, 0.07, 285), T(0.45, 0.08, 275)))):
        hills(canvas, (top,), [light], seed=3 + k, furrows=3, shadow=[dark])
    water = [T(0.62, 0.1, 230), T(0.56, 0.1, 240), T(0.68, 0.09, 220), T(0.5, 0.09, 250)]
    canvas.rect(0, 880, SIZE, SIZE - 880, water[0])
    wave_bands(canvas, 880, 14, water, amplitude=16, waves=4, seed=5)
    glint = [T(0.97, 0.04, 110), T(0.8, 0.1, 30)]
    for k, y in enumerate((925, 985, 1050, 1125, 1210, 1300, 1400)):
        w = 110 + 45 * k
        for j, x in enumerate((sun_x - w * 0.7, sun_x + w * 0.5)):
            canvas.ellipse(x + (k % 2) * 40, y, w * 0.45, 16 + 2 * k, glint[(j + k) % 2])
    pad, pad_dark, pad_light = T(0.58, 0.12, 150), T(0.48, 0.11, 155), T(0.72, 0.12, 140)
    for x, y, r, notch in ((330, 1640, 300, 20), (1650, 1600, 320, 200), (1150, 1900, 250, 100),
                           (230, 1160, 190, 300), (1840, 1120, 170, 240), (700, 1930, 200, 320),
                           (1900, 1940, 190, 150), (820, 1020, 130, 280)):
        ry = r * 0.42
        p1, p2 = polar(x, y, r, notch - 14), polar(x, y, r, notch + 14)
        outline = (f"M{x},{y} L{p1[0]:.0f},{y + (p1[1] - y) * 0.42:.0f} "
                   f"A{r},{ry:.0f} 0 1 0 {p2[0]:.0f},{y + (p2[1] - y) * 0.42:.0f} Z")
        canvas.path(outline, pad)
        canvas.begin_clip(outline)
        for v in range(7):
            a0 = notch + 14 + v * 332 / 7
            a1 = a0 + 332 / 14
            q0, q1 = polar(x, y, r * 1.2, a0), polar(x, y, r * 1.2, a1)
            canvas.polygon([(x, y), (q0[0], y + (q0[1] - y) * 0.42),
                            (q1[0], y + (q1[1] - y) * 0.42)], pad_dark)
        canvas.end_clip()
        canvas.path(outline, "none")
        canvas.ellipse(x, y, r * 0.16, r * 0.07, pad_light)
    cx, cy = C, 1260
    canvas.ellipse(cx, cy + 70, 540, 130, pad)
    canvas.ellipse(cx, cy + 70, 380, 80, pad_dark)
    pinks = [(T(0.8, 0.1, 355), T(0.7, 0.14, 355)), (T(0.9, 0.05, 345), T(0.6, 0.15, 350))]
    for k, (a, length, width) in enumerate(((-178, 460, 120), (-2, 460, 120), (-152, 530, 130),
                                            (-28, 530, 130), (-127, 590, 130), (-53, 590, 130),
                                            (-106, 620, 120), (-74, 620, 120))):
        light, dark = pinks[k // 2 % 2]
        half_petal(canvas, (cx, cy), a, length, width, light, dark)
    half_petal(canvas, (cx, cy), -90, 640, 135, T(0.96, 0.02, 60), T(0.85, 0.07, 330))
    canvas.ellipse(cx, cy - 50, 130, 55, T(0.84, 0.14, 90))
    for dx in (-60, 0, 60):
        canvas.circle(cx + dx, cy - 55, 18, T(0.66, 0.12, 120))
    for x, y, s in ((360, 1520, 1), (1700, 1490, -1), (1120, 1800, 1)):
        half_petal(canvas, (x, y), -90 + 8 * s, 240, 70, pinks[0][0], pinks[0][1])
        canvas.rect(x - 10, y, 20, 70, pad_dark)
    # a dragonfly over the water
    dx, dy = 620, 560
    for a in (-160, -125, -55, -20):
        half_petal(canvas, (dx, dy), a, 190, 42, T(0.95, 0.03, 220), T(0.86, 0.05, 200))
    canvas.ellipse(dx, dy + 110, 22, 150, T(0.6, 0.12, 200))
    canvas.circle(dx, dy - 40, 34, T(0.5, 0.1, 210))
    return canvas


@picture("flower_blossom", "easy")
def blossom():
    """A cherry branch in flower in front of a pale sun, and a bird on the branch."""
    sky = [T(0.86, 0.05, 235), T(0.9, 0.04, 265), T(0.93, 0.03, 300), T(0.91, 0.05, 40)]
    canvas = Canvas(sky[0], stroke=STROKES["easy"])
    shards(canvas, 56, sky, seed=6)
    rings(canvas, 1450, 640, (430, 300), [T(0.96, 0.03, 85), T(0.95, 0.08, 95)])
    hills(canvas, (1700, 1860), [T(0.82, 0.06, 150), T(0.74, 0.08, 155)], seed=6)
    bark, bark2 = T(0.46, 0.06, 40), T(0.36, 0.05, 35)
    for d in ("M0,1500 C400,1400 700,1200 1100,1150 C1400,1110 1700,1000 2048,820 "
              "L2048,920 C1750,1080 1450,1210 1120,1250 C760,1300 420,1530 0,1640 Z",
              "M700,1270 C760,1000 900,820 1000,640 L1060,665 C970,850 840,1050 790,1255 Z",
              "M1400,1130 C1450,1300 1500,1450 1600,1600 L1545,1635 C1440,1480 1380,1320 "
              "1345,1150 Z"):
        canvas.shaded(d, bark, bark2, 0, -28)
    flowers = [(300, 1440, 120), (560, 1290, 140), (880, 1160, 130), (1000, 650, 120),
               (840, 880, 130), (1240, 1150, 140), (1560, 1030, 130), (1880, 860, 120),
               (1600, 1600, 120), (1450, 1380, 110), (200, 1700, 100), (1160, 900, 100)]
    leaves = (T(0.74, 0.12, 135), T(0.62, 0.12, 145))
    for i, (x, y, r) in enumerate(flowers):
        canvas.petal((x, y), -60 + 47 * i, r * 1.35, r * 0.38, leaves[i % 2])
    petals = [(T(0.82, 0.09, 355), T(0.74, 0.12, 355)), (T(0.92, 0.04, 350), T(0.86, 0.07, 345)),
              (T(0.68, 0.14, 18), T(0.6, 0.15, 24))]
    for i, (x, y, r) in enumerate(flowers):
        light, dark = petals[i % 3]
        for k in range(5):
            canvas.path(_notched_petal(x, y, 72 * k + 17 * i, r), light if k % 2 else dark)
        canvas.circle(x, y, r * 0.3, T(0.52, 0.13, 340))
        canvas.polygon(star(x, y, r * 0.25, r * 0.12, 5), T(0.88, 0.13, 90))
    bx, by = 520, 620
    blue, blue2 = T(0.66, 0.11, 240), T(0.56, 0.12, 245)
    canvas.shaded(smooth_closed([(bx - 220, by + 20), (bx - 80, by - 110), (bx + 90, by - 90),
                                 (bx + 170, by), (bx + 90, by + 120), (bx - 80, by + 110)]),
                  blue, blue2, 0, -30)
    canvas.circle(bx + 100, by - 90, 90, blue)
    canvas.polygon([(bx + 180, by - 110), (bx + 260, by - 80), (bx + 180, by - 60)],
                   T(0.78, 0.14, 65))
    canvas.circle(bx + 120, by - 110, 18, T(0.25, 0.03, 280))
    canvas.petal((bx - 40, by - 10), -160, 240, 80, T(0.95, 0.03, 230))
    canvas.blob([(bx - 60, by + 60), (bx + 40, by + 30), (bx + 110, by + 60), (bx + 20, by + 110)],
                T(0.88, 0.06, 60))
    return canvas


def _notched_petal(x, y, angle, r):
    def at(along, across):
        a = math.radians(angle)
        return (f"{x + math.cos(a) * along - math.sin(a) * across:.1f},"
                f"{y + math.sin(a) * along + math.cos(a) * across:.1f}")
    return (f"M{at(0, 0)} C{at(r * 0.4, r * 0.55)} {at(r, r * 0.6)} {at(r * 1.0, r * 0.2)} "
            f"L{at(r * 0.85, 0)} L{at(r * 1.0, -r * 0.2)} "
            f"C{at(r, -r * 0.6)} {at(r * 0.4, -r * 0.55)} {at(0, 0)} Z")


def _daisy(canvas, x, y, r, petal, centre, count=10):
    for k in range(count):
        canvas.petal((x, y), 360 * k / count, r, r * 0.3, petal[k % 2])
    canvas.circle(x, y, r * 0.3, centre)


def _poppy(canvas, x, y, r, light, dark, centre):
    for k in range(4):
        canvas.blob(wavy_blob(*polar(x, y, r * 0.42, 45 + 90 * k), r * 0.55, r * 0.5, 4, 0.1),
                    light if k % 2 else dark)
    canvas.circle(x, y, r * 0.26, centre)


def _cornflower(canvas, x, y, r, light, dark, centre):
    for k in range(8):
        a = 22.5 + 45 * k
        canvas.polygon([polar(x, y, r * 0.2, a - 16), polar(x, y, r, a - 12), polar(x, y, r * 0.86, a),
                        polar(x, y, r, a + 12), polar(x, y, r * 0.2, a + 16)], light if k % 2 else dark)
    canvas.circle(x, y, r * 0.24, centre)


@picture("flower_meadow", "hard")
def meadow():
    """A summer meadow: rows of daisies, poppies and cornflowers, larger towards the front,
    among tufts of grass, with butterflies, hills and a sky of shards."""
    sky = [T(0.88, 0.05, 230), T(0.84, 0.06, 245), T(0.92, 0.04, 205)]
    canvas = Canvas(sky[0], stroke=STROKES["hard"])
    shards(canvas, 44, sky, seed=31, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 760),
                                          (-20, 760)])
    rings(canvas, 360, 280, (160, 110), [T(0.94, 0.1, 95), T(0.84, 0.14, 70)])
    hills(canvas, (700, 820), [T(0.74, 0.1, 150), T(0.66, 0.12, 140)], seed=13, furrows=2,
          shadow=[T(0.68, 0.09, 160), T(0.6, 0.11, 150)])
    grass = [T(0.7, 0.14, 135), T(0.62, 0.14, 140), T(0.76, 0.13, 125), T(0.56, 0.12, 145)]
    wave_bands(canvas, 930, 6, grass, amplitude=28, waves=6, seed=9)
    white = (T(0.98, 0.01, 90), T(0.9, 0.03, 80))
    yellow = T(0.84, 0.15, 85)
    red = (T(0.62, 0.2, 28), T(0.54, 0.19, 24))
    blue = (T(0.62, 0.14, 262), T(0.52, 0.14, 268))
    dark = T(0.28, 0.04, 300)
    leaf = (T(0.5, 0.13, 150), T(0.42, 0.11, 155))
    rng = random.Random(5)
    for row, (y, r, count) in enumerate(((1010, 76, 11), (1200, 90, 10), (1410, 108, 9),
                                         (1640, 128, 8), (1890, 156, 7))):
        step = SIZE / count
        for i in range(count):
            x = step * (i + 0.5) + rng.uniform(-step * 0.2, step * 0.2) + (step / 2 if row % 2 else 0)
            if x > SIZE - 40:
                x -= SIZE
            yy = y + rng.uniform(-40, 40)
            if (i + row) % 3 == 0:
                half_petal(canvas, (x + r * 0.6, yy + r * 1.6), -100, r * 1.8, r * 0.3, *leaf)
            kind = (i + 2 * row) % (2 if r < 90 else 3)
            if kind == 0:
                _daisy(canvas, x, yy, r, white, yellow)
            elif kind == 1:
                _poppy(canvas, x, yy, r, red[0], red[1], dark)
            else:
                _cornflower(canvas, x, yy, r, blue[0], blue[1], dark)
    for x, y, s, hue in ((1300, 500, 1, 300), (1700, 760, -1, 60)):
        wing = (T(0.76, 0.13, hue), T(0.66, 0.14, hue + 10))
        for side in (-1, 1):
            half_petal(canvas, (x, y), -90 + side * 55, 150, 70, *wing)
            half_petal(canvas, (x, y + 20), 90 - side * 50, 110, 50, *wing)
        canvas.ellipse(x, y + 10, 16, 70, dark)
    return canvas

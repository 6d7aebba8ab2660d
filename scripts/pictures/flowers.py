"""Flowers: tulips, a sunflower, a bouquet of roses, daisies, a lotus, cherry blossom."""

import math

from pictures.catalogue import picture
from pictures.scenery import backdrop
from pictures.draw import (SIZE, Canvas, ellipse_points, polar, smooth_open, star,
                           wavy_blob)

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


@picture("flower_lotus", "legacy")
def lotus():
    water, water2, water3, sky = "#3c8dbc", "#6fb1d6", "#a3d2eb", "#f9e1d4"
    pad, pad2, pink, pink2 = "#3e8e5e", "#78c28a", "#f06c9b", "#f7a8c4"
    pink3, gold, hill, sun = "#fde0ea", "#ffcb47", "#c3a2c9", "#ffb47a"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 5)
    canvas.circle(1500, 520, 220, sun)
    canvas.blob([(-100, 820), (400, 640), (900, 760), (1500, 620), (2150, 740), (2150, 900),
                 (-100, 900)], hill)
    canvas.rect(0, 860, SIZE, 1200, water)
    for k, (y, h) in enumerate(((930, 40), (1060, 50), (1240, 60), (1500, 70), (1820, 80))):
        for i in range(3):
            x = 250 + i * 700 + (k % 2) * 300
            canvas.ellipse(x, y, 220 + 30 * k, h, water2 if (i + k) % 2 else water3)
    for x, y, r, notch in ((380, 1560, 300, 20), (1640, 1480, 330, 200), (1200, 1860, 260, 100),
                           (200, 1100, 180, 300), (1860, 1050, 170, 240)):
        p1, p2 = polar(x, y, r, notch - 12), polar(x, y, r, notch + 12)
        canvas.path(f"M{x},{y} L{p1[0]:.0f},{y + (p1[1] - y) * 0.42:.0f} "
                    f"A{r},{r * 0.42:.0f} 0 1 0 {p2[0]:.0f},{y + (p2[1] - y) * 0.42:.0f} Z", pad)
        canvas.ellipse(x, y, r * 0.5, r * 0.2, pad2)
    cx, cy = C, 1230
    canvas.ellipse(cx, cy + 60, 520, 120, pad)
    for a, length, width, fill in ((-175, 460, 120, pink), (-5, 460, 120, pink),
                                   (-150, 520, 130, pink2), (-30, 520, 130, pink2),
                                   (-125, 580, 130, pink), (-55, 580, 130, pink),
                                   (-105, 600, 120, pink2), (-75, 600, 120, pink2)):
        canvas.petal((cx, cy), a, length, width, fill)
    canvas.petal((cx, cy), -90, 620, 130, pink3)
    canvas.ellipse(cx, cy - 60, 120, 50, gold)
    return canvas


@picture("flower_blossom", "legacy")
def blossom():
    sky, sky2, moon, branch = "#fbeee6", "#f3d9e8", "#fff7d6", "#5a3a2e"
    pink, pink2, pink3, centre = "#f4a6c0", "#f7c6d7", "#e57aa3", "#ffd166"
    leaf, bird, bird2 = "#9ccf84", "#5fa8d3", "#f6f1e9"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 6)
    canvas.circle(1450, 640, 430, sky2)
    canvas.circle(1450, 640, 300, moon)
    canvas.path("M0,1500 C400,1400 700,1200 1100,1150 C1400,1110 1700,1000 2048,820 "
                "L2048,900 C1750,1070 1450,1200 1120,1240 C760,1290 420,1520 0,1620 Z", branch)
    canvas.path("M700,1270 C760,1000 900,820 1000,640 L1050,660 C960,840 830,1040 780,1250 Z",
                branch)
    canvas.path("M1400,1130 C1450,1300 1500,1450 1600,1600 L1550,1630 C1450,1480 1390,1320 "
                "1350,1150 Z", branch)
    flowers = [(300, 1440, 120), (560, 1290, 140), (880, 1160, 130), (1000, 650, 120),
               (840, 880, 130), (1240, 1150, 140), (1560, 1030, 130), (1880, 860, 120),
               (1600, 1600, 120), (1450, 1380, 110), (200, 1700, 100), (1160, 900, 90)]
    for i, (x, y, r) in enumerate(flowers):
        canvas.petal((x, y), -60 + 47 * i, r * 1.3, r * 0.35, leaf)
    for i, (x, y, r) in enumerate(flowers):
        for k in range(5):
            a = 72 * k + 17 * i
            canvas.path(_notched_petal(x, y, a, r), pink if i % 3 else pink2)
        canvas.circle(x, y, r * 0.3, pink3)
        canvas.polygon(star(x, y, r * 0.25, r * 0.12, 5), centre)
    bx, by = 520, 620
    canvas.blob([(bx - 220, by + 20), (bx - 80, by - 110), (bx + 90, by - 90), (bx + 170, by),
                 (bx + 90, by + 120), (bx - 80, by + 110)], bird)
    canvas.circle(bx + 100, by - 90, 90, bird)
    canvas.polygon([(bx + 180, by - 110), (bx + 260, by - 80), (bx + 180, by - 60)], centre)
    canvas.circle(bx + 120, by - 110, 18, "#2a2438")
    canvas.petal((bx - 40, by - 10), -160, 240, 80, bird2)
    canvas.blob([(bx - 60, by + 60), (bx + 40, by + 30), (bx + 110, by + 60), (bx + 20, by + 110)],
                bird2)
    return canvas


def _notched_petal(x, y, angle, r):
    def at(along, across):
        a = math.radians(angle)
        return (f"{x + math.cos(a) * along - math.sin(a) * across:.1f},"
                f"{y + math.sin(a) * along + math.cos(a) * across:.1f}")
    return (f"M{at(0, 0)} C{at(r * 0.4, r * 0.55)} {at(r, r * 0.6)} {at(r * 1.0, r * 0.2)} "
            f"L{at(r * 0.85, 0)} L{at(r * 1.0, -r * 0.2)} "
            f"C{at(r, -r * 0.6)} {at(r * 0.4, -r * 0.55)} {at(0, 0)} Z")

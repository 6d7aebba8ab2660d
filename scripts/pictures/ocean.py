"""Ocean: jellyfish in rays of light, a whale under the waves, a coral reef."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, ring_sector, smooth_closed, star, wavy_blob
from pictures.scenery import half_petal, rays, rings, shaded_circle, shards, wave_bands

C = SIZE / 2


def _jellyfish(canvas, x, y, r, light, dark, arm):
    for k in range(5):
        ox = x - r * 0.6 + k * r * 0.3
        canvas.path(f"M{ox - 18},{y} C{ox - 60},{y + r} {ox + 60},{y + r * 1.6} {ox - 10},{y + r * 2.4} "
                    f"L{ox + 22},{y + r * 2.4} C{ox + 90},{y + r * 1.6} {ox - 30},{y + r} {ox + 18},{y} Z",
                    arm)
    d = (f"M{x - r},{y} C{x - r},{y - r * 1.3} {x + r},{y - r * 1.3} {x + r},{y} "
         f"Q{x + r * 0.5},{y + r * 0.25} {x},{y} Q{x - r * 0.5},{y + r * 0.25} {x - r},{y} Z")
    canvas.shaded(d, light, dark, -r * 0.25, -r * 0.2)
    for k in (-1, 0, 1):
        canvas.circle(x + k * r * 0.4, y - r * 0.45, r * 0.12, T(0.95, 0.04, 320))


def _fish(canvas, x, y, s, body, fin, flip=1):
    """A small fish facing left (flip -1) or right: a forked tail, a stripe and an eye."""
    f = flip
    canvas.polygon([(x - f * s * 0.7, y), (x - f * s * 1.55, y - s * 0.6),
                    (x - f * s * 1.3, y), (x - f * s * 1.55, y + s * 0.6)], fin)
    canvas.ellipse(x, y, s, s * 0.58, body)
    canvas.path(f"M{x - f * s * 0.15},{y - s * 0.58} Q{x + f * s * 0.05},{y} "
                f"{x - f * s * 0.15},{y + s * 0.58}", "none")
    canvas.circle(x + f * s * 0.5, y - s * 0.08, max(18, s * 0.2), T(0.98, 0.01, 90))


@picture("ocean_jellyfish", "easy")
def jellyfish():
    canvas = Canvas(T(0.45, 0.1, 240), stroke=STROKES["easy"])
    rays(canvas, C, -300, 40, [T(0.45, 0.1, 240), T(0.53, 0.1, 230), T(0.4, 0.09, 255)],
         offset=45)
    wave_bands(canvas, 1780, 3, [T(0.8, 0.07, 80), T(0.72, 0.08, 70)], amplitude=30, seed=4)
    tones = [(T(0.8, 0.12, 340), T(0.7, 0.13, 340), T(0.88, 0.08, 350)),
             (T(0.82, 0.1, 290), T(0.72, 0.11, 290), T(0.9, 0.06, 300)),
             (T(0.86, 0.1, 190), T(0.76, 0.1, 190), T(0.92, 0.06, 180))]
    for (x, y, r), (light, dark, arm) in zip(((640, 700, 260), (1420, 520, 220), (1300, 1250, 200)),
                                             tones):
        _jellyfish(canvas, x, y, r, light, dark, arm)
    rng = random.Random(2)
    for _ in range(24):
        canvas.circle(rng.uniform(150, 1900), rng.uniform(200, 1700), rng.uniform(30, 55),
                      T(0.7, 0.07, 220))
    for x in (300, 900, 1700):
        canvas.polygon(star(x, 1880, 80, 36, 5), T(0.7, 0.16, 45))
    return canvas


def depth_rays(canvas, sx, sy, count, radii, bands, start=20, end=160):
    """Shafts of light from a point above the water, cut into bands by depth: band k holds
    the rays between radii[k] and radii[k + 1] in its two tones, turn about."""
    edges = list(radii) + [4000]
    for k in range(len(edges) - 1):
        for i in range(count):
            a0 = start + (end - start) * i / count
            canvas.path(ring_sector(sx, sy, edges[k], edges[k + 1], a0, a0 + (end - start) / count),
                        bands[min(k, len(bands) - 1)][(i + k) % 2])


@picture("ocean_whale", "medium")
def whale():
    """A whale under the waves: shafts of light that darken with depth, a body in three
    tones with a pleated throat, a long shaded flipper and flukes, a school of fish and a
    seabed of sand, stones and weed."""
    canvas = Canvas(T(0.9, 0.04, 220), stroke=STROKES["medium"])
    sky = [T(0.93, 0.03, 265), T(0.87, 0.05, 290), T(0.95, 0.05, 95)]
    shards(canvas, 16, sky, seed=2, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 300),
                                         (-20, 300)])
    rings(canvas, 1700, 150, (110, 70), [T(0.9, 0.12, 90), T(0.84, 0.14, 75)])
    water = [(T(0.74, 0.1, 200), T(0.7, 0.1, 212)), (T(0.66, 0.1, 212), T(0.62, 0.1, 224)),
             (T(0.58, 0.1, 226), T(0.54, 0.1, 238)), (T(0.5, 0.09, 240), T(0.46, 0.09, 252)),
             (T(0.42, 0.08, 254), T(0.38, 0.07, 266))]
    canvas.begin_clip("M-20,280 H2068 V2068 H-20 Z")
    wave_bands(canvas, 270, 1, [T(0.84, 0.07, 180)], amplitude=22, waves=6, seed=1)
    canvas.end_clip()
    canvas.begin_clip("M-20,330 H2068 V2068 H-20 Z")
    depth_rays(canvas, 1300, -700, 40, (0, 1120, 1400, 1680, 1960, 2240), water)
    canvas.end_clip()
    sand = [T(0.8, 0.07, 80), T(0.72, 0.08, 70), T(0.85, 0.06, 90)]
    wave_bands(canvas, 1800, 3, sand, amplitude=26, waves=3, seed=7)
    weed, weed2 = T(0.62, 0.12, 150), T(0.52, 0.11, 160)
    for x, h, a in ((160, 520, -100), (260, 420, -80), (1480, 380, -96), (1900, 560, -84),
                    (1980, 420, -100)):
        half_petal(canvas, (x, 1900), a, h, 46, weed, weed2)
    for x, y, r in ((420, 1890, 110), (580, 1950, 80), (1700, 1920, 120)):
        canvas.shaded(smooth_closed(wavy_blob(x, y, r * 1.3, r * 0.8, 5, 0.08)),
                      T(0.64, 0.03, 60), T(0.54, 0.03, 60), -r * 0.3, -r * 0.3)
    back, flank, belly = T(0.42, 0.04, 255), T(0.54, 0.04, 250), T(0.88, 0.03, 230)
    pleat = T(0.78, 0.04, 235)
    body = smooth_closed([(230, 1090), (330, 930), (560, 830), (900, 790), (1250, 815),
                          (1550, 890), (1760, 950), (1880, 960), (1880, 1010), (1700, 1060),
                          (1450, 1160), (1100, 1250), (700, 1265), (400, 1210)])
    canvas.path(body, flank)
    canvas.begin_clip(body)
    canvas.path("M100,700 L2000,700 L2000,900 C1700,930 1450,880 1200,880 "
                "C900,880 600,900 100,1000 Z", back)
    canvas.path("M100,1080 C500,1120 900,1150 1250,1120 C1500,1100 1700,1040 2000,980 "
                "L2000,1400 L100,1400 Z", belly)
    for k in range(1, 4):
        off = 40 * k
        canvas.path(f"M100,{1080 + off} C500,{1120 + off} 900,{1150 + off} 1250,{1120 + off} "
                    f"C1500,{1100 + off} 1700,{1040 + off} 2000,{980 + off} "
                    f"L2000,{1000 + off + 20} C1700,{1060 + off + 20} 1500,{1120 + off + 20} "
                    f"1250,{1140 + off + 20} C900,{1170 + off + 20} 500,{1140 + off + 20} "
                    f"100,{1100 + off + 20} Z", pleat)
    canvas.end_clip()
    canvas.path(body, "none")
    for x, y, r in ((700, 880, 26), (820, 860, 20), (1000, 850, 30), (1180, 860, 22),
                    (1380, 890, 26), (590, 905, 18)):
        canvas.circle(x, y, r, T(0.7, 0.03, 240))
    fluke = T(0.36, 0.04, 258)
    canvas.shaded("M1850,985 C1900,900 1940,830 1990,780 C2000,890 1960,960 1890,1010 Z",
                  flank, fluke, 20, 20)
    canvas.shaded("M1850,985 C1920,1010 1970,1060 1995,1120 C1930,1110 1880,1060 1860,1010 Z",
                  back, fluke, -20, 0)
    half_petal(canvas, (820, 1190), 115, 380, 95, flank, back)
    canvas.curve("M250,1095 C360,1120 480,1130 600,1110")
    canvas.circle(520, 1040, 26, T(0.22, 0.03, 260))
    canvas.circle(528, 1032, 9, T(0.97, 0.01, 240))
    for x, y, r in ((660, 720, 34), (620, 600, 46), (690, 460, 60), (1500, 1330, 26),
                    (1540, 1240, 34), (1490, 1130, 40)):
        canvas.circle(x, y, r, T(0.95, 0.03, 200))
    rng = random.Random(1)
    for k in range(10):
        x = 1000 + (k % 4) * 260 + (k // 4 % 2) * 120 + rng.uniform(-30, 30)
        y = 1400 + (k // 4) * 170 + rng.uniform(-25, 25)
        _fish(canvas, x, y, 84, T(0.8, 0.15, 65), T(0.7, 0.16, 45), -1)
    for x, y in ((900, 1930), (1260, 1980)):
        canvas.polygon(star(x, y, 70, 32, 5), T(0.68, 0.16, 30))
    return canvas


def _brain_coral(canvas, x, y, r, light, dark):
    """A round coral with winding grooves: rings of alternating tones, each scalloped."""
    for k in range(4):
        rr = r * (1 - 0.22 * k)
        canvas.blob(wavy_blob(x, y, rr, rr * 0.8, 8 + 2 * k, 0.08, phase=17 * k), (light, dark)[k % 2])


def _tube_sponge(canvas, x, base, heights, width, light, dark, mouth):
    for k, h in enumerate(heights):
        tx = x + (k - (len(heights) - 1) / 2) * width * 1.1
        canvas.shaded(f"M{tx - width / 2},{base} L{tx - width / 2},{base - h} "
                      f"A{width / 2},{width / 5} 0 0 1 {tx + width / 2},{base - h} L{tx + width / 2},{base} Z",
                      light, dark, -width * 0.3, 0)
        canvas.ellipse(tx, base - h, width * 0.36, width * 0.14, mouth)


def _striped_fish(canvas, x, y, s, body, stripe, fin, flip=1):
    """A clownfish: an orange body crossed by white bands, a rounded tail."""
    f = flip
    canvas.path(f"M{x - f * s * 0.8},{y} L{x - f * s * 1.45},{y - s * 0.55} "
                f"Q{x - f * s * 1.6},{y} {x - f * s * 1.45},{y + s * 0.55} Z", fin)
    d = smooth_closed([(x + f * s, y), (x + f * s * 0.5, y - s * 0.55), (x - f * s * 0.4, y - s * 0.6),
                       (x - f * s * 0.95, y), (x - f * s * 0.4, y + s * 0.6),
                       (x + f * s * 0.5, y + s * 0.55)])
    canvas.path(d, body)
    canvas.begin_clip(d)
    for along in (0.45, -0.35):
        cx = x + f * s * along
        canvas.path(f"M{cx - s * 0.14},{y - s} Q{cx + f * s * 0.1},{y} {cx - s * 0.14},{y + s} "
                    f"L{cx + s * 0.14},{y + s} Q{cx + f * s * 0.38},{y} {cx + s * 0.14},{y - s} Z",
                    stripe)
    canvas.end_clip()
    canvas.path(d, "none")
    canvas.circle(x + f * s * 0.55, y - s * 0.12, max(18, s * 0.14), T(0.2, 0.02, 260))


@picture("ocean_reef", "hard")
def reef():
    """A coral reef: light falling through water that darkens with depth, rocks carrying
    brain corals, tube sponges and branching corals, anemones, clownfish and a school of
    fish, shells and a starfish on the sand."""
    canvas = Canvas(T(0.6, 0.1, 210), stroke=STROKES["hard"])
    water = [(T(0.8, 0.08, 195), T(0.76, 0.08, 205)), (T(0.7, 0.09, 205), T(0.66, 0.09, 215)),
             (T(0.6, 0.1, 218), T(0.56, 0.1, 228)), (T(0.5, 0.1, 232), T(0.46, 0.1, 242))]
    depth_rays(canvas, 800, -900, 48, (0, 1250, 1520, 1790, 2060, 2330), water)
    sand = [T(0.86, 0.06, 85), T(0.8, 0.07, 75), T(0.9, 0.05, 95)]
    wave_bands(canvas, 1820, 4, sand, amplitude=20, waves=4, seed=3)
    rock = (T(0.6, 0.05, 60), T(0.5, 0.05, 50))
    for x, y, rx, ry in ((250, 1700, 420, 260), (1000, 1780, 380, 180), (1760, 1660, 460, 300)):
        canvas.shaded(smooth_closed(wavy_blob(x, y, rx, ry, 7, 0.12)), rock[0], rock[1],
                      -rx * 0.2, -ry * 0.3)
    corals = [(T(0.72, 0.14, 20), T(0.64, 0.15, 15)), (T(0.74, 0.13, 320), T(0.66, 0.14, 315)),
              (T(0.8, 0.14, 65), T(0.72, 0.15, 55)), (T(0.7, 0.12, 290), T(0.62, 0.13, 285))]
    for x, base, spread, coral in ((520, 1560, 70, corals[0]), (1480, 1480, 60, corals[1]),
                                   (1000, 1660, 55, corals[2]), (1900, 1440, 50, corals[3]),
                                   (80, 1500, 50, corals[1])):
        for j in range(7):
            half_petal(canvas, (x, base), -90 + (j - 3) * spread / 3, 300 + 40 * (j % 3), 46,
                       coral[0], coral[1])
    fan_x, fan_y = 1320, 1500
    for k, (r0, r1) in enumerate(((60, 160), (160, 260), (260, 360))):
        for i in range(6 + 2 * k):
            a0 = 200 + 140 * i / (6 + 2 * k)
            canvas.path(ring_sector(fan_x, fan_y, r0, r1, a0, a0 + 140 / (6 + 2 * k)),
                        corals[1][(i + k) % 2])
    for x, y, r, coral in ((220, 1560, 150, corals[2]), (1720, 1560, 170, corals[0]),
                           (760, 1760, 120, corals[3]), (1900, 1800, 110, corals[3]),
                           (1460, 1700, 100, corals[2])):
        _brain_coral(canvas, x, y, r, coral[0], coral[1])
    _tube_sponge(canvas, 1240, 1760, (320, 420, 260), 70, T(0.76, 0.12, 100), T(0.68, 0.13, 95),
                 T(0.5, 0.1, 90))
    _tube_sponge(canvas, 380, 1860, (240, 320), 64, corals[1][0], corals[1][1], T(0.5, 0.1, 320))
    anemone = (T(0.86, 0.08, 350), T(0.78, 0.1, 345))
    for x, y in ((640, 1880), (1580, 1860)):
        for j in range(7):
            half_petal(canvas, (x, y), -162 + j * 24, 170, 40, *anemone)
        canvas.ellipse(x, y, 90, 40, T(0.62, 0.12, 340))
    orange, white, fin = corals[2][1], T(0.98, 0.01, 90), T(0.6, 0.17, 32)
    for x, y, s, f in ((700, 1540, 90, 1), (860, 1440, 70, -1)):
        _striped_fish(canvas, x, y, s, orange, white, fin, f)
    rng = random.Random(7)
    kinds = [(T(0.86, 0.15, 95), T(0.76, 0.15, 80)), (T(0.72, 0.13, 160), T(0.62, 0.13, 170)),
             corals[3]]
    for k in range(12):
        col, row = k % 4, k // 4
        x = 300 + col * 430 + (row % 2) * 200 + rng.uniform(-50, 50)
        y = 300 + row * 330 + rng.uniform(-50, 50)
        body, tail = kinds[(k + row) % 3]
        _fish(canvas, x, y, rng.uniform(80, 105), body, tail, (-1, 1)[(row + k) % 2])
    for _ in range(22):
        canvas.circle(rng.uniform(100, 1950), rng.uniform(100, 1300), rng.uniform(24, 40),
                      T(0.92, 0.04, 200))
    for x, y in ((1360, 1960), (180, 1970)):
        shaded_circle(canvas, x, y, 56, T(0.88, 0.07, 30), T(0.78, 0.08, 30), shift=0.3)
    canvas.polygon(star(960, 1950, 90, 40, 5), fin)
    return canvas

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


@picture("ocean_reef", "hard")
def reef():
    canvas = Canvas(T(0.6, 0.1, 210), stroke=STROKES["hard"])
    water = [T(0.72, 0.08, 200), T(0.66, 0.09, 210), T(0.6, 0.1, 220), T(0.54, 0.1, 230)]
    shards(canvas, 420, water, seed=12)
    wave_bands(canvas, 1700, 4, [T(0.82, 0.07, 85), T(0.76, 0.08, 75), T(0.86, 0.06, 95)],
               amplitude=22, seed=3)
    rng = random.Random(7)
    corals = [T(0.68, 0.15, 20), T(0.76, 0.13, 350), T(0.72, 0.14, 300), T(0.8, 0.14, 60)]
    for k, x in enumerate((240, 620, 1060, 1460, 1820)):
        fill = corals[k % 4]
        for j in range(7):
            a = -90 + (j - 3) * 20
            canvas.petal((x, 1800), a, rng.uniform(300, 480), 55, fill if j % 2 else corals[(k + 1) % 4])
        canvas.blob(wavy_blob(x, 1800, 130, 70, 6, 0.2), T(0.62, 0.12, 140))
    for _ in range(9):
        _fish(canvas, rng.uniform(220, 1820), rng.uniform(260, 1300), rng.uniform(70, 110),
              [T(0.8, 0.16, 70), T(0.7, 0.13, 160), T(0.74, 0.14, 330)][rng.randrange(3)],
              T(0.64, 0.16, 40), rng.choice((-1, 1)))
    for _ in range(14):
        canvas.circle(rng.uniform(100, 1950), rng.uniform(100, 1500), rng.uniform(22, 40),
                      T(0.88, 0.05, 200))
    for x, y in ((400, 1940), (1280, 1960), (1700, 1920)):
        shaded_circle(canvas, x, y, 60, T(0.86, 0.08, 30), T(0.76, 0.09, 30))
    canvas.polygon(star(860, 1930, 90, 40, 5), T(0.7, 0.16, 45))
    return canvas

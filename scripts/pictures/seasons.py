"""Seasons and holidays, and fairy tales: a snowman, pumpkins, painted eggs, a castle,
mushroom houses and a crystal cave."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, poly_d, smooth_closed, star, wavy_blob
from pictures.buildings import house
from pictures.scenery import (bricks, hills, ray_rings, rings, shaded_circle, shaded_poly,
                              shards, stars_scatter, wave_bands)

C = SIZE / 2


@picture("season_snowman", "easy")
def snowman():
    canvas = Canvas(T(0.4, 0.08, 265), stroke=STROKES["easy"])
    night = [T(0.4, 0.08, 265), T(0.48, 0.08, 250), T(0.34, 0.07, 280)]
    shards(canvas, 60, night, seed=3, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 1300),
                                           (-20, 1300)])
    stars_scatter(canvas, 14, T(0.93, 0.1, 95), seed=5, box=(100, 100, SIZE - 100, 900))
    hills(canvas, (1150, 1450), [T(0.95, 0.02, 240), T(0.88, 0.03, 230)], seed=2)
    for y, r in ((1560, 330), (1120, 250), (780, 180)):
        shaded_circle(canvas, C, y, r, T(0.98, 0.01, 240), T(0.8, 0.05, 265))
    canvas.rect(C - 150, 560, 300, 60, T(0.3, 0.03, 280))
    canvas.rect(C - 100, 380, 200, 190, T(0.3, 0.03, 280))
    canvas.rect(C - 100, 500, 200, 50, T(0.6, 0.19, 25))
    canvas.path(f"M{C - 190},930 Q{C},1010 {C + 190},930 L{C + 200},990 Q{C},1070 {C - 200},990 Z",
                T(0.6, 0.19, 25))
    canvas.rect(C + 90, 980, 80, 260, T(0.7, 0.15, 140))
    canvas.polygon([(C, 790), (C + 170, 820), (C, 840)], T(0.75, 0.16, 55))
    for dx in (-70, 70):
        canvas.circle(C + dx, 730, 26, T(0.3, 0.03, 280))
    for y in (1060, 1200, 1480, 1640):
        canvas.circle(C, y, 34, T(0.3, 0.03, 280))
    for k, x in enumerate((260, 1780)):
        canvas.polygon([(x, 1000), (x + 170, 1400), (x - 170, 1400)], T(0.55, 0.1, 160))
        canvas.polygon([(x, 1150), (x + 210, 1620), (x - 210, 1620)], T(0.48, 0.1, 165))
        canvas.rect(x - 40, 1620, 80, 120, T(0.45, 0.07, 50))
    return canvas


@picture("season_pumpkins", "medium")
def pumpkins():
    canvas = Canvas(T(0.8, 0.1, 70), stroke=STROKES["medium"])
    leaves = [T(0.8, 0.1, 70), T(0.7, 0.13, 45), T(0.62, 0.15, 30), T(0.84, 0.12, 95),
              T(0.56, 0.1, 60)]
    shards(canvas, 340, leaves, seed=8, pick=lambda x, y, rng: leaves[rng.randrange(5)])
    canvas.rect(0, 1500, SIZE, 560, T(0.5, 0.08, 55))
    for k in range(5):
        canvas.rect(0, 1500 + k * 110, SIZE, 110, [T(0.5, 0.08, 55), T(0.42, 0.07, 50)][k % 2])
    for (x, y, r), (light, dark) in zip(((620, 1380, 360), (1380, 1430, 300), (1020, 1600, 220)),
                                        ((T(0.72, 0.16, 55), T(0.62, 0.16, 48)),
                                         (T(0.78, 0.14, 75), T(0.68, 0.15, 65)),
                                         (T(0.68, 0.17, 42), T(0.58, 0.17, 36)))):
        for k in range(-2, 3):
            w = r * (1 - abs(k) * 0.18)
            canvas.ellipse(x + k * r * 0.32, y, w * 0.42, r * 0.8, light if k % 2 else dark)
        canvas.rect(x - 30, y - r * 0.95, 60, r * 0.25, T(0.5, 0.09, 140))
        canvas.petal((x + 30, y - r * 0.85), -30, r * 0.45, r * 0.16, T(0.66, 0.13, 140))
    return canvas


@picture("season_eggs", "easy")
def eggs():
    canvas = Canvas(T(0.92, 0.05, 120), stroke=STROKES["easy"])
    ray_rings(canvas, C, 1100, 28, (600, 1000, 1400), [T(0.92, 0.05, 120), T(0.86, 0.06, 330),
                                                        T(0.94, 0.05, 220)])
    wave_bands(canvas, 1600, 3, [T(0.75, 0.14, 140), T(0.66, 0.14, 145)], amplitude=40,
               waves=8, seed=2)
    tones = [T(0.78, 0.12, 350), T(0.82, 0.1, 250), T(0.88, 0.12, 95), T(0.76, 0.12, 300),
             T(0.8, 0.12, 170), T(0.72, 0.15, 40)]
    for k, (x, y) in enumerate(((520, 1420), (1024, 1300), (1530, 1420))):
        d = (f"M{x},{y - 380} C{x + 260},{y - 380} {x + 290},{y + 250} {x},{y + 250} "
             f"C{x - 290},{y + 250} {x - 260},{y - 380} {x},{y - 380} Z")
        canvas.path(d, tones[k])
        canvas.begin_clip(d)
        for j, by in enumerate((y - 200, y - 20, y + 130)):
            zig = [(x - 320 + i * 80, by + (30 if i % 2 else -30)) for i in range(9)]
            canvas.polygon(zig + [(x + 320, by + 80), (x - 320, by + 80)], tones[(k + j + 2) % 6])
        canvas.end_clip()
        canvas.path(d, "none")
    for x in (300, 1750):
        canvas.polygon(star(x, 400, 90, 40, 5), T(0.82, 0.16, 65))
    for k in range(8):
        x = 130 + k * 255
        for j in range(5):
            canvas.petal((x, 1880), -90 + 72 * j, 70, 34, T(0.96, 0.02, 250) if k % 2 else T(0.8, 0.1, 280))
        canvas.circle(x, 1880, 22, T(0.75, 0.15, 75))
    return canvas


@picture("fairytale_castle", "medium")
def castle():
    canvas = Canvas(T(0.86, 0.06, 300), stroke=STROKES["medium"])
    sky = [T(0.86, 0.06, 300), T(0.8, 0.07, 330), T(0.9, 0.05, 250), T(0.84, 0.06, 20)]
    shards(canvas, 130, sky, seed=6, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 1300),
                                          (-20, 1300)])
    hills(canvas, (1250, 1500), [T(0.72, 0.12, 145), T(0.62, 0.13, 150)], seed=4)
    stone = [T(0.82, 0.03, 80), T(0.74, 0.03, 70), T(0.88, 0.02, 90)]
    bricks(canvas, 560, 900, 1488, 1560, 116, 66, stone, seed=3)
    for x, top in ((420, 620), (1628, 620), (C, 420)):
        w = 150 if x != C else 170
        bricks(canvas, x - w, top, x + w, 1560, 100, 66, stone, seed=int(x))
        shaded_poly(canvas, [(x - w - 30, top), (x, top - 360), (x + w + 30, top)],
                    T(0.6, 0.15, 300), T(0.5, 0.14, 300), -20, 0)
        canvas.rect(x - 50, top + 120, 100, 150, T(0.88, 0.1, 90), rx=50)
        canvas.rect(x - 4, top - 500, 8, 140, T(0.4, 0.03, 60), outline=0)
        canvas.polygon([(x, top - 500), (x + 120, top - 460), (x, top - 420)], T(0.62, 0.19, 25))
    canvas.path(f"M{C - 130},1560 L{C - 130},1300 A130,130 0 0 1 {C + 130},1300 L{C + 130},1560 Z",
                T(0.5, 0.08, 50))
    for x in (760, 1290):
        canvas.rect(x - 50, 1050, 100, 150, T(0.72, 0.08, 230), rx=50)
    canvas.circle(1780, 260, 130, T(0.9, 0.14, 95))
    canvas.circle(1780, 260, 80, T(0.84, 0.15, 75))
    return canvas


@picture("fairytale_mushrooms", "easy")
def mushrooms():
    canvas = Canvas(T(0.82, 0.08, 150), stroke=STROKES["easy"])
    ray_rings(canvas, C, 2200, 20, (900, 1500), [T(0.82, 0.08, 150), T(0.76, 0.09, 130),
                                                  T(0.88, 0.07, 110)])
    hills(canvas, (1450, 1700), [T(0.66, 0.12, 140), T(0.58, 0.12, 155)], seed=5)
    for x, y, r, (cap, dark) in ((600, 1000, 420, (T(0.6, 0.19, 25), T(0.5, 0.18, 25))),
                                 (1500, 1200, 320, (T(0.7, 0.15, 300), T(0.6, 0.15, 300)))):
        canvas.path(f"M{x - r * 0.5},{y} L{x - r * 0.55},{y + r * 1.3} L{x + r * 0.55},{y + r * 1.3} "
                    f"L{x + r * 0.5},{y} Z", T(0.94, 0.03, 85))
        canvas.path(f"M{x - r * 0.2},{y + r * 1.3} L{x - r * 0.2},{y + r * 0.9} "
                    f"A{r * 0.2},{r * 0.2} 0 0 1 {x + r * 0.2},{y + r * 0.9} L{x + r * 0.2},{y + r * 1.3} Z",
                    T(0.55, 0.1, 55))
        canvas.circle(x + r * 0.33, y + r * 0.45, r * 0.12, T(0.9, 0.12, 95))
        d = (f"M{x - r * 1.1},{y + 20} C{x - r * 1.1},{y - r * 1.2} {x + r * 1.1},{y - r * 1.2} "
             f"{x + r * 1.1},{y + 20} Z")
        canvas.shaded(d, cap, dark, -r * 0.15, -r * 0.15)
        for dx, dy, s in ((-0.6, -0.2, 0.16), (0, -0.55, 0.2), (0.6, -0.2, 0.16), (-0.25, -0.12, 0.1),
                          (0.3, -0.1, 0.1)):
            canvas.circle(x + dx * r, y + dy * r, s * r, T(0.97, 0.02, 90))
    rng = random.Random(9)
    for _ in range(9):
        x = rng.uniform(150, 1900)
        y = rng.uniform(1750, 1950)
        for k in range(5):
            canvas.petal((x, y), -90 + 72 * k, 60, 30, T(0.92, 0.1, 100))
        canvas.circle(x, y, 20, T(0.7, 0.16, 50) if x % 2 > 1 else T(0.62, 0.15, 320))
    return canvas


def _crystal(canvas, base, angle, length, width, hue):
    """A six-sided crystal growing from `base` at `angle` (degrees from upright): a lit and a
    shaded face up its length and two facets on its pointed tip."""
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)
    nx, ny = math.cos(a), math.sin(a)

    def at(along, across):
        return (base[0] + dx * along + nx * across, base[1] + dy * along + ny * across)
    body = length * 0.78
    bl, bm, br = at(0, -width / 2), at(0, width * 0.1), at(0, width / 2)
    tl, tm, tr = at(body, -width / 2), at(body, width * 0.1), at(body, width / 2)
    apex = at(length, width * 0.05)
    canvas.polygon([bl, tl, tm, bm], T(0.8, 0.1, hue))
    canvas.polygon([bm, tm, tr, br], T(0.62, 0.13, hue))
    canvas.polygon([tl, apex, tm], T(0.9, 0.07, hue))
    canvas.polygon([tm, apex, tr], T(0.72, 0.12, hue))


@picture("fairytale_crystals", "hard")
def crystals():
    """A crystal cave: clusters of faceted crystals fanning up from the rock floor, each in a
    glow of rings, walls of rock shards round a mouth that opens on a starry night."""
    canvas = Canvas(T(0.35, 0.07, 290), stroke=STROKES["hard"])
    night = [T(0.28, 0.07, 275), T(0.34, 0.08, 265), T(0.24, 0.06, 290)]
    ray_rings(canvas, C, 700, 36, (260, 520, 800), night)
    rings(canvas, C, 700, (150, 100), [T(0.86, 0.06, 95), T(0.95, 0.05, 100)])
    stars_scatter(canvas, 14, T(0.93, 0.1, 95), seed=4, box=(500, 200, 1550, 800), size=(30, 46))
    mouth = (f"M-20,-20 H{SIZE + 20} V{SIZE + 20} H-20 Z M420,1250 C420,500 700,260 {C},260 "
             f"C1350,260 1630,500 1630,1250 Z")
    cave = [T(0.42, 0.05, 300), T(0.48, 0.05, 310), T(0.54, 0.05, 320)]
    canvas.begin_clip(mouth, evenodd=True)
    shards(canvas, 300, cave, seed=21, pick=lambda x, y, rng: cave[rng.randrange(3)])
    canvas.end_clip()
    canvas.curve(mouth[mouth.index("M420"):])
    shards(canvas, 60, cave, seed=9, box=[(-20, 1750), (SIZE + 20, 1700), (SIZE + 20, SIZE + 20),
                                           (-20, SIZE + 20)])
    glow = [T(0.56, 0.08, 300), T(0.64, 0.08, 310)]
    clusters = ((330, 1850, 200, 1.0), (1030, 1930, 300, 1.25), (1720, 1860, 160, 1.0),
                (700, 1780, 70, 0.75), (1420, 1760, 340, 0.8))
    for x, y, hue, scale in clusters:
        for k, r in enumerate((380 * scale, 280 * scale)):
            canvas.circle(x, y - 200 * scale, r, glow[k])
    rock = (T(0.64, 0.05, 295), T(0.34, 0.05, 300))
    for x, y, hue, scale in clusters:
        for angle, length, width in ((-58, 380, 96), (52, 400, 100), (-38, 500, 110),
                                     (34, 520, 116), (-18, 640, 130), (16, 600, 124),
                                     (0, 780, 150)):
            _crystal(canvas, (x + angle * 2.2 * scale, y + abs(angle) * 0.8 * scale), angle,
                     length * scale, width * scale, hue)
        canvas.shaded(smooth_closed(wavy_blob(x, y + 60 * scale, 230 * scale, 110 * scale, 6, 0.12)),
                      rock[0], rock[1], -40, -30)
    rng = random.Random(3)
    for _ in range(14):
        x, y = rng.uniform(200, 1850), rng.uniform(900, 1500)
        canvas.polygon(star(x, y, 46, 14, 4), T(0.95, 0.05, 300))
    return canvas


def _snowy_pine(canvas, x, base, height, green, snow, trunk):
    """A fir of three tiers, each green below a scalloped cap of snow."""
    canvas.rect(x - height * 0.05, base - height * 0.12, height * 0.1, height * 0.14, trunk)
    for tier in range(3):
        y = base - height * 0.1 - height * 0.25 * tier
        w = height * (0.32 - tier * 0.07)
        tip = y - height * 0.4
        canvas.polygon([(x - w, y), (x, tip), (x + w, y)], green[tier % 2])
        canvas.path(f"M{x},{tip} L{x - w * 0.5},{(y + tip) / 2} Q{x - w * 0.25},{(y + tip) / 2 + 30} "
                    f"{x},{(y + tip) / 2 + 6} Q{x + w * 0.25},{(y + tip) / 2 + 30} "
                    f"{x + w * 0.5},{(y + tip) / 2} Z", snow)


@picture("season_village", "hard")
def winter_village():
    """A village on a winter night: houses with snow on their roofs and lit windows on three
    rows of snowy hills, a church with a spire, firs under snow, a moon and falling snow."""
    night = [T(0.3, 0.07, 270), T(0.36, 0.08, 260), T(0.26, 0.06, 285)]
    canvas = Canvas(night[0], stroke=STROKES["hard"])
    ray_rings(canvas, 1650, 330, 30, (300, 560, 860, 1200), night)
    rings(canvas, 1650, 330, (220, 150), [T(0.82, 0.05, 95), T(0.95, 0.06, 100)])
    snow = [T(0.97, 0.01, 240), T(0.88, 0.03, 250), T(0.8, 0.04, 260)]
    stars_scatter(canvas, 26, snow[0], seed=14, box=(60, 60, 1300, 900), size=(30, 46))
    glass, frame = T(0.88, 0.13, 90), T(0.94, 0.02, 80)
    roofs = [(T(0.46, 0.1, 30), T(0.38, 0.09, 28)), (T(0.4, 0.05, 250), T(0.32, 0.04, 250))]
    walls = [(T(0.66, 0.1, 40), T(0.58, 0.1, 36)), (T(0.6, 0.07, 230), T(0.52, 0.07, 235)),
             (T(0.72, 0.08, 85), T(0.64, 0.09, 80)), (T(0.58, 0.08, 150), T(0.5, 0.08, 155)),
             (T(0.62, 0.09, 350), T(0.54, 0.09, 345))]
    doors = [T(0.4, 0.07, 15), T(0.34, 0.06, 160)]
    green = (T(0.46, 0.08, 165), T(0.38, 0.07, 170))
    trunk = T(0.36, 0.05, 50)
    rows = (
        (1080, 1160, [(60, 200, 240), (300, 180, 200), (520, 210, 260), (1100, 190, 230),
                      (1320, 220, 250), (1780, 200, 220)]),
        (1420, 1480, [(120, 300, 320), (520, 280, 300), (1240, 300, 330), (1640, 320, 300)]),
        (1780, 1850, [(60, 380, 380), (560, 360, 340), (1560, 420, 400)]),
    )
    for k, (hill_top, base, houses) in enumerate(rows):
        hills(canvas, (hill_top,), [snow[(k + 1) % 3]], seed=31 + k, furrows=2,
              shadow=[snow[(k + 2) % 3]])
        if k == 0:
            x = 800
            house(canvas, x, base, 200, 420, walls[2], roofs[1], glass, frame, doors[0], rows=2,
                  cols=1, roof_h=160, snow=(snow[0], snow[1]), arch=True)
            canvas.polygon([(x + 40, base - 580), (x + 100, base - 900), (x + 160, base - 580)],
                           roofs[1][0])
            canvas.polygon([(x + 100, base - 900), (x + 160, base - 580), (x + 100, base - 580)],
                           roofs[1][1])
            canvas.rect(x + 40, base - 600, 120, 40, snow[0])
        for j, (x, w, h) in enumerate(houses):
            house(canvas, x, base, w, h, walls[(j + 2 * k) % 5], roofs[(j + k) % 2], glass, frame,
                  doors[j % 2], rows=1 if h < 300 else 2, cols=2, roof_h=w * 0.5,
                  snow=(snow[0], snow[1]))
            canvas.rect(x + w * 0.7, base - h - w * 0.42, w * 0.12, w * 0.3, walls[(j + 2) % 5][1])
            canvas.rect(x + w * 0.68, base - h - w * 0.46, w * 0.16, w * 0.07, snow[0])
        for x, hgt in ((440 + 300 * k, 240 + 80 * k), (1000 + 260 * k, 220 + 90 * k),
                       (1960 - 80 * k, 260 + 80 * k)):
            _snowy_pine(canvas, x, base + 20, hgt, green, snow[0], trunk)
    rng = random.Random(6)
    for k in range(13):
        x = 40 + k * 160
        canvas.rect(x, 1900, 44, 120, frame)
        canvas.rect(x - 6, 1884, 56, 22, snow[0], rx=10)
    canvas.rect(0, 1940, SIZE, 26, frame)
    for _ in range(30):
        canvas.circle(rng.uniform(60, SIZE - 60), rng.uniform(60, SIZE - 60), rng.uniform(22, 30),
                      snow[0])
    return canvas

"""Food: a cupcake, an ice-cream cone, a plate of doughnuts."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, poly_d, wavy_blob, smooth_closed
from pictures.buildings import awning, cobbles
from pictures.scenery import bricks, diamonds, ray_rings, shaded_circle, shards

C = SIZE / 2


def _frosting(canvas, cx, bottom, width, layers, flavours):
    """A piped swirl: rolls narrowing upwards, each overlapping the one below, shaded on its
    underside, in turns of the flavours (light, dark), and a pointed tip on top."""
    y = bottom
    for k in range(layers):
        rx = width / 2 * (1 - 0.19 * k)
        ry = 150 - 14 * k
        light, dark = flavours[k % len(flavours)]
        d = smooth_closed(wavy_blob(cx, y, rx, ry, 9 - k, 0.07, phase=10 * k))
        canvas.shaded(d, light, dark, 0, -ry * 0.4)
        top = y - ry
        y -= ry * 0.85
    light, dark = flavours[layers % len(flavours)]
    tip = (f"M{cx - 120},{top + 40} C{cx - 120},{top - 60} {cx - 20},{top - 90} {cx + 30},{top - 170} "
           f"C{cx + 70},{top - 80} {cx + 130},{top - 40} {cx + 120},{top + 40} Z")
    canvas.shaded(tip, light, dark, 0, -30)
    return top - 170


@picture("food_cupcake", "easy")
def cupcake():
    """A cupcake on a plate: a pleated paper case, a swirl of strawberry and vanilla frosting
    with sprinkles, and a cherry, in front of a diamond wall."""
    wall = [T(0.92, 0.04, 350), T(0.86, 0.06, 330), T(0.93, 0.04, 170)]
    canvas = Canvas(wall[0], stroke=STROKES["easy"])
    diamonds(canvas, 0, 0, SIZE, 1500, 128, wall)
    canvas.rect(0, 1500, SIZE, 560, T(0.62, 0.09, 60))
    for k in range(8):
        canvas.rect(k * 256, 1500, 128, 560, T(0.7, 0.09, 70))
    canvas.ellipse(C, 1720, 620, 130, T(0.9, 0.03, 240))
    canvas.ellipse(C, 1710, 470, 80, T(0.82, 0.04, 240))
    case = [(670, 1160), (1378, 1160), (1300, 1720), (748, 1720)]
    pleats = 9
    for k in range(pleats):
        t0, t1 = k / pleats, (k + 1) / pleats
        canvas.polygon([(670 + 708 * t0, 1160), (670 + 708 * t1, 1160),
                        (748 + 552 * t1, 1720), (748 + 552 * t0, 1720)],
                       (T(0.72, 0.13, 250), T(0.62, 0.14, 255))[k % 2])
    canvas.polygon(case, "none")
    flavours = [(T(0.84, 0.09, 355), T(0.76, 0.11, 355)), (T(0.95, 0.04, 85), T(0.88, 0.06, 75))]
    top = _frosting(canvas, C, 1090, 940, 4, flavours)
    rng = random.Random(4)
    sprinkles = [T(0.7, 0.16, 140), T(0.85, 0.15, 95), T(0.55, 0.17, 295), T(0.66, 0.2, 30)]
    for _ in range(14):
        x, y = C + rng.uniform(-300, 300), rng.uniform(760, 1080)
        if abs(x - C) > 400 - (1080 - y) * 0.7:
            continue
        canvas.rect(x - 32, y - 15, 64, 30, sprinkles[rng.randrange(4)], rx=13)
    x, y = C + 20, top + 40
    canvas.path(f"M{x - 14},{y - 90} Q{x + 30},{y - 210} {x + 150},{y - 250} L{x + 160},{y - 216} "
                f"Q{x + 60},{y - 180} {x + 16},{y - 90} Z", T(0.5, 0.1, 120))
    shaded_circle(canvas, x, y, 110, T(0.58, 0.2, 25), T(0.48, 0.19, 25))
    return canvas


@picture("food_icecream", "easy")
def icecream():
    canvas = Canvas(T(0.9, 0.06, 200), stroke=STROKES["easy"])
    ray_rings(canvas, C, 900, 20, (500, 850, 1250), [T(0.9, 0.06, 200), T(0.84, 0.08, 170),
                                                      T(0.94, 0.05, 110), T(0.86, 0.07, 230)])
    cone = [(720, 1080), (1328, 1080), (C, 1900)]
    canvas.polygon(cone, T(0.76, 0.1, 70))
    canvas.begin_clip(poly_d(cone))
    for k in range(-6, 7):
        x = C + k * 120
        canvas.line([(x - 500, 1080), (x + 500, 1900)])
        canvas.line([(x + 500, 1080), (x - 500, 1900)])
    canvas.end_clip()
    canvas.polygon(cone, "none")
    for (x, y, r), (light, dark) in zip(((830, 1000, 220), (1218, 1000, 220), (C, 760, 240)),
                                        ((T(0.88, 0.08, 350), T(0.78, 0.1, 350)),
                                         (T(0.84, 0.12, 140), T(0.74, 0.12, 145)),
                                         (T(0.6, 0.1, 50), T(0.5, 0.09, 45)))):
        canvas.shaded(smooth_closed(wavy_blob(x, y, r, r * 0.9, 8, 0.08)), light, dark,
                      -r * 0.2, -r * 0.2)
    shaded_circle(canvas, C, 480, 80, T(0.58, 0.2, 25), T(0.48, 0.19, 25))
    for k, (x, y) in enumerate(((960, 700), (1100, 780), (980, 860), (1080, 650))):
        canvas.rect(x - 34, y - 16, 68, 32, [T(0.85, 0.15, 95), T(0.62, 0.15, 260),
                                              T(0.7, 0.16, 140)][k % 3], rx=14)
    for k in range(6):
        x = 240 + k * 320
        canvas.circle(x, 1900, 90, [T(0.74, 0.14, 10), T(0.7, 0.12, 300)][k % 2])
        canvas.circle(x, 1900, 40, T(0.97, 0.02, 90))
    return canvas


@picture("food_doughnuts", "medium")
def doughnuts():
    canvas = Canvas(T(0.9, 0.05, 90), stroke=STROKES["medium"])
    cloth = [T(0.9, 0.05, 90), T(0.82, 0.07, 60), T(0.92, 0.06, 150), T(0.86, 0.06, 30)]
    shards(canvas, 420, cloth, seed=6, pick=lambda x, y, rng: cloth[rng.randrange(4)])
    canvas.circle(C, C, 800, T(0.97, 0.01, 250))
    canvas.circle(C, C, 720, T(0.9, 0.03, 250))
    icings = [T(0.78, 0.12, 350), T(0.5, 0.08, 45), T(0.88, 0.12, 95), T(0.74, 0.12, 150),
              T(0.7, 0.11, 300)]
    rng = random.Random(3)
    sprinkles = [T(0.66, 0.19, 25), T(0.62, 0.15, 260), T(0.96, 0.03, 100), T(0.72, 0.16, 140)]
    for k, (x, y) in enumerate(((C, C), (C - 420, C - 300), (C + 420, C - 300), (C - 420, C + 300),
                                (C + 420, C + 300))):
        r = 300 if k == 0 else 230
        canvas.circle(x, y, r, T(0.72, 0.11, 65))
        canvas.blob(wavy_blob(x, y, r * 0.9, r * 0.9, 9, 0.1, phase=k * 17), icings[k])
        canvas.circle(x, y, r * 0.32, T(0.72, 0.11, 65))
        canvas.circle(x, y, r * 0.22, T(0.9, 0.03, 250))
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(r * 0.45, r * 0.78)
            sx, sy = x + d * math.cos(a), y + d * math.sin(a)
            canvas.rect(sx - 32, sy - 15, 64, 30, sprinkles[rng.randrange(4)], rx=13)
    return canvas


def _crate(canvas, x, y, w, h, wood):
    """A wooden crate seen from the front: three planks between two posts."""
    for k in range(3):
        canvas.rect(x, y + k * h / 3, w, h / 3, wood[k % 2])
    for px in (x, x + w - 34):
        canvas.rect(px, y, 34, h, wood[2])


def _fruit_row(canvas, x0, x1, y, r, light, dark, leaf=None, seed=0):
    """Round fruit heaped in two rows on a crate: lit from the upper left, with a leaf."""
    rng = random.Random(seed)
    count = int((x1 - x0) / (2 * r))
    for row in range(2):
        for i in range(count - row):
            x = x0 + r + i * 2 * r + row * r + rng.uniform(-6, 6)
            yy = y - r * 0.7 - row * r * 1.3
            shaded_circle(canvas, x, yy, r, light, dark, shift=0.3)
            if leaf and (i + row) % 2 == 0:
                canvas.petal((x + r * 0.1, yy - r * 0.85), -50, r * 0.8, r * 0.28, leaf)


def _grapes(canvas, x, y, r, light, dark, stalk):
    for row, n in enumerate((4, 3, 2, 1)):
        for i in range(n):
            shaded_circle(canvas, x + (i - (n - 1) / 2) * r * 1.8, y + row * r * 1.55, r,
                          light, dark, shift=0.3)
    canvas.rect(x - 10, y - r * 1.8, 20, r * 0.9, stalk)


@picture("food_market", "hard")
def market():
    """A fruit stall at a market: a striped awning on poles, crates of apples, oranges,
    lemons and plums, bunches of grapes, a watermelon cut open, baskets and a cobbled square."""
    sky = [T(0.9, 0.04, 230), T(0.85, 0.05, 250), T(0.93, 0.04, 200)]
    canvas = Canvas(sky[0], stroke=STROKES["hard"])
    shards(canvas, 40, sky, seed=17, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 500),
                                          (-20, 500)])
    wall = [T(0.86, 0.05, 80), T(0.8, 0.06, 70), T(0.9, 0.04, 95)]
    bricks(canvas, 0, 420, SIZE, 1560, 160, 70, wall, seed=9)
    wood = [T(0.7, 0.09, 65), T(0.63, 0.09, 60), T(0.52, 0.08, 55)]
    red, white = T(0.62, 0.16, 35), T(0.96, 0.02, 90)
    for x in (150, 1860):
        canvas.rect(x, 420, 40, 1200, wood[2])
    awning(canvas, 100, 300, 1848, 200, (red, white), stripes=14)
    canvas.rect(90, 260, 1868, 60, wood[2])
    for k in range(12):
        canvas.rect(230 + k * 132.3, 1220, 132.3, 420, wood[k % 2])
    canvas.rect(200, 1200, 1648, 40, wood[2])
    awning(canvas, 230, 1240, 1588, 70, (T(0.66, 0.11, 165), white), stripes=18)
    leaf = T(0.6, 0.13, 140)
    fruit = [
        (T(0.6, 0.19, 15), T(0.5, 0.17, 10)), (T(0.78, 0.15, 62), T(0.7, 0.15, 55)),
        (T(0.9, 0.15, 100), T(0.83, 0.15, 92)), (T(0.48, 0.12, 320), T(0.4, 0.11, 315)),
        None, (T(0.8, 0.14, 120), T(0.72, 0.14, 125)),
    ]
    for k in range(3):
        x = 260 + k * 520
        _crate(canvas, x, 700, 500, 220, wood)
        light, dark = fruit[k]
        _fruit_row(canvas, x + 20, x + 480, 700, 58, light, dark, leaf if k != 1 else None,
                   seed=k)
    grape, grape2 = T(0.62, 0.11, 300), T(0.52, 0.1, 295)
    for k in range(3):
        x = 260 + k * 520
        _crate(canvas, x, 1000, 500, 200, wood)
        if fruit[k + 3] is None:
            for gx in (x + 130, x + 370):
                _grapes(canvas, gx, 850, 30, grape, grape2, wood[2])
        else:
            light, dark = fruit[k + 3]
            _fruit_row(canvas, x + 20, x + 480, 1000, 52, light, dark, leaf, seed=k + 3)
    cobbles(canvas, 0, 1640, SIZE, SIZE, 180, 90, [T(0.66, 0.03, 60), T(0.58, 0.03, 50),
                                                   T(0.72, 0.02, 90)], seed=5)
    rind, flesh = T(0.55, 0.14, 145), T(0.68, 0.17, 15)
    for x, y, r in ((420, 1840, 200), (1640, 1860, 170)):
        canvas.path(f"M{x - r},{y} A{r},{r} 0 0 0 {x + r},{y} Z", rind)
        canvas.path(f"M{x - r * 0.86},{y} A{r * 0.86},{r * 0.86} 0 0 0 {x + r * 0.86},{y} Z",
                    T(0.93, 0.05, 120))
        canvas.path(f"M{x - r * 0.78},{y} A{r * 0.78},{r * 0.78} 0 0 0 {x + r * 0.78},{y} Z", flesh)
        for i in range(5):
            a = math.radians(20 + 35 * i)
            canvas.ellipse(x + r * 0.5 * math.cos(a), y + r * 0.45 * math.sin(a), 16, 24,
                           T(0.25, 0.03, 40), angle=90 - math.degrees(a))
    for k in range(6):
        x, y = 510 + (k % 3) * 520, 770 if k < 3 else 1120
        canvas.rect(x - 70, y - 40, 140, 80, white, rx=12)
        dot = fruit[k] if fruit[k] else (grape, grape2)
        canvas.circle(x - 30, y, 22, dot[0])
        canvas.rect(x + 2, y - 8, 46, 16, T(0.3, 0.03, 260))
    for k, x in enumerate((860, 1200)):
        _fruit_row(canvas, x - 140, x + 140, 1840, 46, *fruit[k * 2], seed=x)
        canvas.path(f"M{x - 150},1820 L{x + 150},1820 L{x + 110},2000 L{x - 110},2000 Z", wood[0])
        for j in range(1, 4):
            canvas.line([(x - 150 + 10 * j, 1820 + 45 * j), (x + 150 - 10 * j, 1820 + 45 * j)])
    return canvas

"""Ocean: jellyfish in rays of light, a whale under the waves, a coral reef."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, smooth_closed, star, wavy_blob
from pictures.scenery import rays, shaded_circle, shards, wave_bands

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
    canvas.polygon([(x - flip * s * 0.9, y), (x - flip * s * 1.4, y - s * 0.45),
                    (x - flip * s * 1.4, y + s * 0.45)], fin)
    canvas.ellipse(x, y, s, s * 0.55, body)
    canvas.path(f"M{x - flip * s * 0.1},{y - s * 0.55} Q{x},{y} {x - flip * s * 0.1},{y + s * 0.55}", "none")
    canvas.circle(x + flip * s * 0.5, y - s * 0.1, s * 0.24, T(0.98, 0.01, 90))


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


@picture("ocean_whale", "medium")
def whale():
    canvas = Canvas(T(0.88, 0.05, 220), stroke=STROKES["medium"])
    sky = [T(0.9, 0.05, 215), T(0.82, 0.07, 250), T(0.94, 0.05, 120)]
    shards(canvas, 60, sky, seed=2, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 620),
                                         (-20, 620)])
    sea = [T(0.56, 0.1, 230), T(0.5, 0.1, 240), T(0.62, 0.09, 220), T(0.45, 0.09, 250)]
    shards(canvas, 220, sea, seed=5, box=[(-20, 560), (SIZE + 20, 560), (SIZE + 20, SIZE + 20),
                                          (-20, SIZE + 20)])
    wave_bands(canvas, 1850, 2, [T(0.78, 0.07, 85), T(0.7, 0.08, 75)], amplitude=25, seed=7)
    body = [(300, 1100), (600, 820), (1100, 780), (1500, 900), (1720, 1060), (1640, 1280),
            (1200, 1400), (700, 1380), (380, 1280)]
    canvas.shaded(smooth_closed(body), T(0.58, 0.09, 255), T(0.48, 0.09, 255), -40, -60)
    canvas.path("M420,1240 C700,1380 1200,1400 1640,1260 C1500,1330 1000,1440 600,1360 Z",
                T(0.84, 0.05, 200))
    for k in range(5):
        x = 700 + k * 180
        canvas.line([(x, 1330 + k * 4), (x + 60, 1395)])
    canvas.path("M1700,1060 C1850,900 1950,880 2000,820 C1980,980 1900,1040 1760,1120 Z",
                T(0.48, 0.09, 255))
    canvas.petal((900, 1250), 120, 260, 80, T(0.48, 0.09, 255))
    canvas.circle(520, 1020, 30, T(0.2, 0.03, 260))
    for k, (x, y, r) in enumerate(((760, 600, 40), (700, 460, 60), (820, 330, 80))):
        canvas.circle(x, y, r, T(0.97, 0.02, 200))
    rng = random.Random(1)
    for _ in range(6):
        _fish(canvas, rng.uniform(200, 1800), rng.uniform(1500, 1780), 70, T(0.78, 0.15, 60),
              T(0.68, 0.16, 40), rng.choice((-1, 1)))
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

"""Vehicles: a car on a country road, a sailing boat, a steam train, a rocket among planets."""

import math

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import SIZE, STROKES, Canvas, circle_d, poly_d, rect_d, ring_sector, star
from pictures.scenery import (bricks, cloud_band, hills, ray_rings, rings, shaded_circle,
                              shaded_poly, shards, stars_scatter, wave_bands)

C = SIZE / 2


def _wheel(canvas, x, y, r, tyre, rim, hub, spokes=0):
    canvas.circle(x, y, r, tyre)
    canvas.circle(x, y, r * 0.62, rim)
    for k in range(spokes):
        a = math.radians(360 * k / spokes)
        canvas.line([(x + r * 0.2 * math.cos(a), y + r * 0.2 * math.sin(a)),
                     (x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a))])
    canvas.circle(x, y, r * 0.22, hub)


@picture("vehicle_car", "easy")
def car():
    canvas = Canvas(T(0.9, 0.06, 230), stroke=STROKES["easy"])
    ray_rings(canvas, C, 1150, 22, (520, 800, 1100), [T(0.9, 0.06, 230), T(0.8, 0.08, 215),
                                                         T(0.93, 0.05, 80)])
    rings(canvas, C, 1150, (300, 200), [T(0.88, 0.14, 85), T(0.8, 0.15, 65)])
    hills(canvas, (1050, 1200), [T(0.78, 0.12, 140), T(0.66, 0.13, 145)], seed=3)
    canvas.rect(0, 1420, SIZE, 640, T(0.5, 0.02, 260))
    for k in range(6):
        canvas.rect(60 + k * 340, 1690, 200, 40, T(0.95, 0.02, 90))
    canvas.rect(0, 1900, SIZE, 160, T(0.7, 0.12, 135))
    body = [(380, 1560), (380, 1380), (560, 1330), (760, 1130), (1240, 1130), (1440, 1330),
            (1680, 1370), (1700, 1560)]
    shaded_poly(canvas, body, T(0.62, 0.19, 25), T(0.5, 0.18, 25), -40, -60)
    canvas.polygon([(800, 1170), (1000, 1170), (1000, 1330), (640, 1330)], T(0.95, 0.03, 180))
    canvas.polygon([(1040, 1170), (1220, 1170), (1380, 1330), (1040, 1330)], T(0.72, 0.08, 195))
    canvas.rect(1600, 1400, 90, 60, T(0.95, 0.12, 95), rx=20)
    canvas.rect(390, 1410, 70, 50, T(0.7, 0.18, 50), rx=16)
    canvas.rect(900, 1360, 70, 26, T(0.3, 0.02, 260), rx=10)
    canvas.rect(1140, 1360, 70, 26, T(0.3, 0.02, 260), rx=10)
    for x in (640, 1420):
        _wheel(canvas, x, 1560, 130, T(0.3, 0.02, 260), T(0.82, 0.02, 260), T(0.62, 0.15, 25), 5)
    cloud_band(canvas, 300, 4, 180, [T(0.99, 0.01, 230), T(0.95, 0.03, 300)], seed=5)
    for k in range(9):
        x = 120 + k * 230
        for j in range(5):
            a = math.radians(72 * j)
            canvas.circle(x + 34 * math.cos(a), 1975 + 34 * math.sin(a), 26,
                          T(0.8, 0.12, 350) if k % 2 else T(0.92, 0.12, 100))
        canvas.circle(x, 1975, 20, T(0.72, 0.16, 60))
    return canvas


@picture("vehicle_sailboat", "easy")
def sailboat():
    canvas = Canvas(T(0.86, 0.07, 60), stroke=STROKES["easy"])
    ray_rings(canvas, 1500, 1150, 26, (420, 700, 1000, 1400), [T(0.86, 0.07, 60), T(0.78, 0.09, 40),
                                                                  T(0.92, 0.06, 95)])
    rings(canvas, 1500, 1150, (280, 170), [T(0.86, 0.15, 75), T(0.76, 0.17, 50)])
    wave_bands(canvas, 1150, 10, [T(0.55, 0.11, 230), T(0.63, 0.1, 220), T(0.47, 0.1, 245),
                                 T(0.72, 0.09, 210)], amplitude=24, seed=2)
    hull = [(420, 1320), (1560, 1320), (1380, 1560), (600, 1560)]
    shaded_poly(canvas, hull, T(0.55, 0.14, 30), T(0.43, 0.13, 30), -30, -50)
    for k in range(3):
        canvas.rect(620 + k * 260, 1390, 120, 60, T(0.95, 0.11, 105), rx=26)
    canvas.rect(960, 380, 34, 940, T(0.45, 0.08, 55))
    sail = [(1010, 420), (1010, 1260), (1500, 1260)]
    shaded_poly(canvas, sail, T(0.96, 0.02, 90), T(0.86, 0.04, 80), 30, 0)
    for k in range(1, 4):
        y = 420 + k * 210
        canvas.line([(1010, y), (1010 + (y - 420) * 490 / 840, y)])
    jib = [(940, 480), (940, 1260), (520, 1260)]
    canvas.polygon(jib, T(0.72, 0.14, 350))
    canvas.line([(940, 870), (720, 1260)])
    canvas.polygon([(994, 300), (994, 380), (1120, 340)], T(0.66, 0.2, 25))
    cloud_band(canvas, 300, 3, 200, [T(0.9, 0.05, 20), T(0.84, 0.06, 330)], seed=9)
    for x, y in ((300, 600), (420, 540)):
        canvas.curve(f"M{x - 40},{y} Q{x - 20},{y - 30} {x},{y} Q{x + 20},{y - 30} {x + 40},{y}")
    return canvas


@picture("vehicle_train", "medium")
def train():
    canvas = Canvas(T(0.88, 0.05, 220), stroke=STROKES["medium"])
    sky = [T(0.88, 0.05, 220), T(0.83, 0.06, 235), T(0.92, 0.04, 200), T(0.86, 0.06, 265)]
    shards(canvas, 110, sky, seed=4, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 1000),
                                          (-20, 1000)])
    hills(canvas, (820, 980), [T(0.75, 0.11, 135), T(0.66, 0.12, 150)], seed=8, furrows=3,
          shadow=[T(0.68, 0.1, 110), T(0.56, 0.12, 175)])
    canvas.rect(0, 1500, SIZE, 560, T(0.72, 0.08, 80))
    for k in range(15):
        canvas.rect(k * 140 + 10, 1560, 90, 70, T(0.5, 0.07, 50))
    canvas.rect(0, 1540, SIZE, 24, T(0.6, 0.02, 260))
    canvas.rect(0, 1620, SIZE, 24, T(0.6, 0.02, 260))
    tones = [(T(0.6, 0.16, 25), T(0.5, 0.15, 25)), (T(0.62, 0.12, 250), T(0.5, 0.12, 250)),
             (T(0.72, 0.13, 150), T(0.6, 0.13, 150))]
    for w, x in enumerate((140, 720, 1290)):
        light, dark = tones[w]
        shaded_poly(canvas, [(x, 1120), (x + 540, 1120), (x + 540, 1460), (x, 1460)],
                    light, dark, -30, -40)
        for k in range(3):
            canvas.rect(x + 40 + k * 170, 1170, 120, 120, T(0.92, 0.05, 90), rx=14)
        canvas.rect(x - 20, 1090, 580, 40, T(0.4, 0.05, 30))
        for k in range(2):
            _wheel(canvas, x + 130 + k * 280, 1480, 75, T(0.3, 0.02, 260), T(0.8, 0.02, 260),
                   light, 4)
    canvas.rect(1730, 960, 120, 180, T(0.4, 0.05, 30))
    for k, (x, y, r) in enumerate(((1790, 860, 70), (1740, 720, 95), (1640, 560, 120),
                                   (1480, 420, 140))):
        shaded_circle(canvas, x, y, r, T(0.97, 0.01, 250), T(0.88, 0.02, 260))
    return canvas


@picture("vehicle_rocket", "medium")
def rocket():
    canvas = Canvas(T(0.3, 0.08, 275), stroke=STROKES["medium"])
    ray_rings(canvas, C, 1400, 48, (400, 700, 1000, 1300, 1600), [T(0.3, 0.08, 275), T(0.36, 0.09, 290),
                                                         T(0.26, 0.07, 255), T(0.4, 0.08, 305)])
    stars_scatter(canvas, 40, T(0.93, 0.1, 95), seed=3, box=(80, 80, SIZE - 80, 1200))
    canvas.circle(380, 420, 200, T(0.7, 0.13, 40))
    canvas.ellipse(380, 420, 330, 70, "none", angle=-20)
    canvas.circle(380, 420, 120, T(0.6, 0.14, 30))
    shaded_circle(canvas, 1700, 1750, 520, T(0.66, 0.12, 165), T(0.55, 0.12, 170))
    for x, y, r in ((1500, 1500, 70), (1800, 1450, 50), (1650, 1700, 90)):
        canvas.circle(x, y, r, T(0.5, 0.1, 175))
    body = circle_d(C, 900, 1)
    body = (f"M{C},300 C{C + 260},520 {C + 230},1100 {C + 160},1350 L{C - 160},1350 "
            f"C{C - 230},1100 {C - 260},520 {C},300 Z")
    canvas.shaded(body, T(0.94, 0.02, 250), T(0.82, 0.03, 250), 50, -30)
    canvas.path(f"M{C},300 C{C + 90},380 {C + 150},460 {C + 180},560 L{C - 180},560 "
                f"C{C - 150},460 {C - 90},380 {C},300 Z", T(0.6, 0.19, 25))
    for y, r in ((760, 100), (1020, 70)):
        canvas.circle(C, y, r, T(0.6, 0.1, 230))
        canvas.circle(C, y, r * 0.6, T(0.8, 0.08, 220))
    for side in (-1, 1):
        canvas.polygon([(C + side * 180, 1100), (C + side * 380, 1400), (C + side * 380, 1500),
                        (C + side * 160, 1350)], T(0.6, 0.19, 25))
    canvas.rect(C - 170, 1350, 340, 70, T(0.5, 0.03, 260))
    for k, (w, h, fill) in enumerate(((150, 420, T(0.75, 0.17, 60)), (100, 320, T(0.86, 0.16, 90)),
                                      (50, 200, T(0.96, 0.08, 100)))):
        canvas.path(f"M{C - w},1420 Q{C - w * 0.8},{1420 + h * 0.7} {C},{1420 + h} "
                    f"Q{C + w * 0.8},{1420 + h * 0.7} {C + w},1420 Z", fill)
    canvas.polygon(star(1500, 300, 60, 25, 4), T(0.93, 0.1, 95))
    return canvas


def _carriage(canvas, x, y, w, h, body, roof, glass, frame, tyre, rim, windows=4):
    """A railway carriage on its wheels: a shaded body under a rounded roof, a row of
    two-pane windows and a band below them."""
    canvas.path(f"M{x - 10},{y + 40} Q{x + w / 2},{y - 50} {x + w + 10},{y + 40} Z", roof)
    shaded_poly(canvas, [(x, y + 30), (x + w, y + 30), (x + w, y + h), (x, y + h)], body[0],
                body[1], 0, -30)
    gap = w / windows
    for k in range(windows):
        wx = x + k * gap + gap * 0.18
        canvas.rect(wx - 10, y + 70, gap * 0.64 + 20, h * 0.42 + 20, frame)
        canvas.rect(wx, y + 80, gap * 0.64, h * 0.42, glass)
        canvas.line([(wx + gap * 0.32, y + 80), (wx + gap * 0.32, y + 80 + h * 0.42)])
    canvas.rect(x, y + h * 0.72, w, h * 0.1, frame)
    for k in (0.2, 0.8):
        _wheel(canvas, x + w * k, y + h + 20, 62, tyre, rim, body[1], 4)


@picture("vehicle_station", "hard")
def station():
    """A railway station: a hall of brick under an arched glass roof of many panes, a great
    clock, a blue engine and its carriages at the platform, lamps and a tiled floor."""
    brick = [T(0.58, 0.1, 35), T(0.52, 0.1, 30), T(0.64, 0.09, 45)]
    canvas = Canvas(brick[0], stroke=STROKES["hard"])
    bricks(canvas, 0, 0, SIZE, 1320, 128, 56, brick, seed=7)
    glass = [T(0.86, 0.05, 215), T(0.8, 0.06, 230), T(0.9, 0.04, 190)]
    iron = T(0.36, 0.04, 250)
    cx, spring = C, 1000
    radii = (960, 840, 720, 600, 480, 360, 240)
    canvas.path(ring_sector(cx, spring, 0, 1000, 180, 360), iron)
    for k in range(len(radii) - 1):
        ribs = 24 if k < 3 else 12
        for i in range(ribs):
            a0 = 180 + 180 * i / ribs
            canvas.path(ring_sector(cx, spring, radii[k + 1], radii[k], a0 + 0.5,
                                    a0 + 180 / ribs - 0.5), glass[(i + k) % 3])
    canvas.path(ring_sector(cx, spring, 0, radii[-1], 180, 360), glass[2])
    canvas.path(ring_sector(cx, spring, 0, 140, 180, 360), iron)
    canvas.rect(0, spring, SIZE, 40, iron)
    face, rim = T(0.97, 0.02, 90), T(0.75, 0.12, 85)
    canvas.circle(cx, 560, 190, rim)
    canvas.circle(cx, 560, 160, face)
    for k in range(12):
        canvas.path(ring_sector(cx, 560, 118, 160, 30 * k - 7, 30 * k + 7), iron)
    canvas.polygon([(cx - 22, 575), (cx, 450), (cx + 22, 575)], iron)
    canvas.polygon([(cx - 14, 545), (cx + 105, 610), (cx - 4, 585)], iron)
    for x in (200, 560, 1488, 1848):
        canvas.path(f"M{x - 110},1320 L{x - 110},1150 A110,110 0 0 1 {x + 110},1150 L{x + 110},1320 Z",
                    T(0.46, 0.04, 250))
        canvas.path(f"M{x - 80},1320 L{x - 80},1160 A80,80 0 0 1 {x + 80},1160 L{x + 80},1320 Z",
                    glass[0])
        canvas.line([(x, 1080), (x, 1320)])
    canvas.rect(0, 1320, SIZE, 200, T(0.44, 0.03, 60))
    canvas.rect(0, 1440, SIZE, 22, T(0.7, 0.02, 250))
    for k in range(16):
        canvas.rect(k * 130, 1462, 80, 40, T(0.5, 0.06, 50))
    tyre, rim_c = T(0.28, 0.02, 260), T(0.8, 0.02, 260)
    engine = (T(0.55, 0.12, 250), T(0.46, 0.11, 250))
    frame = T(0.9, 0.12, 90)
    shaded_poly(canvas, [(1380, 1130), (1900, 1130), (1980, 1300), (1980, 1420), (1380, 1420)],
                engine[0], engine[1], 0, -40)
    canvas.polygon([(1700, 1150), (1880, 1150), (1940, 1280), (1700, 1280)], glass[1])
    canvas.rect(1400, 1170, 220, 150, glass[0])
    canvas.rect(1380, 1340, 600, 30, frame)
    canvas.circle(1950, 1370, 28, T(0.96, 0.1, 100))
    for x in (1500, 1800):
        _wheel(canvas, x, 1440, 70, tyre, rim_c, engine[1], 4)
    cars = [(T(0.62, 0.16, 25), T(0.52, 0.15, 25)), (T(0.64, 0.12, 150), T(0.54, 0.12, 150))]
    for k, x in enumerate((60, 720)):
        _carriage(canvas, x, 1130, 620, 290, cars[k], iron, glass[0], frame, tyre, rim_c)
    for k in range(14):
        for j in range(5):
            canvas.rect(k * 147, 1540 + j * 104, 147, 104,
                        (T(0.82, 0.02, 80), T(0.74, 0.02, 70))[(k + j) % 2])
    canvas.rect(0, 1520, SIZE, 30, frame)
    for x in (300, 1100, 1800):
        canvas.rect(x - 16, 1560, 32, 330, iron)
        canvas.circle(x, 1540, 56, T(0.96, 0.1, 100))
        canvas.rect(x - 60, 1880, 120, 40, iron)
    canvas.rect(560, 1780, 360, 40, T(0.55, 0.09, 55))
    canvas.rect(560, 1700, 360, 40, T(0.55, 0.09, 55))
    for x in (580, 880):
        canvas.rect(x, 1820, 24, 90, iron)
    return canvas

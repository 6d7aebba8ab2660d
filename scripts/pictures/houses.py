"""Houses and landscapes: a cottage, a lighthouse, mountains at sunset, a windmill,
a tropical island, hot-air balloons."""

import math

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.draw import (SIZE, STROKES, Canvas, polar, ring_sector, rotate, smooth_closed,
                           smooth_open, star, wavy_blob)
from pictures.buildings import awning, cobbles, house
from pictures.scenery import (backdrop, bricks, half_petal, hill_points, hills,
                              peak, pine, rays, rings, shards, wave_bands)

C = SIZE / 2


def _hill(canvas, y, amplitude, fill, phase=0, waves=2):
    points = [(-100, 2150)]
    for i in range(9):
        x = -100 + i * (SIZE + 200) / 8
        points.append((x, y + amplitude * math.sin(phase + waves * math.pi * i / 8)))
    points.append((2150, 2150))
    canvas.blob(points, fill)


def _window(canvas, x, y, w, h, glass, frame):
    canvas.rect(x - 14, y - 14, w + 28, h + 28, frame)
    canvas.rect(x, y, w, h, glass)
    canvas.line([(x + w / 2, y), (x + w / 2, y + h)])
    canvas.line([(x, y + h / 2), (x + w, y + h / 2)])


def _tree(canvas, x, y, r, crown, trunk):
    canvas.rect(x - r * 0.15, y, r * 0.3, r * 1.3, trunk)
    canvas.blob(wavy_blob(x, y, r, r * 1.05, 7, 0.12), crown)


@picture("house_cottage", "easy")
def cottage():
    sky, cloud, hill, grass = "#bfe3f2", "#ffffff", "#a6d28a", "#6fae55"
    wall, wall2, roof, roof2 = "#f6e3c0", "#e4c79a", "#c0533a", "#93392a"
    door, glass, frame, path_c = "#5b8bb5", "#d8f0fa", "#ffffff", "#d2ae84"
    chimney, smoke, tree, trunk = "#8c6e5a", "#e6e0f0", "#4f9a4a", "#7a5232"
    flower, flower2, sun = "#f28ab2", "#ffd23f", "#ffd66b"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 1)
    canvas.circle(1780, 300, 150, sun)
    canvas.cloud(400, 260, 240, cloud)
    canvas.cloud(1200, 180, 170, cloud)
    _hill(canvas, 1150, 60, hill)
    _tree(canvas, 240, 1000, 220, tree, trunk)
    _tree(canvas, 1820, 1060, 200, tree, trunk)
    canvas.rect(0, 1500, SIZE, 548, grass)
    # chimney and smoke
    canvas.rect(1250, 420, 130, 300, chimney)
    for k, (x, y, r) in enumerate(((1320, 360, 70), (1380, 250, 90), (1470, 130, 110))):
        canvas.blob(wavy_blob(x, y, r * 1.3, r, 5, 0.15, phase=k * 20), smoke)
    # house body and roof
    canvas.rect(500, 940, 1048, 620, wall)
    canvas.polygon([(400, 960), (780, 520), (1268, 520), (1648, 960)], roof)
    for k in range(1, 4):
        y = 520 + k * 110
        dx = (y - 520) * 380 / 440
        canvas.line([(780 - dx, y), (1268 + dx, y)])
    canvas.polygon([(780, 940), (1024, 640), (1268, 940)], wall2)
    canvas.polygon([(740, 960), (1024, 600), (1308, 960), (1268, 960), (1024, 660),
                    (780, 960)], roof2)
    canvas.circle(1024, 820, 70, glass)
    canvas.line([(954, 820), (1094, 820)])
    _window(canvas, 600, 1080, 220, 200, glass, frame)
    _window(canvas, 1228, 1080, 220, 200, glass, frame)
    for x in (600, 1228):
        canvas.rect(x - 30, 1300, 280, 70, flower2)
        for k in range(4):
            canvas.circle(x + 10 + k * 67, 1300, 36, flower)
    canvas.path("M904,1560 L904,1160 A120,120 0 0 1 1144,1160 L1144,1560 Z", door)
    canvas.circle(1110, 1360, 18, flower2)
    canvas.polygon([(904, 1560), (1144, 1560), (1300, 2048), (740, 2048)], path_c)
    for k, y in enumerate((1640, 1760, 1900)):
        canvas.ellipse(1024 + (k - 1) * 40, y, 90 + 30 * k, 30 + 8 * k, wall2)
    for x, y in ((300, 1700), (420, 1820), (1660, 1720), (1800, 1850), (560, 1620),
                 (1500, 1620)):
        for k in range(5):
            px, py = polar(x, y, 50, 72 * k)
            canvas.circle(px, py, 38, flower if (x + y) % 3 else flower2)
        canvas.circle(x, y, 30, sun)
    return canvas


@picture("house_lighthouse", "easy")
def lighthouse():
    sky, sky2, sun, cloud = "#ffd6a5", "#ffb48a", "#ffe08a", "#ffe4f0"
    sea, sea2, sea3, foam = "#2e86ab", "#1b5f85", "#5fb0d3", "#e8f6fb"
    rock, rock2, red, white = "#7d6b60", "#a08f82", "#d7263d", "#fdfaf2"
    lamp, roof, grass, gull = "#fff1a8", "#3b3b58", "#8ab661", "#ffffff"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 2)
    canvas.circle(560, 1220, 520, sky2)
    canvas.circle(560, 1220, 260, sun)
    canvas.cloud(400, 360, 220, cloud)
    canvas.cloud(1100, 250, 170, cloud)
    canvas.rect(0, 1220, SIZE, 830, sea)
    for k, y in enumerate((1300, 1420, 1560, 1720, 1880)):
        for i in range(3):
            x = 180 + i * 560 + (k % 2) * 260
            canvas.path(f"M{x},{y} Q{x + 100},{y - 40} {x + 200},{y} Q{x + 100},{y - 10} {x},{y} Z",
                        foam)
            canvas.ellipse(x + 100, y + 50, 180, 24, sea3 if (i + k) % 2 else sea2)
    # headland and rocks
    canvas.path("M1100,2048 L1160,1380 C1250,1260 1500,1200 1700,1220 C1850,1230 1990,1300 "
                "2048,1330 L2048,2048 Z", rock)
    canvas.path("M1180,1400 C1300,1300 1550,1240 1750,1260 C1900,1280 2000,1330 2048,1360 "
                "L2048,1450 C1800,1360 1450,1360 1180,1460 Z", grass)
    for x, y, r in ((1250, 1800, 140), (1500, 1650, 120), (1800, 1750, 160), (1400, 1950, 130)):
        canvas.blob(wavy_blob(x, y, r, r * 0.7, 4, 0.1), rock2)
    # tower
    top, base, cx = 520, 1380, 1560
    tw, bw = 140, 230
    bands = 5
    for k in range(bands):
        y0 = top + (base - top) * k / bands
        y1 = top + (base - top) * (k + 1) / bands
        w0 = tw + (bw - tw) * k / bands
        w1 = tw + (bw - tw) * (k + 1) / bands
        canvas.polygon([(cx - w0, y0), (cx + w0, y0), (cx + w1, y1), (cx - w1, y1)],
                       red if k % 2 == 0 else white)
    canvas.path(f"M{cx - 60},{base} L{cx - 60},{base - 150} A60,60 0 0 1 {cx + 60},{base - 150} "
                f"L{cx + 60},{base} Z", roof)
    canvas.rect(cx - 40, 800, 80, 110, lamp, rx=30)
    canvas.rect(cx - 190, 480, 380, 60, roof)
    canvas.rect(cx - 120, 300, 240, 180, lamp)
    for x in (cx - 40, cx + 40):
        canvas.line([(x, 300), (x, 480)])
    canvas.polygon([(cx - 160, 300), (cx, 170), (cx + 160, 300)], red)
    canvas.circle(cx, 160, 30, roof)
    for a, length in ((180, 620), (0, 420)):
        p1 = polar(cx, 390, length, a - 7)
        p2 = polar(cx, 390, length, a + 7)
        side = -1 if a == 180 else 1
        p1, p2 = sorted((p1, p2), key=lambda p: p[1])
        canvas.polygon([(cx + side * 120, 350), p1, p2, (cx + side * 120, 430)], lamp)
    for x, y in ((900, 700), (1050, 560), (1880, 820)):
        canvas.path(f"M{x - 80},{y} Q{x - 40},{y - 50} {x},{y} Q{x + 40},{y - 50} {x + 80},{y} "
                    f"Q{x + 40},{y - 20} {x},{y + 20} Q{x - 40},{y - 20} {x - 80},{y} Z", gull)
    return canvas


@picture("landscape_mountains", "medium")
def mountains():
    """Mountains at sunset: a sky of rings round the sun, each ring in two tones by rays;
    ranges of peaks lit on one face and shaded on the other, snow caps, a lake that holds
    the colours of the sky, and firs on the shore."""
    bands = [(T(0.32, 0.08, 290), T(0.36, 0.09, 300)), (T(0.42, 0.11, 320), T(0.46, 0.12, 330)),
             (T(0.54, 0.13, 350), T(0.58, 0.14, 0)), (T(0.66, 0.14, 20), T(0.7, 0.13, 30)),
             (T(0.77, 0.13, 50), T(0.81, 0.12, 60)), (T(0.88, 0.1, 80), T(0.92, 0.08, 90))]
    canvas = Canvas(bands[0][0], stroke=STROKES["medium"])
    sun_x, sun_y = C + 60, 1000
    radii = (1500, 1270, 1040, 820, 610, 420)
    for k, r in enumerate(radii):
        count = 28
        for i in range(count):
            a0 = 180 + 180 * i / count
            canvas.path(ring_sector(sun_x, sun_y, 0, r, a0, a0 + 180 / count),
                        bands[k][(i + k) % 2])
    canvas.circle(sun_x, sun_y, 250, T(0.95, 0.07, 100))
    canvas.circle(sun_x, sun_y, 170, T(0.98, 0.04, 105))
    far = (T(0.56, 0.08, 305), T(0.46, 0.08, 295))
    mid = (T(0.4, 0.08, 275), T(0.32, 0.06, 265))
    snow = (T(0.96, 0.03, 320), T(0.84, 0.05, 290))
    for left, top, right in (((-200, 1150), (220, 700), (620, 1150)),
                             ((380, 1150), (820, 560), (1260, 1150)),
                             ((1000, 1150), (1380, 680), (1760, 1150)),
                             ((1500, 1150), (1900, 760), (2300, 1150))):
        peak(canvas, left, top, right, far[0], far[1], snow=snow, snow_line=0.28)
    for left, top, right in (((-300, 1240), (120, 880), (560, 1240)),
                             ((420, 1240), (1040, 820), (1560, 1240)),
                             ((1300, 1240), (1700, 900), (2200, 1240))):
        peak(canvas, left, top, right, mid[0], mid[1], snow=snow, snow_line=0.22)
    shore = T(0.24, 0.04, 250)
    canvas.polygon([(-20, 1200), (400, 1220), (900, 1200), (1400, 1215), (2070, 1200),
                    (2070, 1300), (-20, 1300)], shore)
    lake_top = 1290
    canvas.rect(0, lake_top, SIZE, SIZE - lake_top, bands[3][0])
    for k in range(6):
        y0 = lake_top + k * 95
        band = bands[5 - k] if k < 6 else bands[0]
        canvas.rect(0, y0, SIZE, 95, band[0])
        for i in range(5):
            w = 240 + 60 * ((i + k) % 3)
            x = 120 + i * 430 + (k % 2) * 180
            canvas.ellipse(x + w / 2, y0 + 47, w / 2, 18, band[1])
    canvas.rect(0, lake_top + 570, SIZE, SIZE - lake_top - 570, bands[1][0])
    firs = (T(0.4, 0.07, 170), T(0.3, 0.05, 180))
    trunk = T(0.32, 0.04, 40)
    for x, base, h in ((120, 2000, 620), (330, 2030, 470), (520, 2040, 330), (1560, 2040, 330),
                       (1740, 2030, 480), (1940, 2000, 640)):
        pine(canvas, x, base, h, firs[0], firs[1], trunk)
    canvas.rect(0, 1990, SIZE, 60, shore)
    return canvas


@picture("house_windmill", "easy")
def windmill():
    sky, cloud, field1, field2 = "#cde8f6", "#ffffff", "#f2d16b", "#9cc95a"
    field3, field4, tower, tower2 = "#e98a4f", "#6aa84f", "#f3e2c7", "#d9bf97"
    roof, sail, sail2, door = "#8b3a3a", "#e4ecf6", "#b0845a", "#5c8fbf"
    sun, hub = "#ffc23a", "#4a3b35"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 3)
    canvas.circle(300, 330, 160, sun)
    canvas.cloud(850, 260, 200, cloud)
    canvas.cloud(1750, 400, 220, cloud)
    for k, (y, fill) in enumerate(((1250, field2), (1420, field1), (1600, field3),
                                   (1800, field4))):
        _hill(canvas, y, 50 + 10 * k, fill, phase=k * 1.1)
    for k in range(6):
        x = -200 + k * 450
        canvas.curve(f"M{x},{2048} Q{x + 200},{1800} {x + 380},{1640}", 10)
    cx, cy = 1100, 700
    canvas.polygon([(cx - 170, 760), (cx + 170, 760), (cx + 260, 1500), (cx - 260, 1500)], tower)
    canvas.polygon([(cx - 260, 1500), (cx + 260, 1500), (cx + 280, 1560), (cx - 280, 1560)],
                   tower2)
    canvas.path(f"M{cx - 80},1500 L{cx - 80},1360 A80,80 0 0 1 {cx + 80},1360 L{cx + 80},1500 Z",
                door)
    canvas.circle(cx, 1060, 60, door)
    canvas.line([(cx - 60, 1060), (cx + 60, 1060)])
    canvas.path(f"M{cx - 200},780 Q{cx},420 {cx + 200},780 Z", roof)
    for k in range(4):
        a = 30 + 90 * k
        arm = [(-20, 0), (20, 0), (20, 660), (-20, 660)]
        blade = [(30, 140), (200, 140), (200, 640), (30, 640)]
        for shape, fill in ((arm, sail2), (blade, sail)):
            pts = [(cx + x, cy + y) for x, y in shape]
            canvas.polygon(rotate(pts, cx, cy, a - 90), fill)
        for j in range(1, 4):
            y = 140 + j * 125
            pts = rotate([(cx + 30, cy + y), (cx + 200, cy + y)], cx, cy, a - 90)
            canvas.line(pts, 8)
        line = rotate([(cx + 115, cy + 140), (cx + 115, cy + 640)], cx, cy, a - 90)
        canvas.line(line, 8)
    canvas.circle(cx, cy, 60, hub)
    for x, y in ((300, 1700), (600, 1860), (1700, 1720), (1900, 1900)):
        canvas.circle(x, y, 60, "#e4572e")
        canvas.circle(x, y, 24, sun)
    return canvas


@picture("landscape_island", "easy")
def island():
    """A palm island in a sky of shards: a shaded sand bank, fronds split along their ribs,
    a sailing boat and bands of sea."""
    sky = [T(0.88, 0.06, 215), T(0.84, 0.07, 230), T(0.91, 0.05, 195), T(0.86, 0.06, 250)]
    canvas = Canvas(sky[0], stroke=STROKES["easy"])
    shards(canvas, 40, sky, seed=4, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 1170),
                                         (-20, 1170)])
    rings(canvas, 1620, 420, (250, 190), [T(0.92, 0.09, 95), T(0.86, 0.14, 80)])
    for x, y, w in ((420, 300, 230), (1100, 180, 160)):
        canvas.cloud(x, y + 40, w * 0.9, T(0.9, 0.03, 250))
        canvas.cloud(x, y, w, T(0.98, 0.01, 250))
    hills(canvas, (1100,), [T(0.62, 0.08, 170)], seed=9)
    sea = [T(0.62, 0.1, 215), T(0.54, 0.1, 230), T(0.7, 0.09, 205), T(0.48, 0.09, 245)]
    canvas.rect(0, 1150, SIZE, 900, sea[0])
    wave_bands(canvas, 1150, 7, sea, amplitude=20, waves=4, seed=3)
    sand, sand2, wet = T(0.9, 0.07, 85), T(0.82, 0.08, 75), T(0.74, 0.07, 70)
    canvas.blob([(500, 1530), (800, 1360), (1200, 1330), (1580, 1410), (1740, 1550),
                 (1400, 1680), (900, 1690)], wet)
    canvas.shaded(smooth_closed([(540, 1500), (800, 1340), (1200, 1310), (1560, 1390),
                                 (1700, 1520), (1400, 1630), (900, 1640)]), sand, sand2, -40, -40)
    base, top = (1120, 1450), (900, 620)
    trunk, trunk2 = T(0.55, 0.08, 60), T(0.46, 0.07, 55)
    segments = 7
    for k in range(segments):
        t0, t1 = k / segments, (k + 1) / segments

        def at(t, side):
            x = base[0] + (top[0] - base[0]) * t + 120 * math.sin(math.pi * t)
            y = base[1] + (top[1] - base[1]) * t
            return (x + side * (60 - 25 * t), y)
        canvas.polygon([at(t0, -1), at(t0, 1), at(t1, 1.15), at(t1, -1.15)],
                       trunk if k % 2 else trunk2)
    palm, palm2 = T(0.68, 0.15, 140), T(0.56, 0.14, 150)
    for a in (-170, -130, -90, -50, -10, 30, 150):
        half_petal(canvas, top, a, 480, 110, palm, palm2)
    canvas.circle(top[0], top[1] + 10, 50, trunk2)
    for dx, dy in ((-40, 50), (40, 60), (0, 100)):
        canvas.circle(top[0] + dx, top[1] + dy, 42, T(0.4, 0.06, 50))
    bx, by = 360, 1700
    canvas.shaded(f"M{bx - 200},{by} L{bx + 200},{by} L{bx + 140},{by + 90} L{bx - 140},{by + 90} Z",
                  T(0.62, 0.17, 20), T(0.52, 0.16, 20), 0, -30)
    canvas.rect(bx - 15, by - 420, 30, 420, trunk2)
    canvas.polygon([(bx + 25, by - 400), (bx + 25, by - 40), (bx + 230, by - 40)],
                   T(0.97, 0.02, 90))
    canvas.polygon([(bx - 25, by - 340), (bx - 25, by - 40), (bx - 180, by - 40)],
                   T(0.9, 0.06, 60))
    canvas.polygon(star(1700, 1850, 70, 30, 5), T(0.72, 0.13, 25))
    for x, y in ((1000, 1560), (1300, 1540)):
        canvas.ellipse(x, y, 40, 26, T(0.92, 0.05, 20))
    return canvas


@picture("landscape_balloons", "easy")
def balloons():
    sky, cloud, hill, hill2 = "#bfe4f5", "#ffffff", "#a5d38a", "#74b45c"
    hill3, basket, rope = "#4f8f47", "#a8743f", "#6b4a2b"
    stripes = [("#e63946", "#ffd166"), ("#457b9d", "#a8dadc"), ("#9b5de5", "#f15bb5"),
               ("#06d6a0", "#ffd166")]
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 5)
    for x, y, w in ((300, 420, 220), (1500, 250, 250), (1200, 1000, 180), (1800, 900, 160)):
        canvas.cloud(x, y, w, cloud)
    _hill(canvas, 1500, 80, hill, phase=0.3)
    _hill(canvas, 1700, 70, hill2, phase=2.0)
    _hill(canvas, 1880, 50, hill3, phase=4.0, waves=3)
    for (x, y, r), (a, b) in zip(((820, 760, 380), (1560, 560, 260), (380, 1000, 200),
                                  (1560, 1320, 170)), stripes):
        bottom = y + r * 1.25
        canvas.polygon([(x - r * 0.25, bottom + r * 0.2), (x - r * 0.18, bottom + r * 0.42),
                        (x + r * 0.18, bottom + r * 0.42), (x + r * 0.25, bottom + r * 0.2)],
                       basket)
        canvas.line([(x - r * 0.28, bottom - r * 0.1), (x - r * 0.25, bottom + r * 0.2)], 8)
        canvas.line([(x + r * 0.28, bottom - r * 0.1), (x + r * 0.25, bottom + r * 0.2)], 8)
        gores = 6
        for k in range(gores):
            def edge(t):
                pts = []
                for j in range(21):
                    angle = 0.75 * math.pi * j / 20
                    pts.append((x + t * r * math.sin(angle), y - r * math.cos(angle)))
                for j in range(1, 6):
                    u = j / 5
                    half = r * (0.707 + (0.28 - 0.707) * u)
                    pts.append((x + t * half, y + r * (0.707 + (1.25 - 0.707) * u)))
                return pts
            left = edge(-1 + 2 * k / gores)
            right = edge(-1 + 2 * (k + 1) / gores)
            canvas.polygon(left + right[::-1], a if k % 2 == 0 else b)
        canvas.rect(x - r * 0.3, bottom - r * 0.15, r * 0.6, r * 0.08, rope)
    return canvas


def _lamp(canvas, x, base, height, post, glass):
    canvas.rect(x - 14, base - height, 28, height, post)
    canvas.rect(x - 40, base - 30, 80, 30, post)
    canvas.polygon([(x - 55, base - height - 110), (x + 55, base - height - 110),
                    (x + 40, base - height), (x - 40, base - height)], glass)
    canvas.polygon([(x - 70, base - height - 110), (x, base - height - 170),
                    (x + 70, base - height - 110)], post)


@picture("house_street", "medium")
def street():
    """A town street: a row of house fronts in many colours, gabled, stepped and flat, with a
    shop and its striped awning, lamp posts, window boxes and a cobbled road."""
    sky = [T(0.88, 0.05, 230), T(0.83, 0.06, 245), T(0.92, 0.04, 210)]
    canvas = Canvas(sky[0], stroke=STROKES["medium"])
    shards(canvas, 30, sky, seed=11, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 900),
                                          (-20, 900)])
    rings(canvas, 1780, 240, (150, 100), [T(0.93, 0.1, 95), T(0.84, 0.14, 65)])
    canvas.cloud(420, 230, 200, T(1, 0, 0))
    canvas.cloud(1150, 150, 150, T(1, 0, 0))
    glass, frame = T(0.68, 0.07, 225), T(0.94, 0.03, 85)
    roofs = [(T(0.58, 0.13, 35), T(0.48, 0.12, 30)), (T(0.45, 0.06, 250), T(0.37, 0.05, 250))]
    fronts = [
        (20, 380, 1000, (T(0.86, 0.09, 80), T(0.78, 0.1, 75)), "gable", 0, 3, 2),
        (400, 420, 1160, (T(0.76, 0.09, 150), T(0.68, 0.1, 155)), "step", 1, 3, 2),
        (820, 400, 900, (T(0.8, 0.1, 20), T(0.71, 0.11, 20)), "flat", 1, 3, 3),
        (1220, 380, 1080, (T(0.84, 0.06, 290), T(0.76, 0.07, 290)), "gable", 1, 3, 2),
        (1600, 430, 960, (T(0.82, 0.07, 195), T(0.74, 0.08, 200)), "step", 0, 3, 2),
    ]
    base = 1560
    doors = [T(0.5, 0.1, 150), T(0.4, 0.1, 15), T(0.45, 0.1, 260)]
    for k, (x, w, h, wall, top, roof, rows, cols) in enumerate(fronts):
        house(canvas, x, base, w, h, wall, roofs[roof], glass, frame, doors[k % 3], rows=rows,
              cols=cols, top=top, roof_h=w * 0.4, arch=top == "step")
    awning(canvas, 830, 1300, 380, 90, (T(0.62, 0.17, 25), frame), stripes=6)
    flowers = [T(0.7, 0.17, 10), T(0.88, 0.14, 95), T(0.7, 0.12, 320)]
    for k, x in enumerate((90, 330, 1290, 1540, 1960)):
        canvas.polygon([(x - 50, 1500), (x + 50, 1500), (x + 36, 1580), (x - 36, 1580)],
                       T(0.6, 0.11, 45))
        canvas.petal((x, 1500), -130, 110, 34, T(0.62, 0.13, 145))
        canvas.petal((x, 1500), -50, 110, 34, T(0.62, 0.13, 145))
        canvas.circle(x, 1440, 44, flowers[k % 3])
    canvas.rect(0, 1560, SIZE, 110, T(0.82, 0.02, 80))
    for k in range(9):
        canvas.rect(k * 240 - 40, 1560, 240, 110, T(0.74, 0.02, 70) if k % 2 else T(0.82, 0.02, 80))
    cobbles(canvas, 0, 1670, SIZE, SIZE, 200, 110, [T(0.62, 0.03, 260), T(0.55, 0.03, 250),
                                                    T(0.68, 0.03, 60)], seed=3)
    for x in (380, 1210):
        _lamp(canvas, x, 1620, 520, T(0.3, 0.03, 250), T(0.97, 0.06, 100))
    return canvas


def _boat(canvas, x, y, w, hull, stripe, cabin, glass, mast, sail=None):
    """A harbour boat on the water line y: a shaded hull with a stripe, a cabin with round
    windows, a mast and, if given, a furled sail (light, dark)."""
    d = (f"M{x - w / 2},{y - w * 0.16} L{x + w / 2},{y - w * 0.2} L{x + w * 0.38},{y + w * 0.06} "
         f"L{x - w * 0.4},{y + w * 0.06} Z")
    canvas.shaded(d, hull[0], hull[1], 0, -w * 0.05)
    canvas.polygon([(x - w * 0.47, y - w * 0.12), (x + w * 0.47, y - w * 0.155),
                    (x + w * 0.45, y - w * 0.11), (x - w * 0.45, y - w * 0.08)], stripe)
    canvas.rect(x - w * 0.22, y - w * 0.38, w * 0.36, w * 0.2, cabin)
    canvas.rect(x - w * 0.26, y - w * 0.42, w * 0.44, w * 0.06, hull[1])
    for k in range(2):
        canvas.circle(x - w * 0.12 + k * w * 0.16, y - w * 0.28, w * 0.045, glass)
    canvas.rect(x + w * 0.24, y - w * 1.1, 22, w * 0.92, mast)
    if sail:
        canvas.polygon([(x + w * 0.24 + 26, y - w * 1.05), (x + w * 0.24 + 26, y - w * 0.3),
                        (x + w * 0.62, y - w * 0.3)], sail[0])
        canvas.polygon([(x + w * 0.24 - 4, y - w * 0.95), (x + w * 0.24 - 4, y - w * 0.3),
                        (x - w * 0.08, y - w * 0.3)], sail[1])


@picture("house_harbour", "hard")
def harbour():
    """A harbour: a row of tall, narrow, brightly painted houses on a stone quay, their
    colours mirrored in the rippling water, and boats moored in front."""
    sky = [T(0.9, 0.04, 230), T(0.85, 0.05, 250), T(0.93, 0.04, 200)]
    canvas = Canvas(sky[0], stroke=STROKES["hard"])
    shards(canvas, 80, sky, seed=21, box=[(-20, -20), (SIZE + 20, -20), (SIZE + 20, 700),
                                          (-20, 700)])
    rings(canvas, 300, 220, (130, 86), [T(0.94, 0.09, 95), T(0.86, 0.13, 75)])
    canvas.cloud(1000, 200, 190, T(1, 0, 0))
    canvas.cloud(1650, 300, 230, T(1, 0, 0))
    glass, frame, white = T(0.62, 0.06, 240), T(0.93, 0.03, 85), T(1, 0, 0)
    tiles, slate = (T(0.5, 0.12, 32), T(0.42, 0.1, 30)), (T(0.42, 0.05, 255), T(0.33, 0.04, 255))
    yellow, red = (T(0.86, 0.12, 92), T(0.78, 0.13, 82)), (T(0.62, 0.16, 25), T(0.55, 0.16, 22))
    blue, orange = (T(0.7, 0.1, 240), T(0.62, 0.1, 248)), (T(0.74, 0.13, 58), T(0.67, 0.14, 50))
    green, pink = (T(0.72, 0.1, 150), T(0.64, 0.1, 158)), (T(0.82, 0.07, 350), T(0.74, 0.09, 345))
    walls = [yellow, red, blue, orange, green, pink, blue, yellow]
    doors = [slate[1], green[1], tiles[1]]
    quay = 1180
    width = SIZE / 8
    heights = (760, 660, 820, 700, 780, 640, 840, 720)
    for k in range(8):
        x = k * width
        house(canvas, x, quay, width, heights[k], walls[k], (tiles, slate)[k % 2], glass, frame,
              doors[k % 3], rows=4, cols=2, top=("gable", "step", "gable", "flat")[k % 4],
              roof_h=width * 0.5, arch=k % 4 == 1, shutters=walls[(k + 3) % 8][1])
    stone = [T(0.66, 0.03, 70), T(0.58, 0.03, 60), T(0.73, 0.02, 100)]
    bricks(canvas, 0, quay, SIZE, quay + 150, 96, 38, stone, seed=4)
    for x in (200, 760, 1320, 1880):
        canvas.rect(x - 30, quay - 70, 60, 70, slate[1], rx=20)
    water_top = quay + 150
    water = [T(0.56, 0.08, 220), T(0.5, 0.08, 232), T(0.44, 0.07, 244)]
    canvas.rect(0, water_top, SIZE, SIZE - water_top, water[0])
    for k in range(8):
        canvas.rect(k * width, water_top, width, 300, walls[k][1])
    wave_bands(canvas, water_top + 120, 12, water, amplitude=14, waves=7, seed=8)
    for k in range(8):
        canvas.begin_clip(f"M{k * width},{water_top} h{width} v420 h{-width} Z")
        wave_bands(canvas, water_top + 40, 5, [walls[k][0], walls[k][1]], amplitude=12,
                   waves=7, seed=k)
        canvas.end_clip()
    for k, (x, y, w) in enumerate(((420, 1780, 560), (1200, 1700, 480), (1700, 1920, 520))):
        hull, stripe = ((red, yellow[0]), (blue, frame), ((frame, stone[2]), red[0]))[k]
        _boat(canvas, x, y, w, hull, stripe, white if k != 2 else yellow[0], glass, tiles[1],
              (white, stone[2]) if k != 1 else None)
    flags = [red[0], yellow[0], blue[0], green[0], white]
    for k, (y0, y1, sag) in enumerate(((560, 420, 120), (460, 600, 100))):
        count = 18
        for i in range(count):
            t0, t1 = i / count, (i + 0.8) / count

            def on(t):
                return (t * SIZE, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t))
            (ax, ay), (bx, by) = on(t0), on(t1)
            canvas.polygon([(ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2 + 70)],
                           flags[(i + 2 * k) % 5])
        canvas.line([on(i / 36) for i in range(37)])
    for x, y in ((700, 540), (820, 470), (1350, 600)):
        canvas.path(f"M{x - 60},{y} Q{x - 30},{y - 40} {x},{y} Q{x + 30},{y - 40} {x + 60},{y} "
                    f"Q{x + 30},{y - 14} {x},{y + 16} Q{x - 30},{y - 14} {x - 60},{y} Z", white)
    return canvas


def _fields(canvas, d, box, count, fills, seed):
    """A hill cut into a patchwork of fields (Voronoi cells) in the given crops' colours."""
    canvas.path(d, fills[0])
    canvas.begin_clip(d)
    shards(canvas, count, fills, seed, box=box, pick=lambda x, y, rng: fills[rng.randrange(len(fills))],
           relax=1)
    canvas.end_clip()
    canvas.path(d, "none")


def _river(canvas, points, widths, fill):
    left, right = [], []
    for k, ((x, y), w) in enumerate(zip(points, widths)):
        left.append((x - w / 2, y))
        right.append((x + w / 2, y))
    canvas.path(smooth_open(left) + " L" + smooth_open(right[::-1])[1:] + " Z", fill)


@picture("landscape_valley", "hard")
def valley():
    """A valley in summer: a patchwork of fields over rolling hills, a river winding down
    from the mountains, round trees and poplars along it, a farmhouse, and a sky of rays
    and cloud bands."""
    sky = [T(0.88, 0.05, 230), T(0.84, 0.06, 245), T(0.92, 0.04, 210)]
    canvas = Canvas(sky[0], stroke=STROKES["hard"])
    rays(canvas, 1650, 260, 30, sky)
    rings(canvas, 1650, 260, (170, 115), [T(0.94, 0.1, 95), T(0.78, 0.15, 60)])
    white = T(1, 0, 0)
    for x, y, w in ((260, 300, 180), (760, 200, 150), (1200, 360, 140)):
        canvas.cloud(x, y, w, white)
    rock = (T(0.66, 0.05, 270), T(0.56, 0.05, 265))
    snow = (white, T(0.8, 0.03, 290))
    for left, top, right in (((-200, 820), (260, 470), (720, 820)), ((500, 820), (980, 380),
                             (1460, 820)), ((1250, 820), (1700, 520), (2250, 820))):
        peak(canvas, left, top, right, rock[0], rock[1], snow=snow, snow_line=0.3)
    wheat, grass, meadow, dark = T(0.86, 0.12, 95), T(0.78, 0.12, 130), T(0.7, 0.13, 140), \
        T(0.62, 0.12, 145)
    sage, soil, lavender = T(0.74, 0.09, 170), T(0.64, 0.08, 60), T(0.72, 0.09, 310)
    crops = [[grass, meadow, wheat, sage], [wheat, meadow, soil, grass, lavender],
             [meadow, wheat, dark, soil, grass]]
    tops = (800, 1050, 1380)
    counts = (170, 180, 200)
    for k, top in enumerate(tops):
        d = smooth_closed(hill_points(top, 70, 1.2 * k + 0.4, waves=1.5 + 0.5 * k))
        bottom = tops[k + 1] + 120 if k + 1 < len(tops) else SIZE + 20
        _fields(canvas, d, [(-20, top - 100), (SIZE + 20, top - 100), (SIZE + 20, bottom),
                            (-20, bottom)], counts[k], crops[k], seed=40 + k)
    water, water2 = T(0.66, 0.09, 230), T(0.8, 0.06, 200)
    course = [(1000, 780), (1120, 900), (880, 1060), (1180, 1250), (820, 1480), (1150, 1760),
              (960, 2100)]
    _river(canvas, course, [20, 60, 110, 170, 240, 320, 420], water)
    _river(canvas, course[1:], [20, 40, 60, 90, 120, 160], water2)
    crown, crown2, trunk = T(0.52, 0.12, 150), T(0.44, 0.1, 155), T(0.44, 0.06, 55)
    for x, y, r in ((700, 1020, 60), (1330, 1000, 55), (620, 1330, 80), (1420, 1260, 75),
                    (560, 1700, 110), (1420, 1600, 100), (1650, 1950, 130), (330, 1960, 120)):
        canvas.rect(x - r * 0.15, y, r * 0.3, r * 0.9, trunk)
        canvas.shaded(smooth_closed(wavy_blob(x, y - r * 0.2, r, r * 1.05, 7, 0.1)), crown,
                      crown2, -r * 0.3, -r * 0.3)
    for x, y, h in ((1550, 1150, 260), (1600, 1170, 220), (420, 1230, 240), (470, 1250, 200)):
        half_petal(canvas, (x, y), -90, h, 40, crown, crown2)
    house(canvas, 1580, 1500, 300, 220, (T(0.9, 0.05, 70), T(0.82, 0.06, 65)),
          (T(0.56, 0.13, 35), T(0.46, 0.12, 30)), T(0.48, 0.08, 235), white,
          T(0.38, 0.07, 15), rows=1, cols=2, roof_h=150)
    for x, y in ((150, 1650), (260, 1780), (1860, 1700), (1940, 1560), (760, 1900), (1260, 1960)):
        for j in range(5):
            canvas.petal((x, y), -90 + 72 * j, 44, 22, white)
        canvas.circle(x, y, 16, T(0.78, 0.15, 60))
    return canvas

"""Houses and landscapes: a cottage, a lighthouse, mountains at sunset, a windmill,
a tropical island, hot-air balloons."""

import math

from pictures.catalogue import picture
from pictures.scenery import backdrop
from pictures.draw import SIZE, Canvas, polar, rotate, star, wavy_blob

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


@picture("landscape_mountains", "legacy")
def mountains():
    bands = ["#2d1e4f", "#5b2a6e", "#a13d72", "#e0606e", "#f79d65", "#fcd581"]
    sun, far, mid, near = "#fff0b3", "#7a5c99", "#4e3d7a", "#2c2a5a"
    snow, lake, lake2, pine = "#f3e9ff", "#f0a07a", "#c46a7a", "#1d3b3a"
    pine2, shore = "#2f5d50", "#3a2f4f"
    canvas = Canvas(bands[0])
    for k, fill in enumerate(bands[1:], start=1):
        canvas.circle(C, 1200, 1500 - k * 190, fill)
    canvas.circle(1180, 680, 190, sun)
    canvas.polygon([(-20, 1250), (300, 760), (520, 940), (820, 560), (1100, 900), (1300, 700),
                    (1600, 980), (1800, 780), (2070, 1100), (2070, 1300), (-20, 1300)], far)
    canvas.polygon([(-20, 1300), (260, 1000), (480, 1130), (760, 820), (1050, 1180),
                    (1420, 900), (1750, 1200), (1950, 1040), (2070, 1150), (2070, 1380),
                    (-20, 1380)], mid)
    for peak, left, right in (((760, 820), (680, 900), (850, 930)),
                              ((1420, 900), (1330, 980), (1520, 990))):
        canvas.polygon([left, peak, right, (right[0] - 40, right[1] + 30),
                        (peak[0], peak[1] + 90), (left[0] + 40, left[1] + 40)], snow)
    canvas.polygon([(-20, 1380), (400, 1320), (900, 1360), (1400, 1330), (2070, 1380),
                    (2070, 1420), (-20, 1420)], shore)
    canvas.rect(0, 1410, SIZE, 640, lake)
    for k, (y, w) in enumerate(((1470, 500), (1560, 640), (1680, 760), (1820, 880))):
        canvas.ellipse(C, y, w, 22 + 6 * k, lake2 if k % 2 == 0 else bands[4])
    for x, y, h in ((120, 1900, 520), (300, 1950, 420), (1780, 1950, 460), (1950, 1900, 560),
                    (470, 2000, 300), (1620, 2010, 300)):
        for tier in range(3):
            ty = y - h * tier * 0.28
            wdt = h * (0.34 - tier * 0.08)
            canvas.polygon([(x - wdt, ty), (x, ty - h * 0.45), (x + wdt, ty)],
                           pine if tier % 2 == 0 else pine2)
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


@picture("landscape_island", "legacy")
def island():
    sky, sky2, sun, cloud = "#9ad9ea", "#c7ecf5", "#ffd166", "#ffffff"
    sea, sea2, sea3, sand = "#1d9bb8", "#0c6e8c", "#64c8d8", "#f5d9a0"
    sand2, trunk, trunk2, palm = "#e6bd78", "#9b6a3c", "#7a4f2a", "#3f9e4d"
    palm2, boat, sail_c, coconut = "#77c25e", "#d1495b", "#fff7e6", "#6b4226"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 4)
    canvas.circle(C, 1150, 900, sky2)
    canvas.circle(1620, 420, 200, sun)
    canvas.cloud(420, 300, 230, cloud)
    canvas.cloud(1100, 180, 160, cloud)
    canvas.rect(0, 1150, SIZE, 900, sea)
    for k, y in enumerate((1230, 1340, 1480, 1650, 1850)):
        for i in range(3):
            x = 150 + i * 650 + (k % 2) * 300
            canvas.ellipse(x, y, 180 + 20 * k, 20 + 6 * k, sea3 if (i + k) % 2 else sea2)
    canvas.blob([(520, 1500), (800, 1330), (1200, 1300), (1560, 1380), (1720, 1520),
                 (1400, 1640), (900, 1650)], sand)
    canvas.blob([(800, 1540), (1100, 1470), (1400, 1520), (1200, 1600), (900, 1600)], sand2)
    # palm trunk, in segments
    base, top = (1120, 1450), (900, 620)
    segments = 7
    for k in range(segments):
        t0, t1 = k / segments, (k + 1) / segments
        def at(t, side):
            x = base[0] + (top[0] - base[0]) * t + 120 * math.sin(math.pi * t)
            y = base[1] + (top[1] - base[1]) * t
            w = 60 - 25 * t
            return (x + side * w, y)
        canvas.polygon([at(t0, -1), at(t0, 1), at(t1, 1.15), at(t1, -1.15)],
                       trunk if k % 2 else trunk2)
    tx, ty = top[0] + 0, top[1]
    for k, a in enumerate((-170, -130, -90, -50, -10, 30, 150)):
        canvas.petal((tx, ty), a, 480, 110, palm if k % 2 else palm2)
        canvas.curve(f"M{tx},{ty} Q{polar(tx, ty, 260, a - 8)[0]:.0f},"
                     f"{polar(tx, ty, 260, a - 8)[1]:.0f} "
                     f"{polar(tx, ty, 460, a)[0]:.0f},{polar(tx, ty, 460, a)[1]:.0f}", 8)
    for dx, dy in ((-40, 40), (40, 50), (0, 90)):
        canvas.circle(tx + dx, ty + dy, 42, coconut)
    # sailing boat
    bx, by = 360, 1700
    canvas.path(f"M{bx - 200},{by} L{bx + 200},{by} L{bx + 140},{by + 90} L{bx - 140},{by + 90} Z",
                boat)
    canvas.rect(bx - 10, by - 420, 20, 420, trunk2)
    canvas.polygon([(bx + 20, by - 400), (bx + 20, by - 40), (bx + 230, by - 40)], sail_c)
    canvas.polygon([(bx - 20, by - 340), (bx - 20, by - 40), (bx - 180, by - 40)], sail_c)
    canvas.polygon(star(1700, 1850, 70, 30, 5), "#f28482")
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

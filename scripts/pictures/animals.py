"""Animals: a fox, an owl, a cat, a clownfish, a butterfly, a sea turtle, a peacock and koi."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch as T
from pictures.scenery import backdrop, half_petal, ray_rings, shards, wave_bands
from pictures.draw import (SIZE, STROKES, Canvas, clip_convex, ellipse_points, mirror_x,
                           petal_path, polar, regular, ring_sector, sample_closed, smooth_closed,
                           smooth_open, star, wavy_blob)

C = SIZE / 2


def _flower(canvas, x, y, r, petal, centre, count=5):
    for i in range(count):
        a = 360 * i / count - 90
        canvas.petal((x, y), a, r, r * 0.45, petal)
    canvas.circle(x, y, r * 0.32, centre)


def _grass_band(canvas, top, fill, blades=14, height=90, phase=0):
    points = [(0, SIZE), (0, top)]
    for i in range(blades * 2 + 1):
        x = SIZE * i / (blades * 2)
        y = top - (height if i % 2 else 0) + 20 * math.sin(i * 1.7 + phase)
        points.append((x, y))
    points.append((SIZE, SIZE))
    canvas.polygon(points, fill)


@picture("animal_fox", "easy")
def fox():
    sky, hill, hill2, meadow = "#fbe8c8", "#c9d98f", "#9fbf6b", "#6f9b4e"
    orange, rust, cream, dark = "#e8742c", "#b9501f", "#fbf3e4", "#4a2c1d"
    sun, leaf1, leaf2, trunk = "#f6c453", "#d9822b", "#c0392b", "#8a5a3b"
    pink, flower = "#f2a7a0", "#f7f1f9"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 1)
    canvas.circle(1650, 380, 190, sun)
    canvas.blob([(0, 1100), (400, 930), (900, 1010), (1400, 880), (2048, 980),
                 (2200, 1500), (-150, 1500)], hill)
    # trees behind the fox
    for x, y, r in ((300, 720, 200), (560, 820, 150), (1760, 820, 170)):
        canvas.rect(x - 30, y, 60, 1100 - y, trunk)
        canvas.blob(wavy_blob(x, y, r, r * 1.05, 7, 0.12), leaf1 if x < 1000 else leaf2)
    canvas.blob([(-100, 1350), (500, 1200), (1100, 1300), (1600, 1180), (2150, 1280),
                 (2150, 1700), (-100, 1700)], hill2)
    canvas.rect(0, 1600, SIZE, 450, meadow)
    # tail, curling round to the front
    tail = [(1260, 1700), (1560, 1620), (1720, 1380), (1700, 1100), (1560, 980),
            (1500, 1120), (1540, 1340), (1420, 1560), (1200, 1640)]
    canvas.blob(tail, orange)
    canvas.path(
        "M1560,980 C1640,1000 1720,1060 1700,1100 C1660,1160 1560,1170 1500,1120 "
        "C1500,1060 1520,1000 1560,980 Z", cream)
    # body
    canvas.blob([(760, 1780), (700, 1500), (800, 1180), (1024, 1080), (1248, 1180),
                 (1348, 1500), (1288, 1780)], orange)
    canvas.blob([(880, 1700), (860, 1420), (1024, 1200), (1188, 1420), (1168, 1700)], cream)
    # legs and paws
    for x in (900, 1148):
        canvas.path(f"M{x - 70},1560 L{x - 60},1800 L{x + 60},1800 L{x + 70},1560 Z", rust)
        canvas.ellipse(x, 1800, 95, 50, dark)
    # ears
    for side in (-1, 1):
        ear = [(C + side * 140, 720), (C + side * 330, 330), (C + side * 380, 760)]
        inner = [(C + side * 190, 700), (C + side * 325, 430), (C + side * 345, 720)]
        canvas.polygon(ear, orange)
        canvas.polygon(inner, dark)
    # head
    head = [(C - 400, 880), (C - 260, 680), (C, 610), (C + 260, 680), (C + 400, 880),
            (C + 200, 1040), (C, 1120), (C - 200, 1040)]
    head_outline = sample_closed(head, 16)
    canvas.polygon(head_outline, orange)
    for side in (-1, 1):
        cheek = [(C + side * 430, 850), (C + side * 220, 960), (C + side * 60, 940),
                 (C, 1100), (C, 1300), (C + side * 500, 1300)]
        if side > 0:
            cheek.reverse()
        canvas.polygon(clip_convex(cheek, head_outline), cream)
    canvas.path(f"M{C - 70},700 Q{C},960 {C + 70},700 Q{C},650 {C - 70},700 Z", rust)
    for side in (-1, 1):
        canvas.ellipse(C + side * 170, 850, 58, 70, dark)
        canvas.circle(C + side * 170 + 18, 828, 20, cream)
        canvas.ellipse(C + side * 290, 960, 50, 28, pink)
    canvas.path(f"M{C - 55},1060 Q{C},1045 {C + 55},1060 Q{C},1130 {C - 55},1060 Z", dark)
    # flowers in the meadow
    for x, y, r in ((220, 1820, 80), (480, 1920, 70), (1560, 1900, 75), (1840, 1790, 85)):
        _flower(canvas, x, y, r, flower, sun)
    return canvas


@picture("animal_owl", "easy")
def owl():
    night, moon, moon2, star_c = "#23295a", "#f7e9b0", "#e6d28a", "#fff4c2"
    brown, tan, cream, bark = "#8a5a3c", "#c8955f", "#f3dfbf", "#5c3b26"
    orange, amber, leaf, leaf2 = "#f08a24", "#f8c146", "#5c9e59", "#8cc56b"
    plum = "#4b3b7a"
    canvas = Canvas(night)
    backdrop(canvas, night, 70, 2)
    canvas.circle(1500, 520, 330, moon)
    for x, y, r in ((1400, 420, 60), (1620, 620, 45), (1450, 700, 35)):
        canvas.circle(x, y, r, moon2)
    for x, y, r in ((260, 260, 60), (620, 420, 45), (300, 820, 50), (1860, 1060, 55),
                    (1900, 220, 45), (900, 200, 50)):
        canvas.polygon(star(x, y, r, r * 0.45, 5), star_c)
    canvas.blob([(-100, 1500), (600, 1380), (1300, 1460), (2150, 1350), (2150, 2150),
                 (-100, 2150)], plum)
    # branch
    canvas.path("M0,1640 C500,1580 1200,1640 2048,1560 L2048,1700 C1300,1760 600,1720 0,1780 Z",
                bark)
    for x, y, a in ((280, 1690, 120), (520, 1660, 60), (1560, 1620, 110), (1800, 1600, 40),
                    (1900, 1660, 140)):
        canvas.petal((x, y), a, 230, 80, leaf if a % 20 else leaf2)
    # wings behind the body
    for side in (-1, 1):
        canvas.blob([(C + side * 250, 900), (C + side * 460, 1150), (C + side * 430, 1500),
                     (C + side * 300, 1640), (C + side * 220, 1300)], brown)
    body = [(C - 380, 1100), (C - 400, 700), (C - 360, 440), (C - 250, 560), (C, 520),
            (C + 250, 560), (C + 360, 440), (C + 400, 700), (C + 380, 1100),
            (C + 300, 1500), (C, 1660), (C - 300, 1500)]
    canvas.polygon(sample_closed(body, 16), tan)
    belly = ellipse_points(C, 1300, 260, 330)
    canvas.polygon(belly, cream)
    for row in range(4):
        y = 1110 + row * 120
        for k in range(-2 + row % 2, 3):
            x = C + k * 120 + (60 if row % 2 else 0)
            scallop = clip_convex(ellipse_points(x, y, 52, 40)[0:49], belly)
            if len(scallop) > 2:
                canvas.curve(smooth_open(scallop[::4]))
    # face disc and eyes
    for side in (-1, 1):
        canvas.circle(C + side * 175, 780, 200, cream)
    for side in (-1, 1):
        canvas.circle(C + side * 175, 780, 130, amber)
        canvas.circle(C + side * 175, 780, 70, "#2a2438")
        canvas.circle(C + side * 175 + 26, 750, 24, cream)
    canvas.polygon([(C - 60, 900), (C + 60, 900), (C, 1040)], orange)
    # feet
    for x in (C - 140, C + 140):
        for k in (-1, 0, 1):
            canvas.ellipse(x + k * 50, 1640, 30, 60, orange)
    return canvas


@picture("animal_cat", "easy")
def cat():
    wall, wall2, floor, rug = "#f4e1c1", "#ead0a8", "#b07c52", "#6c8fb5"
    rug2, fur, stripe, white = "#a9c3dc", "#f0a04b", "#c46d24", "#fff8ee"
    green, pink, yarn, yarn2 = "#7fbf5f", "#f4a6a6", "#d9558a", "#f08cb4"
    frame, window = "#8b5e3c", "#bde0f2"
    canvas = Canvas(wall)
    backdrop(canvas, wall, 70, 3)
    for i in range(8):
        canvas.rect(i * 256, 0, 256, 1400, wall if i % 2 == 0 else wall2)
    canvas.rect(1320, 180, 560, 640, frame)
    canvas.rect(1370, 230, 460, 540, window)
    canvas.line([(1600, 230), (1600, 770)], 24)
    canvas.line([(1370, 500), (1830, 500)], 24)
    canvas.blob(wavy_blob(1480, 380, 90, 45, 5, 0.2), white)
    canvas.rect(0, 1400, SIZE, 648, floor)
    backdrop(canvas, floor, 40, 11, box=[(0, 1400), (SIZE, 1400), (SIZE, SIZE), (0, SIZE)])
    canvas.ellipse(C, 1760, 900, 220, rug)
    canvas.ellipse(C, 1760, 700, 150, rug2)
    canvas.ellipse(C, 1760, 480, 90, rug)
    # tail curling round the front
    canvas.path("M1300,1650 C1560,1620 1660,1400 1580,1220 C1540,1140 1620,1100 1660,1180 "
                "C1780,1420 1640,1760 1300,1760 Z", fur)
    canvas.path("M1580,1220 C1540,1140 1620,1100 1660,1180 C1640,1210 1600,1230 1580,1220 Z",
                stripe)
    # body
    body = [(700, 1760), (680, 1400), (800, 1060), (C, 960), (1248, 1060), (1368, 1400),
            (1348, 1760)]
    canvas.blob(body, fur)
    canvas.blob([(860, 1740), (850, 1400), (C, 1120), (1198, 1400), (1188, 1740)], white)
    for side in (-1, 1):
        for k in range(3):
            y = 1250 + k * 150
            canvas.petal((C + side * 370, y), 180 if side > 0 else 0, 150, 28, stripe)
    for x in (900, 1148):
        canvas.ellipse(x, 1770, 110, 60, white)
        canvas.line([(x - 30, 1740), (x - 30, 1800)], 8)
        canvas.line([(x + 30, 1740), (x + 30, 1800)], 8)
    # ears and head
    for side in (-1, 1):
        canvas.polygon([(C + side * 160, 560), (C + side * 330, 260), (C + side * 380, 640)],
                       fur)
        canvas.polygon([(C + side * 210, 560), (C + side * 320, 360), (C + side * 340, 600)],
                       pink)
    head = ellipse_points(C, 760, 380, 310)
    canvas.polygon(head, fur)
    for k in (-1, 0, 1):
        canvas.petal((C + k * 80, 470), 90, 140, 26, stripe)
    for side in (-1, 1):
        canvas.petal((C + side * 382, 760), 180 if side > 0 else 0, 130, 24, stripe)
        canvas.petal((C + side * 372, 850), 180 if side > 0 else 0, 110, 20, stripe)
    canvas.blob([(C - 200, 900), (C - 40, 830), (C, 850), (C + 40, 830), (C + 200, 900),
                 (C + 120, 1040), (C, 1060), (C - 120, 1040)], white)
    for side in (-1, 1):
        canvas.path(f"M{C + side * 240},730 Q{C + side * 160},620 {C + side * 70},730 "
                    f"Q{C + side * 160},800 {C + side * 240},730 Z", green)
        canvas.ellipse(C + side * 155, 725, 16, 52, "#2a2438")
    canvas.polygon([(C - 45, 850), (C + 45, 850), (C, 900)], pink)
    canvas.curve(f"M{C},900 L{C},940 M{C - 60},960 Q{C},990 {C},940 Q{C},990 {C + 60},960")
    for side in (-1, 1):
        for k, dy in enumerate((-30, 10)):
            canvas.curve(f"M{C + side * 150},{940 + dy} Q{C + side * 300},{920 + dy * 2} "
                         f"{C + side * 440},{930 + dy * 3}", 7)
    # ball of yarn
    canvas.circle(420, 1650, 200, yarn)
    for k in range(3):
        canvas.curve(f"M{300 + k * 60},{1490 + k * 20} Q{520 + k * 30},{1600} "
                     f"{400 + k * 70},{1830 - k * 20}")
    canvas.curve("M250,1560 Q420,1520 600,1660")
    canvas.curve("M600,1700 C760,1800 900,1900 1100,1860", 14)
    canvas.circle(420, 1650, 60, yarn2)
    return canvas


@picture("animal_fish", "easy")
def fish():
    sea, sea2, sand, sand2 = "#4fb3d9", "#7fcde8", "#f1d9a7", "#e4c286"
    orange, white, dark_fin = "#f57c21", "#fffaf2", "#d4561c"
    weed, weed2, coral, coral2 = "#3f9b5f", "#79c36a", "#f06f8f", "#ffa8b8"
    bubble, shell = "#d8f3fb", "#f7b267"
    canvas = Canvas(sea)
    backdrop(canvas, sea, 70, 4)
    for i in range(5):
        x = 200 + i * 420
        canvas.polygon([(x, 0), (x + 160, 0), (x + 40, 1300), (x - 140, 1300)], sea2)
    canvas.blob([(-100, 1720), (400, 1620), (900, 1700), (1500, 1600), (2150, 1700),
                 (2150, 2150), (-100, 2150)], sand)
    for x, y in ((300, 1880), (1000, 1900), (1700, 1850)):
        canvas.ellipse(x, y, 140, 40, sand2)
    # seaweed
    for x, h, fill in ((180, 900, weed), (330, 700, weed2), (1820, 1000, weed),
                       (1680, 760, weed2)):
        pts = []
        for k in range(9):
            pts.append((x + 60 * math.sin(k * 0.9), 1780 - h * k / 8))
        left = [(px - 40 * (1 - k / 9), py) for k, (px, py) in enumerate(pts)]
        right = [(px + 40 * (1 - k / 9), py) for k, (px, py) in enumerate(pts)]
        canvas.path(smooth_open(left) + " L" + " L".join(
            f"{px:.0f},{py:.0f}" for px, py in reversed(right)) + " Z", fill)
    # coral
    canvas.path("M1200,1760 L1230,1500 L1150,1360 L1210,1340 L1270,1460 L1300,1300 "
                "L1360,1310 L1340,1480 L1430,1380 L1470,1420 L1380,1560 L1390,1760 Z", coral)
    canvas.path("M560,1800 L600,1560 L540,1480 L600,1460 L640,1530 L700,1420 L750,1440 "
                "L700,1600 L720,1800 Z", coral2)
    canvas.ellipse(900, 1790, 90, 60, shell)
    # the fish
    cx, cy = 1000, 860
    body = ellipse_points(cx, cy, 560, 340, 120)
    canvas.path(f"M{cx + 480},{cy} L{cx + 820},{cy - 300} Q{cx + 740},{cy} "
                f"{cx + 820},{cy + 300} Z", orange)
    canvas.path(f"M{cx + 700},{cy - 200} Q{cx + 660},{cy} {cx + 700},{cy + 200} "
                f"L{cx + 780},{cy + 250} Q{cx + 720},{cy} {cx + 780},{cy - 250} Z", white)
    canvas.path(f"M{cx - 200},{cy - 300} Q{cx},{cy - 560} {cx + 300},{cy - 300} Z", orange)
    canvas.path(f"M{cx + 100},{cy + 300} Q{cx + 200},{cy + 520} {cx + 360},{cy + 260} Z",
                orange)
    canvas.polygon(body, orange)
    for x0, width in ((cx - 330, 90), (cx + 10, 110), (cx + 360, 70)):
        band = []
        for k in range(21):
            t = k / 20
            band.append((x0 + 40 * math.sin(math.pi * t), cy - 400 + 800 * t))
        for k in range(21):
            t = 1 - k / 20
            band.append((x0 + width + 40 * math.sin(math.pi * t), cy - 400 + 800 * t))
        canvas.polygon(clip_convex(band, body), white, outline=16)
    canvas.path(f"M{cx - 40},{cy + 60} Q{cx + 120},{cy + 40} {cx + 160},{cy + 180} "
                f"Q{cx + 40},{cy + 200} {cx - 40},{cy + 60} Z", dark_fin)
    canvas.circle(cx - 400, cy - 60, 70, white)
    canvas.circle(cx - 410, cy - 60, 40, "#2a2438")
    canvas.circle(cx - 420, cy - 75, 14, white, outline=0)
    canvas.curve(f"M{cx - 545},{cy + 70} Q{cx - 500},{cy + 110} {cx - 450},{cy + 100}")
    for x, y, r in ((420, 480, 60), (360, 300, 42), (460, 150, 34), (1700, 400, 55),
                    (1780, 240, 40)):
        canvas.circle(x, y, r, bubble)
    return canvas


@picture("animal_butterfly", "easy")
def butterfly():
    sky, cloud, hill, grass = "#dff1f7", "#ffffff", "#b6dc8c", "#7cb95b"
    wing, wing2, wing3, edge = "#f28c28", "#fbc15e", "#8e44ad", "#3b2a4a"
    spot, body_c, daisy, rose = "#fff6d8", "#4a3426", "#ffffff", "#e95d7b"
    sun = "#ffd65c"
    canvas = Canvas(sky)
    backdrop(canvas, sky, 70, 5)
    for x, y, w in ((360, 300, 220), (1700, 240, 260), (1500, 620, 160)):
        canvas.cloud(x, y, w, cloud)
    canvas.blob([(-100, 1650), (700, 1520), (1400, 1600), (2150, 1500), (2150, 2150),
                 (-100, 2150)], hill)
    _grass_band(canvas, 1850, grass, blades=16, height=80)
    for x, y, r, fill in ((200, 1700, 90, daisy), (520, 1840, 80, rose), (1560, 1820, 85, daisy),
                          (1850, 1700, 95, rose), (1180, 1900, 70, daisy)):
        canvas.line([(x, y), (x, 2048)], 14)
        _flower(canvas, x, y, r, fill, sun, count=6)
    cx, cy = C, 960
    upper = [(cx + 40, cy - 40), (cx + 200, cy - 420), (cx + 560, cy - 640),
             (cx + 820, cy - 520), (cx + 780, cy - 200), (cx + 420, cy + 20)]
    lower = [(cx + 40, cy + 30), (cx + 420, cy + 60), (cx + 660, cy + 300),
             (cx + 560, cy + 620), (cx + 280, cy + 640), (cx + 90, cy + 360)]
    for side in (1, -1):
        u = upper if side > 0 else mirror_x(upper, cx)
        l = lower if side > 0 else mirror_x(lower, cx)
        canvas.blob(l, edge)
        canvas.blob([(cx + (p[0] - cx) * 0.85 + side * 20, cy + (p[1] - cy) * 0.85 + 8)
                     for p in l], wing3)
        canvas.blob([(cx + (p[0] - cx) * 0.5 + side * 30, cy + (p[1] - cy) * 0.5 + 10)
                     for p in l], wing2)
        canvas.blob(u, edge)
        canvas.blob([(cx + (p[0] - cx) * 0.86 + side * 10, cy + (p[1] - cy) * 0.86 - 10)
                     for p in u], wing)
        canvas.blob([(cx + (p[0] - cx) * 0.5 + side * 20, cy + (p[1] - cy) * 0.5 - 10)
                     for p in u], wing2)
        for (px, py, r) in ((cx + side * 700, cy - 480, 50), (cx + side * 780, cy - 330, 40),
                            (cx + side * 560, cy - 590, 44), (cx + side * 500, cy + 520, 46),
                            (cx + side * 610, cy + 380, 40)):
            canvas.circle(px, py, r, spot)
        canvas.curve(f"M{cx + side * 60},{cy - 60} Q{cx + side * 320},{cy - 300} "
                     f"{cx + side * 430},{cy - 330}")
        canvas.curve(f"M{cx + side * 60},{cy - 20} Q{cx + side * 360},{cy - 120} "
                     f"{cx + side * 520},{cy - 150}")
        canvas.curve(f"M{cx + side * 60},{cy + 60} Q{cx + side * 250},{cy + 200} "
                     f"{cx + side * 330},{cy + 330}")
        canvas.curve(f"M{cx + side * 20},{cy - 560} C{cx + side * 40},{cy - 700} "
                     f"{cx + side * 160},{cy - 820} {cx + side * 260},{cy - 800}", 12)
        canvas.circle(cx + side * 270, cy - 800, 36, wing)
    canvas.ellipse(cx, cy + 50, 60, 420, body_c)
    canvas.circle(cx, cy - 440, 80, body_c)
    for k in range(4):
        canvas.line([(cx - 50, cy - 80 + k * 110), (cx + 50, cy - 80 + k * 110)], 8)
    return canvas


@picture("animal_turtle", "easy")
def turtle():
    sea, deep, ray, sand = "#3aa0c8", "#2278a8", "#6cc3e0", "#efd59d"
    shell, shell2, rim, skin = "#7a5a2e", "#b3843f", "#5a3f1f", "#8ec07c"
    skin2, spot, weed, bubble = "#5f9e59", "#c8e6a0", "#2f8a6a", "#d5f1fb"
    coral = "#ef7c6a"
    canvas = Canvas(sea)
    backdrop(canvas, sea, 70, 6)
    canvas.blob([(-100, 300), (700, 200), (1500, 330), (2150, 200), (2150, -100), (-100, -100)],
                ray)
    for i in range(4):
        x = 160 + i * 520
        canvas.polygon([(x, 0), (x + 220, 0), (x + 60, 1500), (x - 160, 1500)], ray)
    canvas.blob([(-100, 1600), (600, 1520), (1300, 1560), (2150, 1480), (2150, 2150),
                 (-100, 2150)], deep)
    canvas.blob([(-100, 1880), (500, 1800), (1200, 1860), (2150, 1780), (2150, 2150),
                 (-100, 2150)], sand)
    for x, h in ((150, 500), (260, 380), (1860, 560), (1760, 400)):
        canvas.path(f"M{x - 40},1900 Q{x - 120},{1900 - h / 2} {x},{1900 - h} "
                    f"Q{x + 60},{1900 - h / 2} {x + 40},1900 Z", weed)
    canvas.path("M1000,1900 L1020,1700 L960,1620 L1010,1600 L1060,1680 L1100,1580 L1150,1600 "
                "L1110,1720 L1120,1900 Z", coral)
    cx, cy = C, 900
    # flippers and head under the shell
    for side in (-1, 1):
        canvas.petal((cx + side * 250, cy - 200), 90 + side * -145, 560, 170, skin)
        canvas.petal((cx + side * 230, cy + 260), 90 + side * -40, 340, 120, skin)
    canvas.petal((cx, cy + 380), 90, 180, 40, skin)
    canvas.blob([(cx - 130, cy - 420), (cx - 150, cy - 600), (cx, cy - 720),
                 (cx + 150, cy - 600), (cx + 130, cy - 420)], skin)
    for side in (-1, 1):
        canvas.ellipse(cx + side * 80, cy - 590, 28, 36, "#2a2438")
        for k, (dx, dy) in enumerate(((380, -360), (520, -480), (300, 320))):
            canvas.circle(cx + side * dx, cy + dy, 40, spot)
    canvas.ellipse(cx, cy - 20, 440, 520, rim)
    plates = ellipse_points(cx, cy - 20, 400, 480, 120)
    canvas.polygon(plates, shell2)
    centres = [(cx, cy - 300), (cx, cy - 20), (cx, cy + 260)]
    for x, y in centres:
        canvas.polygon(regular(x, y, 150, 6, start=0), shell)
    for side in (-1, 1):
        for y0, y1 in ((cy - 500, cy - 160), (cy - 160, cy + 120), (cy + 120, cy + 460)):
            canvas.line([(cx + side * 150, (y0 + y1) / 2 - 10), (cx + side * 420, y0 + 40)])
    for x, y, r in ((400, 420, 50), (330, 260, 36), (1660, 1100, 46), (1720, 960, 32),
                    (1600, 300, 40)):
        canvas.circle(x, y, r, bubble)
    return canvas


def _eye(canvas, x, y, length, width, angle, rings):
    """The eye of a tail feather: nested drops pointing along `angle` (towards the body)."""
    if width < 70:
        rings = rings[1:]
    for k, fill in enumerate(rings):
        s = 1 - (0.27 if len(rings) > 2 else 0.4) * k
        canvas.path(petal_path(polar(x, y, -length * 0.5 * s, angle), angle, length * s,
                               width * s), fill)


@picture("animal_peacock", "hard")
def peacock():
    """A peacock showing its tail: rows of eyed feathers fanned in bands of two greens behind
    a shaded blue body with a crest and folded wings, on a lawn with daisies."""
    garden = [T(0.93, 0.03, 300), T(0.88, 0.04, 280), T(0.93, 0.04, 85)]
    white = T(0.98, 0.01, 90)
    canvas = Canvas(garden[0], stroke=STROKES["hard"])
    cx, cy = C, 1420
    ray_rings(canvas, cx, cy, 56, (1040, 1260), garden)
    vanes = [(T(0.64, 0.12, 140), T(0.56, 0.12, 150)), (T(0.76, 0.12, 120), T(0.69, 0.12, 108))]
    eye_rings = [(T(0.84, 0.13, 95), T(0.52, 0.12, 215), T(0.3, 0.08, 265)),
                 (T(0.8, 0.14, 75), T(0.6, 0.11, 235), T(0.36, 0.1, 290))]
    edges = (1000, 830, 660, 500, 350, 220)
    counts = (19, 16, 13, 10, 7)
    start, spread = 188, 164
    fringe = 38
    for i in range(fringe):
        a0 = start + spread * i / fringe
        canvas.path(ring_sector(cx, cy, edges[0], edges[0] + 50, a0, a0 + spread / fringe),
                    eye_rings[i % 2][0])
    for k, n in enumerate(counts):
        r1, r0 = edges[k], edges[k + 1]
        for i in range(n):
            a0 = start + spread * i / n
            a1 = a0 + spread / n
            mid = (a0 + a1) / 2
            light, dark = vanes[k % 2]
            canvas.path(ring_sector(cx, cy, r0, r1, a0, mid), light)
            canvas.path(ring_sector(cx, cy, r0, r1, mid, a1), dark)
    for k, n in enumerate(counts):
        r1, r0 = edges[k], edges[k + 1]
        for i in range(n):
            mid = start + spread * (i + 0.5) / n
            x, y = polar(cx, cy, (r0 + r1) / 2 + 10, mid)
            span = math.radians(spread / n) * (r0 + r1) / 2
            _eye(canvas, x, y, (r1 - r0) * 0.9, span * 0.42, mid + 180, eye_rings[(i + k) % 2])
    canvas.path(ring_sector(cx, cy, 0, edges[-1], start - 4, start + spread + 4), vanes[0][1])
    grass = [vanes[0][0], vanes[0][1], vanes[1][0]]
    wave_bands(canvas, 1620, 5, grass, amplitude=24, waves=9, seed=5)
    blue, blue2 = T(0.5, 0.14, 255), T(0.42, 0.13, 260)
    wing, wing2 = T(0.72, 0.08, 70), T(0.62, 0.08, 60)
    for side in (-1, 1):
        canvas.shaded(smooth_closed([(cx + side * 50, 1180), (cx + side * 210, 1290),
                                     (cx + side * 230, 1470), (cx + side * 120, 1620),
                                     (cx + side * 40, 1480)]), wing, wing2, 0, -40)
    canvas.shaded(smooth_closed([(cx, 1640), (cx - 140, 1500), (cx - 160, 1320), (cx - 90, 1130),
                                 (cx - 50, 960), (cx - 40, 860), (cx + 40, 860), (cx + 55, 960),
                                 (cx + 95, 1130), (cx + 160, 1320), (cx + 140, 1500)]),
                  blue, blue2, -30, -30)
    canvas.circle(cx + 10, 800, 90, blue)
    canvas.ellipse(cx + 30, 790, 48, 32, white)
    canvas.circle(cx + 38, 790, 17, T(0.2, 0.02, 260))
    canvas.polygon([(cx + 88, 780), (cx + 175, 815), (cx + 90, 845)], T(0.76, 0.1, 70))
    for k, a in enumerate((-122, -98, -74)):
        x, y = polar(cx, 720, 170, a)
        canvas.line([(cx + 6 * (k - 1), 720), (x, y)], 8)
        canvas.circle(x, y, 30, blue)
    for x in (cx - 60, cx + 60):
        canvas.rect(x - 14, 1620, 28, 120, wing2)
        canvas.ellipse(x, 1750, 70, 26, wing2)
    rng = random.Random(4)
    for _ in range(9):
        x, y = rng.uniform(120, 1920), rng.uniform(1760, 1960)
        if abs(x - cx) < 200:
            continue
        for j in range(5):
            canvas.petal((x, y), -90 + 72 * j, 70, 32, white)
        canvas.circle(x, y, 26, T(0.78, 0.15, 60))
    return canvas


def _koi(canvas, x, y, length, angle, skin, patches, fin, seed):
    """A koi seen from above, swimming along `angle`: a long body with patches of colour,
    side fins and a two-lobed tail."""
    rng = random.Random(seed)
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx

    def at(along, across):
        return (x + dx * along + nx * across, y + dy * along + ny * across)
    w = length * 0.2
    for side in (-1, 1):
        canvas.petal(at(length * 0.22, side * w * 0.6), angle + side * 120, length * 0.26,
                     length * 0.08, fin)
    for side in (-1, 1):
        canvas.petal(at(-length * 0.42, 0), angle + 180 + side * 22, length * 0.34,
                     length * 0.1, fin)
    outline = [at(length * 0.5, 0), at(length * 0.36, w), at(0, w * 1.05), at(-length * 0.3, w * 0.6),
               at(-length * 0.46, w * 0.2), at(-length * 0.46, -w * 0.2),
               at(-length * 0.3, -w * 0.6), at(0, -w * 1.05), at(length * 0.36, -w)]
    d = smooth_closed(outline)
    canvas.path(d, skin)
    canvas.begin_clip(d)
    for k, fill in enumerate(patches):
        along = length * (0.3 - 0.28 * k) + rng.uniform(-20, 20)
        across = rng.uniform(-w * 0.5, w * 0.5)
        cx_, cy_ = at(along, across)
        canvas.blob(wavy_blob(cx_, cy_, w * 0.9, w * 0.7, 5, 0.2, phase=rng.uniform(0, 60)), fill)
    canvas.end_clip()
    canvas.path(d, "none")


@picture("animal_koi", "medium")
def koi():
    """A koi pond seen from above: carp patched in orange, white and black among lily pads
    and ripples, in water of shards, with stones at the corners."""
    water = [T(0.52, 0.08, 200), T(0.46, 0.08, 215), T(0.58, 0.07, 190), T(0.42, 0.07, 225)]
    canvas = Canvas(water[0], stroke=STROKES["medium"])
    shards(canvas, 110, water, seed=23, pick=lambda x, y, rng: water[rng.randrange(4)])
    ripple = (T(0.66, 0.07, 195), T(0.6, 0.07, 205))
    for x, y, r in ((640, 760, 260), (1500, 1320, 300), (900, 1650, 220)):
        for k, rr in enumerate((r, r * 0.8, r * 0.6, r * 0.4)):
            canvas.circle(x, y, rr, (ripple[k % 2], water[(k + 1) % 4])[k % 2])
    stone = [T(0.72, 0.03, 70), T(0.62, 0.03, 60), T(0.8, 0.02, 90)]
    rng = random.Random(8)
    for cx, cy in ((0, 0), (SIZE, SIZE), (SIZE, 0)):
        for _ in range(9):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(60, 360)
            x, y = cx + d * math.cos(a), cy + d * math.sin(a)
            r = rng.uniform(70, 120)
            canvas.shaded(smooth_closed(wavy_blob(x, y, r * 1.2, r, 5, 0.1, phase=rng.uniform(0, 90))),
                          stone[rng.randrange(3)], stone[1], -r * 0.3, -r * 0.3)
    pad, pad2 = T(0.64, 0.13, 140), T(0.54, 0.12, 150)
    for x, y, r, notch in ((300, 1500, 190, 30), (1650, 650, 170, 200), (1200, 420, 120, 110),
                           (380, 1900, 150, 300), (1780, 1760, 140, 250)):
        p1, p2 = polar(x, y, r, notch - 12), polar(x, y, r, notch + 12)
        outline = f"M{x},{y} L{p1[0]:.0f},{p1[1]:.0f} A{r},{r} 0 1 0 {p2[0]:.0f},{p2[1]:.0f} Z"
        canvas.shaded(outline, pad, pad2, -r * 0.25, -r * 0.25)
    for x, y, r in ((330, 1460, 120), (1680, 620, 110), (1800, 1740, 90)):
        for k in range(8):
            canvas.petal((x, y), 45 * k + 22, r, r * 0.36, T(0.88, 0.07, 350))
        for k in range(6):
            canvas.petal((x, y), 60 * k, r * 0.6, r * 0.26, T(0.78, 0.12, 355))
        canvas.circle(x, y, r * 0.22, T(0.86, 0.14, 95))
    rng = random.Random(12)
    for _ in range(9):
        x, y = rng.uniform(200, 1850), rng.uniform(200, 1850)
        canvas.petal((x, y), rng.uniform(0, 360), 80, 30, T(0.82, 0.09, 0))
    orange, white, black = T(0.7, 0.17, 50), T(0.97, 0.01, 90), T(0.28, 0.02, 260)
    fin = T(0.9, 0.05, 60)
    for k, (x, y, length, angle, skin, patches) in enumerate((
            (760, 1000, 520, -30, white, (orange, orange, black)),
            (1320, 900, 460, 160, orange, (white, black, white)),
            (1100, 1500, 480, 20, white, (orange, black, orange)),
            (560, 450, 400, 70, orange, (white, orange, black)),
            (1560, 1880, 420, -150, white, (black, orange, orange)))):
        _koi(canvas, x, y, length, angle, skin, patches, fin, seed=k)
    return canvas

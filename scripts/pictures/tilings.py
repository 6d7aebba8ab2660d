"""Geometric patterns made by rule: eight-pointed star tilings, Truchet tiles and Voronoi
stained glass, each in tiers by the number of tiles or cells, and a dense glass showcase."""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch
from pictures.draw import SIZE, STROKES, Canvas, polar
from pictures.scenery import centroid, voronoi_cells

C = SIZE / 2


def _family(h, chroma, steps):
    return [oklch(L, chroma, h + 2 * i) for i, L in enumerate(steps)]


def star_tiling(n, hue, tier):
    """Eight-pointed stars on a square grid, each cut into a centre, eight kites and eight
    points; crosses fill the gaps between the stars."""
    stars = _family(hue, 0.13, (0.42, 0.58, 0.74, 0.88))
    cross = _family(hue + 150, 0.1, (0.4, 0.56, 0.72, 0.86))
    accent = _family(hue + 240, 0.12, (0.5, 0.66, 0.82))
    ground = oklch(0.95, 0.03, hue + 60)
    canvas = Canvas(ground, stroke=STROKES[tier])
    step = SIZE / n
    for j in range(n + 1):
        for i in range(n + 1):
            x, y = i * step, j * step
            r = step * 0.36
            arms = [(x - r, y - r * 0.32), (x - r * 0.32, y - r * 0.32), (x - r * 0.32, y - r),
                    (x + r * 0.32, y - r), (x + r * 0.32, y - r * 0.32), (x + r, y - r * 0.32),
                    (x + r, y + r * 0.32), (x + r * 0.32, y + r * 0.32), (x + r * 0.32, y + r),
                    (x - r * 0.32, y + r), (x - r * 0.32, y + r * 0.32), (x - r, y + r * 0.32)]
            canvas.polygon(arms, cross[(i + j) % 4])
            canvas.rect(x - r * 0.32, y - r * 0.32, r * 0.64, r * 0.64, accent[(i * j) % 3])
    for j in range(n):
        for i in range(n):
            cx, cy = (i + 0.5) * step, (j + 0.5) * step
            outer, mid, inner = step * 0.47, step * 0.3, step * 0.16
            turn = 22.5
            tone = (i + 2 * j) % 4
            for k in range(8):
                a = 45 * k + turn
                canvas.polygon([polar(cx, cy, mid, a - 22.5), polar(cx, cy, outer, a),
                                polar(cx, cy, mid, a + 22.5)], stars[(tone + k % 2) % 4])
            for k in range(8):
                a = 45 * k
                canvas.polygon([polar(cx, cy, inner, a - 22.5), polar(cx, cy, mid, a - 22.5),
                                polar(cx, cy, mid * 1.08, a), polar(cx, cy, mid, a + 22.5),
                                polar(cx, cy, inner, a + 22.5)],
                               cross[(tone + 2 + k % 2) % 4] if k % 2 else accent[tone % 3])
            canvas.polygon([polar(cx, cy, inner, 45 * k + 22.5) for k in range(8)],
                           stars[(tone + 2) % 4])
    return canvas


def truchet(n, hue, seed, tier):
    """Truchet tiles: each square holds two quarter-circle bands in one of two turns, so the
    bands meander across the grid; the tones drift from corner to corner."""
    rng = random.Random(seed)
    warm = _family(hue, 0.12, (0.45, 0.6, 0.75, 0.88))
    cool = _family(hue + 170, 0.1, (0.42, 0.57, 0.72, 0.86))
    mid = _family(hue + 85, 0.11, (0.5, 0.66, 0.82))
    canvas = Canvas(mid[2], stroke=STROKES[tier])
    step = SIZE / n
    for j in range(n):
        for i in range(n):
            x, y = i * step, j * step
            t = (i + j) / (2 * n - 2)
            band = warm if rng.random() > t else cool
            canvas.rect(x, y, step, step, mid[(i + j) % 3])
            turn = rng.random() < 0.5
            corners = [(x, y), (x + step, y + step)] if turn else [(x + step, y), (x, y + step)]
            for k, (ox, oy) in enumerate(corners):
                canvas.begin_clip(f"M{x},{y} H{x + step} V{y + step} H{x} Z")
                canvas.circle(ox, oy, step * 0.66, band[(k + i) % 4])
                canvas.circle(ox, oy, step * 0.34, mid[(k + j) % 3])
                canvas.end_clip()
            canvas.rect(x, y, step, step, "none")
    return canvas


def glass(count, seed, hue, tier, rays=12):
    """Voronoi stained glass: cells in tones that follow a sun of rays around the centre, in
    rings of colour families."""
    rng = random.Random(seed)
    families = [_family(hue + 360 * f / 5, 0.12, (0.4, 0.54, 0.68, 0.82)) for f in range(5)]
    canvas = Canvas(families[0][3], stroke=STROKES[tier])

    for cell in voronoi_cells(count, seed):
        x, y = centroid(cell)
        r = math.hypot(x - C, y - C)
        a = (math.degrees(math.atan2(y - C, x - C)) + 360) % 360
        ring = int(r / 260 + 0.15 * math.sin(math.radians(a * rays / 2)))
        family = families[ring % 5]
        ray = int(a / (360 / rays)) % 2
        canvas.polygon(cell, family[(2 * ray + rng.randrange(2)) % 4])
    return canvas


@picture("pattern_stars_easy", "easy")
def stars_easy():
    return star_tiling(2, 20, "easy")


@picture("pattern_stars", "medium")
def stars_medium():
    return star_tiling(3, 250, "medium")


@picture("pattern_stars_hard", "hard")
def stars_hard():
    return star_tiling(4, 150, "hard")


@picture("pattern_truchet_easy", "easy")
def truchet_easy():
    return truchet(6, 30, 5, "easy")


@picture("pattern_truchet", "medium")
def truchet_medium():
    return truchet(8, 200, 8, "medium")


@picture("pattern_truchet_hard", "hard")
def truchet_hard():
    return truchet(11, 320, 13, "hard")


@picture("pattern_glass_easy", "easy")
def glass_easy():
    return glass(150, 3, 40, "easy")


@picture("pattern_glass", "medium")
def glass_medium():
    return glass(320, 9, 190, "medium")


@picture("pattern_glass_hard", "hard")
def glass_hard():
    return glass(640, 17, 290, "hard", rays=16)


@picture("pattern_showcase_glass", "showcase")
def glass_showcase():
    return glass(2600, 29, 100, "showcase", rays=24)

"""Backgrounds with their own structure and seeded cell layouts shared by the pictures.

Rays, rings, Voronoi shards, cloud bands, layered hills, brick and diamond walls: each gives a
sky, a wall or a ground many regions in a few tones instead of one flat area.
"""

import math
import random

import numpy as np
from scipy.spatial import cKDTree

from pictures.draw import (SIZE, clip_convex, poly_d, polar, ring_sector, smooth_closed,
                           wavy_blob)

FAR = 3200   # a radius that reaches past every corner of the canvas
BOX = [(-20, -20), (SIZE + 20, -20), (SIZE + 20, SIZE + 20), (-20, SIZE + 20)]


def rays(canvas, cx, cy, count, fills, r0=0, r1=FAR, offset=0):
    """A sunburst of `count` wedges around (cx, cy)."""
    for i in range(count):
        a0 = offset + 360 * i / count
        canvas.path(ring_sector(cx, cy, r0, r1, a0, a0 + 360 / count), fills[i % len(fills)])


def ray_rings(canvas, cx, cy, count, radii, fills, offset=0):
    """Rays cut by rings, the tones shifting one place from ring to ring (a checked sunburst)."""
    edges = [0] + list(radii) + [FAR]
    for k in range(len(edges) - 1):
        for i in range(count):
            a0 = offset + 360 * i / count + (180 / count if k % 2 else 0)
            canvas.path(ring_sector(cx, cy, edges[k], edges[k + 1], a0, a0 + 360 / count),
                        fills[(i + k) % len(fills)])


def rings(canvas, cx, cy, radii, fills):
    """Concentric discs from the largest radius in, in turn of the fills."""
    for k, r in enumerate(sorted(radii, reverse=True)):
        canvas.circle(cx, cy, r, fills[k % len(fills)])


def voronoi_cells(count, seed, box=BOX, relax=2, density=None):
    """Convex cells (lists of points) of `count` seeded sites inside a convex box.

    `density(x, y)`, if given, is a weight 0..1 that makes sites likelier where it is high.
    Lloyd steps (`relax`) even the cells out.
    """
    rng = random.Random(seed)
    xs = [p[0] for p in box]
    ys = [p[1] for p in box]
    sites = []
    while len(sites) < count:
        x, y = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
        if density is None or rng.random() < density(x, y):
            if clip_convex([(x, y), (x + 0.1, y), (x, y + 0.1)], box):
                sites.append((x, y))
    cells = []
    for step in range(relax + 1):
        tree = cKDTree(sites)
        k = min(len(sites), 24)
        cells = []
        for i, (x, y) in enumerate(sites):
            _, near = tree.query((x, y), k)
            cell = list(box)
            for j in np.atleast_1d(near):
                if j == i or j >= len(sites):
                    continue
                ox, oy = sites[j]
                mx, my = (x + ox) / 2, (y + oy) / 2
                dx, dy = ox - x, oy - y
                # The half-plane on this site's side of the bisector, as a big convex square.
                nx, ny = -dy, dx
                length = math.hypot(nx, ny) or 1
                nx, ny = nx / length * 4 * SIZE, ny / length * 4 * SIZE
                bx, by = -dx / math.hypot(dx, dy) * 4 * SIZE, -dy / math.hypot(dx, dy) * 4 * SIZE
                half = [(mx + nx, my + ny), (mx - nx, my - ny),
                        (mx - nx + bx, my - ny + by), (mx + nx + bx, my + ny + by)]
                cell = clip_convex(cell, half)
                if len(cell) < 3:
                    break
            cells.append(cell)
        if step < relax:
            sites = [centroid(c) if len(c) >= 3 else s for c, s in zip(cells, sites)]
    return [c for c in cells if len(c) >= 3]


def centroid(points):
    area = cx = cy = 0.0
    for i in range(len(points)):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    if abs(area) < 1e-9:
        return points[0]
    return (cx / (3 * area), cy / (3 * area))


def shards(canvas, count, fills, seed, box=BOX, pick=None, relax=2):
    """Voronoi shards over a convex box; `pick(x, y, rng)` chooses each shard's fill (default:
    the fills in bands from top to bottom, with a little scatter)."""
    rng = random.Random(seed * 7 + 1)
    top = min(p[1] for p in box)
    bottom = max(p[1] for p in box)
    for cell in voronoi_cells(count, seed, box, relax):
        x, y = centroid(cell)
        if pick:
            fill = pick(x, y, rng)
        else:
            t = (y - top) / max(1, bottom - top) + rng.uniform(-0.12, 0.12)
            fill = fills[min(len(fills) - 1, max(0, int(t * len(fills))))]
        canvas.polygon(cell, fill)


def cloud_band(canvas, y, count, width, fills, seed, jitter=60):
    """A row of scalloped clouds across the canvas."""
    rng = random.Random(seed)
    for i in range(count):
        x = (i + 0.5) * SIZE / count + rng.uniform(-jitter, jitter)
        w = width * rng.uniform(0.8, 1.2)
        canvas.blob(wavy_blob(x, y + rng.uniform(-jitter, jitter), w, w * 0.42, 6, 0.2,
                              phase=rng.uniform(0, 60)), fills[i % len(fills)])


def hill_points(top, amplitude, phase, waves=2, bottom=SIZE + 150):
    points = [(-150, bottom)]
    for i in range(11):
        x = -150 + i * (SIZE + 300) / 10
        points.append((x, top + amplitude * math.sin(phase + waves * math.pi * i / 10)))
    points.append((SIZE + 150, bottom))
    return points


def hills(canvas, tops, fills, seed, furrows=0, shadow=None):
    """Layered hills from the back (first top) to the front. A hill gets `furrows` curved lines
    across it, splitting it into strips of its fill and its shadow tone (shadow[k])."""
    rng = random.Random(seed)
    for k, top in enumerate(tops):
        phase = rng.uniform(0, 6)
        points = hill_points(top, rng.uniform(40, 90), phase, waves=rng.choice((1.5, 2, 2.5)))
        d = smooth_closed(points)
        canvas.path(d, fills[k % len(fills)])
        if furrows and shadow:
            canvas.begin_clip(d)
            span = SIZE + 200 - top
            for f in range(furrows):
                y0 = top + span * (f + 0.5) / (furrows + 0.5)
                strip = hill_points(y0, 30, phase + 1.3 * (f + 1), waves=1.5,
                                    bottom=y0 + span / (furrows + 0.5) / 2)
                canvas.path(smooth_closed(strip), shadow[k % len(shadow)])
            canvas.end_clip()
            canvas.path(d, "none")


def bricks(canvas, x0, y0, x1, y1, width, height, fills, seed=0):
    """A wall of offset bricks in a few tones, clipped to the rectangle."""
    rng = random.Random(seed)
    canvas.begin_clip(poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]))
    row = 0
    y = y0
    while y < y1:
        x = x0 - (width / 2 if row % 2 else 0)
        while x < x1:
            canvas.rect(x, y, width, height, fills[rng.randrange(len(fills))])
            x += width
        y += height
        row += 1
    canvas.end_clip()
    canvas.rect(x0, y0, x1 - x0, y1 - y0, "none")


def diamonds(canvas, x0, y0, x1, y1, step, fills):
    """A diamond lattice wall in alternating tones, clipped to the rectangle."""
    canvas.begin_clip(poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]))
    j = 0
    y = y0 - step
    while y < y1 + step:
        i = 0
        x = x0 - step + (step if j % 2 else 0)
        while x < x1 + step:
            canvas.polygon([(x, y - step), (x + step, y), (x, y + step), (x - step, y)],
                           fills[(i + j // 2) % len(fills)])
            x += 2 * step
            i += 1
        y += step
        j += 1
    canvas.end_clip()
    canvas.rect(x0, y0, x1 - x0, y1 - y0, "none")


def wave_bands(canvas, top, count, fills, amplitude=30, waves=5, seed=0):
    """Horizontal wavy bands from `top` to the bottom of the canvas (a sea, a field)."""
    rng = random.Random(seed)
    span = (SIZE - top) / count
    for k in range(count):
        y = top + k * span
        phase = rng.uniform(0, 6)
        points = [(-100, SIZE + 100)]
        for i in range(25):
            x = -100 + i * (SIZE + 200) / 24
            points.append((x, y + amplitude * math.sin(phase + waves * 2 * math.pi * i / 24)))
        points.append((SIZE + 100, SIZE + 100))
        canvas.polygon(points, fills[k % len(fills)])


def dotted_ring(canvas, cx, cy, radius, count, r, fill, offset=0):
    for i in range(count):
        x, y = polar(cx, cy, radius, offset + 360 * i / count)
        canvas.circle(x, y, r, fill)


def shaded_circle(canvas, cx, cy, r, light, dark, shift=0.18):
    """A ball lit from the upper left: its lower right a crescent of shadow."""
    from pictures.draw import circle_d
    canvas.shaded(circle_d(cx, cy, r), light, dark, -r * shift, -r * shift)


def shaded_blob(canvas, points, light, dark, dx, dy):
    canvas.shaded(smooth_closed(points), light, dark, dx, dy)


def shaded_poly(canvas, points, light, dark, dx, dy):
    canvas.shaded(poly_d(points), light, dark, dx, dy)


def stars_scatter(canvas, count, fill, seed, box=(60, 60, SIZE - 60, 900), size=(30, 50)):
    """Five-pointed stars scattered over a box."""
    from pictures.draw import star
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        r = rng.uniform(*size)
        canvas.polygon(star(x, y, r, r * 0.5, 5, start=rng.uniform(-100, -80)), fill)


def tints(colour, count=3):
    """Neighbouring tones of a colour in OKLCH: a little lighter, darker and turned in hue."""
    from pictures.colour import oklab_of, oklch
    L, a, b = oklab_of(colour)
    C = math.hypot(a, b)
    h = math.degrees(math.atan2(b, a))
    steps = [(0, 0, 0), (-0.06, 0.02, 14), (-0.1, 0.03, -16), (-0.15, 0.04, 28)]
    return [colour] + [oklch(L + dl, C + dc, h + dh) for dl, dc, dh in steps[1:count]]


def backdrop(canvas, colour, count, seed, box=BOX):
    """Shards of the tints of a background colour in place of one flat area."""
    shards(canvas, count, tints(colour, 4), seed, box)


def half_petal(canvas, base, angle, length, width, light, dark):
    """A petal or leaf split along its midrib: `light` on one side, `dark` on the other."""
    from pictures.draw import petal_path
    d = petal_path(base, angle, length, width)
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    bx, by = base[0] - dx * 20, base[1] - dy * 20
    tx, ty = base[0] + dx * (length + 20), base[1] + dy * (length + 20)
    side = [(bx, by), (tx, ty), (tx + nx * width * 2, ty + ny * width * 2),
            (bx + nx * width * 2, by + ny * width * 2)]
    canvas.path(d, light)
    canvas.begin_clip(d)
    canvas.polygon(side, dark)
    canvas.end_clip()
    canvas.path(d, "none")


def peak(canvas, left, top, right, light, dark, snow=None, snow_line=0.3):
    """A mountain: a lit face left of the ridge line from its top and a shaded face right of
    it; with `snow` (light, dark), a cap down to `snow_line` of its height, zigzagged."""
    bottom = max(left[1], right[1])
    foot = (top[0] + (right[0] - left[0]) * 0.08, bottom)
    canvas.polygon([left, top, foot], light)
    canvas.polygon([top, right, foot], dark)
    if snow:
        t = snow_line
        a = (top[0] + (left[0] - top[0]) * t, top[1] + (left[1] - top[1]) * t)
        b = (top[0] + (right[0] - top[0]) * t, top[1] + (right[1] - top[1]) * t)
        m = (top[0] + (foot[0] - top[0]) * t * 1.25, top[1] + (foot[1] - top[1]) * t * 1.25)
        ml = ((a[0] + m[0]) / 2, (a[1] + m[1]) / 2 - (m[1] - top[1]) * 0.2)
        mr = ((b[0] + m[0]) / 2, (b[1] + m[1]) / 2 - (m[1] - top[1]) * 0.2)
        canvas.polygon([top, a, ml, m], snow[0])
        canvas.polygon([top, m, mr, b], snow[1])


def pine(canvas, x, base, height, light, dark, trunk, tiers=3):
    """A fir tree of stacked tiers, each lit on the left and shaded on the right."""
    canvas.rect(x - height * 0.04, base - height * 0.1, height * 0.08, height * 0.14, trunk)
    for tier in range(tiers):
        y = base - height * 0.1 - height * 0.26 * tier
        w = height * (0.3 - tier * 0.07)
        tip = y - height * 0.42
        canvas.polygon([(x - w, y), (x, tip), (x, y)], light)
        canvas.polygon([(x, y), (x, tip), (x + w, y)], dark)

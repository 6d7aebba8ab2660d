"""Mandalas: seeded kaleidoscopes of rings of petals, sectors, scallops and star points.

Each mandala grows from a seed: the seed picks the palette (three hue families in OKLCH, each
in several lightness steps) and the kind and width of every ring; the symmetry and the number
of rings set how many regions it has. The corners behind the disc are a checked sunburst.
"""

import math
import random

from pictures.catalogue import picture
from pictures.colour import oklch
from pictures.draw import SIZE, STROKES, Canvas, polar, ring_sector
from pictures.scenery import ray_rings

C = SIZE / 2


def palette(seed, families=3, steps=(0.38, 0.52, 0.66, 0.8, 0.92)):
    """Tones of three hue families, light to dark, one list per family."""
    rng = random.Random(seed)
    base = rng.uniform(0, 360)
    spread = rng.choice((100, 130, 150, 180))
    hues = [base, base + spread, base + spread * 1.6 + 30][:families]
    if families > 3:
        hues = [base + 360 * i / families for i in range(families)]
    out = []
    for k, h in enumerate(hues):
        chroma = rng.uniform(0.09, 0.15)
        out.append([oklch(L, chroma * (1 - 0.5 * max(0, L - 0.8) / 0.12), h + 3 * i)
                    for i, L in enumerate(steps)])
    return out


def _pair(rng, tones):
    """Two tones for alternating pieces: a family's two steps apart, or two families' steps."""
    fam = rng.randrange(len(tones))
    if rng.random() < 0.5:
        i = rng.randrange(len(tones[fam]) - 2)
        return tones[fam][i], tones[fam][i + 2]
    other = (fam + 1 + rng.randrange(len(tones) - 1)) % len(tones)
    return tones[fam][rng.randrange(5)], tones[other][rng.randrange(5)]


def _sectors(canvas, r0, r1, n, fills, offset):
    for i in range(n):
        a0 = offset + 360 * i / n
        canvas.path(ring_sector(C, C, r0, r1, a0, a0 + 360 / n), fills[i % len(fills)])


def _petals(canvas, r0, r1, n, fills, offset, width):
    length = (r1 - r0) * 1.05
    for i in range(n):
        a = offset + 360 * i / n
        canvas.petal(polar(C, C, r0, a), a, length, width, fills[i % len(fills)])


def _scallops(canvas, r0, r1, n, fills, offset, ground):
    canvas.circle(C, C, r1, ground)
    mid = (r0 + r1) / 2
    r = min((r1 - r0) / 2, math.pi * mid / n) * 0.92
    for i in range(n):
        x, y = polar(C, C, mid, offset + 360 * i / n)
        canvas.circle(x, y, r, fills[i % len(fills)])


def _points(canvas, r0, r1, n, fills, offset, ground):
    canvas.circle(C, C, r0 + (r1 - r0) * 0.35, ground)
    half = 180 / n
    for i in range(n):
        a = offset + 360 * i / n
        canvas.polygon([polar(C, C, r0, a - half), polar(C, C, r1, a), polar(C, C, r0, a + half)],
                       fills[i % len(fills)])


def kaleidoscope(seed, symmetry, rings, stroke, corner_rays=16, corner_rings=(1100, 1300),
                 piece=None, families=3):
    """A mandala of `rings` rings of `symmetry`-fold pieces. With `piece` (texels), a ring has
    as many pieces of that width as fit, in a multiple of the symmetry."""
    rng = random.Random(seed)
    tones = palette(seed, families)
    ground = oklch(0.97, 0.02, rng.uniform(0, 360))
    canvas = Canvas(ground, stroke=stroke)
    corner = [tones[0][4], tones[1][4], tones[2][3], tones[0][3]]
    if families > 3:
        corner = [t[i] for i in (4, 3, 2) for t in tones]
    ray_rings(canvas, C, C, corner_rays, corner_rings, corner)
    radius = 990
    inner = 70
    widths = [rng.uniform(0.7, 1.3) for _ in range(rings)]
    scale = (radius - inner) / sum(widths)
    edges = [radius]
    for w in widths:
        edges.append(edges[-1] - w * scale)
    canvas.circle(C, C, radius, tones[rng.randrange(len(tones))][0])
    for k in range(rings):
        r1, r0 = edges[k], edges[k + 1]
        n = symmetry * rng.choice((1, 1, 2)) if r0 > 250 else symmetry
        if piece:
            n = symmetry * max(1, round(math.pi * (r0 + r1) / (piece * symmetry)))
        while n > 6 and 2 * math.pi * r0 / n < 34:
            n //= 2
        offset = rng.choice((0, 180 / n))
        fills = _pair(rng, tones)
        kind = rng.choice(("sectors", "petals", "scallops", "points"))
        if kind == "sectors":
            _sectors(canvas, r0, r1, n, fills, offset)
        elif kind == "petals":
            _petals(canvas, r0, r1, n, fills, offset, min(r1 - r0, math.pi * r0 / n) * 0.55)
        elif kind == "scallops":
            _scallops(canvas, r0, r1, n, fills, offset, tones[rng.randrange(len(tones))][rng.randrange(5)])
        else:
            _points(canvas, r0, r1, n, fills, offset, tones[rng.randrange(len(tones))][rng.randrange(5)])
    canvas.circle(C, C, inner, tones[0][2])
    return canvas


def _register(address, tier, seed, symmetry, rings, **extra):
    @picture(address, tier)
    def draw():
        return kaleidoscope(seed, symmetry, rings, STROKES[tier], **extra)
    return draw


_register("mandala_sunrise", "easy", 11, 8, 6)
_register("mandala_lagoon", "easy", 23, 10, 6)
_register("mandala_garden", "medium", 37, 12, 8)
_register("mandala_ember", "medium", 41, 12, 9)
_register("mandala_aurora", "hard", 53, 16, 12, corner_rays=32, corner_rings=(1080, 1220, 1360),
          piece=110)
_register("mandala_jewel", "hard", 67, 16, 12, corner_rays=24, corner_rings=(1080, 1220, 1360))


@picture("pattern_showcase_mandala", "showcase")
def rose_window(seed=89, band=42, symmetry=8):
    """A dense mandala: rings of sectors about `band` texels square, coloured in mirrored
    motifs within each of the `symmetry` slices, with star points on every fourth ring."""
    rng = random.Random(seed)
    tones = palette(seed, 4)
    flat = [t[i] for i in range(5) for t in tones]
    canvas = Canvas(tones[0][4], stroke=STROKES["showcase"])
    ray_rings(canvas, C, C, 112, tuple(range(1004, 1450, 44)), [t[i] for i in (4, 3, 2) for t in tones])
    inner, outer = 60, 1000
    count = round((outer - inner) / band)
    edges = [outer - (outer - inner) * k / count for k in range(count + 1)]
    for k in range(count):
        r1, r0 = edges[k], edges[k + 1]
        m = max(1, round(math.pi * (r0 + r1) / (band * symmetry)))
        family = k % len(tones)
        ring_tones = tones[family][rng.randrange(2):][:4] + [tones[(family + 2) % len(tones)][rng.randrange(5)]]
        motif = [flat.index(rng.choice(ring_tones)) for _ in range((m + 1) // 2)]
        offset = rng.choice((0, 90 / (m * symmetry) * 2))
        for i in range(m * symmetry):
            j = i % m
            fill = flat[motif[min(j, m - 1 - j)]]
            a0 = offset + 360 * i / (m * symmetry)
            canvas.path(ring_sector(C, C, r0, r1, a0, a0 + 360 / (m * symmetry)), fill)
        if k % 4 == 2 and r0 > 200:
            n = m * symmetry // 2
            half = 180 / n
            for i in range(n):
                a = offset + 360 * (i + 0.5) / n
                canvas.polygon([polar(C, C, r0 - band * 0.4, a - half * 0.8),
                                polar(C, C, r1 + band * 0.6, a),
                                polar(C, C, r0 - band * 0.4, a + half * 0.8)],
                               flat[(k + i % 2 * 7) % len(flat)])
    canvas.circle(C, C, inner, tones[1][1])
    return canvas


_register("mandala_lotus", "easy", 101, 8, 5)
_register("season_snowflake", "medium", 131, 6, 8, corner_rays=24, corner_rings=(1080, 1250),
          piece=130, families=4)

"""A small drawing vocabulary that writes flat-colour SVG with black outlines.

Every shape is filled with one flat colour and outlined in black; later shapes cover
earlier ones, so outlines close every region. Coordinates are texels of a 2048 canvas.
"""

import math

SIZE = 2048
OUTLINE = 10          # default outline width in texels
FRAME = 12            # width of the black frame around the picture
BLACK = "#000000"
# Outline width by tier: denser pictures get thinner lines, so the outline stays a small share.
STROKES = {"easy": 10, "medium": 8, "hard": 6, "showcase": 3.5}


def _fmt(value):
    return ("%.1f" % value).rstrip("0").rstrip(".")


def _points_text(points):
    return " ".join(f"{_fmt(x)},{_fmt(y)}" for x, y in points)


class Canvas:
    """Shapes in drawing order. `outline` of a shape defaults to the canvas's stroke."""

    def __init__(self, background, stroke=OUTLINE):
        self.items = []
        self.defs = []
        self.depth = 0
        self.stroke = stroke
        self.rect(0, 0, SIZE, SIZE, background, outline=0)

    # -- output -------------------------------------------------------------------------
    def _add(self, tag, fill, outline, attributes):
        if outline is None:
            outline = self.stroke
        parts = [f"<{tag}"]
        for key, value in attributes.items():
            if isinstance(value, float):
                value = _fmt(value)
            parts.append(f' {key.replace("_", "-")}="{value}"')
        parts.append(f' fill="{fill}"')
        if outline:
            parts.append(f' stroke="{BLACK}" stroke-width="{_fmt(outline)}"')
        self.items.append("  " * (self.depth + 1) + "".join(parts) + "/>")

    def svg(self):
        inner = SIZE - FRAME
        frame = (f'  <path id="frame" fill-rule="evenodd" fill="{BLACK}" d="M0,0 H{SIZE} V{SIZE} '
                 f'H0 Z M{FRAME},{FRAME} V{inner} H{inner} V{FRAME} Z"/>')
        defs = ["  <defs>", *self.defs, "  </defs>"] if self.defs else []
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges" '
            f'stroke-linejoin="round" stroke-linecap="round">',
            *defs, *self.items, frame, "</svg>", ""])

    # -- clipping -------------------------------------------------------------------------
    def begin_clip(self, d, evenodd=False):
        """Shapes up to `end_clip` show only inside the closed path d; with `evenodd`, a
        path of several loops leaves out the inside of its inner loops."""
        name = f"clip{len(self.defs)}"
        rule = ' clip-rule="evenodd"' if evenodd else ""
        self.defs.append(f'    <clipPath id="{name}"><path d="{d}"{rule}/></clipPath>')
        self.items.append("  " * (self.depth + 1) + f'<g clip-path="url(#{name})">')
        self.depth += 1

    def end_clip(self):
        self.depth -= 1
        self.items.append("  " * (self.depth + 1) + "</g>")

    def shaded(self, d, light, dark, dx, dy, outline=None):
        """A closed path in two tones: `light` where the shape moved by (dx, dy) still covers
        it, `dark` in the crescent left on the far side, with a line between them."""
        self.path(d, dark, outline)
        self.begin_clip(d)
        self._add("path", light, outline, dict(d=d, transform=f"translate({_fmt(dx)} {_fmt(dy)})"))
        self.end_clip()
        self.path(d, "none", outline)

    def split(self, d, fills, cuts, outline=None):
        """A closed path cut by open lines (path data) into parts; `fills` are drawn in order
        as closed paths clipped to the shape, the first one covering it all."""
        self.path(d, fills[0], outline)
        self.begin_clip(d)
        for part in cuts:
            self.path(part[0], part[1], outline)
        self.end_clip()
        self.path(d, "none", outline)

    # -- shapes -------------------------------------------------------------------------
    def rect(self, x, y, w, h, fill, outline=None, rx=0):
        attributes = dict(x=float(x), y=float(y), width=float(w), height=float(h))
        if rx:
            attributes["rx"] = float(rx)
        self._add("rect", fill, outline, attributes)

    def circle(self, cx, cy, r, fill, outline=None):
        self._add("circle", fill, outline, dict(cx=float(cx), cy=float(cy), r=float(r)))

    def ellipse(self, cx, cy, rx, ry, fill, angle=0, outline=None):
        attributes = dict(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))
        if angle:
            attributes["transform"] = f"rotate({_fmt(angle)} {_fmt(cx)} {_fmt(cy)})"
        self._add("ellipse", fill, outline, attributes)

    def polygon(self, points, fill, outline=None):
        self._add("polygon", fill, outline, dict(points=_points_text(points)))

    def path(self, d, fill, outline=None):
        self._add("path", fill, outline, dict(d=d))

    def line(self, points, width=None):
        """An open black line, for dividing a region without a new shape."""
        self._add("polyline", "none", width, dict(points=_points_text(points)))

    def curve(self, d, width=None):
        self._add("path", "none", width, dict(d=d))

    def blob(self, points, fill, outline=None):
        """A smooth closed shape through the given points."""
        self.path(smooth_closed(points), fill, outline)

    def cloud(self, x, y, width, fill):
        """A scalloped cloud about twice as wide as it is tall."""
        self.blob(wavy_blob(x, y, width, width * 0.42, 6, 0.2), fill)

    def petal(self, base, angle, length, width, fill, outline=None):
        self.path(petal_path(base, angle, length, width), fill, outline)


# -- geometry -------------------------------------------------------------------------
def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def regular(cx, cy, r, n, start=-90):
    return [polar(cx, cy, r, start + 360 * i / n) for i in range(n)]


def star(cx, cy, outer, inner, n, start=-90):
    points = []
    for i in range(2 * n):
        points.append(polar(cx, cy, outer if i % 2 == 0 else inner, start + 180 * i / n))
    return points


def ring_sector(cx, cy, r0, r1, a0, a1):
    """Path of the part of a ring between two angles (degrees)."""
    large = 1 if (a1 - a0) % 360 > 180 else 0
    p0, p1 = polar(cx, cy, r1, a0), polar(cx, cy, r1, a1)
    q1, q0 = polar(cx, cy, r0, a1), polar(cx, cy, r0, a0)
    if r0 <= 0:
        return (f"M{_fmt(cx)},{_fmt(cy)} L{_fmt(p0[0])},{_fmt(p0[1])} "
                f"A{_fmt(r1)},{_fmt(r1)} 0 {large} 1 {_fmt(p1[0])},{_fmt(p1[1])} Z")
    return (f"M{_fmt(p0[0])},{_fmt(p0[1])} A{_fmt(r1)},{_fmt(r1)} 0 {large} 1 "
            f"{_fmt(p1[0])},{_fmt(p1[1])} L{_fmt(q1[0])},{_fmt(q1[1])} "
            f"A{_fmt(r0)},{_fmt(r0)} 0 {large} 0 {_fmt(q0[0])},{_fmt(q0[1])} Z")


def _catmull_rom_step(p0, p1, p2, p3):
    """The cubic Bezier command of the Catmull-Rom piece from p1 to p2."""
    c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
    c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
    return f"C{_fmt(c1[0])},{_fmt(c1[1])} {_fmt(c2[0])},{_fmt(c2[1])} {_fmt(p2[0])},{_fmt(p2[1])}"


def smooth_closed(points):
    """Catmull-Rom spline through closed points, as cubic Bezier path data."""
    n = len(points)
    d = [f"M{_fmt(points[0][0])},{_fmt(points[0][1])}"]
    for i in range(n):
        d.append(_catmull_rom_step(points[i - 1], points[i], points[(i + 1) % n],
                                   points[(i + 2) % n]))
    return " ".join(d) + " Z"


def smooth_open(points):
    """Catmull-Rom spline through open points (ends repeated), as path data."""
    ext = [points[0]] + list(points) + [points[-1]]
    d = [f"M{_fmt(points[0][0])},{_fmt(points[0][1])}"]
    for i in range(1, len(ext) - 2):
        d.append(_catmull_rom_step(ext[i - 1], ext[i], ext[i + 1], ext[i + 2]))
    return " ".join(d)


def petal_path(base, angle, length, width):
    """A rounded petal or leaf from a base point out along an angle (degrees)."""
    bx, by = base
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx

    def at(along, across):
        return f"{_fmt(bx + dx * along + nx * across)},{_fmt(by + dy * along + ny * across)}"

    L, W = length, width
    return (f"M{at(0, 0)} C{at(L * 0.25, W)} {at(L * 0.9, W * 0.7)} {at(L, 0)} "
            f"C{at(L * 0.9, -W * 0.7)} {at(L * 0.25, -W)} {at(0, 0)} Z")


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def mirror_x(points, axis=SIZE / 2):
    return [(2 * axis - x, y) for x, y in points]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def clip_convex(subject, clip):
    """The part of a polygon inside a convex polygon (Sutherland-Hodgman)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    orientation = 1 if _signed_area(clip) > 0 else -1
    output = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        source, output = output, []
        for j in range(len(source)):
            p, q = source[j - 1], source[j]
            p_in = side(a, b, p) * orientation >= 0
            q_in = side(a, b, q) * orientation >= 0
            if q_in != p_in:
                sp, sq = side(a, b, p), side(a, b, q)
                output.append(lerp(p, q, sp / (sp - sq)))
            if q_in:
                output.append(q)
        if not output:
            break
    return output


def _signed_area(points):
    return sum(points[i - 1][0] * points[i][1] - points[i][0] * points[i - 1][1]
               for i in range(len(points))) / 2


def ellipse_points(cx, cy, rx, ry, count=96, angle=0):
    points = [(cx + rx * math.cos(2 * math.pi * i / count),
               cy + ry * math.sin(2 * math.pi * i / count)) for i in range(count)]
    return rotate(points, cx, cy, angle) if angle else points


def sample_closed(points, per_segment=12):
    """Points along the smooth closed curve through the given points (Catmull-Rom)."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per_segment):
            t = k / per_segment
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t
                                    + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2
                                    + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3)
                             for c in range(2)))
    return out


def wavy_blob(cx, cy, rx, ry, bumps, depth, phase=0):
    """Points of a scalloped closed shape, for clouds, bushes and tree crowns."""
    points = []
    for i in range(bumps * 2):
        a = math.radians(phase + 180 * i / bumps)
        k = 1 if i % 2 == 0 else 1 - depth
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return points


# -- path data of closed shapes, for clipping and shading ---------------------------------------
def poly_d(points):
    return "M" + " L".join(f"{_fmt(x)},{_fmt(y)}" for x, y in points) + " Z"


def circle_d(cx, cy, r):
    return (f"M{_fmt(cx - r)},{_fmt(cy)} A{_fmt(r)},{_fmt(r)} 0 1 0 {_fmt(cx + r)},{_fmt(cy)} "
            f"A{_fmt(r)},{_fmt(r)} 0 1 0 {_fmt(cx - r)},{_fmt(cy)} Z")


def ellipse_d(cx, cy, rx, ry, angle=0):
    return poly_d(ellipse_points(cx, cy, rx, ry, 72, angle))


def rect_d(x, y, w, h):
    return poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])

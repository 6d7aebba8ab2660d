"""Building pieces shared by the town pictures: house fronts with gabled, stepped or flat
tops, windows of four panes, arched doors, cobbles, snow caps and striped awnings.

A house front is lit from the left: its wall has a shaded strip on the right, a gable roof a
lit left slope and a shaded right slope.
"""

from pictures.draw import poly_d

PANED = 76   # a window this wide (or tall below its arch) is cut in two that way


def window(canvas, x, y, w, h, glass, frame, arch=False, shutters=None):
    """A window in a frame, cut into four panes (two where it is too small for four);
    `arch` rounds its top; `shutters` (a colour) opens a shutter on either side."""
    m = max(10, w * 0.12)
    if shutters:
        for sx in (x - m - w * 0.45, x + w + m):
            canvas.rect(sx, y - m, w * 0.45, h + 2 * m, shutters)
    if arch:
        canvas.path(f"M{x - m},{y + h + m} L{x - m},{y + w / 2} A{w / 2 + m},{w / 2 + m} 0 0 1 "
                    f"{x + w + m},{y + w / 2} L{x + w + m},{y + h + m} Z", frame)
        canvas.path(f"M{x},{y + h} L{x},{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} "
                    f"L{x + w},{y + h} Z", glass)
        top = y + w / 2
    else:
        canvas.rect(x - m, y - m, w + 2 * m, h + 2 * m, frame)
        canvas.rect(x, y, w, h, glass)
        top = y
    if w >= PANED:
        canvas.line([(x + w / 2, y), (x + w / 2, y + h)])
    if y + h - top >= PANED:
        canvas.line([(x, top + (y + h - top) / 2), (x + w, top + (y + h - top) / 2)])


def door(canvas, x, base, w, h, fill, frame=None):
    """An arched door standing on `base`, with a frame round it if given."""
    if frame:
        m = w * 0.14
        canvas.path(f"M{x - m},{base} L{x - m},{base - h + w / 2} A{w / 2 + m},{w / 2 + m} 0 0 1 "
                    f"{x + w + m},{base - h + w / 2} L{x + w + m},{base} Z", frame)
    canvas.path(f"M{x},{base} L{x},{base - h + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},"
                f"{base - h + w / 2} L{x + w},{base} Z", fill)
    canvas.line([(x + w / 2, base - h + w * 0.1), (x + w / 2, base)])


def house(canvas, x, base, w, h, wall, roof, glass, frame, door_fill, rows=2, cols=2,
          top="gable", roof_h=None, snow=None, shade=0.1, door_at=None, arch=False,
          shutters=None):
    """A house front from x to x + w standing on `base`, its wall h tall.

    `wall` and `roof` are (light, dark) pairs; `top` is "gable", "step" (a stepped gable),
    "flat" (a cornice) or "none". `snow` (light, dark) lays a cap on the roof; `shutters` (a
    colour) flanks every window. Returns the y of the roof's top."""
    roof_h = roof_h if roof_h is not None else w * 0.45
    y0 = base - h
    canvas.rect(x, y0, w, h, wall[0])
    canvas.rect(x + w * (1 - shade), y0, w * shade, h, wall[1])
    peak = y0
    if top == "gable":
        peak = y0 - roof_h
        eave = w * 0.06
        canvas.polygon([(x - eave, y0 + 10), (x + w / 2, peak), (x + w / 2, y0 + 10)], roof[0])
        canvas.polygon([(x + w / 2, y0 + 10), (x + w / 2, peak), (x + w + eave, y0 + 10)], roof[1])
        if snow:
            t = 0.42
            lx, ly = x - eave + (x + w / 2 - x + eave) * t, y0 + 10 + (peak - y0 - 10) * t
            rx = x + w + eave - (x + w + eave - x - w / 2) * t
            canvas.path(f"M{x + w / 2},{peak} L{lx},{ly} Q{(lx + x + w / 2) / 2},{ly + 40} "
                        f"{x + w / 2},{ly + 10} Z", snow[0])
            canvas.path(f"M{x + w / 2},{peak} L{rx},{ly} Q{(rx + x + w / 2) / 2},{ly + 40} "
                        f"{x + w / 2},{ly + 10} Z", snow[1])
    elif top == "step":
        steps = 3
        step_w = w / (2 * steps + 1)
        step_h = roof_h / steps
        points = [(x, y0)]
        for k in range(steps):
            points += [(x + k * step_w, y0 - (k + 1) * step_h),
                       (x + (k + 1) * step_w, y0 - (k + 1) * step_h)]
        points += [(x + w - steps * step_w, y0 - steps * step_h)]
        for k in reversed(range(steps)):
            points += [(x + w - (k + 1) * step_w, y0 - (k + 1) * step_h),
                       (x + w - k * step_w, y0 - (k + 1) * step_h)]
        points += [(x + w, y0)]
        canvas.polygon(points, wall[0])
        canvas.polygon([(x + w * (1 - shade), y0)] + [p for p in points if p[0] >= x + w * (1 - shade)],
                       wall[1])
        peak = y0 - roof_h
        canvas.circle(x + w / 2, y0 - roof_h * 0.45, min(step_w * 0.45, roof_h * 0.22), glass)
    elif top == "flat":
        canvas.rect(x - 14, y0 - 40, w + 28, 46, roof[0])
        canvas.rect(x - 14, y0 - 40, w + 28, 18, roof[1])
        peak = y0 - 40
    margin_x = w * 0.16
    win_w = (w - 2 * margin_x) / cols * 0.56
    gap_x = (w - 2 * margin_x - cols * win_w) / max(1, cols - 1) if cols > 1 else 0
    floor_h = (h - 40) / (rows + 1)
    win_h = min(floor_h * 0.62, win_w * 1.5)
    door_col = door_at if door_at is not None else (cols // 2 if cols % 2 else None)
    for r in range(rows):
        y = y0 + 40 + r * floor_h + (floor_h - win_h) / 2
        for c in range(cols):
            wx = x + margin_x + c * (win_w + gap_x) if cols > 1 else x + (w - win_w) / 2
            window(canvas, wx, y, win_w, win_h, glass, frame, arch=arch, shutters=shutters)
    door_w = min(w * 0.26, floor_h * 0.7)
    door_h = floor_h * 0.92
    dx = x + (w - door_w) / 2
    door(canvas, dx, base, door_w, door_h, door_fill, frame)
    return peak


def cobbles(canvas, x0, y0, x1, y1, width, height, fills, seed=0):
    """Rows of setts in a few tones, each row offset by half a stone and lower rows larger,
    as a street seen from above its far end."""
    import random
    rng = random.Random(seed)
    canvas.begin_clip(poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]))
    y = y0
    row = 0
    while y < y1:
        h = height * (0.7 + 0.3 * (y - y0) / max(1, y1 - y0))
        w = width * (0.7 + 0.3 * (y - y0) / max(1, y1 - y0))
        x = x0 - (w / 2 if row % 2 else 0)
        while x < x1:
            canvas.rect(x, y, w, h, fills[rng.randrange(len(fills))])
            x += w
        y += h
        row += 1
    canvas.end_clip()
    canvas.rect(x0, y0, x1 - x0, y1 - y0, "none")


def awning(canvas, x, y, w, h, fills, stripes=6):
    """A striped shop awning with a scalloped edge."""
    step = w / stripes
    for k in range(stripes):
        x0 = x + k * step
        canvas.path(f"M{x0},{y} L{x0 + step},{y} L{x0 + step},{y + h} "
                    f"A{step / 2},{step / 3} 0 0 1 {x0},{y + h} Z", fills[k % 2])

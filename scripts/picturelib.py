"""PNG reading and writing and colour-region labelling for the bundled pictures.

Standard library only. Pictures are flat-colour images, so rows are handled as runs
of equal colour (found by a regular expression in C speed) and regions are unions of
runs that overlap between neighbouring rows (4-connectivity).
"""

import re
import struct
import zlib

BLACK = b"\x00\x00\x00"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_RUN_PATTERN = re.compile(rb"(...)\1*", re.S)
_CHANNELS_BY_COLOUR_TYPE = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class PngError(Exception):
    pass


class Image:
    """An 8-bit RGB image held as one bytes object per row."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows


def _byte_add(a, b, length):
    """Adds two byte strings packed in ints byte by byte, modulo 256, without carries."""
    low = int.from_bytes(b"\x7f" * length, "little")
    high = int.from_bytes(b"\x80" * length, "little")
    return ((a & low) + (b & low)) ^ ((a ^ b) & high)


def _unfilter_up(line, previous):
    n = len(line)
    total = _byte_add(int.from_bytes(line, "little"), int.from_bytes(previous, "little"), n)
    return total.to_bytes(n, "little")


def _unfilter_sub(line, bpp):
    # Prefix sum per channel, by doubling steps over whole-row integers.
    n = len(line)
    mask = (1 << (8 * n)) - 1
    value = int.from_bytes(line, "little")
    step = bpp
    while step < n:
        value = _byte_add(value, (value << (8 * step)) & mask, n)
        step *= 2
    return value.to_bytes(n, "little")


def _unfilter_average(line, previous, bpp):
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        out[i] = (out[i] + ((left + previous[i]) >> 1)) & 0xFF
    return bytes(out)


def _unfilter_paeth(line, previous, bpp):
    out = bytearray(line)
    for i in range(len(out)):
        a = out[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        if pa <= pb and pa <= pc:
            predictor = a
        elif pb <= pc:
            predictor = b
        else:
            predictor = c
        out[i] = (out[i] + predictor) & 0xFF
    return bytes(out)


def _read_chunks(data):
    if data[:8] != PNG_SIGNATURE:
        raise PngError("not a PNG file")
    pos = 8
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def read_png(path):
    """Reads an 8-bit RGB or RGBA PNG (no interlace) and returns an RGB Image.

    Alpha is dropped; `Image.alpha_values` tells which alpha values were present.
    """
    with open(path, "rb") as f:
        data = f.read()
    header = None
    compressed = []
    for kind, body in _read_chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6):
        raise PngError(f"expected 8-bit RGB or RGBA, got depth {depth} colour type {colour_type}")
    if interlace:
        raise PngError("interlaced PNGs are not supported")
    bpp = _CHANNELS_BY_COLOUR_TYPE[colour_type]
    raw = zlib.decompress(b"".join(compressed))
    stride = width * bpp
    previous = bytes(stride)
    rows = []
    alpha_values = set()
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = raw[start + 1:start + 1 + stride]
        if kind == 0:
            current = bytes(line)
        elif kind == 1:
            current = _unfilter_sub(line, bpp)
        elif kind == 2:
            current = _unfilter_up(line, previous)
        elif kind == 3:
            current = _unfilter_average(line, previous, bpp)
        elif kind == 4:
            current = _unfilter_paeth(line, previous, bpp)
        else:
            raise PngError(f"row {y}: unknown filter {kind}")
        previous = current
        if bpp == 4:
            alpha_values.update(current[3::4])
            rgb = bytearray(width * 3)
            rgb[0::3] = current[0::4]
            rgb[1::3] = current[1::4]
            rgb[2::3] = current[2::4]
            current = bytes(rgb)
        rows.append(current)
    image = Image(width, height, rows)
    image.alpha_values = alpha_values or {255}
    return image


def _chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def write_png(path, image):
    """Writes an RGB Image as an 8-bit RGB PNG; every row uses the Up filter."""
    stride = image.width * 3
    previous = bytes(stride)
    encoder = zlib.compressobj(9)
    parts = []
    negate = int.from_bytes(b"\xff" * stride, "little")
    one = int.from_bytes(b"\x01" * stride, "little")
    for row in image.rows:
        # row - previous (mod 256) == row + (~previous + 1)
        minus_previous = _byte_add(int.from_bytes(previous, "little") ^ negate, one, stride)
        delta = _byte_add(int.from_bytes(row, "little"), minus_previous, stride)
        parts.append(encoder.compress(b"\x02" + delta.to_bytes(stride, "little")))
        previous = row
    parts.append(encoder.flush())
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(PNG_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", b"".join(parts))
                + _chunk(b"IEND", b""))


def row_runs(row):
    """Returns the runs of one row as (first x, end x, colour bytes)."""
    return [(m.start() // 3, m.end() // 3, m.group(1)) for m in _RUN_PATTERN.finditer(row)]


class Regions:
    """4-connected regions of equal non-black colour."""

    def __init__(self, image):
        self.runs = [row_runs(row) for row in image.rows]
        parent = []
        self.run_ids = []

        def find(i):
            while parent[i] != i:
                parent[i] = parent[parent[i]]
                i = parent[i]
            return i

        previous = []
        previous_ids = []
        for runs in self.runs:
            ids = []
            for (x0, x1, colour) in runs:
                ids.append(len(parent))
                parent.append(len(parent))
            j = 0
            for k, (x0, x1, colour) in enumerate(runs):
                if colour == BLACK:
                    continue
                while j < len(previous) and previous[j][1] <= x0:
                    j += 1
                m = j
                while m < len(previous) and previous[m][0] < x1:
                    if previous[m][2] == colour:
                        a, b = find(ids[k]), find(previous_ids[m])
                        if a != b:
                            parent[max(a, b)] = min(a, b)
                    m += 1
            previous = runs
            previous_ids = ids
            self.run_ids.append(ids)

        self.area = {}
        self.colour = {}
        self.bounds = {}
        for y, runs in enumerate(self.runs):
            ids = self.run_ids[y]
            for k, (x0, x1, colour) in enumerate(runs):
                if colour == BLACK:
                    continue
                root = find(ids[k])
                ids[k] = root
                self.area[root] = self.area.get(root, 0) + (x1 - x0)
                self.colour[root] = colour
                bx0, by0, bx1, by1 = self.bounds.get(root, (x0, y, x1, y))
                self.bounds[root] = (min(bx0, x0), min(by0, y), max(bx1, x1), max(by1, y))

    def count(self):
        return len(self.area)

    def smallest(self):
        """(area, region id) of the smallest region, or None without regions."""
        if not self.area:
            return None
        root = min(self.area, key=self.area.get)
        return self.area[root], root

    def recolour(self, image, region_ids, colour):
        """Paints the given regions in one colour; returns the new image."""
        rows = []
        for y, runs in enumerate(self.runs):
            ids = self.run_ids[y]
            if not any(ids[k] in region_ids for k in range(len(runs)) if runs[k][2] != BLACK):
                rows.append(image.rows[y])
                continue
            row = bytearray(image.rows[y])
            for k, (x0, x1, run_colour) in enumerate(runs):
                if run_colour != BLACK and ids[k] in region_ids:
                    row[x0 * 3:x1 * 3] = colour * (x1 - x0)
            rows.append(bytes(row))
        return Image(image.width, image.height, rows)


def hex_colour(colour):
    return "#%02x%02x%02x" % tuple(colour)

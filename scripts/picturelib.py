"""PNG reading and writing, colour-region labelling and speck joining for the bundled pictures.

PNG files are read and written with the standard library. Regions are labelled with numpy and
scipy: pictures are flat-colour images, and a region is a 4-connected area of one colour that is
not black; black is the outline.
"""

import os
import struct
import sys
import zlib


def _python_with_numpy():
    """Runs the script again under the system Python when this one lacks numpy and scipy.

    scripts/setup installs python3-numpy and python3-scipy into the system Python, which a Python
    of a version manager earlier on the PATH does not see.
    """
    try:
        import numpy  # noqa: F401
        import scipy.ndimage  # noqa: F401
        return
    except ImportError:
        pass
    system = "/usr/bin/python3"
    if os.access(system, os.X_OK) and os.path.realpath(sys.executable) != os.path.realpath(system):
        os.execv(system, [system] + sys.argv)
    sys.exit("the picture scripts need numpy and scipy: scripts/setup installs python3-numpy "
             "and python3-scipy")


_python_with_numpy()

import numpy as np  # noqa: E402
from scipy import ndimage  # noqa: E402

BLACK = b"\x00\x00\x00"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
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


# -- arrays ---------------------------------------------------------------------------------
def to_array(image):
    """The image as a (height, width, 3) uint8 array."""
    data = np.frombuffer(b"".join(image.rows), dtype=np.uint8)
    return data.reshape(image.height, image.width, 3)


def from_array(array):
    array = np.ascontiguousarray(array, dtype=np.uint8)
    return Image(array.shape[1], array.shape[0], [row.tobytes() for row in array])


def colour_keys(array):
    """Each texel's colour as one integer 0xRRGGBB."""
    a = array.astype(np.int32)
    return (a[..., 0] << 16) | (a[..., 1] << 8) | a[..., 2]


def key_bytes(key):
    return bytes(((key >> 16) & 0xFF, (key >> 8) & 0xFF, key & 0xFF))


def hex_colour(colour):
    return "#%02x%02x%02x" % tuple(colour)


class Regions:
    """The 4-connected regions of equal non-black colour of an RGB array.

    `labels` holds each texel's region number (1 to `count`), 0 for black; `colour[r]` is the
    0xRRGGBB key of region r and `area[r]` its texel count (index 0 stands for black).
    """

    def __init__(self, array):
        keys = colour_keys(array)
        present = np.flatnonzero(np.bincount(keys.ravel(), minlength=1 << 24))
        lookup = np.zeros(1 << 24, dtype=np.int32)
        lookup[present] = np.arange(1, len(present) + 1)
        index = lookup[keys]
        self.labels = np.zeros(keys.shape, dtype=np.int32)
        region_colours = [0]
        for number, box in enumerate(ndimage.find_objects(index), start=1):
            key = int(present[number - 1])
            if key == 0 or box is None:
                continue
            labelled, found = ndimage.label(index[box] == number)
            inside = labelled > 0
            self.labels[box][inside] = labelled[inside] + (len(region_colours) - 1)
            region_colours.extend([key] * found)
        self.count = len(region_colours) - 1
        self.colour = np.array(region_colours, dtype=np.int64)
        self.area = np.bincount(self.labels.ravel(), minlength=self.count + 1)
        self.colours = [int(k) for k in present if k != 0]
        self._widths = None

    def widths(self):
        """Diameter in texels of each region's widest inscribed circle (index 0 unused).

        A texel's distance to the nearest texel outside its region (black, another region or
        the image's edge); the widest circle is twice the largest distance less the centre texel.
        """
        if self._widths is None:
            free = self.labels > 0
            lab = self.labels
            across = (lab[:, 1:] != lab[:, :-1]) & (lab[:, 1:] > 0) & (lab[:, :-1] > 0)
            down = (lab[1:, :] != lab[:-1, :]) & (lab[1:, :] > 0) & (lab[:-1, :] > 0)
            free[:, 1:] &= ~across
            free[:, :-1] &= ~across
            free[1:, :] &= ~down
            free[:-1, :] &= ~down
            distance = ndimage.distance_transform_edt(np.pad(free, 1))[1:-1, 1:-1]
            largest = np.zeros(self.count + 1)
            for number, box in enumerate(ndimage.find_objects(lab), start=1):
                if box is not None:
                    largest[number] = distance[box][lab[box] == number].max()
            self._widths = 2 * largest - 1
            self._widths[0] = 0.0
        return self._widths

    def regions_per_colour(self):
        """{0xRRGGBB: number of regions}."""
        keys, counts = np.unique(self.colour[1:], return_counts=True)
        return {int(k): int(c) for k, c in zip(keys, counts)}


def black_thickness(array):
    """Diameter in texels of the widest circle that fits in the black (outline) area, measured
    on every second texel (to two texels)."""
    black = colour_keys(array[::2, ::2]) == 0
    if not black.any():
        return 0.0
    distance = ndimage.distance_transform_edt(np.pad(black, 1))
    return 2 * (2 * float(distance.max()) - 1)


# -- speck joining -----------------------------------------------------------------------------
def _distance_to(mask):
    """Distance of every texel of a window to the nearest texel of the mask (inf without one)."""
    if not mask.any():
        return np.full(mask.shape, np.inf)
    return ndimage.distance_transform_edt(~mask)


def _join_one(array, labels, speck, window, stroke, is_speck):
    """Gives one speck the colour of the neighbour it shares the longest border with, and opens
    the outline between them so both become one region. False when no neighbour is in reach."""
    win = labels[window]
    mine = win == speck
    if not mine.any():
        return True
    reach = stroke + 3
    near = _distance_to(mine)
    ring = (near <= reach) & (win > 0) & ~mine
    if not ring.any():
        return False
    candidates, counts = np.unique(win[ring], return_counts=True)
    lasting = np.array([not is_speck[c] for c in candidates])
    if lasting.any():
        candidates, counts = candidates[lasting], counts[lasting]
    neighbour = int(candidates[np.argmax(counts)])
    theirs = win == neighbour
    others = (win > 0) & ~mine & ~theirs
    wall = ((win == 0) & (near <= reach) & (_distance_to(theirs) <= reach)
            & (_distance_to(others) > stroke / 2 + 1.5))
    paint = mine | wall
    colour = array[window][theirs][0]
    array[window][paint] = colour
    win[paint] = neighbour
    return True


def join_specks(array, stroke, min_area, min_width, rounds=3):
    """Joins every region smaller than `min_area` texels or narrower than `min_width` into a
    neighbour (see `_join_one`). What no round could join is painted black at the end.

    Returns (new array, number of specks joined, number painted black)."""
    array = np.array(array, dtype=np.uint8)
    joined = 0
    for _ in range(rounds):
        regions = Regions(array)
        widths = regions.widths()
        is_speck = (regions.area < min_area) | (widths < min_width)
        is_speck[0] = False
        specks = np.flatnonzero(is_speck)
        if not len(specks):
            return array, joined, 0
        objects = ndimage.find_objects(regions.labels)
        margin = int(2 * (stroke + 3))
        height, width = regions.labels.shape
        for speck in specks[np.argsort(regions.area[specks])]:
            box = objects[speck - 1]
            window = (slice(max(0, box[0].start - margin), min(height, box[0].stop + margin)),
                      slice(max(0, box[1].start - margin), min(width, box[1].stop + margin)))
            joined += _join_one(array, regions.labels, int(speck), window, stroke, is_speck)
    regions = Regions(array)
    widths = regions.widths()
    left = (regions.area < min_area) | (widths < min_width)
    left[0] = False
    if left.any():
        array[left[regions.labels]] = 0
    return array, joined, int(left.sum())

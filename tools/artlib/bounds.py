"""Where a drawing really is: rasterises an SVG with rsvg-convert and finds the box of its
opaque pixels, so icons can be framed from the drawing itself instead of from a guessed view.
Used by dress.py's icons.

Rule: the measure is taken in the SVG's own coordinates at `step` units a pixel, so it is
good to about one step; frame with a little margin to spare.
"""
import struct
import subprocess
import zlib


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def alpha_rows(png):
    """The alpha channel of an 8-bit RGBA PNG (what rsvg-convert writes), row by row."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, data, width, height = 8, b"", 0, 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type != 6:
                raise ValueError("expected 8-bit RGBA")
        elif kind == b"IDAT":
            data += body
        pos += 12 + length
    rows = _unfilter(zlib.decompress(data), width, height, 4)
    return [row[3::4] for row in rows], width, height


def opaque_box(content, view, step=4.0, threshold=24):
    """(x, y, w, h) in view coordinates of the pixels of a drawing (SVG markup, without its
    <svg> element) more than faintly opaque, or None when nothing is drawn. view: the
    (x, y, w, h) region to look at."""
    vx, vy, vw, vh = view
    frame = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">'
             % (round(vw / step), round(vh / step), vx, vy, vw, vh))
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=(frame + content + "</svg>").encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    rows, width, height = alpha_rows(png)
    xs, ys = [], []
    for y, row in enumerate(rows):
        hit = [x for x in range(width) if row[x] > threshold]
        if hit:
            xs += (hit[0], hit[-1])
            ys.append(y)
    if not xs:
        return None
    sx, sy = vw / width, vh / height
    return (vx + min(xs) * sx, vy + min(ys) * sy, (max(xs) - min(xs) + 1) * sx, (max(ys) - min(ys) + 1) * sy)

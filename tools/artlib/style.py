"""The house style shared by every drawing: the palette, outline and shading helpers and the
SVG wrappers. Every generator in this package draws through these, so one change here
(a line weight, a shade) changes the whole catalogue the same way.

Rule: colours come from PALETTE (or are derived from it with shade/tint); never a stray hex.
"""
import colorsys

# The palette: soft candy pastels with a few deep accents. Also the recolour palette offered
# for garments and hair (ListColor), so a tint always lands on a colour the art was made for.
PALETTE = {
    "white": "#ffffff", "cream": "#fff4e6", "blush": "#f9c4d2", "rose": "#ec7f9c", "berry": "#c44d7a",
    "coral": "#f79a86", "peach": "#ffcfa6", "butter": "#ffe49a", "honey": "#f5bd4f", "mint": "#aee8d0",
    "sage": "#86c49c", "forest": "#4f8a68", "teal": "#5fb8b2", "sky": "#a6d8f5", "cornflower": "#7fa5e8",
    "navy": "#3f4c80", "lavender": "#cdbdf5", "lilac": "#a98bd9", "plum": "#7b5597", "cocoa": "#8b5e47",
    "caramel": "#c98b5a", "stone": "#b9b3c2", "charcoal": "#4b4456", "ink": "#2f2838",
}

# Hair colours (natural and fantasy), used by the hair generators and offered as hair tints.
HAIR = {
    "black": "#3a3040", "espresso": "#5b3b2e", "chestnut": "#8a5236", "copper": "#c46a3e", "honey": "#e0a85a",
    "blonde": "#f2d58c", "platinum": "#f3ead8", "pink": "#f4a6c3", "lilac": "#b99be6", "mint": "#9fdcc4",
    "sky": "#9ccaf2", "silver": "#c9c6d3",
}

# Skin tones of the five bodies, light to deep.
SKIN = ["#fde3d1", "#f3c6a5", "#d9a079", "#a86d4c", "#6e4532"]

# The recolour palette: light enough that the multiplied tint of a light garment stays clean.
RECOLOUR = ["white", "blush", "rose", "coral", "peach", "butter", "mint", "sage", "teal", "sky", "cornflower",
            "lavender", "lilac", "navy", "charcoal", "cocoa"]

LINE_WIDTH = 4  # outline width on the doll canvas; icons scale it with their view box
INK = PALETTE["ink"]


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexof(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v * 255)))) for v in (r, g, b))


def colour(name):
    """A palette or hair colour by name, or a hex text as is."""
    if name.startswith("#"):
        return name
    return PALETTE.get(name) or HAIR[name]


def mix(a, b, t):
    ra, rb = rgb(colour(a)), rgb(colour(b))
    return hexof(*[x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c, amount=0.22):
    """The shadow tone of a fill: darker and a little more saturated, towards plum rather than black."""
    r, g, b = rgb(mix(c, "#4a2a55", amount))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexof(*colorsys.hls_to_rgb(h, l, min(1.0, s * 1.08)))


def tint(c, amount=0.45):
    """The highlight tone of a fill."""
    return mix(c, "#ffffff", amount)


def line(c):
    """The outline colour of a fill: a deep version of the fill itself, never flat black."""
    return mix(c, INK, 0.62)


def stroke(c, width=LINE_WIDTH):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (line(c), width)


def shape(d, c, width=LINE_WIDTH, extra=""):
    """A filled, outlined path in the house style."""
    return '<path d="%s" fill="%s" %s %s/>' % (d, colour(c), stroke(colour(c), width), extra)


def flat(d, c, opacity=1.0, extra=""):
    """A fill without outline (shadows, highlights, patterns)."""
    op = '' if opacity >= 1 else ' fill-opacity="%g"' % opacity
    return '<path d="%s" fill="%s"%s %s/>' % (d, colour(c), op, extra)


def svg(width, height, body, view=None, defs=""):
    view = view or (0, 0, width, height)
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">%s%s</svg>\n'
            % (width, height, view[0], view[1], view[2], view[3], d, body))


def linear(gid, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, colour(c)) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (gid, x2, y2, s)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, colour(c), a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, s)


def tile(size, c, radius=None):
    """The rounded card behind an icon."""
    r = radius if radius is not None else size * 0.2
    inset = size * 0.035
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (inset, inset, size - 2 * inset, size - 2 * inset, r, tint(c, 0.7), tint(c, 0.1), size * 0.03))


def fit(body, box, size, margin=0.12):
    """Places a drawing whose bounding box is `box` (x, y, w, h) centred in a square of `size`."""
    x, y, w, h = box
    side = max(w, h) / (1 - 2 * margin)
    cx, cy = x + w / 2, y + h / 2
    return '<svg x="0" y="0" width="%g" height="%g" viewBox="%g %g %g %g">%s</svg>' % (
        size, size, cx - side / 2, cy - side / 2, side, side, body)


def star_path(cx, cy, r_out, r_in, points=5, rotate=-90):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotate + i * 180.0 / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return ("M{0:.1f} {1:.1f} C{2:.1f} {3:.1f} {4:.1f} {5:.1f} {0:.1f} {6:.1f} C{7:.1f} {5:.1f} {8:.1f} {3:.1f} "
            "{0:.1f} {1:.1f} Z").format(cx, cy + s * 0.9, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.1,
                                        cy - s * 0.35, cx + s * 0.9, cx + s * 1.3)


def nest(svg_text, x, y, w, h, extra=""):
    """A whole SVG picture placed as an element at (x, y) with size w x h (its view box kept)."""
    head, rest = svg_text.split(">", 1)
    view = head.split('viewBox="', 1)[1].split('"', 1)[0]
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" %s>%s' % (x, y, w, h, view, extra, rest.rstrip())


def size_of(svg_text):
    head = svg_text.split(">", 1)[0]
    return float(head.split('width="', 1)[1].split('"', 1)[0]), float(head.split('height="', 1)[1].split('"', 1)[0])

#!/usr/bin/env python3
"""Draws a placeholder picture for every PNG that the content texts in assets/data/ name,
as an SVG source in art/placeholder/ rasterised with rsvg-convert into assets/.

Doll parts share one 360x640 canvas and are drawn in place, so stacking the parts of a doll
needs no offsets. A reference "sheet.png[cell]" gets a sprite sheet with a "sheet.sheet"
index beside it. Pictures that exist already are kept unless --force is given, so real art
dropped into assets/ is never overwritten.

    tools/make_placeholder_art.py            # draw what is missing
    tools/make_placeholder_art.py --force    # redraw every placeholder
"""
import colorsys
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
ART = os.path.join(ROOT, "art", "placeholder")
CANVAS = (360, 640)
CELL = 128


def colour(hue, sat=0.55, light=0.62):
    r, g, b = colorsys.hls_to_rgb(hue % 1.0, light, sat)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


SKIN = ["#f6d2b8", "#d9a27c", "#8d5a3b"]
SLOT_HUE = {"hairFront": 0.08, "hairBeside": 0.08, "eyes": 0.55, "eyebrow": 0.07, "mouth": 0.97, "tShirt": 0.58,
            "jacket": 0.75, "pants": 0.62, "shortSkirt": 0.9, "longSkirt": 0.83, "socks": 0.15, "shoes": 0.02,
            "hat": 0.12, "glasses": 0.5, "earring": 0.14, "necklace": 0.13, "bag": 0.33, "wings": 0.47,
            "stickers": 0.95}


def part(slot, n):
    """SVG of one doll part (item number n) on the doll canvas, and its bounding box."""
    c = colour(SLOT_HUE.get(slot, 0) + 0.17 * (n - 1))
    dark = colour(SLOT_HUE.get(slot, 0) + 0.17 * (n - 1), light=0.4)
    line = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % dark
    if slot == "body":
        skin = SKIN[(n - 1) % len(SKIN)]
        return ('<g fill="%s" stroke="#00000030" stroke-width="3">'
                '<rect x="160" y="190" width="40" height="30"/>'
                '<rect x="132" y="205" width="96" height="180" rx="30"/>'
                '<rect x="104" y="215" width="26" height="150" rx="13"/><rect x="230" y="215" width="26" height="150" rx="13"/>'
                '<rect x="146" y="360" width="30" height="235" rx="14"/><rect x="184" y="360" width="30" height="235" rx="14"/>'
                '<circle cx="180" cy="140" r="62"/></g>' % skin), (90, 70, 180, 540)
    if slot == "hairBeside":
        return ('<path d="M100 150 Q100 60 180 58 Q260 60 260 150 L%d %d Q180 %d %d %d Z" fill="%s" %s/>'
                % (250 + 10 * n, 250 + 40 * n, 270 + 40 * n, 110 - 10 * n, 250 + 40 * n, c, line)), (85, 50, 190, 290)
    if slot == "hairFront":
        bang = ["Q180 150 240 110", "Q200 90 180 120 Q160 90 120 110", "Q150 130 180 100 Q210 130 240 105"][(n - 1) % 3]
        return ('<path d="M112 130 Q112 70 180 70 Q248 70 248 130 L240 110 %s Z" fill="%s" %s/>' % (bang, c, line)
                ), (105, 60, 150, 90)
    if slot == "eyes":
        return ''.join('<ellipse cx="%d" cy="145" rx="12" ry="%d" fill="white" stroke="#333" stroke-width="2"/>'
                       '<circle cx="%d" cy="147" r="7" fill="%s"/><circle cx="%d" cy="144" r="2.5" fill="white"/>'
                       % (x, 12 + n, x, c, x + 2) for x in (156, 204)), (135, 125, 90, 45)
    if slot == "eyebrow":
        return ''.join('<path d="M%d 124 Q%d %d %d 124" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
                       % (x - 14, x, 112 + 2 * n, x + 14, dark, 3 + n) for x in (156, 204)), (135, 105, 90, 30)
    if slot == "mouth":
        shape = ["M166 172 Q180 186 194 172", "M168 174 Q180 180 192 174 Q180 190 168 174 Z"][(n - 1) % 2]
        return ('<path d="%s" fill="%s" stroke="#a0404a" stroke-width="3" stroke-linecap="round"/>'
                % (shape, "none" if n == 1 else "#e86a7a")), (155, 160, 50, 35)
    if slot == "tShirt":
        neck = ["Q180 225 195 205", "L180 240 L195 205", "Q180 215 195 205"][(n - 1) % 3]
        return ('<path d="M132 205 L165 205 %s L228 205 L262 255 L238 272 L228 258 L228 330 L132 330 L132 258 '
                'L122 272 L98 255 Z" fill="%s" %s/>' % (neck, c, line)), (90, 195, 180, 145)
    if slot == "jacket":
        return ('<path d="M128 205 L170 205 L160 335 L126 335 Z M190 205 L232 205 L234 335 L200 335 Z" fill="%s" %s/>'
                '<path d="M128 205 L100 250 L100 360 L124 360 Z M232 205 L260 250 L260 360 L236 360 Z" fill="%s" %s/>'
                % (c, line, c, line)), (92, 195, 176, 175)
    if slot == "pants":
        return ('<path d="M140 325 L220 325 L222 %d L188 %d L180 380 L172 %d L138 %d Z" fill="%s" %s/>'
                % (585 - 80 * (n - 1), 585 - 80 * (n - 1), 585 - 80 * (n - 1), 585 - 80 * (n - 1), c, line)
                ), (130, 315, 100, 280)
    if slot in ("shortSkirt", "longSkirt"):
        bottom = 410 if slot == "shortSkirt" else 560
        return ('<path d="M140 320 L220 320 L%d %d Q180 %d %d %d Z" fill="%s" %s/>'
                % (250 + 8 * n, bottom, bottom + 18, 110 - 8 * n, bottom, c, line)), (95, 310, 170, bottom - 290)
    if slot == "socks":
        return ''.join('<rect x="%d" y="%d" width="34" height="%d" rx="8" fill="%s" %s/>'
                       % (x, 590 - 40 * n, 40 * n, c, line) for x in (144, 182)), (135, 500, 90, 110)
    if slot == "shoes":
        return ''.join('<path d="M%d 582 L%d 582 L%d 606 Q%d 618 %d 606 Z" fill="%s" %s/>'
                       % (x, x + 32, x + 40 + 4 * n, x + 10, x - 8, c, line) for x in (144, 184)), (130, 570, 110, 55)
    if slot == "hat":
        crown = ('<rect x="135" y="35" width="90" height="55" rx="%d" fill="%s" %s/>' % (10 + 15 * (n - 1), c, line))
        return ('<ellipse cx="180" cy="92" rx="%d" ry="16" fill="%s" %s/>%s' % (80 + 10 * n, c, line, crown)
                ), (85, 25, 190, 90)
    if slot == "glasses":
        lens = ('<circle cx="%d" cy="146" r="20"' if n == 1 else '<rect x="%d" y="130" width="40" height="30" rx="6"')
        frames = ''.join((lens % (x if n == 1 else x - 20)) + ' fill="#ffffff40" stroke="%s" stroke-width="4"/>' % dark
                         for x in (156, 204))
        return frames + '<path d="M176 146 L184 146" stroke="%s" stroke-width="4"/>' % dark, (125, 115, 110, 60)
    if slot == "earring":
        return ''.join('<circle cx="%d" cy="%d" r="%d" fill="%s" %s/>' % (x, 172 + 4 * n, 5 + 2 * n, c, line)
                       for x in (118, 242)), (100, 150, 160, 50)
    if slot == "necklace":
        return ('<path d="M150 205 Q180 250 210 205" fill="none" stroke="%s" stroke-width="4"/>'
                '<circle cx="180" cy="%d" r="%d" fill="%s" %s/>' % (dark, 228 + 2 * n, 7 + 3 * n, c, line)
                ), (140, 195, 80, 60)
    if slot == "bag":
        return ('<path d="M150 205 L262 300" stroke="%s" stroke-width="5"/>'
                '<rect x="238" y="295" width="%d" height="55" rx="10" fill="%s" %s/>' % (dark, 44 + 10 * n, c, line)
                ), (145, 195, 170, 165)
    if slot == "wings":
        return ''.join('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" fill-opacity="0.8" %s/>'
                       % (x, y, 55 + 5 * n, ry, c, line) for x, y, ry in ((95, 250, 75), (265, 250, 75), (110, 340, 45), (250, 340, 45))
                       ), (20, 160, 320, 240)
    if slot == "stickers":
        star = "M0 -14 L4 -4 L14 -4 L6 3 L9 13 L0 7 L-9 13 L-6 3 L-14 -4 L-4 -4 Z"
        shape = star if n == 1 else "M0 12 C-14 0 -10 -12 0 -5 C10 -12 14 0 0 12 Z"
        return '<path transform="translate(212 172)" d="%s" fill="%s" %s/>' % (shape, c, line), (190, 150, 45, 45)
    raise ValueError("no placeholder for the slot " + slot)


def svg(width, height, body, view=None):
    view = view or (0, 0, width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">%s</svg>\n'
            % (width, height, view[0], view[1], view[2], view[3], body))


def tile(hue, size=CELL):
    return '<rect x="4" y="4" width="%d" height="%d" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (
        size - 8, size - 8, colour(hue, 0.5, 0.9), colour(hue, 0.4, 0.7))


def icon_of_part(slot, n):
    body, (x, y, w, h) = part(slot, n)
    side = max(w, h) * 1.25
    cx, cy = x + w / 2, y + h / 2
    inner = '<svg x="10" y="10" width="%d" height="%d" viewBox="%g %g %g %g">%s</svg>' % (
        CELL - 20, CELL - 20, cx - side / 2, cy - side / 2, side, side, body)
    return svg(CELL, CELL, tile(SLOT_HUE.get(slot, 0.1)) + inner)


def glyph(kind, n, size=CELL):
    """Scene items, categories of scene items, rewards: simple symbols on a tile."""
    c = colour(0.13 * n + {"background": 0.55, "emoticon": 0.14, "chatFrame": 0.6, "alphabet": 0.9, "pet": 0.08}.get(kind, 0.3))
    s = size / 128.0
    g = '<g transform="scale(%g)">' % s
    if kind == "background":
        g += ('<rect x="8" y="8" width="112" height="112" rx="12" fill="%s"/><circle cx="92" cy="34" r="14" fill="#fff6b0"/>'
              '<path d="M8 100 Q40 70 64 96 Q90 70 120 96 L120 120 L8 120 Z" fill="#ffffff90"/>' % c)
    elif kind == "emoticon":
        mouth = ["M44 80 Q64 100 84 80", "M44 88 L84 88", "M44 92 Q64 72 84 92"][(n - 1) % 3]
        g += ('<circle cx="64" cy="64" r="52" fill="#ffd54f" stroke="#e0a800" stroke-width="5"/>'
              '<circle cx="46" cy="52" r="7" fill="#5d4037"/><circle cx="82" cy="52" r="7" fill="#5d4037"/>'
              '<path d="%s" fill="none" stroke="#5d4037" stroke-width="6" stroke-linecap="round"/>' % mouth)
    elif kind == "chatFrame":
        g += ('<path d="M12 16 H116 V88 H52 L30 112 L34 88 H12 Z" fill="white" stroke="%s" stroke-width="7" '
              'stroke-linejoin="round"/>' % c)
    elif kind == "alphabet":
        g += ('<text x="64" y="98" font-family="DejaVu Sans" font-weight="bold" font-size="96" text-anchor="middle" '
              'fill="%s" stroke="white" stroke-width="4">%s</text>' % (c, "ABCDEFGHIJ"[(n - 1) % 10]))
    elif kind == "pet":
        g += ('<circle cx="64" cy="74" r="40" fill="%s"/><path d="M30 50 L38 14 L58 40 Z M98 50 L90 14 L70 40 Z" fill="%s"/>'
              '<circle cx="50" cy="70" r="6" fill="#333"/><circle cx="78" cy="70" r="6" fill="#333"/>'
              '<path d="M58 86 Q64 92 70 86" fill="none" stroke="#333" stroke-width="4"/>' % (c, c))
    elif kind == "emoji":
        g += ('<path transform="translate(64 66) scale(3)" d="M0 12 C-14 0 -10 -12 0 -5 C10 -12 14 0 0 12 Z" fill="%s"/>'
              % colour(0.95 + 0.2 * n, 0.7, 0.6))
    elif kind == "avatar":
        g += ('<circle cx="64" cy="64" r="60" fill="%s"/><circle cx="64" cy="54" r="26" fill="%s"/>'
              '<path d="M22 112 Q64 70 106 112" fill="%s"/>' % (colour(0.15 * n, 0.5, 0.85), SKIN[(n - 1) % 3],
                                                               colour(0.15 * n + 0.5)))
    elif kind in ("gift_closed", "gift_open", "online"):
        lid = 'transform="rotate(-25 30 44)"' if kind == "gift_open" else ""
        g += ('<rect x="20" y="52" width="88" height="64" rx="6" fill="%s"/><rect x="58" y="52" width="12" height="64" '
              'fill="#fff3"/><g %s><rect x="14" y="38" width="100" height="20" rx="5" fill="%s"/>'
              '<path d="M64 38 Q40 10 36 30 Q40 40 64 38 Q88 10 92 30 Q88 40 64 38" fill="#ffd54f"/></g>'
              % (c, lid, colour(0.13 * n, 0.6, 0.45)))
        if kind == "gift_open":
            g += '<circle cx="64" cy="40" r="9" fill="#fff59d"/><circle cx="88" cy="28" r="5" fill="#fff59d"/>'
    else:
        g += '<circle cx="64" cy="64" r="44" fill="%s"/>' % c
    return g + "</g>"


def theme_picture(name, kind):
    hues = {"school": 0.6, "beach": 0.52, "camping": 0.3, "concert": 0.78, "party": 0.92}
    h = hues.get(name, 0.1)
    sizes = {"icon": (256, 256), "show": (540, 360), "stage": (540, 960)}
    w, ht = sizes[kind]
    sky, ground = colour(h, 0.5, 0.8), colour(h + 0.05, 0.45, 0.55)
    body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs><rect width="%d" height="%d" fill="url(#g)"/>'
            '<path d="M0 %d Q%d %d %d %d L%d %d L0 %d Z" fill="%s"/>'
            % (sky, colour(h, 0.4, 0.92), w, ht, ht * 0.72, w * 0.5, ht * 0.6, w, ht * 0.72, w, ht, ht, ground))
    if kind != "stage":
        body += ('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="%d" text-anchor="middle" '
                 'fill="white" stroke="%s" stroke-width="3">%s</text>' % (w / 2, ht * 0.45, w / 7, colour(h, 0.5, 0.35),
                                                                         name.capitalize()))
    return svg(w, ht, body)


def category_icon(type_name):
    slot = type_name[0].lower() + type_name[1:]
    if slot in SLOT_HUE or slot == "body":
        return icon_of_part(slot, 1)
    return svg(CELL, CELL, tile(0.3) + '<svg x="16" y="16" width="96" height="96" viewBox="0 0 128 128">%s</svg>'
               % glyph(slot, 1))


def picture_for(asset_id, cell=None):
    """The SVG text of one picture, chosen from its path."""
    parts = asset_id.split("/")
    stem = os.path.splitext(parts[-1])[0]
    number = int(re.findall(r"\d+", stem)[-1]) if re.findall(r"\d+", stem) else 1
    if parts[1] == "dress":
        return svg(CANVAS[0], CANVAS[1], part(parts[2], number)[0])
    if parts[1] == "icons" and parts[2] == "dress":
        slot = stem.split("_")[0]
        return icon_of_part(slot[0].lower() + slot[1:], number)
    if parts[1] == "icons" and parts[2] == "categories":
        return category_icon(stem)
    if parts[1] in ("icons", "items") and (parts[2] == "items" or parts[1] == "items"):
        kind = stem.split("_")[0]
        kind = kind[0].lower() + kind[1:]
        return svg(CELL, CELL, (tile(0.12 * number) if parts[1] == "icons" else "") + glyph(kind, number))
    if parts[1] == "themes":
        name, kind = stem.rsplit("_", 1)
        return theme_picture(name, kind)
    if parts[1] == "avatars":
        return svg(CELL, CELL, glyph("avatar", number))
    if parts[1] == "rewards":
        kind = "online" if stem.startswith("online") else "gift_" + stem.rsplit("_", 1)[1]
        return svg(256, 256, glyph(kind, number, 256))
    raise ValueError("no placeholder rule for " + asset_id)


def sheet_for(asset_id, cells):
    """A sprite sheet of square cells in one row, and its index text."""
    kind = "emoji" if "emoji" in asset_id else "emoticon"
    body, index = "", ["# name x y width height"]
    for i, cell in enumerate(cells):
        n = int(re.findall(r"\d+", cell)[-1])
        body += '<g transform="translate(%d 0)">%s</g>' % (i * CELL, glyph(kind, n))
        index.append("%s %d 0 %d %d" % (cell, i * CELL, CELL, CELL))
    return svg(CELL * len(cells), CELL, body), "\n".join(index) + "\n"


def references(value, found):
    if isinstance(value, dict):
        for v in value.values():
            references(v, found)
    elif isinstance(value, list):
        for v in value:
            references(v, found)
    elif isinstance(value, str) and value.startswith("sprites/"):
        asset_id, _, cell = value.partition("[")
        found.setdefault(asset_id, set())
        if cell:
            found[asset_id].add(cell.rstrip("]"))


def rasterise(svg_text, svg_path, png_path):
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(svg_path, "w") as out:
        out.write(svg_text)
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path], check=True)


def main():
    force = "--force" in sys.argv[1:]
    found = {}
    data = os.path.join(ASSETS, "data")
    for name in sorted(os.listdir(data)):
        if name.endswith(".json"):
            with open(os.path.join(data, name), encoding="utf-8") as f:
                references(json.load(f), found)
    drawn = 0
    for asset_id, cells in sorted(found.items()):
        png = os.path.join(ASSETS, asset_id)
        if os.path.exists(png) and not force:
            continue
        source = os.path.join(ART, os.path.splitext(asset_id)[0] + ".svg")
        if cells:
            text, index = sheet_for(asset_id, sorted(cells))
            rasterise(text, source, png)
            with open(os.path.splitext(png)[0] + ".sheet", "w") as out:
                out.write(index)
        else:
            rasterise(picture_for(asset_id), source, png)
        drawn += 1
    print("drew %d placeholder pictures (%d named)" % (drawn, len(found)), file=sys.stderr)


if __name__ == "__main__":
    main()

"""The doll put together from its item drawings, as the game shows it: each group of a
skeletal item cut to its box and turned with its bone (and the bone's parents) as at the
start of the pose animation, each flat item cut to its path's box, back to front in the
rig's draw order, a long skirt hiding the upper garments. Used by the review sheets and the
online-reward cards.

Rule: only the rig (art/doll/rig.json) says where bones are and how poses turn them.
"""
import json
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NS = "{http://www.w3.org/2000/svg}"
LONG_HIDES = ("TShirt", "Jacket", "ShortSkirt")


def rig():
    with open(os.path.join(ROOT, "art", "doll", "rig.json"), encoding="utf-8") as f:
        return json.load(f)


def folder_of(code):
    t = code.split("_")[0]
    return t[0].lower() + t[1:]


def file_text(code):
    path = os.path.join(ROOT, "art", "doll", folder_of(code), code + ".svg")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


def bone_turns(r, animation):
    """Each bone's rotation (degrees, counter-clockwise on screen) at the start of an animation."""
    turns = {}
    for source in (r["base"], r["animations"].get(animation, {})):
        for bone, timelines in source.items():
            if "rotate" in timelines:
                turns[bone] = timelines["rotate"][0][1]
    return turns


def posed(r, bone, body, turns):
    """Wraps a group in the rotations of its bone and every parent, innermost first."""
    bones = {b["name"]: b for b in r["bones"]}
    while bone:
        angle = turns.get(bone, 0)
        if angle:
            x, y = bones[bone]["at"]
            body = '<g transform="rotate(%g %g %g)">%s</g>' % (-angle, x, y, body)
        bone = bones[bone].get("parent")
    return body


def piece(text, code, r, n, turns, hair=None):
    """One item as the game cuts it; ids are made unique with n. Hair takes the tint `hair`
    (a colour), as the game multiplies it, but for its ribbons."""
    from .dress import as_worn
    text = re.sub(r'id="([^"]+)"', r'id="p%d_\1"' % n, as_worn(text))
    text = re.sub(r'url\(#([^)]+)\)', r'url(#p%d_\1)' % n, text)
    text = re.sub(r'href="#([^"]+)"', r'href="#p%d_\1"' % n, text)
    root = ET.fromstring(text)
    skin = root.get("data-skin")
    keep = "dolot"
    if hair and code.split("_")[0] in ("HairFront", "HairBeside"):
        skin, keep = hair, "ribbon"
    out = []
    for child in root:
        raw = re.sub(r'\s?xmlns(:ns0)?="[^"]+"', "", ET.tostring(child, encoding="unicode")).replace("ns0:", "")
        if child.get("data-box"):
            x, y, w, h = (float(v) for v in child.get("data-box").split())
            tinted = skin and not child.get("id", "").endswith(keep)
            attr = ' filter="url(#skin%d)"' % n if tinted else ""
            cut = '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g"><g%s>%s</g></svg>' % (x, y, w, h, x, y, w, h, attr, raw)
            out.append(posed(r, child.get("data-bone"), cut, turns))
        elif child.tag == NS + "defs":
            out.append(raw)
        else:
            out.append(raw)
    body = "".join(out)
    if skin:
        rr, gg, bb = (int(skin[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
        body = ('<defs><filter id="skin%d" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter></defs>'
                % (n, rr, gg, bb)) + body
    box = r["spritePaths"].get(folder_of(code))
    if box and not any(c.get("data-box") for c in root):
        x, y, w, h = box
        return '<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d">%s</svg>' % (x, y, w, h, x, y, w, h, body)
    return body


def pose_of(codes, db):
    """The pose the game picks: that of the first of long skirt, jacket, T-shirt worn."""
    by_type = {c.split("_")[0]: c for c in codes if c}
    for t in ("LongSkirt", "Jacket", "TShirt"):
        if t in by_type and db.get(by_type[t], {}).get("pose", "pose0") != "pose0":
            return int(db[by_type[t]]["pose"][4:])
    return 1


_count = [0]


def compose(codes, r, pose, text_of, hair=None):
    """The SVG body (canvas 600 x 1000) of the doll wearing `codes` in `pose` (0 = idle), her
    hair tinted `hair` (a hex colour; None: as drawn)."""
    by_type = {c.split("_")[0]: c for c in codes if c}
    if "LongSkirt" in by_type:
        for t in LONG_HIDES:
            by_type.pop(t, None)
    _count[0] += 1
    turns = bone_turns(r, "idle_pose%d" % pose if pose else "idle")
    out = []
    for n, t in enumerate(r["drawOrder"]):
        if t in by_type:
            text = text_of(by_type[t])
            if text:
                out.append(piece(text, by_type[t], r, _count[0] * 100 + n, turns, hair))
    return "".join(out)

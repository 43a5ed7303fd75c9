#!/usr/bin/env python3
"""Builds the doll's art from art/doll/: every item SVG becomes committed PNGs and, for the
skeletal parts, a skeleton template (.skel) on the rig of art/doll/rig.json.

  tools/make_doll_art.py                      # every item
  tools/make_doll_art.py art/doll/tShirt/TShirt_00001.svg ...

An item is art/doll/<folder>/<Code>.svg, <folder> being the dress type with a small first
letter (tShirt, hairFront). All items are drawn on the rig's canvas over the body in its setup
pose (art/doll/README.md says how). Output:
  skeletal types: assets/sprites/doll/<folder>/<Code>.png + .sheet (one cell a group) and
                  assets/skeletons/<folder>/<Code>.skel
  sprite types:   assets/sprites/doll/<folder>/<Code>.png, cut to the path's box of the rig
  assets/skeletons/DollLayout.json: the doll's paths in draw order with their positions
and the item's "item" (and, for garments, "pose") in assets/data/DressDb.json.
Needs rsvg-convert (Debian librsvg2-bin).
"""
import copy
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "art", "doll")
ASSETS = os.path.join(ROOT, "assets")
SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

SKELETAL = {"Wings", "HairBeside", "Body", "HairFront", "TShirt", "ShortSkirt", "LongSkirt", "Jacket"}
EASE = [0.42, 0.0, 0.58, 1.0]  # every key eases in and out: soft, doll-like motion
PAD = 2


def lower_first(name):
    return name[0].lower() + name[1:]


def type_of(code):
    return code.split("_")[0]


def rig():
    with open(os.path.join(ART, "rig.json")) as f:
        return json.load(f)


def to_skeleton(r, point):
    """Figure coordinates (y down) to skeleton coordinates (root at 0, y up)."""
    return [point[0] - r["root"][0], r["root"][1] - point[1]]


def bones_json(r):
    at = {b["name"]: b["at"] for b in r["bones"]}
    out = []
    for b in r["bones"]:
        bone = {"name": b["name"]}
        if "parent" in b:
            p = at[b["parent"]]
            bone["parent"] = b["parent"]
            bone["x"], bone["y"] = b["at"][0] - p[0], p[1] - b["at"][1]
        else:
            bone["x"], bone["y"] = to_skeleton(r, b["at"])
        out.append(bone)
    return out


def keys_json(kind, keys):
    out = []
    for i, k in enumerate(keys):
        key = {"time": k[0]}
        if kind == "rotate":
            key["angle"] = k[1]
        else:
            key["x"], key["y"] = k[1], k[2]
        if i + 1 < len(keys):
            key["curve"] = EASE
        out.append(key)
    return out


def animation_json(r, name):
    bones = {}
    for source in (r["base"], r["animations"][name]):
        for bone, timelines in source.items():
            for kind, keys in timelines.items():
                bones.setdefault(bone, {})[kind] = keys_json(kind, keys)
    return {"bones": bones}


def rsvg(svg_text, out_png):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-o", out_png, tmp.name], check=True)
    finally:
        os.unlink(tmp.name)


def groups_of(svg_root, path):
    groups = []
    for child in svg_root:
        if child.tag != "{%s}g" % SVG_NS or "data-bone" not in child.attrib:
            continue
        slot, bone, box = child.get("id"), child.get("data-bone"), child.get("data-box")
        if not slot or not box:
            sys.exit("%s: group with data-bone needs an id and a data-box" % path)
        groups.append((slot, bone, [float(v) for v in box.split()]))
    if not groups:
        sys.exit("%s: no <g id=... data-bone=... data-box=...> groups" % path)
    return groups


def pack(groups):
    """Shelf packing of the group boxes; returns (cells {slot: [x, y, w, h]}, width, height)."""
    width = max(512, max(int(g[2][2]) + 2 * PAD for g in groups))
    cells, x, y, shelf = {}, PAD, PAD, 0
    for slot, _, box in sorted(groups, key=lambda g: -g[2][3]):
        w, h = int(round(box[2])), int(round(box[3]))
        if x + w + PAD > width:
            x, y, shelf = PAD, y + shelf + PAD, 0
        cells[slot] = [x, y, w, h]
        x += w + PAD
        shelf = max(shelf, h)
    return cells, width, y + shelf + PAD


def sheet_svg(svg_root, groups, cells, width, height):
    sheet = ET.Element("{%s}svg" % SVG_NS, {"width": str(width), "height": str(height),
                                            "viewBox": "0 0 %d %d" % (width, height)})
    defs = ET.SubElement(sheet, "{%s}defs" % SVG_NS)
    for child in svg_root:
        defs.append(copy.deepcopy(child))
    for slot, _, box in groups:
        x, y, w, h = cells[slot]
        view = ET.SubElement(sheet, "{%s}svg" % SVG_NS, {
            "x": str(x), "y": str(y), "width": str(w), "height": str(h),
            "viewBox": "%g %g %d %d" % (box[0], box[1], w, h)})
        ET.SubElement(view, "{%s}use" % SVG_NS, {"href": "#" + slot})
    return ET.tostring(sheet, encoding="unicode")


def build_skeletal(r, path, code, svg_root):
    folder = lower_first(type_of(code))
    groups = groups_of(svg_root, path)
    cells, width, height = pack(groups)
    picture = "sprites/doll/%s/%s.png" % (folder, code)
    os.makedirs(os.path.join(ASSETS, os.path.dirname(picture)), exist_ok=True)
    rsvg(sheet_svg(svg_root, groups, cells, width, height), os.path.join(ASSETS, picture))
    with open(os.path.join(ASSETS, picture[:-4] + ".sheet"), "w") as f:
        f.write("# made by tools/make_doll_art.py from art/doll/%s/%s.svg\n" % (folder, code))
        for slot, _, _ in groups:
            f.write("%s %d %d %d %d\n" % (slot, *cells[slot]))
    at = {b["name"]: to_skeleton(r, b["at"]) for b in r["bones"]}
    slots = []
    for slot, bone, box in groups:
        if bone not in at:
            sys.exit("%s: group %s: no bone %s in the rig" % (path, slot, bone))
        centre = to_skeleton(r, [box[0] + box[2] / 2, box[1] + box[3] / 2])
        slots.append({"name": slot, "bone": bone, "attachment": {
            "picture": picture, "cell": slot,
            "x": round(centre[0] - at[bone][0], 2), "y": round(centre[1] - at[bone][1], 2)}})
    pose = svg_root.get("data-pose", "pose0")
    skeleton = {"name": code, "bones": bones_json(r), "slots": slots}
    if type_of(code) == "Body":
        skeleton["animations"] = {name: animation_json(r, name) for name in r["animations"]}
        skeleton["components"] = {"BodyColor": {"skinColor": svg_root.get("data-skin", "#FFFFFFFF")}}
    else:
        # Items play "idle": the body's animation of the pose they ask for, so arms and sleeves
        # move together; items without a pose play the body's plain idle.
        source = "idle" if pose == "pose0" else "idle_" + pose
        skeleton["animations"] = {"idle": animation_json(r, source)}
    if type_of(code) in ("HairFront", "HairBeside"):
        skeleton["components"] = {"Hair": {"hairSlot": "hair_10"}}
    out = os.path.join(ASSETS, "skeletons", folder, code + ".skel")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(skeleton, f, indent=1)
        f.write("\n")
    return "skeletons/%s/%s.skel" % (folder, code), pose


def build_sprite(r, path, code, svg_root):
    folder = lower_first(type_of(code))
    box = r["spritePaths"].get(folder)
    if not box:
        sys.exit("%s: the rig has no sprite box for %s" % (path, folder))
    svg_root.set("viewBox", "%d %d %d %d" % tuple(box))
    svg_root.set("width", str(box[2]))
    svg_root.set("height", str(box[3]))
    picture = "sprites/doll/%s/%s.png" % (folder, code)
    os.makedirs(os.path.join(ASSETS, os.path.dirname(picture)), exist_ok=True)
    rsvg(ET.tostring(svg_root, encoding="unicode"), os.path.join(ASSETS, picture))
    return picture, None


def write_layout(r):
    paths = []
    for type_name in r["drawOrder"]:
        folder = lower_first(type_name)
        entry = {"type": type_name, "x": 0, "y": 0}
        if type_name not in SKELETAL:
            b = r["spritePaths"][folder]
            entry["x"], entry["y"] = to_skeleton(r, [b[0] + b[2] / 2, b[1] + b[3] / 2])
        paths.append(entry)
    out = os.path.join(ASSETS, "skeletons", "DollLayout.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump({"_comment": "made by tools/make_doll_art.py from art/doll/rig.json: the doll's paths, "
                               "back to front, at pixels from the doll's feet (y up)", "paths": paths}, f, indent=1)
        f.write("\n")


def update_catalogue(built):
    db_path = os.path.join(ASSETS, "data", "DressDb.json")
    with open(db_path) as f:
        db = json.load(f)
    for code, (item, pose) in built.items():
        if code not in db:
            print("note: %s is not in DressDb.json; add it to use it" % code)
            continue
        db[code]["item"] = item
        if pose is not None and type_of(code) in ("TShirt", "Jacket", "LongSkirt"):
            db[code]["pose"] = pose
    with open(db_path, "w") as f:
        json.dump(db, f, indent=2)
        f.write("\n")


def item_files(args):
    if args:
        return [os.path.abspath(a) for a in args]
    files = []
    for folder in sorted(os.listdir(ART)):
        full = os.path.join(ART, folder)
        if os.path.isdir(full):
            files += [os.path.join(full, n) for n in sorted(os.listdir(full)) if n.endswith(".svg")]
    return files


def main(args):
    r = rig()
    built = {}
    for path in item_files(args):
        code = os.path.splitext(os.path.basename(path))[0]
        svg_root = ET.parse(path).getroot()
        build = build_skeletal if type_of(code) in SKELETAL else build_sprite
        built[code] = build(r, path, code, svg_root)
        print("built", code)
    write_layout(r)
    update_catalogue(built)


if __name__ == "__main__":
    main(sys.argv[1:])

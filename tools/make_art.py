#!/usr/bin/env python3
"""Rebuilds the game's PNG art from its SVG sources.

Sources: hand-written SVG files (art/ui, art/fx) and the drawings of the generators in
tools/artlib/, which write their SVG under art/ (one file per picture, marked as generated)
before it is rasterised. Small pictures that are shown together (letters, emoticons, emojis)
share one sheet: a PNG plus a "<name>.sheet" index of its cells.

Only what changed is rebuilt: art/.rasterised records, per PNG, a digest of the SVG it was
made from; a PNG whose source digest is unchanged (and which exists) is left alone. PNGs are
squeezed with pngquant/optipng when those are installed.

    tools/make_art.py              # rebuild what changed
    tools/make_art.py --force      # rebuild everything
    tools/make_art.py --only items # only pictures whose PNG path contains "items"
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from artlib import catalogue, dress, items, picture, rewards, room, themes  # noqa: E402
from artlib.picture import Picture, Sheet  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
ART = os.path.join(ROOT, "art")
MANIFEST = os.path.join(ART, ".rasterised")
SHEET_WIDTH = 1024


def hand_written():
    """The hand-written sources: art/ui -> sprites/ui, art/fx -> sprites/fx, art/houseads -> sprites/houseads."""
    for folder in ("ui", "fx", "houseads"):
        base = os.path.join(ART, folder)
        for name in sorted(os.listdir(base)):
            if name.endswith(".svg"):
                with open(os.path.join(base, name), encoding="utf-8") as f:
                    yield Picture("sprites/%s/%s.png" % (folder, name[:-4]), f.read(), source=None)


def pack(sheet):
    """Shelf-packs the cells of a sheet; returns the sheet's SVG, its index text and its size."""
    x = y = shelf = 0
    placed = []
    for name, text, w, h in sheet.cells:
        if x + w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        placed.append((name, text, x, y, w, h))
        x, shelf = x + w, max(shelf, h)
    width = max(px + w for _, _, px, _, w, _ in placed)
    height = y + shelf
    body = "".join('<svg x="%d" y="%d" width="%d" height="%d" %s' % (px, py, w, h, inner_of(own_ids(text, i)))
                   for i, (_, text, px, py, w, h) in enumerate(placed))
    index = ["# name x y width height"] + ["%s %d %d %d %d" % (n, px, py, w, h) for n, _, px, py, w, h in placed]
    svg_text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
                % (width, height, width, height, body))
    return svg_text, "\n".join(index) + "\n"


def own_ids(svg_text, n):
    """Cells often reuse gradient ids ("face"); in one sheet each cell must keep its own."""
    svg_text = re.sub(r'id="([^"]+)"', r'id="c%d_\1"' % n, svg_text)
    return re.sub(r'url\(#([^)]+)\)', r'url(#c%d_\1)' % n, svg_text)


def inner_of(svg_text):
    """The attributes after the size and the content of a cell's SVG, to nest it in the sheet."""
    start = svg_text.index("viewBox=")
    return svg_text[start:].replace('xmlns="http://www.w3.org/2000/svg" ', "")


def all_pictures():
    pics = list(hand_written())
    for module in (room, themes, rewards, items, dress):
        pics.extend(module.pictures())
    out = []
    for p in pics:
        if isinstance(p, Sheet):
            text, index = pack(p)
            out.append(Picture(p.png, text, source=p.source, index=index))
        else:
            out.append(p)
    return out


def digest(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:16]


def squeeze(png):
    if shutil.which("pngquant"):
        subprocess.run(["pngquant", "--quality=75-98", "--speed", "3", "--strip", "--force", "--skip-if-larger",
                        "--output", png, png], check=False, stderr=subprocess.DEVNULL)
    if shutil.which("optipng"):
        subprocess.run(["optipng", "-quiet", "-o2", png], check=False)


def rasterise(p):
    png = os.path.join(ASSETS, p.png)
    os.makedirs(os.path.dirname(png), exist_ok=True)
    run = subprocess.run(["rsvg-convert", "-f", "png", "-o", png], input=p.svg.encode("utf-8"),
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        return "%s: rsvg-convert failed: %s" % (p.png, run.stderr.decode(errors="replace").strip())
    squeeze(png)
    return None


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def build_doll(manifest, args):
    """Writes the doll item SVGs and has the doll art script build those that changed
    (their sheets, skeletons and sprites), then squeezes what it wrote."""
    changed = []
    # a change of the rig or of its script rebuilds every item on it
    with open(os.path.join(ART, "doll", "rig.json"), encoding="utf-8") as f:
        rig_text = f.read()
    with open(os.path.join(ROOT, "tools", "make_doll_art.py"), encoding="utf-8") as f:
        rig_text += f.read()
    for source, text in dress.sources():
        path = os.path.join(ART, source)
        write_if_changed(path, picture.generated_header(source) + text)
        key = digest(text + rig_text)
        if args.only and args.only not in source:
            continue
        if args.force or manifest.get(source) != key:
            changed.append((source, key))
    # the hand-drawn bodies are built the same way (a new rig or a redrawn arm rebuilds them)
    for c, text, _ in dress.drawn_bodies():
        source = "doll/body/%s.svg" % c
        key = digest(text + rig_text)
        if (not args.only or args.only in source) and (args.force or manifest.get(source) != key):
            changed.append((source, key))
    if not changed:
        return []
    script = os.path.join(ROOT, "tools", "make_doll_art.py")
    failures = []
    batch = 40
    for i in range(0, len(changed), batch):
        part = changed[i:i + batch]
        run = subprocess.run([sys.executable, script] + [os.path.join(ART, s) for s, _ in part],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if run.returncode != 0:
            failures.append("make_doll_art.py failed: %s" % run.stderr.decode(errors="replace").strip())
            continue
        for source, key in part:
            manifest[source] = key
    outputs = []
    for source, _ in changed:
        folder, name = source.split("/")[1], os.path.basename(source)[:-4]
        outputs.append(os.path.join(ASSETS, "sprites", "doll", folder, name + ".png"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(lambda png: os.path.exists(png) and squeeze(png), outputs))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--force", action="store_true", help="rebuild every picture")
    parser.add_argument("--only", default="", help="only PNG paths containing this text")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()

    catalogue.write_data(os.path.join(ASSETS, "data"))
    manifest = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            manifest = json.load(f)
    todo = []
    for p in all_pictures():
        if p.source:
            write_if_changed(os.path.join(ART, p.source), picture.generated_header(p.source) + p.svg)
        if p.index is not None:
            write_if_changed(os.path.join(ASSETS, os.path.splitext(p.png)[0] + ".sheet"), p.index)
        key = digest(p.svg)
        if args.only and args.only not in p.png:
            continue
        if args.force or manifest.get(p.png) != key or not os.path.exists(os.path.join(ASSETS, p.png)):
            todo.append((p, key))
    failures = build_doll(manifest, args)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for (p, key), error in zip(todo, pool.map(lambda t: rasterise(t[0]), todo)):
            if error:
                failures.append(error)
            else:
                manifest[p.png] = key
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(manifest.items())), f, indent=0)
        f.write("\n")
    for line in failures:
        print(line, file=sys.stderr)
    print("rasterised %d of %d pictures" % (len(todo) - len(failures), len(manifest)), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# Rasterises the screen art (art/ui/*.svg) into assets/sprites/ui/ at the 1080×1920
# reference resolution (the SVGs are drawn at half that size).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$ROOT/assets/sprites/ui"
for svg in "$ROOT"/art/ui/*.svg; do
  rsvg-convert -z 2 "$svg" -o "$ROOT/assets/sprites/ui/$(basename "${svg%.svg}").png"
done

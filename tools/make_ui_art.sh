#!/usr/bin/env bash
# Rasterises the screen art (art/ui/*.svg) into assets/sprites/ui/ at half the 1080×1920
# reference resolution: soft full-screen art scales up cleanly and loads twice as fast.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$ROOT/assets/sprites/ui"
for svg in "$ROOT"/art/ui/*.svg; do
  rsvg-convert "$svg" -o "$ROOT/assets/sprites/ui/$(basename "${svg%.svg}").png"
done

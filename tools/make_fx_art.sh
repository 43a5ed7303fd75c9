#!/usr/bin/env bash
# Rasterises the effect and demo art (art/fx/*.svg) into assets/sprites/fx/ at its SVG size.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$ROOT/assets/sprites/fx"
for svg in "$ROOT"/art/fx/*.svg; do
  rsvg-convert "$svg" -o "$ROOT/assets/sprites/fx/$(basename "${svg%.svg}").png"
done

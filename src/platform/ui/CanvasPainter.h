// Draws the screen-space canvases through the Renderer's primitives: images, texts, text-input
// carets, in canvas sorting order then tree order, with masks as clip rects and canvas-group
// alpha. It is the renderer's screen layer, registered when the first Canvas wakes; it owns
// the text cache of its renderer.
// Rule: the renderer never calls into the UI; only this layer does, through ScreenLayer.
#pragma once

namespace engine {

class Renderer;
class TextRasterizer;

/// Makes the canvas painter the screen layer of every renderer (idempotent).
void InstallCanvasPainter();
/// The text cache of that renderer's canvas painter (installing it first if needed).
TextRasterizer& CanvasText(Renderer& renderer);

}  // namespace engine

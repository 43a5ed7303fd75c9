// Draws the screen-space canvases through the Renderer's primitives: images, texts, text-input
// carets, in canvas sorting order then tree order, with masks as clip rects and canvas-group
// alpha. Called by Renderer::Draw; returns how many graphics it drew.
#pragma once

namespace engine {

class Renderer;

int PaintCanvases(Renderer& renderer);

}  // namespace engine

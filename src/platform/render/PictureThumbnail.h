// Pictures shown smaller than they were taken (the photo feed's posts, the vote): a region of
// a decoded picture averaged down to the size it is drawn at, and put on a texture of its own
// that lives exactly as long as the returned value, so a screen holds only what it shows.
// Used by the photo feed. Rule: main thread only (the upload talks to the renderer); without a
// renderer there is no texture.
//
//   if (auto picture = engine::LoadPng(file))
//     thumb = engine::UploadPicture(engine::ScaledRegion(*picture, square, 460, 460));
#pragma once

#include <optional>

#include "platform/render/PixelImage.h"
#include "platform/render/Rect.h"
#include "platform/render/SnapshotCamera.h"

namespace engine {

/// `region` of `image` (its pixels, clamped to the image) averaged down to width × height;
/// a side the region is smaller than is not enlarged. Empty for an empty region or size.
PixelImage ScaledRegion(const PixelImage& image, PixelRect region, int width, int height);
/// The picture on a texture of its own, freed with the returned value; nothing without a
/// renderer or for an empty image.
std::optional<SnapshotTexture> UploadPicture(const PixelImage& image);

}  // namespace engine

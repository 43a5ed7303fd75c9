// Base of everything the asset loader hands out (sprites now, skeleton templates later).
// Used by the loader, the asset-reference utilities and the renderer. Assets are immutable
// once loaded and shared: hold them as std::shared_ptr<const T>, cast with dynamic_pointer_cast.
#pragma once

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
};

}  // namespace engine

// Turns Text labels into pictures with SDL2_ttf and keeps them: one cached picture per label,
// made again only when what it shows changes (text, size in output pixels, colour, style, wrap
// width), on shared text pages (a label too large for one gets a texture of its own), so a
// screen's text draws from a few textures. Owned by the Renderer; entries of destroyed labels are dropped on the next frame.
// Also measures text (caret placement of TextInput). Each font file is read once into memory
// and every size of it is opened from that one copy.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/TextureAtlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Text;

class TextRasterizer {
 public:
  explicit TextRasterizer(SDL_Renderer* renderer);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  struct Block {
    SDL_Texture* texture = nullptr;  // a text page or its own; null for empty text
    int width = 0, height = 0;       // output pixels
    int lineHeight = 0;
    int x = 0, y = 0;                        // where it sits on `texture`
    int textureWidth = 0, textureHeight = 0;  // of `texture`
  };
  /// The label's texture for `pixelSize` output pixels a line and wrapping at `wrapWidth`
  /// output pixels (0: no wrap). Cached per label.
  const Block& Get(const Text& label, int pixelSize, int wrapWidth);
  /// Width in output pixels of plain text in the regular face.
  int Measure(std::string_view text, int pixelSize, bool bold = false);
  /// How many textures were made since start (caching checks).
  int rasterizations() const { return rasterizations_; }
  /// Frees entries of labels that are gone; the renderer calls it once a frame.
  void DropDestroyed();

 private:
  struct Key {
    std::string text;
    int pixelSize = 0, wrapWidth = 0;
    Color color;
    bool bold = false, rich = true;
    int halign = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Ref<const Object> owner;
    Key key;
    Block block;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Block Rasterize(const Key& key);
  /// Puts the picture on a text page, or on a texture of its own.
  Block Upload(SDL_Surface& rgba);
  void Release(const Block& block);

  SDL_Renderer* renderer_;
  TextureAtlas pages_;
  // The bytes of the regular and bold files (empty when unreadable): they outlive the fonts
  // opened from them.
  std::map<bool, std::vector<unsigned char>> files_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<const Text*, Entry> entries_;
  int rasterizations_ = 0;
};

}  // namespace engine

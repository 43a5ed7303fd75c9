/*
 * Lays a label out as lines of styled pieces, draws them with SDL_ttf into one RGBA surface and
 * puts that on a shared page or a texture of its own. Get is the way in: it builds a key from the
 * label and, only when the cached key differs or the old owner is gone, releases the old block and
 * runs Rasterize, which takes its faces from Font and ends in Upload. Measure uses the same font
 * cache. A block with a texture holds a resource, so it has to go through Release before its entry
 * is overwritten or erased.
 */
#include "platform/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  // The clamp keeps the cast within a byte and the added half rounds to nearest: 0.78 gives 199.4,
  // stored as 199.
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// A piece of one line in one style.
struct Piece {
  std::string text;
  // Points into the `runs` vector of Rasterize, which must not change while pieces exist; the
  // address also tells whether two words share a run.
  const TextRun* run;
  int width = 0;
};
using Line = std::vector<Piece>;

int LineWidth(const Line& line) {
  int w = 0;
  for (auto& p : line) w += p.width;
  return w;
}

// Splits `s` into words, each keeping the spaces that follow it.
std::vector<std::string> Words(const std::string& s) {
  // "a  b" gives "a  " and "b"; leading spaces form a word of their own, and an empty string gives
  // no words.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t sp = s.find(' ', i);
    size_t end = sp == std::string::npos ? s.size() : s.find_first_not_of(' ', sp);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(i, end - i));
    i = end;
  }
  return out;
}

// The whole file, or nothing when it cannot be read.
std::vector<unsigned char> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) bytes.clear();
  return bytes;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// Labels are at most about a screen wide (output pixels); a page takes several of the widest.
TextRasterizer::TextRasterizer(SDL_Renderer* renderer) : renderer_(renderer), pages_(renderer, {1024, 1024, 512}) {}

TextRasterizer::~TextRasterizer() {
  // Fonts are closed in this body because they still read from `files_`, which is destroyed only
  // after it.
  for (auto& [t, e] : entries_) Release(e.block);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string file = (Resources::Folder() / "fonts" / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
  // The file is read on the first request for this face only; a failed read leaves empty bytes and
  // is not tried again. Map nodes do not move, so open fonts can keep pointing at the bytes.
  auto [bytes, first] = files_.try_emplace(bold);
  if (first) bytes->second = ReadFile(file);
  TTF_Font* f = nullptr;
  if (!bytes->second.empty())
    f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())), 1,
                       pixelSize);
  if (!f) Log::Error("TextRasterizer: cannot open font " + file + ": " + TTF_GetError());
  // A null font is stored too, so a failure is logged once per size and style rather than on every
  // call.
  fonts_[key] = f;
  return f;
}

int TextRasterizer::Measure(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* f = Font(std::max(pixelSize, 1), bold);
  int w = 0, h = 0;
  // The copy supplies the terminating zero that a string_view need not have.
  if (f && !text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return w;
}

const TextRasterizer::Block& TextRasterizer::Get(const Text& label, int pixelSize, int wrapWidth) {
  // A wrapping label gets a width of at least 1, because 0 means no wrap. Of the alignment only
  // the column matters to the picture: MiddleCenter is 4, and 4 % 3 = 1, centred.
  Key key{label.text, std::max(pixelSize, 1), label.wrap ? std::max(wrapWidth, 1) : 0, label.color, label.bold,
          label.richText, static_cast<int>(label.alignment) % 3};
  auto [it, fresh] = entries_.try_emplace(&label);
  Entry& e = it->second;
  // A new label can be allocated at a destroyed one's address and find its entry; the dead owner
  // exposes this, and `owner` is then set to the new label.
  if (fresh || !e.owner || !(e.key == key)) {
    Release(e.block);
    e.owner = Ref<const Object>(&label);
    e.key = key;
    e.block = Rasterize(key);
  }
  return e.block;
}

TextRasterizer::Block TextRasterizer::Rasterize(const Key& key) {
  Block block;
  TTF_Font* regular = Font(key.pixelSize, false);
  TTF_Font* boldFace = Font(key.pixelSize, true);
  if (!regular || !boldFace) return block;
  block.lineHeight = TTF_FontLineSkip(regular);
  std::vector<TextRun> runs = key.rich ? RichText::Parse(key.text, key.color, key.bold)
                                       : std::vector<TextRun>{{key.text, key.color, key.bold}};
  auto measure = [&](const std::string& s, bool bold) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(bold ? boldFace : regular, s.c_str(), &w, &h);
    return w;
  };

  // Lay words out in lines; a word wider than the wrap width gets a line of its own.
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    size_t start = 0;
    while (start <= run.text.size()) {
      size_t nl = run.text.find('\n', start);
      std::string segment = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      for (const std::string& word : Words(segment)) {
        int w = measure(word, run.bold);
        int trimmed = measure(TrimRight(word), run.bold);
        // Only the trimmed word has to fit: at wrap width 100, a line of 60 takes a word measuring
        // 45 with its space and 40 without.
        if (key.wrapWidth > 0 && !lines.back().empty() && LineWidth(lines.back()) + trimmed > key.wrapWidth)
          lines.emplace_back();
        Line& line = lines.back();
        if (!line.empty() && line.back().run == &run) {
          line.back().text += word;
          // The joined text is measured again because kerning can make it differ from the sum of
          // its words.
          line.back().width = measure(line.back().text, run.bold);
        } else {
          line.push_back({word, &run, w});
        }
      }
      if (nl == std::string::npos) break;
      // Each newline opens a line even if nothing follows, so "a\n\nb" takes three line heights.
      lines.emplace_back();
      start = nl + 1;
    }
  }
  // Trailing spaces do not count for alignment.
  for (Line& line : lines)
    if (!line.empty()) {
      line.back().text = TrimRight(line.back().text);
      line.back().width = measure(line.back().text, line.back().run->bold);
    }

  int width = 0;
  for (const Line& line : lines) width = std::max(width, LineWidth(line));
  int height = block.lineHeight * static_cast<int>(lines.size());
  // Text that is empty or only spaces ends here without a texture but still reports its line
  // height.
  if (width <= 0 || height <= 0) return block;

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return block;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    int lw = LineWidth(lines[i]);
    // With a picture 200 wide and a line of 120, x starts at 0, 40 or 80.
    int x = key.halign == 0 ? 0 : key.halign == 1 ? (width - lw) / 2 : width - lw;
    for (const Piece& p : lines[i]) {
      if (!p.text.empty()) {
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(p.run->bold ? boldFace : regular, p.text.c_str(), ToSdl(p.run->color));
        if (glyphs) {
          // Copies colour and alpha unchanged; blending onto the transparent surface would darken
          // the soft glyph edges.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          SDL_Rect dst{x, static_cast<int>(i) * block.lineHeight, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &dst);
          SDL_FreeSurface(glyphs);
        }
      }
      x += p.width;
    }
  }
  Block made = Upload(*surface);
  SDL_FreeSurface(surface);
  if (made.texture) {
    made.lineHeight = block.lineHeight;
    ++rasterizations_;
    return made;
  }
  return block;
}

TextRasterizer::Block TextRasterizer::Upload(SDL_Surface& rgba) {
  Block block;
  // When the picture does not fit a page or Add gives no place, the block still has no texture and
  // the code below makes a separate one.
  if (pages_.Fits(rgba.w, rgba.h))
    if (std::optional<TextureAtlas::Place> place = pages_.Add(rgba))
      block = {place->page, rgba.w, rgba.h, 0, place->x, place->y, place->pageSize, place->pageSize};
  if (!block.texture) {
    SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, &rgba);
    if (!own) return block;
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
    block = {own, rgba.w, rgba.h, 0, 0, 0, rgba.w, rgba.h};
  }
  return block;
}

void TextRasterizer::Release(const Block& block) {
  if (!block.texture) return;
  // A page also holds other labels' text, so only this block's place is given back; `textureWidth`
  // is the page size Upload stored.
  if (pages_.IsPage(block.texture))
    pages_.Remove({block.texture, block.textureWidth, block.x, block.y}, block.width);
  else
    SDL_DestroyTexture(block.texture);
}

void TextRasterizer::DropDestroyed() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The map key may be a dangling pointer by now, so only `owner` is asked, and the key is never
    // dereferenced.
    if (!it->second.owner) {
      Release(it->second.block);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

#include "platform/input/KeyChord.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The keys a script or a shortcut names by word; single letters, digits and punctuation are
// their own keycodes. SDL's name look-up needs a started keyboard, and scripts are read
// before SDL starts, so the words are ours.
std::optional<SDL_Keycode> NamedKey(const std::string& word) {
  struct Named {
    const char* name;
    SDL_Keycode key;
  };
  static constexpr Named kNames[] = {
      {"escape", SDLK_ESCAPE},   {"esc", SDLK_ESCAPE},       {"back", SDLK_AC_BACK},
      {"return", SDLK_RETURN},   {"enter", SDLK_RETURN},     {"backspace", SDLK_BACKSPACE},
      {"delete", SDLK_DELETE},   {"tab", SDLK_TAB},          {"space", SDLK_SPACE},
      {"left", SDLK_LEFT},       {"right", SDLK_RIGHT},      {"up", SDLK_UP},
      {"down", SDLK_DOWN},       {"home", SDLK_HOME},        {"end", SDLK_END},
  };
  for (const Named& n : kNames)
    if (word == n.name) return n.key;
  if (word.size() == 1 && std::isprint(static_cast<unsigned char>(word[0])) && word[0] != ' ')
    return static_cast<SDL_Keycode>(word[0]);  // lower-cased already: SDL's letter keys are lower case
  return std::nullopt;
}

std::optional<std::uint8_t> NamedMod(const std::string& word) {
  if (word == "ctrl" || word == "control") return kModCtrl;
  if (word == "shift") return kModShift;
  if (word == "alt") return kModAlt;
  return std::nullopt;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view name) {
  KeyChord chord;
  std::string text = Lower(name);
  // The last part is the key, so "ctrl++" is ctrl and the plus key.
  size_t cut = text.size() >= 2 ? text.rfind('+', text.size() - 2) : std::string::npos;
  size_t keyStart = cut == std::string::npos ? 0 : cut + 1;
  auto key = NamedKey(text.substr(keyStart));
  if (!key) return std::nullopt;
  chord.key = *key;
  std::string_view mods = std::string_view(text).substr(0, keyStart);
  while (!mods.empty()) {
    size_t plus = mods.find('+');  // there is one: the modifiers end with the '+' before the key
    auto mod = NamedMod(std::string(mods.substr(0, plus)));
    if (!mod) return std::nullopt;
    chord.mods |= *mod;
    mods.remove_prefix(plus + 1);
  }
  return chord;
}

std::uint8_t ChordMods(Uint16 sdlMods) {
  std::uint8_t mods = kModNone;
  if (sdlMods & KMOD_CTRL) mods |= kModCtrl;
  if (sdlMods & KMOD_SHIFT) mods |= kModShift;
  if (sdlMods & KMOD_ALT) mods |= kModAlt;
  return mods;
}

Uint16 SdlMods(std::uint8_t mods) {
  Uint16 out = KMOD_NONE;
  if (mods & kModCtrl) out |= KMOD_LCTRL;
  if (mods & kModShift) out |= KMOD_LSHIFT;
  if (mods & kModAlt) out |= KMOD_LALT;
  return out;
}

}  // namespace engine

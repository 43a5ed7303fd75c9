/*
 * Reads the services file into typed settings, with a default behind each one. Load fetches the
 * text within a size limit, Parse checks its depth and form, and ReadKnownKeys copies the known
 * keys into members through Find. A problem with the whole file leaves a default configuration,
 * while a bad key costs only that key. SetMain then puts the result into the single shared slot
 * that Main() answers from.
 */
#include "platform/sdk/ServicesConfig.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/LogText.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

// The file is small and written by hand; anything nested deeper than this is a mistake
// (and deep nesting would make the library recurse on copies).
constexpr int kMaxDepth = 16;

// Starts as a default configuration, so Main() can be called before anything is loaded.
ServicesConfig& MainSlot() {
  static ServicesConfig config;
  return config;
}

void Warn(std::string_view origin, const std::string& problem) {
  Log::Warning("ServicesConfig: " + std::string(origin) + ": " + problem + "; using the defaults for it");
}

// T decides which JSON type is accepted. `out` already holds the default and is written only when
// the value fits, so an absent key keeps it silently and a misfit keeps it with a warning.
template <class T>
void ReadKey(std::string_view origin, std::string_view dottedPath, T& out,
             const ServicesConfig& config) {
  const nlohmann::json* value = config.Find(dottedPath);
  if (!value) return;
  bool fits = false;
  if constexpr (std::is_same_v<T, bool>) {
    fits = value->is_boolean();
  } else if constexpr (std::is_same_v<T, double>) {
    // Whole numbers and fractions both pass, and so does 0. A negative one is refused:
    // "form_load_seconds": -1 is logged and the setting stays 0.
    fits = value->is_number() && value->get<double>() >= 0;
  } else {
    fits = value->is_string();
  }
  if (!fits) {
    Warn(origin, "\"" + std::string(dottedPath) + "\" has the wrong type or range (" + LogText(value->dump()) + ")");
    return;
  }
  out = value->get<T>();
}

}  // namespace

ServicesConfig ServicesConfig::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Warn(path.string(), "cannot open the services file");
    return ServicesConfig{};
  }
  // Read one byte past the cap, so a larger file is known without reading (or parsing) it all.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // gcount is the number of bytes really read, so a short file loses its zero padding here; a text
  // still above the cap means the file is too large.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    Warn(path.string(), "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB; not read");
    return ServicesConfig{};
  }
  return Parse(text, path.string());
}

ServicesConfig ServicesConfig::Parse(std::string_view text, std::string_view origin) {
  ServicesConfig config;
  bool tooDeep = false;
  auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // Once set, tooDeep makes the callback refuse everything that follows, so the rest of the text
    // is not kept.
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
  // Tested before the result itself, since a refused part may be dropped or leave a discarded
  // value, which would be reported as bad JSON instead of deep nesting.
  if (tooDeep) {
    Warn(origin, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return config;
  }
  if (!parsed.is_object()) {
    Warn(origin, parsed.is_discarded() ? "not valid JSON" : "not a JSON object");
    return config;
  }
  // The tree must be in place before ReadKnownKeys, because Find searches root_.
  config.root_ = std::move(parsed);
  config.origin_ = std::string(origin);
  config.ReadKnownKeys();
  return config;
}

void ServicesConfig::ReadKnownKeys() {
  // A section that is not an object hides every key in it: said like a key of the wrong type.
  for (const char* section : {"remote_config", "consent", "analytics", "network"}) {
    const nlohmann::json* value = Find(section);
    if (value && !value->is_object()) {
      Warn(origin_, "\"" + std::string(section) + "\" has the wrong type (" + LogText(value->dump()) + ")");
    }
  }
  ReadKey(origin_, "dependency_check", dependencyCheck_, *this);
  ReadKey(origin_, "remote_config.url", remoteConfigUrl_, *this);
  ReadKey(origin_, "remote_config.poll_seconds", remoteConfigPollSeconds_, *this);
  ReadKey(origin_, "remote_config.min_fetch_interval_seconds", remoteConfigMinFetchInterval_, *this);
  ReadKey(origin_, "consent.form_required", consentFormRequired_, *this);
  ReadKey(origin_, "consent.form_load_seconds", consentFormLoadSeconds_, *this);
  ReadKey(origin_, "analytics.enabled", analyticsEnabled_, *this);
  ReadKey(origin_, "network.offline", networkOffline_, *this);
}

// Follows one key per round: "remote_config.url" is cut at position 13, "remote_config" is looked
// up, then "url" inside it. An empty path answers the root. The pointer leads into root_, so it
// must not be kept across a SetMain that replaces this configuration.
const nlohmann::json* ServicesConfig::Find(std::string_view dottedPath) const {
  const nlohmann::json* node = &root_;
  while (!dottedPath.empty()) {
    auto dot = dottedPath.find('.');
    std::string key(dottedPath.substr(0, dot));
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    // The last key needs its own case: npos + 1 wraps to 0, so substr would return the same key
    // again and look it up inside its own value.
    dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
  }
  return node;
}

const ServicesConfig& ServicesConfig::Main() { return MainSlot(); }

void ServicesConfig::SetMain(ServicesConfig config) {
  // Read before the move below, which leaves `config` without its contents.
  Reachability::SetForcedOffline(config.NetworkOffline());
  // Assigns into the existing object, so references obtained earlier from Main() stay valid and
  // see the new settings.
  MainSlot() = std::move(config);
}

void ServicesConfig::LoadMain(const std::filesystem::path& path) {
  // An empty path selects the default file. When loading fails, SetMain still runs with the
  // defaults, replacing whatever configuration was installed before.
  SetMain(Load(path.empty() ? DefaultPath() : path));
}

std::filesystem::path ServicesConfig::DefaultPath() { return Resources::Folder() / "services.json"; }

}  // namespace engine

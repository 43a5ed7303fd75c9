// The services file: one JSON object that sets how the SDK stand-ins behave (dependency
// check outcome, remote-config address, consent region, analytics, forced offline). Read
// once at start-up by the app shell; the SDK stand-ins read their settings from Main().
// Rule: every key is optional; a missing or malformed file is reported once and the
// defaults (a normal offline-capable desktop game) are used. Keys: assets/services.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ServicesConfig {
 public:
  /// The defaults, as if the file were "{}".
  ServicesConfig() = default;
  /// Reads `path`. A missing or oversized file, a text that is not a JSON object or a key of the wrong
  /// type is logged (warning, naming the file and the problem); what cannot be read keeps
  /// its default.
  /// A file larger than this is refused unread, like an oversized web answer: the file is
  /// small and written by hand.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static ServicesConfig Load(const std::filesystem::path& path);
  /// Same, from a text already read (`origin` names it in messages).
  static ServicesConfig Parse(std::string_view text, std::string_view origin);

  /// The configuration the stand-ins use; the defaults until SetMain.
  static const ServicesConfig& Main();
  /// Installs `config` and applies network.offline to Reachability (which every web request
  /// and stand-in consults). Install before the first SDK use (see Sdk.h).
  static void SetMain(ServicesConfig config);

  /// "services.json" in the content folder.
  static std::filesystem::path DefaultPath();
  /// Start-up in one call: Load(`path`, or DefaultPath() when empty), then SetMain.
  static void LoadMain(const std::filesystem::path& path);

  /// "available", or an unavailable reason such as "unavailable_missing".
  const std::string& DependencyCheck() const { return dependencyCheck_; }
  /// Empty when no remote configuration is set up.
  const std::string& RemoteConfigUrl() const { return remoteConfigUrl_; }
  double RemoteConfigPollSeconds() const { return remoteConfigPollSeconds_; }
  double RemoteConfigMinFetchIntervalSeconds() const { return remoteConfigMinFetchInterval_; }
  bool ConsentFormRequired() const { return consentFormRequired_; }
  double ConsentFormLoadSeconds() const { return consentFormLoadSeconds_; }
  bool AnalyticsEnabled() const { return analyticsEnabled_; }
  bool NetworkOffline() const { return networkOffline_; }

  /// The value at a dotted path ("ads.fill_rate"), or nullptr; for stand-ins that add keys.
  const nlohmann::json* Find(std::string_view dottedPath) const;
  /// Where the configuration came from, for messages ("defaults" when no file was read).
  const std::string& Origin() const { return origin_; }

 private:
  void ReadKnownKeys();

  nlohmann::json root_ = nlohmann::json::object();
  std::string origin_ = "defaults";
  std::string dependencyCheck_ = "available";
  std::string remoteConfigUrl_;
  double remoteConfigPollSeconds_ = 60;
  double remoteConfigMinFetchInterval_ = 0;
  bool consentFormRequired_ = false;
  double consentFormLoadSeconds_ = 0;
  bool analyticsEnabled_ = true;
  bool networkOffline_ = false;
};

}  // namespace engine

// The install-attribution service: start, in-app events with text values, ad revenue. Used
// by AppsFlyerManager, which keeps attribution switched off in this game and never calls it;
// the local stand-in refuses every call with a warning so a stray call shows in the log.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine::sdk {

class Attribution {
 public:
  using Values = std::map<std::string, std::string>;
  virtual ~Attribution() = default;
  virtual void Start(std::string_view devKey, std::string_view appId) = 0;
  virtual void SendEvent(std::string_view name, const Values& values) = 0;
  virtual void LogAdRevenue(std::string_view network, std::string_view currency, double revenue,
                            const Values& values) = 0;
};

class DisabledAttribution : public Attribution {
 public:
  void Start(std::string_view devKey, std::string_view appId) override;
  void SendEvent(std::string_view name, const Values& values) override;
  void LogAdRevenue(std::string_view network, std::string_view currency, double revenue,
                    const Values& values) override;
};

}  // namespace engine::sdk

/*
 * Turns ad notifications and calls from the game into analytics events. Start subscribes to the
 * ads manager's notification center; each ad handler then writes a log line and hands the
 * notification's payload to a helper chosen by the kind of event. The helpers unpack the std::any
 * payload, put defaults where details are absent and finish in one of the LogEvent overloads. Game
 * code calls LogEvent, Checkpoint and SetUserProperty directly, without passing through
 * notifications.
 */
#include "services/analytics/GAManager.h"

#include <string>

#include "ads/AdsManager.h"
#include "framework/ads/AdReportInfo.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/analytics/GACommonEvents.h"
#include "services/analytics/GACommonProperties.h"
#include "services/firebase/FirebaseManager.h"

namespace Kova::Firebase::Analytics {

namespace Names = engine::sdk::AnalyticsNames;
using AdsManager::AdReportInfo;

namespace {

// Read anew at each call that checks it, so reporting begins as soon as the flag turns true. An
// event refused by this check is dropped; nothing here queues it for later.
bool Ready() { return FirebaseManager::IsInitialized; }

void Send(std::string_view eventName, const std::vector<GAManager::Parameter>& parameters) {
  engine::sdk::GetAnalytics().LogEvent(eventName, parameters);
}

// Pads to two characters: 7 gives "07" and 12 stays "12". Longer numbers are not cut, so 123 stays
// "123".
std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty or
// foreign payload falls back to a blank report. The result is a reference, either to the shared
// static blank or into `data` itself, which must then outlive it.
const AdReportInfo& ReportOf(const std::any& data) {
  static const AdReportInfo empty{std::string()};
  const auto* report = std::any_cast<AdReportInfo>(&data);
  return report ? *report : empty;
}

}  // namespace

void GAManager::LogEvent(std::string_view eventName) {
  if (Ready()) Send(eventName, {});
}

void GAManager::LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
  Send(eventName, {{std::string(parameterName), std::string(value)}});
}

// Widened so that 32-bit and 64-bit integers reach the service as the same parameter type.
void GAManager::LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value) {
  Send(eventName, {{std::string(parameterName), std::int64_t{value}}});
}

void GAManager::LogEvent(std::string_view eventName, std::string_view parameterName, std::int64_t value) {
  Send(eventName, {{std::string(parameterName), value}});
}

void GAManager::LogEvent(std::string_view eventName, std::string_view parameterName, double value) {
  Send(eventName, {{std::string(parameterName), value}});
}

void GAManager::LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) {
  if (Ready()) Send(eventName, parameters);
}

// Uses path 0, so Checkpoint(7) logs "checkpoint_00_07".
void GAManager::Checkpoint(std::int32_t number) { Checkpoint(0, number); }

// The numbers become part of the event name, not parameters, so each pair is an event of its own:
// path 1 with number 12 gives "checkpoint_01_12".
void GAManager::Checkpoint(std::int32_t path, std::int32_t number) {
  LogEvent("checkpoint_" + TwoDigits(path) + "_" + TwoDigits(number));
}

void GAManager::SetUserProperty(std::string_view name, std::string_view value) {
  if (Ready()) engine::sdk::GetAnalytics().SetUserProperty(name, value);
}

// The temporary string lives until the call returns, so the view is valid during the call but not
// afterwards.
void GAManager::SetUserProperty(std::string_view name, std::int32_t value) {
  SetUserProperty(name, std::string_view(std::to_string(value)));
}

void GAManager::SetUserProperty(std::string_view name, std::int64_t value) {
  SetUserProperty(name, std::string_view(std::to_string(value)));
}

// The explicit string_view matters: a bare const char* prefers the built-in conversion to bool, so
// this overload would call itself without end.
void GAManager::SetUserProperty(std::string_view name, bool value) {
  SetUserProperty(name, std::string_view(value ? "True" : "False"));
}

void GAManager::VirtualCurrencyEarn(std::string_view currencyName, double amount, std::string_view source) {
  LogEvent(Names::EventEarnVirtualCurrency, {{std::string(Names::ParameterVirtualCurrencyName), std::string(currencyName)},
                                             {std::string(Names::ParameterValue), amount},
                                             {std::string(GACommonProperties::source), std::string(source)}});
}

void GAManager::VirtualCurrencySpent(std::string_view currencyName, double amount, std::string_view itemName) {
  LogEvent(Names::EventSpendVirtualCurrency,
           {{std::string(Names::ParameterVirtualCurrencyName), std::string(currencyName)},
            {std::string(Names::ParameterValue), amount},
            {std::string(Names::ParameterItemName), std::string(itemName)}});
}

// A report without revenue still produces the event, with default-constructed values in the
// revenue fields, so counting impressions does not depend on revenue data being present.
void GAManager::LogCustomAdImpression(std::string_view eventName, const std::any& data) {
  static const AdsManager::AdRevenueInfo none;
  const auto& report = ReportOf(data);
  const auto& revenue = report.adRevenueInfo ? *report.adRevenueInfo : none;
  LogEvent(eventName, {{std::string(Names::ParameterAdPlatform), revenue.AdPlatform},
                       {std::string(Names::ParameterAdSource), revenue.AdSource},
                       {std::string(Names::ParameterAdUnitName), revenue.AdUnitName},
                       {std::string(Names::ParameterAdFormat), revenue.AdFormat},
                       {std::string(Names::ParameterValue), revenue.Value},
                       {std::string(Names::ParameterCurrency), revenue.Currency}});
}

// Sends the same fields under the standard event name. The impression handlers call it after their
// format's own event, so one impression gives two events, whose revenue must not be added
// together.
void GAManager::LogAdImpression(const std::any& data) { LogCustomAdImpression(Names::EventAdImpression, data); }

// With no usable report the event still goes out, carrying the blank report's ad unit id.
void GAManager::LogAdEvent(std::string_view eventName, const std::any& data) {
  LogEvent(eventName, Names::ParameterAdUnitName, std::string_view(ReportOf(data).adUnitId));
}

// Expects a std::string holding the placement, not an ad report. any_cast needs that exact type,
// so a payload stored as a const char* or a string_view would be logged without its placement.
void GAManager::LogAdCallEvent(std::string_view eventName, const std::any& data) {
  const auto* placement = std::any_cast<std::string>(&data);
  LogEvent(eventName, GACommonProperties::placement, std::string_view(placement ? *placement : std::string()));
}

void GAManager::LogAdError(std::string_view eventName, const std::any& data) {
  // Stands in when the report has no errorInfo, so the failure is still counted.
  static const AdsManager::AdErrorInfo none;
  const auto& report = ReportOf(data);
  const auto& error = report.errorInfo ? *report.errorInfo : none;
  LogEvent(eventName, {{std::string(Names::ParameterAdUnitName), report.adUnitId},
                       {std::string(GACommonProperties::error_code), std::int64_t{error.Code}},
                       {std::string(GACommonProperties::error_msg), error.Message}});
}

void GAManager::Start() {
  auto* center = AdsManager::AdsManager::NotificationCenter();
  // Without a center nothing is subscribed and Start does not try again, so the ads manager must
  // be up before this runs.
  if (!center) {
    engine::Log::Warning("GAManager: no ads manager; ad events are not reported");
    return;
  }
  using E = Events;
  // This list and the handlers below go together: a new ad event needs its name here as well as a
  // handler, or it is not reported.
  for (std::string_view name :
       {E::OnAppOpenAdImpression, E::OnBannerAdImpression, E::OnInterAdCall, E::OnInterAdLoadFailed,
        E::OnInterAdLoadSuccess, E::OnInterAdShowFailed, E::OnInterAdShowSuccess, E::OnInterAdClicked,
        E::OnInterAdImpression, E::OnMRecAdImpression, E::OnRewardedAdCall, E::OnRewardedAdLoadFailed,
        E::OnRewardedAdLoadSuccess, E::OnRewardedAdShowFailed, E::OnRewardedAdShowSuccess, E::OnRewardedAdClicked,
        E::OnRewardedAdReceivedReward, E::OnRewardedAdImpression, E::OnNativeAdLoadFailed, E::OnNativeAdLoadSuccess,
        E::OnNativeAdImpression})
    center->AddObserver(this, name);
}

namespace {
// The handlers call this before the analytics helpers, so a notification shows in the log even
// when its event is dropped.
void Heard(std::string_view line) { engine::Log::Info(line); }
}  // namespace

using Ev = GACommonEvents;

void GAManager::OnAppOpenAdImpression(const Notification& n) {
  Heard("GAManager:OnAppOpenAdImpression");
  LogCustomAdImpression(Ev::ad_appopen_impression, n.data);
  LogAdImpression(n.data);
}

void GAManager::OnBannerAdImpression(const Notification& n) {
  Heard("GAManager:OnBannerAdImpression");
  LogCustomAdImpression(Ev::ad_banner_impression, n.data);
  LogAdImpression(n.data);
}

void GAManager::OnInterAdCall(const Notification& n) {
  Heard("GAManager:OnInterAdCall");
  LogAdCallEvent(Ev::ad_inter_call, n.data);
}

void GAManager::OnInterAdLoadSuccess(const Notification& n) {
  Heard("GAManager:OnInterAdLoadSuccess");
  LogAdEvent(Ev::ad_inter_load_success, n.data);
}

void GAManager::OnInterAdLoadFailed(const Notification& n) {
  Heard("GAManager:OnInterAdLoadFailed");
  LogAdError(Ev::ad_inter_load_fail, n.data);
}

void GAManager::OnInterAdShowSuccess(const Notification& n) {
  Heard("GAManager:OnInterAdShowSuccess");
  LogAdEvent(Ev::ad_inter_show_success, n.data);
}

void GAManager::OnInterAdShowFailed(const Notification& n) {
  Heard("GAManager:OnInterShowFailed");
  LogAdError(Ev::ad_inter_show_fail, n.data);
}

void GAManager::OnInterAdClicked(const Notification& n) {
  Heard("GAManager:OnInterAdClicked");
  LogAdEvent(Ev::ad_inter_click, n.data);
}

void GAManager::OnInterAdImpression(const Notification& n) {
  Heard("GAManager:OnInterAdImpression");
  LogCustomAdImpression(Ev::ad_inter_impression, n.data);
  LogAdImpression(n.data);
}

void GAManager::OnMRecAdImpression(const Notification& n) {
  Heard("GAManager:OnMRecAdImpression");
  LogCustomAdImpression(Ev::ad_mrec_impression, n.data);
  LogAdImpression(n.data);
}

// The payload here is the placement string, while the other rewarded handlers read an ad report.
void GAManager::OnRewardedAdCall(const Notification& n) {
  Heard("GAManager:OnRewardedAdCall");
  LogAdCallEvent(Ev::ad_rewarded_call, n.data);
}

void GAManager::OnRewardedAdLoadFailed(const Notification& n) {
  Heard("GAManager:OnRewardedAdLoadFailed");
  LogAdError(Ev::ad_rewarded_load_fail, n.data);
}

void GAManager::OnRewardedAdLoadSuccess(const Notification& n) {
  Heard("GAManager:OnRewardedAdLoadSuccess");
  LogAdEvent(Ev::ad_rewarded_load_success, n.data);
}

void GAManager::OnRewardedAdShowFailed(const Notification& n) {
  Heard("GAManager:OnRewardedAdShowFailed");
  LogAdError(Ev::ad_rewarded_show_fail, n.data);
}

void GAManager::OnRewardedAdShowSuccess(const Notification& n) {
  Heard("GAManager:OnRewardedAdShowSuccess");
  LogAdEvent(Ev::ad_rewarded_show_success, n.data);
}

void GAManager::OnRewardedAdClicked(const Notification& n) {
  Heard("GAManager:OnRewardedAdClicked");
  LogAdEvent(Ev::ad_rewarded_click, n.data);
}

// Receiving the reward and showing the ad are announced separately, so ad_rewarded_complete and
// ad_rewarded_show_success can have different counts.
void GAManager::OnRewardedAdReceivedReward(const Notification& n) {
  Heard("GAManager:OnRewardedAdReceivedReward");
  LogAdEvent(Ev::ad_rewarded_complete, n.data);
}

void GAManager::OnRewardedAdImpression(const Notification& n) {
  Heard("GAManager:OnRewardedAdImpression");
  LogCustomAdImpression(Ev::ad_rewarded_impression, n.data);
  LogAdImpression(n.data);
}

// Goes through LogAdEvent, so the ad unit name is the only parameter sent.
void GAManager::OnNativeAdLoadFailed(const Notification& n) {
  Heard("GAManager:OnNativeAdLoadFailed");
  LogAdEvent(Ev::ad_native_load_fail, n.data);
}

void GAManager::OnNativeAdLoadSuccess(const Notification& n) {
  Heard("GAManager:OnNativeAdLoadSuccess");
  LogAdEvent(Ev::ad_native_load_success, n.data);
}

void GAManager::OnNativeAdImpression(const Notification& n) {
  Heard("GAManager:OnNativeAdImpression");
  LogCustomAdImpression(Ev::ad_native_impression, n.data);
  LogAdImpression(n.data);
}

}  // namespace Kova::Firebase::Analytics

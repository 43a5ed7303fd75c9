/*
 * Holds the comfort choices in memory, so that On is a plain array read, and mirrors them to the
 * preferences store. Load and Set both go through Apply, which updates the array, the generation
 * and the animation runtime together; only Set also writes to the store.
 */
#include "framework/ComfortSettings.h"

#include <array>
#include <string>
#include <utility>

#include "platform/anim/CalmMotion.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace Kova {

namespace {

struct Entry {
  Comfort comfort;
  std::string_view key, option;
};
// Must stay in the order of the Comfort enum, because Key and OptionName look an entry up by the
// enum's value.
constexpr std::array<Entry, 3> kEntries{{
    {Comfort::BiggerButtons, "BiggerButtons", "bigger-buttons"},
    {Comfort::CalmerMotion, "CalmerMotion", "calmer-motion"},
    {Comfort::ColourNames, "ColourNames", "colour-names"},
}};

// Main thread only, like the screens that read them.
struct State {
  std::array<bool, kEntries.size()> on{};
  int generation = 0;
  std::vector<Comfort> atStart;
};
State& Current() {
  static State state;
  return state;
}

std::size_t Index(Comfort comfort) { return static_cast<std::size_t>(comfort); }

void Apply(Comfort comfort, bool on) {
  Current().on[Index(comfort)] = on;
  ++Current().generation;
  if (comfort == Comfort::CalmerMotion) engine::SetCalmMotion(on);
}

}  // namespace

std::string_view ComfortSettings::Key(Comfort comfort) { return kEntries[Index(comfort)].key; }
std::string_view ComfortSettings::OptionName(Comfort comfort) { return kEntries[Index(comfort)].option; }

std::optional<Comfort> ComfortSettings::FromOptionName(std::string_view name) {
  for (const Entry& e : kEntries)
    if (e.option == name) return e.comfort;
  return std::nullopt;
}

bool ComfortSettings::On(Comfort comfort) { return Current().on[Index(comfort)]; }

void ComfortSettings::Set(Comfort comfort, bool on) {
  // Applied before storing, so a failed save still leaves the choice in force for this run.
  Apply(comfort, on);
  engine::Prefs& prefs = engine::Prefs::Main();
  prefs.SetInt(Key(comfort), on ? 1 : 0);
  if (!prefs.Save()) engine::Log::Warning("ComfortSettings: the choice could not be stored now; it is kept for this run");
}

void ComfortSettings::Load() {
  const engine::Prefs& prefs = engine::Prefs::Main();
  for (const Entry& e : kEntries) Apply(e.comfort, prefs.GetInt(e.key, 0) != 0);
  // Runs after the stored values are applied, so a start request wins over a stored 0. The
  // exchange empties the list, so another Load does not force the same choices on again.
  for (Comfort comfort : std::exchange(Current().atStart, {})) Set(comfort, true);
}

// Replaces any earlier list and has no effect until the next Load.
void ComfortSettings::SwitchOnAtStart(std::vector<Comfort> comforts) { Current().atStart = std::move(comforts); }

float ComfortSettings::ButtonScale() { return On(Comfort::BiggerButtons) ? kBiggerScale : 1.0f; }

int ComfortSettings::Generation() { return Current().generation; }

}  // namespace Kova

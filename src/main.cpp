// The `pinafore` executable: parses the command line and runs the game, or a tool given as
// a subcommand. Tools live in their own folders and are only wired up here.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <iostream>

#include "data/ContentValidator.h"
#include "framework/ComfortSettings.h"
#include "data/ImportLookCommand.h"
#include "platform/app/AppShell.h"
#include "platform/core/Allocator.h"
#include "platform/sdk/AnalyticsCommand.h"
#include "platform/storage/Resources.h"
#include "scenes/DemoScene.h"
#include "scenes/Scenes.h"

namespace {

// An empty --data-dir would silently mean the player's own folder.
const CLI::Validator kNotEmpty(
    [](std::string& dir) { return dir.empty() ? std::string("the data folder must not be an empty path") : std::string(); },
    "DIR");

}  // namespace

// Works in three stages: options are declared and bound to locals, the command line is parsed into
// them, then either one tool runs and returns or the game starts. The bound locals hold no user
// input until app.parse has run, so code that acts on an option belongs below it.
int main(int argc, char** argv) {
  engine::SetAllocatorThresholds();
  CLI::App app{"Pinafore, a doll dress-up game"};
  app.set_version_flag("--version", std::string("Pinafore ") + PINAFORE_VERSION);

  // CLI11 keeps references to the bound variables and writes to them during the parse, so they
  // must outlive it. An option left out leaves its field at the default.
  engine::AppOptions options;
  std::uint64_t seed = 0;
  app.add_option("--data-dir", options.dataDir, "Persistent data folder (default: $XDG_DATA_HOME/pinafore)")
      ->check(kNotEmpty);
  app.add_option("--assets", options.assetsDir, "Content folder (default: the one built with the binary)")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--headless", options.headless, "No window: offscreen rendering and a fixed frame step");
  app.add_option("--script", options.scriptPath, "Run an automation script, then exit (0 held, 1 failed, 2 bad script)");
  app.add_option("--fps", options.fps, "Frames per second of the fixed step in headless runs")
      ->check(CLI::Range(1, 1000));
  // The option is kept so that count() can later tell a given --seed 0 from no seed at all; the
  // value alone reads 0 in both cases.
  auto* seedOption = app.add_option("--seed", seed, "Seed of the game's random numbers");
  app.add_option("--services", options.servicesPath, "Behaviour of the SDK stand-ins (a JSON file)");
  std::vector<std::string> comforts;
  app.add_option("--setting", comforts,
                 "Start with a comfort setting switched on and stored, as from the settings popup "
                 "(bigger-buttons, calmer-motion, colour-names; repeat for more)")
      ->check(CLI::IsMember({"bigger-buttons", "calmer-motion", "colour-names"}));
  app.add_option("--scene", options.startScene, "Scene to start in (\"Demo\": the widget demo)")
      ->default_str(options.startScene);

  // Tools are subcommands; each runs instead of the game when given.
  std::string contentDir;
  // The tools have folder options of their own, stored apart from the game's.
  auto* validate = app.add_subcommand("validate-content", "Check a content folder and list every problem");
  validate->add_option("--assets", contentDir, "Content folder (default: the one built with the binary)");
  engine::sdk::AnalyticsListing listing;
  std::string since, format = "text";
  auto* analytics = app.add_subcommand("analytics", "List the analytics events recorded in a data folder");
  analytics->add_option("--data-dir", listing.dataDir, "Persistent data folder (default: $XDG_DATA_HOME/pinafore)")
      ->check(kNotEmpty);
  analytics->add_option("--last", listing.last, "Only the newest N records")->check(CLI::NonNegativeNumber);
  analytics->add_option("--since", since, "Only records at or after TIME (UTC, e.g. 2026-12-22T19:35:00Z)")
      ->check(CLI::Validator(
          [](std::string& t) {
            // CLI11 takes an empty string as a pass and other text as the error to show.
            return engine::sdk::ParseUtcTime(t) ? std::string()
                                                : "expected a UTC time like 2026-12-22 or 2026-12-22T19:35:00Z";
          },
          "TIME"));
  analytics->add_option("--format", format, "text (one line per record) or jsonl (one JSON object per event)")
      ->check(CLI::IsMember({"text", "jsonl"}));

  std::string lookFile, lookDir;
  auto* importLook = app.add_subcommand("import-look", "Add the look a Pinafore photo carries to the saved dolls");
  importLook->add_option("FILE", lookFile, "A picture the game wrote (a show photo, a camera shot or its shared copy)")
      ->required()
      ->check(CLI::ExistingFile);
  importLook->add_option("--data-dir", lookDir, "Persistent data folder (default: $XDG_DATA_HOME/pinafore)")
      ->check(kNotEmpty);

  // --help and --version also leave the parser by exception. app.exit prints what is due and gives
  // 0 for those two; its codes for real mistakes are folded into 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (seedOption->count() > 0) options.seed = seed;
  // A subcommand tests true when it was on the command line. With several given, the first in this
  // order of tests runs and the rest are skipped.
  if (*validate)
    return RunValidateContent(contentDir.empty() ? engine::Resources::Folder() : std::filesystem::path(contentDir),
                              std::cout);
  if (*analytics) {
    // The validator has accepted this text already, so the second parse is there for its value.
    // Without --since, sinceMs keeps its default.
    if (!since.empty()) listing.sinceMs = engine::sdk::ParseUtcTime(since);
    listing.jsonl = format == "jsonl";
    return engine::sdk::RunAnalyticsCommand(listing, std::cout, std::cerr);
  }

  if (*importLook) return RunImportLook(lookFile, lookDir, std::cout, std::cerr);

  // A name that FromOptionName does not know is dropped here without a message, and one given
  // twice is passed on twice.
  std::vector<Kova::Comfort> switchOn;
  for (const std::string& name : comforts)
    if (auto comfort = Kova::ComfortSettings::FromOptionName(name)) switchOn.push_back(*comfort);
  Kova::ComfortSettings::SwitchOnAtStart(std::move(switchOn));

  // Both registrations come before RunApp, which receives the starting scene's name in options;
  // its result becomes the exit code.
  RegisterDemoScene();
  scenes::RegisterGameScenes();
  return engine::RunApp(options);
}

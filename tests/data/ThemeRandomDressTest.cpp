// The show's random dress dresses her for the drawn theme: over 200 seeded dresses of the
// shipped wardrobe it scores clearly above the editor's plain random dress, and never puts
// on two garments that cannot show together.
#include <gtest/gtest.h>

#include "data/GarmentLayers.h"
#include "data/UserSaveData.h"
#include "platform/core/Random.h"
#include "support/ShippedWardrobe.h"

namespace {

class ThemeRandomDressTest : public testing_support::ShippedWardrobeTest {
 protected:
  void SetUp() override {
    ShippedWardrobeTest::SetUp();
    save.CreateNewDoll();
  }

  // The vote's sum: every worn item's score for the theme.
  int Score(std::string_view theme) const {
    int sum = 0;
    for (const auto& field : DollData::Slots()) {
      const DollItemData& slot = save.currentDoll.*(field.member);
      if (auto item = slot.code.empty() ? nullptr : dresses.Find(slot.code)) sum += item->scoreTheme.ScoreFor(theme);
    }
    return sum;
  }

  // The mean score of 200 dresses drawn from one seed; each outfit shows whole.
  double MeanScore(std::string_view theme, bool forTheme) {
    engine::Random::InitState(2027);
    double total = 0;
    for (int i = 0; i < 200; ++i) {
      if (forTheme) {
        save.RandomDressForTheme(theme);
      } else {
        save.RandomDress();
      }
      EXPECT_EQ(garment_layers::ShownOutfit(save.currentDoll), save.currentDoll) << "dress " << i;
      total += Score(theme);
    }
    return total / 200;
  }
};

TEST_F(ThemeRandomDressTest, ADressForTheThemeScoresClearlyAboveAPlainOne) {
  for (std::string_view theme : {"School", "Beach", "Camping", "Concert", "Party"}) {
    SCOPED_TRACE(theme);
    const double plain = MeanScore(theme, false);
    const double themed = MeanScore(theme, true);
    EXPECT_GT(themed, plain * 1.2) << "plain " << plain << ", for the theme " << themed;
  }
}

}  // namespace

// What the doll tests share: a test engine, a small dress catalogue over the shipped doll
// art (poses chosen per test case, not by the art), and a doll built from the template.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/DressDb.h"
#include "doll/Doll.h"
#include "framework/NotificationCenter.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/AssetLoader.h"
#include "scenes/DollTemplate.h"
#include "support/TestEngine.h"

namespace doll_test {

inline std::string Item(const std::string& type, int id, const std::string& item, const std::string& pose = "pose0",
                        const std::string& extra = "") {
  char code[64];
  std::snprintf(code, sizeof code, "%s_%05d", type.c_str(), id);
  return "\"" + std::string(code) + "\": {\"type\": \"" + type + "\", \"id\": " + std::to_string(id) + ", \"code\": \"" +
         code + "\", \"item\": \"" + item + "\", \"pose\": \"" + pose + "\"" + extra + "}";
}

// T-shirt 1 asks for pose1, T-shirt 2 for none (pose0), the jacket for pose2, the long skirt
// for pose4; one hat names a template that does not exist. Garments drawn in tones of white
// carry the colour they were designed in, as in the shipped catalogue (T-shirt 1 is white).
inline std::string Catalogue() {
  const std::string kNavy = R"(, "color": "#3F4C80FF")";
  const std::string items[] = {
      Item("Body", 1, "skeletons/body/Body_00001.skel"),
      Item("Body", 2, "skeletons/body/Body_00002.skel"),
      Item("HairFront", 1, "skeletons/hairFront/HairFront_00001.skel"),
      Item("HairFront", 2, "skeletons/hairFront/HairFront_00002.skel"),
      Item("HairBeside", 1, "skeletons/hairBeside/HairBeside_00001.skel"),
      Item("Eyes", 1, "sprites/doll/eyes/Eyes_00001.png"),
      Item("Eyebrow", 1, "sprites/doll/eyebrow/Eyebrow_00001.png"),
      Item("Mouth", 1, "sprites/doll/mouth/Mouth_00001.png"),
      Item("TShirt", 1, "skeletons/tShirt/TShirt_00001.skel", "pose1"),
      Item("TShirt", 2, "skeletons/tShirt/TShirt_00002.skel", "pose0"),
      Item("Jacket", 1, "skeletons/jacket/Jacket_00001.skel", "pose2", kNavy),
      Item("ShortSkirt", 1, "skeletons/shortSkirt/ShortSkirt_00001.skel", "pose0", kNavy),
      Item("LongSkirt", 1, "skeletons/longSkirt/LongSkirt_00001.skel", "pose4"),
      Item("Pants", 1, "sprites/doll/pants/Pants_00001.png"),
      Item("Shoes", 1, "sprites/doll/shoes/Shoes_00001.png", "pose0", R"(, "color": "#A6D8F5FF")"),
      Item("Hat", 1, "sprites/doll/hat/Hat_00001.png", "pose0", R"(, "color": "#FFE49AFF")"),
      Item("Wings", 1, "skeletons/wings/Wings_00002.skel"),
      Item("Jacket", 2, "skeletons/jacket/Gone.skel", "pose3"),
      // The new doll's default hair and eyes, so a doll made by the save data shows whole.
      Item("HairFront", 3, "skeletons/hairFront/HairFront_00001.skel"),
      Item("HairBeside", 3, "skeletons/hairBeside/HairBeside_00001.skel"),
      Item("Eyes", 3, "sprites/doll/eyes/Eyes_00001.png"),
      // Garments drawn in tones of white with the colour they were designed in.
      Item("ShortSkirt", 2, "skeletons/shortSkirt/ShortSkirt_00009.skel", "pose0", R"(, "color": "#EC7F9CFF")"),
      Item("Pants", 2, "sprites/doll/pants/Pants_00002.png", "pose0", R"(, "color": "#7FA5E8FF")"),
  };
  std::string text = "{";
  for (const auto& i : items) text += (text.size() > 1 ? ",\n" : "") + i;
  return text + "}";
}

class DollFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AssetLoader::Clear();
    ASSERT_TRUE(db.ImportFromText(Catalogue(), "test catalogue"));
    doll = scenes::CreateDoll(nullptr, &db);
    test.Frames(1);  // the body takes pose0 on its first frame
  }
  void TearDown() override { engine::AssetLoader::Clear(); }

  static DollData Dressed() {
    DollData d;
    d.body.code = "Body_00001";
    d.hairFront.code = "HairFront_00001";
    d.hairBeside.code = "HairBeside_00001";
    d.eyes.code = "Eyes_00001";
    d.eyebrow.code = "Eyebrow_00001";
    d.mouth.code = "Mouth_00001";
    return d;
  }
  bool Shown(const char* path) { return doll->sceneObject().Find(path)->activeSelf(); }
  std::string Playing(DollPathSkeletonAnimation* path) {
    auto* track = path->item ? path->item->AnimationState()->GetCurrent(0) : nullptr;
    return track ? track->animation->name : "";
  }
  engine::Color SlotColor(DollPathSkeletonAnimation* path, const char* slot) {
    return path->item->Skeleton()->FindSlot(slot)->color;
  }

  testing_support::TestEngine test;
  DressDb db;
  Doll* doll = nullptr;
};

}  // namespace doll_test

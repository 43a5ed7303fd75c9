/*
 * Checks that a save path is created as a real directory under the main data folder, and that a
 * name leading outside it gives an empty path and a logged refusal.
 */
#include "framework/CommonUtilities.h"

#include <gtest/gtest.h>

#include "framework/Constants.h"
#include "platform/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace {

TEST(CommonUtilitiesTest, DataSavePathIsCreatedInsideTheDataFolderOnly) {
  ScratchDir dir;
  engine::DataFolder::SetMain(engine::DataFolder::Open(dir.path()));
  auto path = Kova::CommonUtilities::GetDataSavePath(Kova::Constants::BaseResourcePath());
  EXPECT_EQ(path, dir / "_Kova/Resources");
  EXPECT_TRUE(std::filesystem::is_directory(path));

  engine::LogCapture log;
  // One name climbs with `..` and the other is absolute; joining an absolute path would replace
  // the data folder altogether.
  for (const char* outside : {"../elsewhere", "/tmp"}) {
    EXPECT_TRUE(Kova::CommonUtilities::GetDataSavePath(outside).empty()) << outside;
  }
  EXPECT_EQ(log.Count("CommonUtilities: refusing the folder name"), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "elsewhere"));
}

}  // namespace

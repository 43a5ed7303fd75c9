// Named checkpoint numbers of the progress milestones. Only names: the reports themselves
// send the numbers held in the player's CheckPoint record.
#pragma once

struct CheckPointConst {
  static constexpr int _FirstBuildDoll = 1;
  static constexpr int _SaveDollOneTime = 2;
  static constexpr int _CreateTowDoll = 3;
  static constexpr int _SaveDollTowTime = 4;
  static constexpr int _SelectMode = 5;
  static constexpr int _ChooseShowMode = 6;
  static constexpr int _EnterShowMode = 7;
  static constexpr int _FinishShowOneTime = 8;
  static constexpr int _FinishShowTowTime = 9;
  static constexpr int _FinishShowFourTime = 10;
  static constexpr int _FinishShowSixTime = 11;
  static constexpr int _FinishShowEightTime = 12;
  static constexpr int _FinishShowTenTime = 13;
  static constexpr int _SaveDollThreeTime = 20;
  static constexpr int _SaveDollFourTime = 21;
  static constexpr int _SaveDollSixTime = 22;
  static constexpr int _SaveDollEightTime = 23;
  static constexpr int _SaveDollTenTime = 24;
};

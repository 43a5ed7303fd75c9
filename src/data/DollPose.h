// The body poses a garment can ask for ("pose0".."pose5"), written in JSON by name. Used by
// the dress catalogue and the doll, which plays the matching body animation.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/JsonSafety.h"

enum class DollPose { pose0 = 0, pose1 = 1, pose2 = 2, pose3 = 3, pose4 = 4, pose5 = 5 };

inline constexpr std::array<std::string_view, 6> kDollPoseNames = {"pose0", "pose1", "pose2", "pose3", "pose4", "pose5"};

std::string_view DollPoseName(DollPose pose);
std::optional<DollPose> DollPoseFromName(std::string_view name);

void to_json(Kova::Json& json, DollPose pose);
void from_json(const Kova::Json& json, DollPose& pose);

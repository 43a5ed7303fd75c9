/*
 * Turns the pose into an animation name for the base class to play; pose0 uses the default name.
 */
#include "doll/Body.h"

#include <string>

void Body::Start() { _dollPose = ::DollPose::pose0; }

void Body::StartAnimation() {
  animationName = _dollPose == ::DollPose::pose0 ? std::string(animationDefaultName)
                                                  : "idle_" + std::string(DollPoseName(_dollPose));
  StartAnimation(animationName);
}

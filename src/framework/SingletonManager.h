// A single-instance manager whose loader runs on its first frame: status goes Idle →
// Starting there, and Finished when the loader (possibly later, from a service callback)
// calls OnFinished. Concrete managers supply Loader().
#pragma once

#include <string>

#include "framework/ManagerStatus.h"
#include "framework/SingletonComponent.h"
#include "platform/core/Log.h"
#include "platform/routine/Routine.h"

namespace Kova::Utilities {

template <class T>
class SingletonManager : public SingletonComponent<T> {
 public:
  ManagerStatus GetManagerStatus() const { return status; }

  virtual void OnFinished() {
    engine::Log::Info(this->sceneObject().name() + " was finished");
    status = ManagerStatus::Finished;
  }

  void Start() override { this->StartRoutine(FirstFrame()); }

 protected:
  virtual engine::Routine Loader() = 0;

  ManagerStatus status = ManagerStatus::Idle;

 private:
  engine::Routine FirstFrame() {
    if (status != ManagerStatus::Idle) co_return;
    status = ManagerStatus::Starting;
    engine::Log::Info(this->sceneObject().name() + " is starting...");
    co_await Loader();
  }
};

}  // namespace Kova::Utilities

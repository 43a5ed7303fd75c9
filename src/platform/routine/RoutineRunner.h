// The per-component list of running routines and the stepping rule. Used by Component
// (StartRoutine/StopRoutine) and by the engine's routine phase; not by game code.
#pragma once

#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

namespace engine {

class RoutineRunner {
 public:
  RoutineHandle Start(Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll();
  /// Resumes every routine whose wait is over; routines started meanwhile wait for the next tick.
  void Tick();
  bool Empty() const { return routines_.empty(); }

 private:
  /// Ends a routine that returned, failed or was asked to stop during its step.
  void FinishIfOver(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state, RoutineEnd end);
  void RemoveDone();
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine

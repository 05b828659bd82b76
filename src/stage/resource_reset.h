#pragma once

#include "net/thread.h"

namespace vaelmoor {

// The periodic refresh of the effect sprites. The groups are not locked and the main thread
// draws from them, so the worker only asks for the release steps; the stage update runs them on
// the main thread before its next frame. The run holds the object's own mutex while it asks.
class ResourceReset final : public Thread {
 public:
  ResourceReset() = default;
  ~ResourceReset() override;

  // Stops a run still held, then starts a new one.
  void Restart();

 protected:
  uint32_t Run() override;
};

}  // namespace vaelmoor

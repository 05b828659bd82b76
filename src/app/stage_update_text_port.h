#pragma once

#include <array>

namespace vaelmoor {

// The configuration step hands over the stage update's two texts. The texts are the string table's
// and stay valid while it lives. Installed by the interface part that shows them; main thread.
class StageUpdateTextPort {
 public:
  virtual ~StageUpdateTextPort() = default;
  virtual void TakeStageUpdateTexts(const std::array<const char16_t*, 2>& texts) = 0;
};

// The part does not exist yet: the texts are not kept.
class NullStageUpdateTextPort : public StageUpdateTextPort {
 public:
  void TakeStageUpdateTexts(const std::array<const char16_t*, 2>&) override {}
};

// Not owned; null puts the null port back.
void SetStageUpdateTextPort(StageUpdateTextPort* port);
StageUpdateTextPort& GetStageUpdateTextPort();

}  // namespace vaelmoor

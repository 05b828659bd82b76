#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's handlers of the remaining messages of ids 225 to 410 (MyStage::OnFishingState and
// the rest; 201's return reply is the features' own), each given the dispatcher's local copy,
// unchanged and without conditions. Main thread, inside a receive step.
// Implemented by: features/
class StageHandOffPort {
 public:
  virtual ~StageHandOffPort() = default;
  virtual void OnFishingState(const uint8_t* record) = 0;          // 225, 24 bytes
  virtual void OnFishingCatch(const uint8_t* record) = 0;          // 306, 20 bytes
  virtual void OnResultNotice308(const uint8_t* record) = 0;       // 308, 16 bytes
  virtual void OnItemProcessResult310(const uint8_t* record) = 0;  // 310, 20 bytes
  virtual void OnItemNotice313(const uint8_t* record) = 0;         // 313, 20 bytes
  virtual void OnItemProcessResult318(const uint8_t* record) = 0;  // 318, 16 bytes
  virtual void OnResultBox355(const uint8_t* record) = 0;          // 355, 16 bytes
  virtual void OnNpcResultText(const uint8_t* record) = 0;         // 364, 16 bytes
  virtual void OnCashPointValue(const uint8_t* record) = 0;        // 368, 16 bytes
  virtual void OnItemProcessResult410(const uint8_t* record) = 0;  // 410, 16 bytes
};

// Installed until the owner installs its own: nothing is handled.
class NullStageHandOffPort final : public StageHandOffPort {
 public:
  void OnFishingState(const uint8_t*) override {}
  void OnFishingCatch(const uint8_t*) override {}
  void OnResultNotice308(const uint8_t*) override {}
  void OnItemProcessResult310(const uint8_t*) override {}
  void OnItemNotice313(const uint8_t*) override {}
  void OnItemProcessResult318(const uint8_t*) override {}
  void OnResultBox355(const uint8_t*) override {}
  void OnNpcResultText(const uint8_t*) override {}
  void OnCashPointValue(const uint8_t*) override {}
  void OnItemProcessResult410(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetStageHandOffPort(StageHandOffPort* port);
StageHandOffPort& GetStageHandOffPort();

}  // namespace vaelmoor

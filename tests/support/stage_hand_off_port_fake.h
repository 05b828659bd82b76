/*
 * Stands in for the stage hand-off port: each callback passes its own name, the record pointer and
 * a fixed byte count to one private helper, which appends a copy to a list the test reads later.
 * Construction registers the object through the port's setter, so a test creates it before running
 * the code that hands records off.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/stage_hand_off_port.h"

namespace vaelmoor::test {

// Records every hand-off by name with the record it was given. Installs itself while it lives.
class StageHandOffPortFake final : public StageHandOffPort {
 public:
  struct Call {
    std::string name;
    std::vector<uint8_t> record;
  };

  StageHandOffPortFake() { SetStageHandOffPort(this); }
  // Registers null, not the port that was set before, so fakes of this port do not nest.
  ~StageHandOffPortFake() override { SetStageHandOffPort(nullptr); }
  StageHandOffPortFake(const StageHandOffPortFake&) = delete;
  StageHandOffPortFake& operator=(const StageHandOffPortFake&) = delete;

  // The port passes no length, so the size is fixed here: the buffer must hold 24 bytes, or 16 or
  // 20 for the callbacks below.
  void OnFishingState(const uint8_t* r) override { Add("OnFishingState", r, 24); }
  void OnFishingCatch(const uint8_t* r) override { Add("OnFishingCatch", r, 20); }
  void OnResultNotice308(const uint8_t* r) override { Add("OnResultNotice308", r, 16); }
  void OnItemProcessResult310(const uint8_t* r) override { Add("OnItemProcessResult310", r, 20); }
  void OnItemNotice313(const uint8_t* r) override { Add("OnItemNotice313", r, 20); }
  void OnItemProcessResult318(const uint8_t* r) override { Add("OnItemProcessResult318", r, 16); }
  void OnResultBox355(const uint8_t* r) override { Add("OnResultBox355", r, 16); }
  void OnNpcResultText(const uint8_t* r) override { Add("OnNpcResultText", r, 16); }
  void OnCashPointValue(const uint8_t* r) override { Add("OnCashPointValue", r, 16); }
  void OnItemProcessResult410(const uint8_t* r) override { Add("OnItemProcessResult410", r, 16); }

  std::vector<Call> calls;

 private:
  void Add(const char* name, const uint8_t* r, size_t size) {
    calls.push_back({name, std::vector<uint8_t>(r, r + size)});
  }
};

}  // namespace vaelmoor::test

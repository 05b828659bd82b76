#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// What the result messages of ids 411 to 781 ask of the stage and the own state. Main thread,
// inside a receive step.
// Implemented by: stage/
class ResultMessagesPort {
 public:
  virtual ~ResultMessagesPort() = default;
  // 500's 8843012: MyInfoState's two values (a byte to 1, an int to 0) and its
  // property-inventory flag byte to 1.
  virtual void MarkPropertyInventoryPending() = 0;
  // 638's 0: MyInfoState's flag byte to 1.
  virtual void SetFlag638() = 0;
  // MyInfoState::BuildItemInfoText(item, 0, count).
  virtual std::u16string BuildItemInfoText(int32_t item, int32_t count) = 0;
  // MyStage::RefreshLearnableSkills: the number of learnable skills listed.
  virtual int32_t RefreshLearnableSkills() = 0;
  // MyStage::RefreshSelectedList763.
  virtual void RefreshSelectedList763() = 0;
};

// Installed until the owner installs its own: nothing set, no text, nothing listed.
class NullResultMessagesPort final : public ResultMessagesPort {
 public:
  void MarkPropertyInventoryPending() override {}
  void SetFlag638() override {}
  std::u16string BuildItemInfoText(int32_t, int32_t) override { return {}; }
  int32_t RefreshLearnableSkills() override { return 0; }
  void RefreshSelectedList763() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetResultMessagesPort(ResultMessagesPort* port);
ResultMessagesPort& GetResultMessagesPort();

}  // namespace vaelmoor

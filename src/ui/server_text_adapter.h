#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/server_text_port.h"

namespace vaelmoor {

// The server texts' side of the windows: the community panel's reset (the item count window)
// after 984. Main thread.
class ServerTextAdapter final : public ServerTextPort {
 public:
  // The encyclopedia's entry name, as the monster labels ask it.
  std::u16string MonsterDictionaryName(int32_t id) override;
  // Waits for: the table of named entries GetNamedEntryText copies from (no folder loads it).
  std::u16string NamedEntryText(int32_t) override { return {}; }
  // Waits for: the quest texts' NamedRecordList (no folder loads it).
  std::optional<std::u16string> NamedRecordName(int32_t) override { return std::nullopt; }
  // Waits for: the stage's web-window pending flags and its mode flag.
  bool WebWindowOrStageModePending() override { return false; }
  // Waits for: the stage's wait counter and its count-down.
  void SetStageWaitCounter(int32_t) override {}
  // Waits for: the stage's event timer.
  void ResetEventTimer() override {}
  // Waits for: the stage's match id and the fight start that reads it.
  void ClearMatchId() override {}
  // ResetItemCountWindow: the panel's texts, item slot and material slots emptied.
  void ResetCommunityPanel() override;
};

}  // namespace vaelmoor

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/server_text_port.h"

namespace vaelmoor {

// The server texts' side of the windows: the monster and title names of the parameters and the
// community panel's reset (the item count window) after 984. Main thread.
class ServerTextAdapter final : public ServerTextPort {
 public:
  // The encyclopedia's entry name, as the monster labels ask it.
  std::u16string MonsterDictionaryName(int32_t id) override;
  // Waits for: the table of named entries GetNamedEntryText copies from (no folder loads it).
  std::u16string NamedEntryText(int32_t) override { return {}; }
  // The list of 144-byte records (an i32 id, then a wide name) is the stage's title list,
  // TitleRows, which message 928 fills.
  std::optional<std::u16string> NamedRecordName(int32_t id) override;
  // Waits for: a reader of StageWaitCounter, the only thing this answer feeds (the stage's
  // update just counts it down; what it holds back is unnamed), and a writer of StageModeFlag.
  bool WebWindowOrStageModePending() override { return false; }
  // Waits for: a reader of StageWaitCounter (see WebWindowOrStageModePending).
  void SetStageWaitCounter(int32_t) override {}
  // Waits for: which stage flag byte, word and counter MyStage::ResetEventTimer sets (none of
  // the three is named).
  void ResetEventTimer() override {}
  // Waits for: the stage's match id, a stage global the fight start and the stage's draw read;
  // the field is unnamed (the gt_ event's MatchId is that event's own, set by 938).
  void ClearMatchId() override {}
  // ResetItemCountWindow: the panel's texts, item slot and material slots emptied.
  void ResetCommunityPanel() override;
};

}  // namespace vaelmoor

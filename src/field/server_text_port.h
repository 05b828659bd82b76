#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vaelmoor {

// What the server texts and result codes (923 to 2100) ask of the stage and its windows: the
// names their parameters stand for, the stage's wait counter and mode flags, and the resets
// some codes call for. Main thread, inside a receive step.
// Implemented by: ui/
class ServerTextPort {
 public:
  virtual ~ServerTextPort() = default;
  // MonsterDictionary::GetEntryName and GetNamedEntryText for a parameter.
  virtual std::u16string MonsterDictionaryName(int32_t id) = 0;
  virtual std::u16string NamedEntryText(int32_t index) = 0;
  // The name of the first NamedRecordList record with this id; nullopt when the list is empty
  // or holds no such record.
  virtual std::optional<std::u16string> NamedRecordName(int32_t id) = 0;
  // One of the stage's three web-window pending flags or StageModeFlag is set.
  virtual bool WebWindowOrStageModePending() = 0;
  // StageWaitCounter, in frames.
  virtual void SetStageWaitCounter(int32_t frames) = 0;
  // MyStage::ResetEventTimer; the stage's match id back to -1; ResetCommunityPanel.
  virtual void ResetEventTimer() = 0;
  virtual void ClearMatchId() = 0;
  virtual void ResetCommunityPanel() = 0;
};

// Installed until the owner installs its own: no names, nothing pending, nothing reset.
class NullServerTextPort final : public ServerTextPort {
 public:
  std::u16string MonsterDictionaryName(int32_t) override { return {}; }
  std::u16string NamedEntryText(int32_t) override { return {}; }
  std::optional<std::u16string> NamedRecordName(int32_t) override { return std::nullopt; }
  bool WebWindowOrStageModePending() override { return false; }
  void SetStageWaitCounter(int32_t) override {}
  void ResetEventTimer() override {}
  void ClearMatchId() override {}
  void ResetCommunityPanel() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetServerTextPort(ServerTextPort* port);
ServerTextPort& GetServerTextPort();

}  // namespace vaelmoor

#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

class CGUIDialog;
struct StateWords;

// What the item gates read of the stage and ask of it. Implemented by the stage's owner; main
// thread.
// Implemented by: stage/
class GateStagePort {
 public:
  virtual ~GateStagePort() = default;
  virtual int32_t CinematicLock() = 0;
  // The stage's event object.
  virtual StateWords StageEvent() = 0;
  // MyStage::SwitchOffActiveSkills.
  virtual void SwitchOffActiveSkills(int32_t arg) = 0;
  // The item ids of the buff icons (controls 18622 + i of dialog 18621), in icon order.
  virtual std::vector<int32_t> BuffIconItemIds() = 0;
  // Esc: dialogs kept open besides the fixed ids (the login notice dialog, the one-third
  // feature's two dialogs, the event board's second dialog while visible, AutoHunt's window).
  virtual std::vector<const CGUIDialog*> KeptDialogs() = 0;
  // Sets the stage's chat-room-closed flag.
  virtual void ChatRoomClosed() = 0;
  virtual bool RuntimeQuestMode1() = 0;
};

// No lock, the event not armed, no buff icons, no dialogs kept, nothing done.
class NullGateStagePort : public GateStagePort {
 public:
  int32_t CinematicLock() override { return 0; }
  StateWords StageEvent() override;
  void SwitchOffActiveSkills(int32_t) override {}
  std::vector<int32_t> BuffIconItemIds() override { return {}; }
  std::vector<const CGUIDialog*> KeptDialogs() override { return {}; }
  void ChatRoomClosed() override {}
  bool RuntimeQuestMode1() override { return false; }
};

// Not owned; null puts the null port back.
void SetGateStagePort(GateStagePort* port);
GateStagePort& GetGateStagePort();

}  // namespace vaelmoor

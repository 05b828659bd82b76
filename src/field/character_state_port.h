#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the character state, inspection and result messages (135 to 377) ask of the stage, the
// scene's objects and the own state. Implemented by their owner; main thread, inside a
// receive step.
// Implemented by: stage/
class CharacterStatePort {
 public:
  virtual ~CharacterStatePort() = default;
  // The stage's handlers with the local records: the item count notice (135), a player's mode
  // clearing (136), a storage page (170).
  virtual void OnItemCountNotice(const uint8_t* record) = 0;
  virtual void OnPlayerModeClear(const uint8_t* record) = 0;
  virtual void OnStoragePage(const uint8_t* record) = 0;
  // MyInfoState::ClearModeValue (the own character's 136), the stored money (171), the timed
  // mode's text (with the mode byte 2 when `counting`: the minutes of a timed mode), and
  // MyStage::EndTimedMode.
  virtual void ClearOwnModeValue() = 0;
  virtual void SetStoredMoney(int64_t amount) = 0;
  virtual void SetTimedModeText(const std::u16string& text, bool counting) = 0;
  virtual void EndTimedMode() = 0;
  // Another character's timed mode ended (the first player of the pool with that server id).
  virtual void EndPlayerTimedMode(int32_t character) = 0;
  // The marker value of the own player, or of the first spirit, player and player shadow of
  // the character (each search its first match).
  virtual void SetOwnMarker(int32_t value) = 0;
  virtual void SetMarker(int32_t character, int32_t value) = 0;
  // The own player's display option bytes (283) and lock state (377).
  virtual void SetDisplayOption(bool on) = 0;
  virtual void SetLockState(int32_t value) = 0;
  // The game-master inspection: whether the stage's event (state 7 or 8) keeps it closed, and
  // the skill, inventory and character windows opened on the inspected record.
  virtual bool InspectionBlocked() = 0;
  virtual void ShowInspection() = 0;
  // QuickSlotBar::ClearDisabled; and the second switch byte that lets a second-bar list fill
  // the live bank too.
  virtual void ClearDisabledQuickSlots() = 0;
  virtual bool SecondBarSwitch() = 0;
};

// Installed until the owner installs its own: nothing handled, stored or shown, the
// inspection open to game masters, the switch off.
class NullCharacterStatePort final : public CharacterStatePort {
 public:
  void OnItemCountNotice(const uint8_t*) override {}
  void OnPlayerModeClear(const uint8_t*) override {}
  void OnStoragePage(const uint8_t*) override {}
  void ClearOwnModeValue() override {}
  void SetStoredMoney(int64_t) override {}
  void SetTimedModeText(const std::u16string&, bool) override {}
  void EndTimedMode() override {}
  void EndPlayerTimedMode(int32_t) override {}
  void SetOwnMarker(int32_t) override {}
  void SetMarker(int32_t, int32_t) override {}
  void SetDisplayOption(bool) override {}
  void SetLockState(int32_t) override {}
  bool InspectionBlocked() override { return false; }
  void ShowInspection() override {}
  void ClearDisabledQuickSlots() override {}
  bool SecondBarSwitch() override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetCharacterStatePort(CharacterStatePort* port);
CharacterStatePort& GetCharacterStatePort();

}  // namespace vaelmoor

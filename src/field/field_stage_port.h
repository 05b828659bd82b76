#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// What the field protocol asks of the stage (the own player and the map's rules; where the
// player is comes from the tables' map-location port). Every call
// runs on the main thread, inside a receive step or a send.
// Implemented by: stage/
class FieldStagePort {
 public:
  virtual ~FieldStagePort() = default;
  // The F12 switch of game-master notices.
  virtual bool GmNoticesOn() = 0;
  // Whether players may attack each other on this map.
  virtual bool CanAttackPlayer() = 0;
  // The own player's state value.
  virtual int32_t OwnPlayerState() = 0;
  // The stage's look-up after the pair requests (messages 122 and 124).
  virtual void FindRecordByPair(int16_t key, int32_t a, int32_t b) = 0;
  // Removes a player from the scene (the character left the server or the map).
  virtual void OnCharacterLeft(int32_t index) = 0;
  // The map of the last map change order or respawn.
  virtual int32_t WarpTheme() = 0;
  virtual int32_t WarpStage() = 0;
  // Creates the player of one 268-byte entry of a map's player list.
  virtual void OnCharacterListEntry(const uint8_t* entry) = 0;
  // MyStage::OnFieldPlayerEntry: places or updates the player of one 160-byte entry of the
  // field player list (545).
  virtual void OnFieldPlayerEntry(const uint8_t* entry) = 0;
  // The tutorial guide: whether it exists, and a player joining it.
  virtual bool TutorialGuideExists() = 0;
  virtual void AddTutorialPlayer(int32_t index) = 0;
  // The own player object's class byte; -1 while there is no own player object.
  virtual int32_t OwnPlayerClass() = 0;
  // The stage's map-class predicate.
  virtual bool IsMapOfKind(int32_t kind, int32_t theme, int32_t stage) = 0;
  // The stage's event flag that keeps a move to theme 77 from also sending message 228.
  virtual bool StageEventFlag() = 0;
  // Sets the stage's target value to -1 (a move to the first maps of themes 10 and 15).
  virtual void ClearStageTarget() = 0;
  // The map change order: the current map and the warp target the order names, then the
  // stage's map change (which loads the map and sends the arrival).
  virtual void SetCurrentMap(int32_t theme, int32_t stage) = 0;
  virtual void SetWarpTarget(int32_t theme, int32_t stage, int32_t x, int32_t y) = 0;
  virtual void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) = 0;
  // The own character's appearance has arrived: the pending map change is over.
  virtual void ClearMapChangePending() = 0;
  // One character appearance message (a private copy the stage may change).
  virtual void OnCharacterAppear(FieldMsg30& message) = 0;
  // MapLoadPending: set by the map change until the own appearance arrives.
  virtual bool MapLoadPending() = 0;
  // The arrival display of a map change order: the key flag the stage's keyboard handling
  // sets, the countdown (120) with its display switch (1), and the first-arrival byte (1).
  virtual bool StageKeyFlag() = 0;
  virtual void StartArrivalDisplay() = 0;
  // The own appearance's side: a pending display request (which stands in for a map and key
  // change) and the key flag's clearing once the character stands on the map.
  virtual bool ArrivalDisplayRequested() = 0;
  virtual void ClearStageKeyFlag() = 0;
  // The bonus map's notice: shown sets the stage's bonus-shown byte, not shown clears both
  // bonus bytes.
  virtual void SetBonusShown(bool shown) = 0;
  virtual void SetFirstArrival() = 0;
  // The stage's menu byte; the boss timer object's active state; the event-mode byte's clear.
  virtual int32_t StageMenuByte() = 0;
  virtual bool BossTimerActive() = 0;
  virtual void ClearEventMode() = 0;
  // True for the themes of instanced dungeons, whose limit timer a map arrival keeps.
  virtual bool IsInstanceTheme(int32_t theme) = 0;
  // MyStage::OnFriendMemoNameCheck: the name check's result for the pending friend memo.
  virtual void OnFriendMemoNameCheck(int8_t result) = 0;
};

// Installed until the owner installs its own: notices off, no attacks, state 0, no own player,
// warp map (0, 0), no tutorial guide, no map of any kind, event flag clear, no map loading, key
// flag and menu byte 0, no boss timer, nothing looked up, hidden, cleared, changed or created.
class NullFieldStagePort final : public FieldStagePort {
 public:
  bool GmNoticesOn() override { return false; }
  bool CanAttackPlayer() override { return false; }
  int32_t OwnPlayerState() override { return 0; }
  void FindRecordByPair(int16_t, int32_t, int32_t) override {}
  void OnCharacterLeft(int32_t) override {}
  int32_t WarpTheme() override { return 0; }
  int32_t WarpStage() override { return 0; }
  void OnCharacterListEntry(const uint8_t*) override {}
  void OnFieldPlayerEntry(const uint8_t*) override {}
  bool TutorialGuideExists() override { return false; }
  void AddTutorialPlayer(int32_t) override {}
  int32_t OwnPlayerClass() override { return -1; }
  bool IsMapOfKind(int32_t, int32_t, int32_t) override { return false; }
  bool StageEventFlag() override { return false; }
  void ClearStageTarget() override {}
  void SetCurrentMap(int32_t, int32_t) override {}
  void SetWarpTarget(int32_t, int32_t, int32_t, int32_t) override {}
  void ChangeMap(int32_t, int32_t, int32_t, int32_t) override {}
  void ClearMapChangePending() override {}
  void OnCharacterAppear(FieldMsg30&) override {}
  bool MapLoadPending() override { return false; }
  bool StageKeyFlag() override { return false; }
  void StartArrivalDisplay() override {}
  bool ArrivalDisplayRequested() override { return false; }
  void ClearStageKeyFlag() override {}
  void SetBonusShown(bool) override {}
  void SetFirstArrival() override {}
  int32_t StageMenuByte() override { return 0; }
  bool BossTimerActive() override { return false; }
  void ClearEventMode() override {}
  bool IsInstanceTheme(int32_t) override { return false; }
  void OnFriendMemoNameCheck(int8_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldStagePort(FieldStagePort* port);
FieldStagePort& GetFieldStagePort();

}  // namespace vaelmoor

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The wars whose member lists message 1026 updates.
enum class RealmWar : uint8_t { kChaosWar, kChaosServerWar, kFateWar };

// What the war and realm-event messages (783 to 1852) ask of the war status objects
// (ChaosServerWarStatus, FateWarStatus, ChaosWarStatus, WhisperOfMonsterEvent), the CW_ATT
// ranking dialog, the screen effect holder, the stage and the own character. Records are the
// messages' local copies. Main thread, inside a receive step.
// Implemented by: features/
class RealmWarPort {
 public:
  virtual ~RealmWarPort() = default;
  // The receiving operations of an id that is only handed on (784 runs SetBoardValues then
  // SetBoardNames, 788 SetCounts and keeps the byte at 52, 1006 OnFieldMsg1006A then B, 1026 on
  // the monster-whisper map WhisperOfMonsterEvent::UpdateMember, the rest OnFieldMsg<id>).
  virtual void OnWarMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  // Whether the CwAttRankDialog exists; 857, 859 and 861 wait for it.
  virtual bool CwAttRankDialogExists() = 0;
  virtual void SetChaosServerWarState(int32_t state) = 0;
  // FateWarStatus: SetState, SetPhaseFlag, SetActiveFlag, StartBoard, SetRound.
  virtual void SetFateWarState(int32_t state) = 0;
  virtual void SetFateWarPhaseFlag(int32_t flag) = 0;
  virtual void SetFateWarActiveFlag(int32_t flag) = 0;
  // FateWarStatus::SetSide: the side message 1007 names.
  virtual void SetFateWarSide(int32_t side) = 0;
  virtual void StartFateWarBoard() = 0;
  virtual void SetFateWarRound(int32_t round) = 0;
  // FateWarStatus::GetState and SetPlayerValue (545's entries).
  virtual int32_t FateWarState() = 0;
  virtual void SetFateWarPlayerValue(int32_t index, int32_t character, int32_t value) = 0;
  // FateWarStatus::SetOwnKillCount (the own record of message 30).
  virtual void SetFateWarOwnKillCount(int32_t count) = 0;
  // The MyInfoState byte that SetPhaseFlag also tests (255 keeps the war from starting).
  virtual uint8_t FateWarPhaseByte() = 0;
  // The value FateWarStatus displays, which the join window's refusal names.
  virtual int32_t FateWarDisplayValue() = 0;
  // A war's UpdateMember(mode, character id).
  virtual void UpdateWarMember(RealmWar war, int8_t mode, int32_t character) = 0;
  // MyStage::PlayMapBgm; MyCharSelect::GetChannelIndex.
  virtual void PlayMapBgm(int32_t theme, int32_t stage) = 0;
  virtual int32_t ChannelIndex() = 0;
  // The own player's side byte (only while it exists) and the own character's name.
  virtual bool SetOwnSideByte(uint8_t side) = 0;
  // The own player's side byte; false without an own player.
  virtual bool OwnSideByte(int8_t& side) = 0;
  // FateWarStatus::ShowResult with the war's result (1007's record).
  virtual void ShowFateWarResult(const uint8_t* record, size_t size) = 0;
  virtual std::u16string OwnCharacterName() = 0;
  // ScreenEffectHolder::Play.
  virtual void PlayScreenEffect(int32_t motion) = 0;
};

// Installed until the owner installs its own: nothing handed on, channel 0, no own player.
class NullRealmWarPort final : public RealmWarPort {
 public:
  void OnWarMessage(uint32_t, const uint8_t*, size_t) override {}
  bool CwAttRankDialogExists() override { return false; }
  void SetChaosServerWarState(int32_t) override {}
  void SetFateWarState(int32_t) override {}
  void SetFateWarPhaseFlag(int32_t) override {}
  void SetFateWarActiveFlag(int32_t) override {}
  void SetFateWarSide(int32_t) override {}
  void StartFateWarBoard() override {}
  void SetFateWarRound(int32_t) override {}
  int32_t FateWarState() override { return 0; }
  void SetFateWarPlayerValue(int32_t, int32_t, int32_t) override {}
  void SetFateWarOwnKillCount(int32_t) override {}
  uint8_t FateWarPhaseByte() override { return 0; }
  int32_t FateWarDisplayValue() override { return 0; }
  void UpdateWarMember(RealmWar, int8_t, int32_t) override {}
  void PlayMapBgm(int32_t, int32_t) override {}
  int32_t ChannelIndex() override { return 0; }
  bool SetOwnSideByte(uint8_t) override { return false; }
  bool OwnSideByte(int8_t&) override { return false; }
  void ShowFateWarResult(const uint8_t*, size_t) override {}
  std::u16string OwnCharacterName() override { return {}; }
  void PlayScreenEffect(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetRealmWarPort(RealmWarPort* port);
RealmWarPort& GetRealmWarPort();

}  // namespace vaelmoor

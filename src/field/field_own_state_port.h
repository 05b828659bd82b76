#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/item_data.h"

namespace vaelmoor {

// What the field senders and the status message ask of the own character state (MyInfoState).
// Implemented by its owner; main thread.
// Implemented by: state/
class FieldOwnStatePort {
 public:
  virtual ~FieldOwnStatePort() = default;
  // True while a modal state (trade, shop, dialogs, warp and the like) is active.
  virtual bool IsBusy() = 0;
  // The inventory's request flag: set while an inventory request awaits its answer.
  virtual bool ItemRequestPending() = 0;
  // Sets the request flag and its timer (in the state's own timer units).
  virtual void StartItemRequest(int32_t timer) = 0;
  // The counter that keeps items 8871611..8871671 from being used while above 0.
  virtual int32_t ItemUseCounter() = 0;
  // False (after its own box 1074093) when the kind-47 item at the pocket-3 slot may not be
  // used because an active one of that kind is at least as strong.
  virtual bool CheckItemKind47Use(int32_t slot) = 0;
  // The summoned pet's item id, 0 without one.
  virtual int32_t PetId() = 0;
  // What the status message reads: the flag it reports at byte 252, whether the state holds
  // item 9411001, and the value that, at 0 or below, makes every second status send a 71.
  virtual bool StatusFlag() = 0;
  virtual bool HoldsStatusItem() = 0;
  virtual int32_t StatusValue() = 0;
  // MyInfoState::IsInIdList, and whether MyInfoState::BuildItemInfoText (id, 1) built a text.
  virtual bool IsInIdList(int32_t id) = 0;
  virtual bool AnnounceItem(int32_t id) = 0;
  // MyInfoState::BuildItemInfoText (id, 0, note): the text describing the item, with the note.
  virtual std::u16string ItemInfoText(int32_t id, const std::u16string& note) = 0;
  // MyInfoState::GetItemRecord: the item record at (pocket, index); an empty record when none.
  virtual ItemData ItemRecord(int32_t pocket, int32_t index) = 0;

  // The own-state messages: the state's handler of message `id` with its local record
  // (MyInfoState::OnFieldMsgNN, SetTwoFlags for 110, SetMoney for 107), and what follows some.
  virtual void OnStateMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  virtual void RefreshAvailableQuests() = 0;
  // MyInfoState::RefreshQuestProgress: the quest progress list after a progress message.
  virtual void RefreshQuestProgress() = 0;
  virtual void UpdateUseItemQuestData() = 0;
  // The quest's state byte in the progress map (an absent quest reads as an empty entry).
  virtual int32_t QuestState(int32_t quest) = 0;
  virtual int64_t Experience() = 0;
  virtual int64_t Money() = 0;
  virtual void SetHpSp(int32_t hp, int32_t sp) = 0;
  // HP and SP to their maxima (each the sum of its three parts).
  virtual void FillHpSp() = 0;
  virtual int32_t MatchState() = 0;
  virtual int32_t SecondMatchState() = 0;
  // The own pets (0 first, 1 second): whether one is set, and the value last reported.
  virtual bool HasPet(int32_t which) = 0;
  virtual uint32_t PreviousPetValue(int32_t which) = 0;
  virtual void SetPreviousPetValue(int32_t which, uint32_t value) = 0;
  // The skill record at (tab, index) (MyInfoState::GetSlot): its id (0 when there is none),
  // and its cool-down in frames (the length is kept when `length` is negative).
  virtual int32_t SkillIdAt(int32_t tab, int32_t index) = 0;
  virtual void SetSkillCooldown(int32_t tab, int32_t index, int32_t remaining, int32_t length) = 0;
  // MyInfoState::SetValuePair, and the job-growth byte the skill use reads.
  virtual void SetValuePair(int32_t value, int32_t second, int32_t index) = 0;
  virtual uint8_t JobGrowthByte() = 0;
  // The character level byte and the entry-allowance byte of the level-capped stages.
  virtual int32_t Level() = 0;
  virtual int32_t EntryAllowance() = 0;
  // The value message 723 compares with; MyInfoState::CheckPickedItem (id, 1); the title of
  // message 738; the item quest window's buttons of message 634.
  virtual int32_t Value723() = 0;
  virtual bool CheckPickedItem(int32_t id) = 0;
  virtual void ShowTitle(const std::u16string& text, uint32_t a, uint32_t b) = 0;
  virtual void UpdateUseItemQuestButtons() = 0;
  // MyInfoState::AfterFieldMsg101, the last step of the own info.
  virtual void AfterOwnInfo() = 0;
};

// Installed until the owner installs its own: never busy, no request pending, every value 0,
// every group free, every use allowed, nothing stored.
class NullFieldOwnStatePort final : public FieldOwnStatePort {
 public:
  bool IsBusy() override { return false; }
  bool ItemRequestPending() override { return false; }
  void StartItemRequest(int32_t) override {}
  int32_t ItemUseCounter() override { return 0; }
  bool CheckItemKind47Use(int32_t) override { return true; }
  int32_t PetId() override { return 0; }
  bool StatusFlag() override { return false; }
  bool HoldsStatusItem() override { return false; }
  int32_t StatusValue() override { return 0; }
  bool IsInIdList(int32_t) override { return false; }
  bool AnnounceItem(int32_t) override { return false; }
  std::u16string ItemInfoText(int32_t, const std::u16string&) override { return {}; }
  ItemData ItemRecord(int32_t, int32_t) override { return {}; }
  void OnStateMessage(uint32_t, const uint8_t*, size_t) override {}
  void RefreshAvailableQuests() override {}
  void RefreshQuestProgress() override {}
  void UpdateUseItemQuestData() override {}
  int32_t QuestState(int32_t) override { return 0; }
  int64_t Experience() override { return 0; }
  int64_t Money() override { return 0; }
  void SetHpSp(int32_t, int32_t) override {}
  void FillHpSp() override {}
  int32_t MatchState() override { return 0; }
  int32_t SecondMatchState() override { return 0; }
  bool HasPet(int32_t) override { return false; }
  uint32_t PreviousPetValue(int32_t) override { return 0; }
  void SetPreviousPetValue(int32_t, uint32_t) override {}
  int32_t SkillIdAt(int32_t, int32_t) override { return 0; }
  void SetSkillCooldown(int32_t, int32_t, int32_t, int32_t) override {}
  void SetValuePair(int32_t, int32_t, int32_t) override {}
  uint8_t JobGrowthByte() override { return 0; }
  int32_t Level() override { return 0; }
  int32_t EntryAllowance() override { return 0; }
  int32_t Value723() override { return 0; }
  bool CheckPickedItem(int32_t) override { return false; }
  void ShowTitle(const std::u16string&, uint32_t, uint32_t) override {}
  void UpdateUseItemQuestButtons() override {}
  void AfterOwnInfo() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldOwnStatePort(FieldOwnStatePort* port);
FieldOwnStatePort& GetFieldOwnStatePort();

}  // namespace vaelmoor

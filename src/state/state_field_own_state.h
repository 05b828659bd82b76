#pragma once

#include <cstdint>

#include "field/field_own_state_port.h"

namespace vaelmoor {

// The field's view of the own character state (g_pMyInfoState). The inventory request flag
// with its timer and the item cooldown groups are kept here until the state carries them; the
// use counter, the second match state, the entry allowance and the status flag have no writer
// yet and answer their neutral values.
class StateFieldOwnState final : public FieldOwnStatePort {
 public:
  // MyInfoState::IsBusy; false without a state.
  bool IsBusy() override;
  // Until the state's own step counts the timer down, the flag frees itself once the timer's
  // seconds have passed (TickCount), so a lost answer never blocks the requests for good.
  bool ItemRequestPending() override;
  void StartItemRequest(int32_t timer) override;
  // Waits for: a writer of the counter that holds items 8871611..8871671 (nothing sets it).
  int32_t ItemUseCounter() override { return 0; }
  bool CheckItemKind47Use(int32_t) override { return true; }
  int32_t PetId() override;
  // Waits for: a writer of the flag the status message reports at byte 252 (nothing sets it).
  bool StatusFlag() override { return false; }
  bool HoldsStatusItem() override;
  int32_t StatusValue() override { return 1; }
  // False without a loaded state.
  bool IsInIdList(int32_t id) override;
  bool AnnounceItem(int32_t id) override;
  std::u16string ItemInfoText(int32_t id, const std::u16string& note) override;
  ItemData ItemRecord(int32_t pocket, int32_t index) override;
  // The state's handler of message `id`: the character information, gauges and statistics,
  // the equipment, pockets and items, the buffs and torches, the area effects, the skill and
  // state messages, the copies and the small stored messages. Message 1841 is taken before the
  // stage entry too; every other one only once the state is loaded. Unknown ids change nothing.
  void OnStateMessage(uint32_t id, const uint8_t* record, size_t size) override;
  // The character's values changed (message 80): the available-quest list again.
  void RefreshAvailableQuests() override;
  // After a quest's progress: the list of quests under way again.
  void RefreshQuestProgress() override;
  // The item quest window, through the quest scripts.
  void UpdateUseItemQuestData() override;
  // The state byte of the quest's record; 0 for a quest without one or without a state.
  int32_t QuestState(int32_t quest) override;
  // The experience message 91 stored (expB).
  int64_t Experience() override;
  int64_t Money() override;
  void SetHpSp(int32_t hp, int32_t sp) override;
  void FillHpSp() override;
  // The match state: the divination's state (2 while it runs), whose refusal texts the
  // match's readers show.
  int32_t MatchState() override;
  // Waits for: the second match state's writer (nothing names it).
  int32_t SecondMatchState() override { return 0; }
  // Pet 0 is the pet worn in equipment slot 10, pet 1 the one in slot 15; each is set while its
  // slot holds an item, and its previous value is the growth value its pet state keeps.
  bool HasPet(int32_t which) override;
  uint32_t PreviousPetValue(int32_t which) override;
  void SetPreviousPetValue(int32_t which, uint32_t value) override;
  // The skill records of the state's lists; the remaining cool-down is timerA (the counter a use
  // waits for and the quick slots shade by), its length timerA2.
  int32_t SkillIdAt(int32_t tab, int32_t index) override;
  void SetSkillCooldown(int32_t tab, int32_t index, int32_t remaining, int32_t length) override;
  // MyInfoState::StorePair.
  void SetValuePair(int32_t value, int32_t second, int32_t index) override;
  // The growth byte of the own character (255 before a growth step).
  uint8_t JobGrowthByte() override;
  // The level byte; the entry allowance is not kept by the state yet.
  int32_t Level() override;
  // Waits for: the entry-allowance byte's writer (nothing names the message that sets it).
  int32_t EntryAllowance() override { return 0; }
  // The PvP points message 723 stored.
  int32_t Value723() override;
  // Whether the item database knows the item (the pick-up sound plays only then).
  bool CheckPickedItem(int32_t id) override;
  void ShowTitle(const std::u16string& text, uint32_t a, uint32_t b) override;
  void UpdateUseItemQuestButtons() override;
  // Waits for: the steps of MyInfoState::AfterFieldMsg101 ("finish the own-info update" is all
  // that is said of it).
  void AfterOwnInfo() override {}

  // The answer of the request frees the flag; the timer counts down in the state's steps.
  void FinishItemRequest() { request_pending_ = false; }
  int32_t ItemRequestTimer() const { return request_timer_; }

 private:
  bool request_pending_ = false;
  int32_t request_timer_ = 0;
  uint32_t request_start_ = 0;
};

}  // namespace vaelmoor

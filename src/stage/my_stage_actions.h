#pragma once

#include <array>
#include <cstdint>

#include "stage/basic_attack.h"

namespace vaelmoor {

class jObject_Item;

class MyStage;
class jObject_MyPlayer;

// The character action and quick-slot keys: player values their owners do not carry yet, portals,
// stalls and the tutorial keys.
struct MyStageActions {
  // A copy of the own character's status byte (4 and 12 reverse the arrows, 70 refuses jumps).
  uint8_t OwnStatusByte = 0;
  // The target of the last portal request and whether one is under way.
  int32_t PortalTargetTheme = 0;
  int32_t PortalTargetStage = 0;
  int32_t PortalTargetX = 0;
  int32_t PortalTargetY = 0;
  uint8_t PortalMoveRequested = 0;
  // The attack words of the last basic attack, kept until the player object carries them.
  BasicAttackPlan LastBasicAttack;
  // The tab of the quick-bar cell used last and the PvP match's flag (set: quick-use items go
  // the general item way).
  int32_t QuickSlotKey = 0;
  uint8_t PvpMatchActive = 0;
  // The stall requests' cooldowns (update steps) and the tutorial's step and key count.
  int32_t StallCooldownA = 0;
  int32_t StallCooldownB = 0;
  int32_t TutorialStep = 0;
  int32_t TutorialKeyCount = 0;
  // Space was taken by the jump skills' latch this press.
  uint8_t NpcBoxKeyUsed = 0;
  // The item the cash shop lets the character try on (-1 or 0: none).
  int32_t CashShopTrialItem = -1;
  // The slot whose held days were counted last.
  uint8_t DaysItemSlot = 0;
  // The fee the parcel window last computed.
  int32_t ParcelFee = 0;
  // Local-player and own-state values their owners do not carry yet, kept here until they do:
  // the action code (0 idle, 2 seated, 3 quick action), the state code (-1 normal play, 3..6
  // transitions, 6 after a form change), the action byte, the pick-up lock, the form delay, the
  // form request latch, the two auto-loot bytes, and the sit and form stats (above 0: allowed).
  int32_t PlayerActionCode = 0;
  int32_t PlayerStateCode = -1;
  uint8_t PlayerActionByte = 0;
  uint8_t PlayerPickUpLock = 0;
  int32_t PlayerFormDelay = 0;
  uint8_t FormRequestSent = 0;
  uint8_t AutoLootA = 0;
  uint8_t AutoLootB = 0;
  int32_t OwnSitStat = 1;
  int32_t OwnFormStat = 1;
  // Which pool entries were told they cannot be picked up yet (until they leave the pool).
  std::array<uint8_t, 200> ItemPickUpWarned{};
  std::array<uint8_t, 50> MoneyPickUpWarned{};
  // More values their owners do not carry yet: the steering vector, the two freeze words, the form
  // the last form request left, the tutorial's five key flags, the preview's run mode, the chain
  // values, the event skill lock, the summoned pet and the pet combine's cooldown (update steps).
  int16_t PlayerSteerX = 0;
  int16_t PlayerSteerY = 0;
  // The stage where the own stall keeper was placed; its update is honoured only there.
  int32_t StallKeeperStage = -1;
  int32_t FreezeWordA = 0;
  int32_t FreezeWordB = 0;
  uint8_t FormAtRequest = 0;
  std::array<int32_t, 5> TutorialFlags{};
  uint8_t PreviewRunMode = 0;
  int32_t ChainValueA = 0;
  int32_t ChainValueB = 0;
  int32_t OwnEventSkillLockCount = 0;
  int32_t OwnEventSkillLockMode = 0;
  int32_t OwnSummonedPetId = 0;
  int32_t OwnPetCombineCooldown = 0;
};

// The parcel service's fee for `count` items of kind 1..5 (kind 1 by the item in pocket 1 at
// `slot`), shown in the parcel window; 0 for another kind.
int32_t ComputeParcelFee(MyStage& stage, int32_t kind, int32_t slot, uint8_t express,
                         int32_t count);
// Days from the time of the item in pocket 3 at `slot` to today (-1 for a negative time or no
// item); remembers the slot for the question's answer.
int32_t GetItemDaysSince(MyStage& stage, int32_t slot);
// Shows the use question of an item held `days` (A: most timed items, B: the two others).
void AskDaysItemUseA(MyStage& stage, int32_t days);
void AskDaysItemUseB(MyStage& stage, int32_t days);
// The stage's keyboard and gamepad handling for this update (the stage's key messages do
// nothing).
void ProcessStageKeys(MyStage& stage, jObject_MyPlayer* player);
// Enter on the visible message box, by its kind: the plain notice is closed and the event-hall
// question answered. True when the key pass ends here.
bool AnswerMessageBoxByEnter(MyStage& stage, jObject_MyPlayer& player);
// The trade notice 1016015 on the box while the trade window shows: the trade row the window
// filled last is taken back. Called before the box closes.
void FreeRefusedTradeRow();
// The yes to the event-hall question: refused while the player is busy, down, in a battle
// match or in the second form; otherwise the move to the hall with the return point kept and
// the screen at the base resolution (nothing is sent from the hall itself).
void AnswerEventHallQuestion(MyStage& stage, jObject_MyPlayer& player);
// The movement step of the key pass: portals, the defence stance, drop-down, the guild-war
// key, jumps, walking and facing; true when it ends the key pass.
bool ProcessMovementKeys(MyStage& stage, jObject_MyPlayer& player);
// The portal step of the use key: true when the player left through a portal (or was moved
// within the map) in this frame.
bool ProcessPortalKeys(MyStage& my_stage, jObject_MyPlayer& player);
// The interruption before the quick-slot keys: action and arrow keys switch the toggled skills
// off; true when the pass ends here.
bool ProcessSkillInterruption(MyStage& stage, jObject_MyPlayer& player);
// The quick-slot keys use the skill or item of their cell; true when the pass ends here.
bool ProcessQuickSlotKeys(MyStage& stage, jObject_MyPlayer& player);
// A quick-use item of the bar (`slot`: the cell's index); true when the pass ends here.
bool UseQuickUseItem(MyStage& stage, jObject_MyPlayer& player, int32_t itemId, uint16_t slot);
// The Space step: a stall request, the event item's request or the basic attack; true when
// the pass ends here.
bool ProcessSpaceKey(MyStage& my_stage, jObject_MyPlayer& player);
// The basic attack of one Space press.
void BasicAttack(MyStage& stage, jObject_MyPlayer& player);
// The action keys: sit, the form toggle, the seance card refusals, pick-up and the buff bars;
// true when the pass ends here.
bool ProcessActionKeys(MyStage& stage, jObject_MyPlayer& player);
bool SitDown(MyStage& stage, jObject_MyPlayer& player, bool fromKey);
bool ToggleForm(MyStage& my_stage, jObject_MyPlayer& player);
bool RefuseSeanceCards(MyStage& stage);
// The card key (action 13): the equipped card's skill, or why not.
void UseSeanceCard(MyStage& stage);
// The first money entry, then the first item, within reach is asked for; true when one was.
bool PickUpNearby(MyStage& my_stage, jObject_MyPlayer& player, bool pickUpKey);
void ToggleBuffBars(MyStage& stage);
// An item of this stage alone (a negative server id) taken as if the server had answered with
// message 77: `collector` takes it, by its pet when `byPet` is set.
void TakeLocalItem(int32_t collector, const jObject_Item& item, bool byPet);
// The end every character action shares: no target, no skill step, the attack words and
// the action byte cleared, no pending action.
void EndPlayerAction(MyStage& stage, jObject_MyPlayer& player);
// Skill step, action code, act state, pending move and lock state all 0.
bool PlayerIdle(const MyStage& stage, const jObject_MyPlayer& player);
// The states that refuse the keys before the quick-slot keys (steering, stalls, the freeze);
// true when the pass ends here.
bool ProcessBlockingStates(MyStage& stage, jObject_MyPlayer& player);
// The character preview's practice keys (theme 0): run mode, practice attack, quick action.
void PracticeKeys(MyStage& stage, jObject_MyPlayer& player);
// An item cell of the bar that is not a quick-use item: the quick-bar item rules; true when
// the pass ends here.
bool ApplyQuickBarItemRules(MyStage& stage, int32_t row, int32_t cell, int32_t itemId, int32_t tab,
                            int32_t index);
// The pet state bar's combine button is marked.
bool PetCombineMarked(const MyStage& stage);
// The input dialog 18600 of the two input items.
void OpenInputItemDialog(MyStage& stage, int32_t itemId);
// The pet combine of a combine item; true when the pass ends here.
bool CombinePet(MyStage& stage, jObject_MyPlayer& player, int32_t itemId);
// Keypad 1..5 while the party window is open: the shortcut item of the n-th other member.
// True when one of them acted; `endPass` is set when its item's cool-down still runs.
bool ProcessPartyShortcutKeys(MyStage& stage, bool& endPass);

}  // namespace vaelmoor

#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gui/item_drag_state.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "state/item_service_state.h"

namespace vaelmoor {

#pragma pack(push, 1)
// The equipment look the fashion-pick mode shows: eleven item ids and a spare word.
struct ItemRecord48Words {
  std::array<int32_t, 12> words{};
};
#pragma pack(pop)
static_assert(sizeof(ItemRecord48Words) == 48);

struct PlayerEquipIds;
// The record's eleven ids as a player's look, in the look's position order.
PlayerEquipIds LookOf(const ItemRecord48Words& record);

// What a single item service's work record keeps beside its running flag and tick counter.
struct ModeWorkRecord {
  uint8_t second = 0;
  uint8_t optionA = 0;
  uint8_t optionB = 0;
  int32_t requiredItemId = 0;
};

// A mode's work record: its running flag and tick counter (the own state's animation of the
// service where the state has one), its second flag (the own state's sent mark where its
// animation sets one, else the record's) and the values the dialog layer keeps for it.
struct ModeWorkView {
  uint8_t& running;
  int32_t& ticks;
  uint8_t& second;
  ModeWorkRecord& own;
};

// The pick the fashion-pick mode (500040) makes in its slots.
struct CaptionsPickState {
  uint8_t running = 0;
  uint8_t second = 0;
  int8_t count = 0;
  uint32_t word = 0;
  uint32_t picked = 0;
};

// The roll that message 715 starts in modes 500040 and 500060: running and shown bytes, two
// counters the slot drawing steps, and the number of rolls.
struct CaptionsRollState {
  uint8_t running = 0;
  uint8_t shown = 0;
  int32_t counterA = 0;
  int32_t counterB = 0;
  int8_t count = 0;
  // The two result bytes the roll ends on.
  uint8_t resultA = 0;
  uint8_t resultB = 0;
};

// The item service window's values between its opening, its start button and the works it
// starts. Part of the dialog layer's reset. Main thread.
struct CaptionsState {
  // The box kind the five-box event button chose (500 to 504).
  int32_t PendingBoxKind = 0;
  // Event values kept up to date elsewhere; 1000 or more closes the event services.
  int16_t EventGateWord = 0;
  int16_t EventGateWord2 = 0;
  uint16_t EventStateCode = 255;
  uint8_t EventGateFlag = 0;
  // The rare box's slot art, reloaded by the rare-box buttons.
  std::unique_ptr<jSprite> RareBoxSlotSprite;
  // The NPC of the hairball exchange.
  int32_t ExchangeNpcTag = 0;
  ItemRecord48Words ItemRecord48;
  // The modes' own work records, by mode id; 500009 and 500061 share one, 500005 and 500006.
  // The running flag and ticks of a mode the own state has no animation for are kept here.
  std::array<ModeWorkRecord, 88> modeWorks{};
  std::array<ServiceAnimation, 88> modeAnimations{};
  CaptionsPickState pick;
  CaptionsRollState roll;
  // Mode 500028's pocket-3 cell of its ticket, looked up once (-1 unknown).
  int32_t Ticket8844032Slot = -1;
  // The fee the slot code computed for mode 500043.
  int64_t mode500043Fee = 0;
  // Set while the yes of the special-item question (71097) starts its mode: the start then
  // goes on past the question.
  uint8_t charmAnswered = 0;
  // The box-opening effect mode 500015 loads (null when its file did not load).
  std::unique_ptr<jSprite> OpenEffectSprite;
  std::unique_ptr<jMotionSet> OpenEffectMotionSet;
};

CaptionsState& GetCaptionsState();
// Puts the window's values back (ResetUiState).
void ResetCaptionsState();
// The work record a mode owns (500061 shares 500009's, 500006 500005's).
ModeWorkView ModeWork(uint32_t modeId);
// Puts a mode's work record back to idle.
void ClearModeWork(uint32_t modeId);

// MyStage::ReleaseOpenEffect: the box-opening effect's sprite and motion set go.
void ReleaseOpenEffect();

// ItemWorkInProgress: every start of an item work sets it; item and skill use hold back.
void SetItemWorkInProgress();

}  // namespace vaelmoor

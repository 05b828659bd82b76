#include "stage/warp_preparation.h"

#include <string_view>

#include "field/quick_slots_port.h"
#include "objects/npc_object.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Entries 0-19: the first three rows and the first two entries of the fourth.
constexpr int32_t kClearedEntries = 3 * QuickSlotsPort::kColumns + 2;
constexpr int32_t kTimedTextTicks = 300;

}  // namespace

void PrepareWarp(MyStage& stage) {
  stage.Actions().TutorialStep = 1;
  // The six counters are the tutorial's key count and its five key flags.
  stage.Actions().TutorialKeyCount = 0;
  stage.Actions().TutorialFlags = {};
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
    slots.SetEntry(QuickSlotsPort::kBackup, i, slots.Entry(QuickSlotsPort::kLive, i));
  for (int32_t i = 0; i < kClearedEntries; ++i)
    slots.SetEntry(QuickSlotsPort::kLive, i, QuickSlotEntry{});
}

void SetTimedText(MyStage&, const char16_t* text) {
  if (text == nullptr) return;
  const auto found = NpcIndex.find(kTimedTextKey);
  if (found == NpcIndex.end()) return;
  if (auto* npc = dynamic_cast<jObject_NPC*>(found->second)) {
    // Cut to the speech line's capacity.
    npc->SetSpeech(std::u16string_view(text));
    npc->speechTicks = kTimedTextTicks;
    npc->speechAlpha = 0.0f;
  }
}

}  // namespace vaelmoor

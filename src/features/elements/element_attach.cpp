/*
 * Drives the attach and the rainbow job of the item service window, from the click to the server's
 * answer. A click handler checks the slots and the payment, then raises its own active flag and
 * the shared busy flag. The matching update does nothing unless both are set; it advances a frame
 * counter and sends the request when that reaches 200. The counter then runs on until a result
 * handler moves or empties the slots, drops the flags and resets the glow. Both jobs share the
 * glow fields and the cells, but equipment sits in cell 2 for attach and in cell 3 for rainbow.
 */
#include <array>
#include <cstdint>
#include <cstring>

#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "features/elements/property_inventory.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/game_object.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/inventory/captions_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// Ids of caption entries: a result handler touches the slots only while the entry of its own job
// is active.
constexpr uint32_t kAttachModeId = 500012;
constexpr uint32_t kRainbowModeId = 500013;
constexpr uint32_t kAttachCloseButton = kCaptionsCloseButton;
constexpr uint32_t kAttachHelpLine = kCaptionsHelpLine;
// Flat price of an attach, compared with the money only when no opener item pays for it.
constexpr int64_t kAttachCost = 50000;
// Counted in update calls, not in time, and shared by both jobs.
constexpr uint32_t kAttachRequestFrame = 200;
// Used only to look up the sprites of the flying icons; no such item has to be owned.
constexpr int32_t kAttachIconItem = 9900004;

// Money needed for a rainbow job, keyed by the item id in cell 1.
struct RainbowCostRow {
  int32_t material;
  int64_t cost;
};
// An id without a row is refused when no opener is used. The last row costs 0, so it passes the
// money check even with an empty purse.
constexpr RainbowCostRow kRainbowCosts[] = {
    {8530011, 2200},   {8530021, 4500},    {8530031, 10000},  {8530041, 20000},
    {8530051, 38000},  {8530061, 70000},   {8530071, 150000}, {8530081, 300000},
    {8530091, 550000}, {8530101, 1000000}, {8530013, 0},
};

// The frames of the attach animation that spawn a flying icon while the counter lasts.
constexpr std::array<uint32_t, 20> kAttachIconFrames = {
    1, 7, 17, 27, 31, 36, 47, 51, 65, 73, 81, 86, 94, 101, 111, 117, 121, 128, 134, 143};

// Pairs the code in byte 12 of a result record with a string id.
struct AttachResultText {
  uint8_t code;
  int32_t text;
};
// Codes 0 to 7 have a text; another code, such as 8, shows no notice.
constexpr AttachResultText kAttachTexts[] = {{0, 1080081}, {1, 1074198}, {2, 1010062},
                                             {3, 1080088}, {4, 1080037}, {5, 1082019},
                                             {6, 1080061}, {7, 1080082}};
// Code 15 uses the same text as the money check in the click handlers.
constexpr AttachResultText kRainbowTexts[] = {{0, 1080085}, {1, 1074198}, {2, 1073070},
                                              {3, 1170060}, {4, 1010150}, {5, 1080096},
                                              {6, 1170059}, {7, 1080086}, {15, 1071016}};

// Replaces a missing string with empty text, so the callers below can pass the result on without a
// null test.
const char16_t* AttachText(int32_t id) {
  const char16_t* t = StringText(id);
  return t != nullptr ? t : u"";
}

void AttachNotice(int32_t text) {
  MainNoticeLines.AddLine(AttachText(text), 255, 50, 50, 1600);
}

void AttachBox(int32_t text) {
  ShowSystemMessage(AttachText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// PropertyBusy: the item service window's shared busy flag, kept by the own state.
uint8_t* AttachBusyFlag() {
  // Null without the own state, so each user has to test the pointer.
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Display().service.serviceBusy : nullptr;
}
// Without the own state this reads as not busy, which keeps both updates idle.
bool AttachBusy() {
  const uint8_t* busy = AttachBusyFlag();
  return busy != nullptr && *busy != 0;
}
void SetAttachBusy(uint8_t value) {
  if (uint8_t* busy = AttachBusyFlag()) *busy = value;
}

// Derives the pocket from the item id in the slot, whereas AttachRecord goes by the pocket and
// index the slot refers to.
int32_t AttachPocketClass(const CGUISlot* slot) {
  return GetItemPocket(ServiceSlotId(slot), -1);
}

// The slot's record in the own state; null without a state or outside its pocket.
const ItemData* AttachRecord(const CGUISlot* slot) {
  if (g_pMyInfoState == nullptr) return nullptr;
  return g_pMyInfoState->ItemAt(ServiceSlotPocket(slot), ServiceSlotIndex(slot));
}
// False as well for a missing state or record, so a true result also proves that AttachRecord gave
// a non-null pointer.
bool AttachRecordIdPositive(const CGUISlot* slot) {
  const ItemData* r = AttachRecord(slot);
  return r != nullptr && r->itemId > 0;
}

// Counts as 0 without the own state, so a check against a positive price fails then.
int64_t AttachMoney() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

bool AttachWindowShown() {
  const CGUIDialog* d = FindDialog(kServiceWindow);
  return d != nullptr && d->visible != 0;
}

bool AttachModeActive(uint32_t modeId) {
  for (const CaptionEntry& e : CaptionEntryList)
    if (e.id == modeId && e.active != 0) return true;
  return false;
}

// Takes over the content id together with its source list and index, so the target refers to the
// same inventory place. The source stays filled; callers clear it afterwards.
void AttachCopySlot(uint32_t to, uint32_t from) {
  CGUISlot* source = ServiceSlot(from);
  CGUISlot* target = ServiceSlot(to);
  if (source == nullptr || target == nullptr) return;
  target->SetContent(source->ContentId, source->SourceList, source->SourceIndex);
}

void AttachClearSlot(uint32_t id) {
  if (CGUISlot* slot = ServiceSlot(id)) slot->SetContent(-1, -1, -1);
}

void AttachHelpText(int32_t text) {
  CGUIDialog* d = FindDialog(kServiceWindow);
  if (CGUIStatic* line = d != nullptr ? d->GetStatic(kAttachHelpLine) : nullptr)
    line->SetTextNoResize(AttachText(text));
}

// Stops at the first row with the code and stays silent when there is none.
void AttachResultNotice(const AttachResultText* begin, const AttachResultText* end, uint8_t code) {
  for (const AttachResultText* r = begin; r != end; ++r)
    if (r->code == code) return AttachNotice(r->text);
}

// Moves the glow one step up to 255 or down to 50 and turns at either end. From 0, step 5 needs 51
// calls to reach 255 and then 41 to fall to 50. Step 10 would overshoot to 260 and 45, which is
// why both ends are clamped.
void AttachGlowStep(PropertyInventory& p, int32_t step) {
  if (p.glowFalling == 0) {
    p.glowAlpha += step;
    if (p.glowAlpha >= 255) {
      p.glowAlpha = 255;
      p.glowFalling = 1;
    }
  } else {
    p.glowAlpha -= step;
    if (p.glowAlpha <= 50) {
      p.glowAlpha = 50;
      p.glowFalling = 0;
    }
  }
}

// At the request frame every window effect in flight leaves for (x, y).
void AttachEffectsAway(float x, float y) {
  if (g_pMyInfoState == nullptr) return;
  for (jObject& o : g_pMyInfoState->Effects().effectObjects) {
    if (o.active == 0) continue;
    o.SetMoveTarget(x, y, 0.0f);
    // Gives each effect its own speed from 15.0 to 19.9, so they do not move in lockstep.
    o.speed = static_cast<float>(CrtRand() % 50 + 150) / 10.0f;
  }
}

bool AttachSend(const void* message, size_t size) {
  return GetFieldServer().SendPacket(static_cast<const uint8_t*>(message),
                                     static_cast<int32_t>(size)) >= 0;
}

// Keeps the low eight bits, the width of the position fields in the messages: 300 would go out as
// 44.
uint8_t AttachByte(int32_t value) {
  return static_cast<uint8_t>(value);
}

}  // namespace

// Checks everything before it changes any state, so a refused click leaves the job idle. A wrong
// item gets a notice; a missing slot or record ends the click silently.
void PropertyInventory::OnClick() {
  if (attachActive != 0) return;
  const ItemDragRef& opener = PendingItemRef;
  if (opener.itemId > 0) {
    // The opener is looked up again in pocket 3, because its cell may have been emptied or
    // refilled since it was noted. On a mismatch the window is closed through its own close
    // button's event.
    const ItemData* ticket =
        g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(3, opener.cell) : nullptr;
    if (ticket == nullptr || ticket->itemId != opener.itemId) {
      AttachBox(1080089);
      CGUIDialog* d = FindDialog(kServiceWindow);
      if (CGUIControl* close = d != nullptr ? d->GetControlById(kAttachCloseButton) : nullptr)
        d->SendEvent(0x0101, 1, close);
      return;
    }
  }
  const CGUISlot* material = ServiceSlot(kCaptionsCell1);
  if (material == nullptr) return;
  if (AttachPocketClass(material) != 4) return AttachNotice(1080083);
  const CGUISlot* equipment = ServiceSlot(kCaptionsCell2);
  if (equipment == nullptr) return;
  if (AttachPocketClass(equipment) != 1) return AttachNotice(1080083);
  // Must stay ahead of the OptionBytes read, which dereferences the equipment record without a
  // null test of its own.
  if (!AttachRecordIdPositive(material) || !AttachRecordIdPositive(equipment)) return;
  // The count of element attaches left sits after the element and its level.
  if (AttachRecord(equipment)->OptionBytes[17] == 0) return AttachNotice(1080026);
  // An opener item replaces the fee, so the money matters only without one. Nothing is deducted
  // here.
  if (opener.itemId <= 0 && AttachMoney() < kAttachCost) return AttachBox(1071016);
  // The frame restarts at 0 so that the first update sees frame 1 and arms the icon counter. The
  // busy flag is needed too, since the update stops without it.
  attachActive = 1;
  attachFrame = 0;
  SetAttachBusy(1);
}

// Same scheme as OnClick with three slots: pocket 2 in cell 1, pocket 4 in cell 2 and pocket 1 in
// cell 3.
void PropertyInventory::OnRainbowClick() {
  if (rainbowActive != 0) return;
  constexpr std::array<std::pair<uint32_t, int32_t>, 3> kSlots = {
      {{kCaptionsCell1, 2}, {kCaptionsCell2, 4}, {kCaptionsCell3, 1}}};
  for (const auto& [id, pocket] : kSlots) {
    const CGUISlot* slot = ServiceSlot(id);
    if (slot == nullptr) return;
    if (AttachPocketClass(slot) != pocket) return AttachNotice(1080087);
  }
  // A second pass, so a wrong item in any cell gives its notice before a missing record ends the
  // click silently. It also relies on the first pass having found all three slots.
  for (const auto& [id, pocket] : kSlots)
    if (!AttachRecordIdPositive(ServiceSlot(id))) return;
  // Without an opener the item in cell 1 sets the price: 8530031 needs 10000, so 9999 is refused
  // and exactly 10000 passes.
  if (PendingItemRef.itemId <= 0) {
    const int32_t id = ServiceSlotId(ServiceSlot(kCaptionsCell1));
    const RainbowCostRow* cost = nullptr;
    for (const RainbowCostRow& c : kRainbowCosts)
      if (c.material == id) cost = &c;
    if (cost == nullptr) return AttachBox(1080093);
    if (AttachMoney() < cost->cost) return AttachBox(1071016);
  }
  rainbowActive = 1;
  rainbowFrame = 0;
  SetAttachBusy(1);
}

// One animation step per call. The glow moves first, so it keeps pulsing while the request is held
// back and while the answer is awaited.
void PropertyInventory::UpdateAttachEffect() {
  if (attachActive == 0 || !AttachBusy()) return;
  AttachGlowStep(*this, 5);
  if (attachFrame == kAttachRequestFrame) {
    AttachEffectsAway(103.0f, 295.0f);
    FieldMsg627 m;
    m.Init();
    const CGUISlot* material = ServiceSlot(kCaptionsCell1);
    const CGUISlot* equipment = ServiceSlot(kCaptionsCell2);
    // A slot changed before the last frame holds the request back; the frame is tried again.
    if (!ServiceSlotHolds(material, 4) || !ServiceSlotHolds(equipment, 1)) return;
    m.SetMaterialPocket(AttachByte(ServiceSlotPocket(material)))
        .SetMaterialIndex(AttachByte(ServiceSlotIndex(material)))
        .SetEquipPocket(AttachByte(ServiceSlotPocket(equipment)))
        .SetEquipIndex(AttachByte(ServiceSlotIndex(equipment)));
    const ItemDragRef& opener = PendingItemRef;
    // The opener fields are set only when an opener is in use; otherwise they stay as Init left
    // them.
    if (opener.itemId > 0) m.SetOpenerIndex(opener.cell).SetOpenerUsed(1);
    AttachSend(m.data(), FieldMsg627::kSize);
  }
  // Stepping past 200 is what keeps the request from going out twice. The early return above skips
  // this line, which is how the frame gets tried again.
  ++attachFrame;
  if (attachFrame == 1) {
    const CGUISlot* material = ServiceSlot(kCaptionsCell1);
    if (material == nullptr || AttachPocketClass(material) != 4) return;
    // Allows ten icons although twenty frames are listed. Frame 1 is listed itself, so the first
    // icon starts at once; the tenth comes at frame 73, and from 81 on the counter is used up.
    spawnCounter = 10.0f;
  } else if (spawnCounter <= 0.0f) {
    return;
  }
  bool listed = false;
  for (uint32_t f : kAttachIconFrames) listed = listed || f == attachFrame;
  if (!listed || g_pMyInfoState == nullptr) return;
  jObject* icon = g_pMyInfoState->SpawnEffectObject(GetItemIconSprite(kAttachIconItem),
                                                    GetEffectSpriteOfItem(kAttachIconItem), 2, 0,
                                                    33.0, 222.0, 0, 1, 0.5f);
  PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
  // Counted down even when no icon object was returned, so a failed spawn uses up one of the ten.
  spawnCounter -= 1.0f;
  if (icon != nullptr) {
    icon->speed = 2.0f;
    icon->SetMoveTarget(173.0f, 222.0f, 0.0f);
  }
}

// Draws the particle layer first and the effect objects over it, both shifted by (x, y).
void PropertyInventory::DrawWindowEffects(int32_t x, int32_t y) {
  if (g_pMyInfoState == nullptr) return;
  OwnEffects& effects = g_pMyInfoState->Effects();
  ParticleManager* particles = effects.particleManagers[0].get();
  if (particles == nullptr) return;
  particles->DrawLayer(&ScreenRect, 0, 255, 255, 255, x, y);
  for (jObject& o : effects.effectObjects) {
    if (o.active == 0 ||
        !o.IsInViewRect(ScreenRect.left, ScreenRect.top, ScreenRect.right, ScreenRect.bottom))
      continue;
    // Effect positions are stored without the window offset, so it is added for the draw and taken
    // off again. Leaving out the second SetPos would make the objects drift by (x, y) with each
    // draw.
    o.SetPos(RoundTenth(o.GetX()) + x, RoundTenth(o.GetY()) + y);
    o.Draw(ScreenRect, -1);
    o.SetPos(RoundTenth(o.GetX()) - x, RoundTenth(o.GetY()) - y);
  }
}

// Twin of UpdateAttachEffect with a glow step of 10, three slots in the message and one set of
// slot effects instead of flying icons.
void PropertyInventory::UpdateRainbowEffect() {
  if (rainbowActive == 0 || !AttachBusy()) return;
  AttachGlowStep(*this, 10);
  if (rainbowFrame == kAttachRequestFrame) {
    AttachEffectsAway(130.0f, 295.0f);
    FieldMsg626 m;
    m.Init();
    const CGUISlot* rainbow = ServiceSlot(kCaptionsCell1);
    const CGUISlot* material = ServiceSlot(kCaptionsCell2);
    const CGUISlot* equipment = ServiceSlot(kCaptionsCell3);
    if (!ServiceSlotHolds(rainbow, 2) || !ServiceSlotHolds(material, 4) ||
        !ServiceSlotHolds(equipment, 1))
      return;
    m.SetRainbowPocket(AttachByte(ServiceSlotPocket(rainbow)))
        .SetRainbowIndex(AttachByte(ServiceSlotIndex(rainbow)))
        .SetMaterialPocket(AttachByte(ServiceSlotPocket(material)))
        .SetMaterialIndex(AttachByte(ServiceSlotIndex(material)))
        .SetEquipPocket(AttachByte(ServiceSlotPocket(equipment)))
        .SetEquipIndex(AttachByte(ServiceSlotIndex(equipment)));
    AttachSend(m.data(), FieldMsg626::kSize);
  }
  ++rainbowFrame;
  // The start effects belong to frame 1 alone, and only if the item in cell 1 has a section 7
  // entry.
  if (rainbowFrame != 1) return;
  const CGUISlot* rainbow = ServiceSlot(kCaptionsCell1);
  if (rainbow == nullptr || AttachPocketClass(rainbow) != 2) return;
  if (GetItemDatabase().FindSection<7>(ServiceSlotId(rainbow)) == nullptr) return;
  if (g_pMyInfoState != nullptr) g_pMyInfoState->CreateRainbowSlotEffects();
}

// The record must hold at least 13 bytes because the code is read from byte 12. The slots are
// handled alike for every code; only the notice depends on it.
void PropertyInventory::OnAttachResult(const uint8_t* record, size_t size) {
  if (!ItemSceneReady() || record == nullptr || size < 13) return;
  if (AttachWindowShown() && AttachModeActive(kAttachModeId) && attachActive != 0) {
    // In this mode the equipment stays in cell 2 and only the material goes. Otherwise the
    // equipment moves to cell 3, and the copy has to come before cell 2 is cleared.
    if (GetActiveListEntryId() == kAttachModeId) {
      AttachClearSlot(kCaptionsCell1);
    } else {
      AttachCopySlot(kCaptionsCell3, kCaptionsCell2);
      AttachClearSlot(kCaptionsCell1);
      AttachClearSlot(kCaptionsCell2);
    }
    if (PendingItemRef.itemId == -1) AttachHelpText(1170062);
    SetAttachBusy(0);
    attachActive = 0;
    attachFrame = 0;
    glowAlpha = 0;
    glowFalling = 0;
  }
  // Outside the block above, so the notice appears even if the window was closed in the meantime.
  AttachResultNotice(std::begin(kAttachTexts), std::end(kAttachTexts), record[12]);
}

void PropertyInventory::OnRainbowResult(const uint8_t* record, size_t size) {
  if (!ItemSceneReady() || record == nullptr || size < 13) return;
  if (AttachWindowShown() && AttachModeActive(kRainbowModeId) && rainbowActive != 0) {
    // Moves the equipment from cell 3 to cell 4 before the three input cells are emptied; in the
    // reverse order the copy would carry an empty slot.
    AttachCopySlot(kCaptionsCell4, kCaptionsCell3);
    AttachClearSlot(kCaptionsCell1);
    AttachClearSlot(kCaptionsCell2);
    AttachClearSlot(kCaptionsCell3);
    AttachHelpText(1074190);
    rainbowActive = 0;
    rainbowFrame = 0;
    SetAttachBusy(0);
    glowAlpha = 0;
    glowFalling = 0;
  }
  AttachResultNotice(std::begin(kRainbowTexts), std::end(kRainbowTexts), record[12]);
}

}  // namespace vaelmoor

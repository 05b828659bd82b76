/*
 * Keeps the soul slots, the fixed soul tables and the rules that decide which souls fit and how
 * many slots are open. Init fills the tables and clears the session values, while Reset clears
 * only the session side, so lookups keep working across sessions. The slot count from
 * ComputeUsableSlots bounds CountFilledSlots and CanRegisterSoul, and FillList builds the visible
 * list from a fresh count. State lives in the one g_MusaWindow object, which the mouse and
 * per-frame code change directly.
 */
#include "objects/musa_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "objects/musa_effect_port.h"
#include "objects/musa_state_port.h"
#include "objects/soul_form_layout.h"
#include "platform/code_page.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

MusaWindow g_MusaWindow;

namespace {

struct SoulDefRow {
  int32_t id;
  int32_t nameText;
  int32_t element;
  int32_t faction;
  int32_t skillBase;
};

// The two members of a pair, such as 8843802 and 8843812, repeat name, element, faction and skill
// base under different ids. A row added here must still fit in kDefs records, and its id must
// agree with SoulPairOf.
constexpr SoulDefRow kSoulDefs[] = {
    {8843801, 1020068, 0, 1, 2010}, {8843802, 1020069, 2, 1, 2020}, {8843803, 1020071, 6, 1, 2030},
    {8843804, 1020072, 4, 1, 2040}, {8843901, 1020076, 0, 2, 3010}, {8843902, 1020077, 1, 2, 3020},
    {8843903, 1020078, 3, 2, 3030}, {8843904, 1020079, 5, 2, 3040}, {8843812, 1020069, 2, 1, 2020},
    {8843814, 1020072, 4, 1, 2040}, {8843912, 1020077, 1, 2, 3020}, {8843913, 1020078, 3, 2, 3030},
    {8843813, 1020071, 6, 1, 2030}, {8843914, 1020079, 5, 2, 3040},
};

constexpr SoulFrames kSoulFrames[] = {
    {8843801, 0, 1}, {8843802, 4, 5},   {8843803, 12, 13}, {8843804, 8, 9},   {8843901, 2, 3},
    {8843902, 6, 7}, {8843903, 10, 11}, {8843904, 14, 15}, {8843812, 4, 5},   {8843814, 8, 9},
    {8843912, 6, 7}, {8843913, 10, 11}, {8843813, 12, 13}, {8843914, 14, 15},
};

// Each threshold reached opens one slot beyond the basic 4, so all eight together give 12, which
// is kSlots. More entries would push the usable count past the slot array.
constexpr int32_t kUsableSlotThresholds[] = {30, 50, 70, 90, 110, 130, 150, 170};

// The name in the client's code page, cut to whole characters within 11 bytes.
void CopySoulName(const char16_t* text, char (&out)[12]) {
  // At most 11 bytes are copied below, so this fill also supplies the closing zero, and a null
  // text leaves an empty name.
  std::memset(out, 0, sizeof(out));
  if (text == nullptr) return;
  const std::u16string_view all(text);
  std::string kept;
  // Converts ever longer prefixes and keeps the last one that fits. With two-byte characters, five
  // make 10 bytes and the sixth would make 12, so five are kept and no character is split.
  for (size_t end = 1; end <= all.size(); ++end) {
    // Never end between the halves of a surrogate pair.
    if (end < all.size() && all[end] >= 0xDC00 && all[end] <= 0xDFFF) continue;
    std::string bytes = WideToMultiByte(ClientCodePage, all.substr(0, end));
    if (bytes.size() > sizeof(out) - 1) break;
    kept = std::move(bytes);
  }
  std::memcpy(out, kept.data(), kept.size());
}

}  // namespace

int32_t AbsInt(int32_t v) {
  // The one value without a positive twin stays as it is rather than overflowing.
  if (v == INT32_MIN) return v;
  return v < 0 ? -v : v;
}

int32_t SoulPairOf(int32_t soulId) {
  const int32_t family = soulId / 100;
  // Units 2 to 4 pair with 12 to 14 in the same family: 8843902 gives 8843912 and back again. Unit
  // 1 has no partner and returns itself.
  const int32_t unit = soulId % 100;
  if (family != 88438 && family != 88439) return soulId;
  if (unit >= 2 && unit <= 4) return soulId + 10;
  if (unit >= 12 && unit <= 14) return soulId - 10;
  return soulId;
}

MusaWindow::MusaWindow() = default;

void MusaWindow::ResetSessionValues() {
  m_bTooltip = 0;
  m_nTooltipKind = -1;
  m_nSelectedSlot = -1;
  m_nEquippedSlot = -1;
  m_nHoverSkillStep = -1;
  m_bHoverEntry = 0;
  m_bEquipRequested = 0;
  m_bSelectNewSlot = 0;
  m_bSoulFormChanging = 0;
  MusaFocusReleased = 0;
  m_nTipIndex = 0;
  m_bElementBonus = 0;
  m_bElementPulseUp = 1;
  m_nElementPulse = 0;
  m_nElementIconId = 0;
  // Zero means that no equip request is pending; it goes together with the cooldown resting on its
  // last frame, 60.
  m_nEquipRequestTime = 0;
  m_nCooldownFrame = 60;
  m_nDrainTime = 0;
  m_anListEntry.fill(0);
  m_nTargetSlot = 0;
  m_nListCount = 0;
  m_nSoulCounter = 0;
  m_nUsableSlots = 4;
  m_nIllustFrame = -1;
  m_nIllustFillFrame = -1;
  m_aSlot.fill(SoulSlot{});
  m_fEffectAngle = 0.0f;
  m_fEffectTime = 0.0f;
  m_bEffectRunning = 0;
  m_fEffectSpread = 0.0f;
  m_bIconPulse = 0;
  m_bIconPulseUp = 1;
  m_nIconPulse = 0;
  // The port's effects and the queue are emptied together because PopEffect later removes one
  // entry from both.
  GetMusaEffectPort().ClearEffects();
  m_EffectQueue.clear();
}

void MusaWindow::LoadTables() {
  m_aDef.fill(SoulDef{});
  for (size_t i = 0; i < std::size(kSoulDefs); ++i) {
    const SoulDefRow& row = kSoulDefs[i];
    SoulDef& def = m_aDef[i];
    def.id = row.id;
    CopySoulName(StringText(row.nameText), def.name);
    def.element = row.element;
    def.faction = row.faction;
    def.skillBase = row.skillBase;
  }
  m_aFrames.fill(SoulFrames{});
  std::copy(std::begin(kSoulFrames), std::end(kSoulFrames), m_aFrames.begin());
  // Entry level - 1 holds the maximum of that level: 5000 for level 1, rising by 1000 to 24000 for
  // level 20.
  for (int32_t level = 1; level <= kDefs; ++level)
    m_anMaxExp[static_cast<size_t>(level - 1)] = 4000 + 1000 * level;
}

void MusaWindow::Init() {
  ResetSessionValues();
  m_aPoint.fill(SoulPoint{});
  LoadTables();
}

void MusaWindow::Reset() {
  ResetSessionValues();
  g_CharSidePanel.open = 0;
  g_CharSidePanel.sliding = 1;
  ResetSoulFormLayout();
}

const SoulDef* MusaWindow::FindSoulDef(int32_t soulId) const {
  for (const SoulDef& def : m_aDef)
    if (def.id == soulId) return &def;
  return nullptr;
}

SoulSlot* MusaWindow::SlotAt(int32_t index) {
  if (index < 0 || index >= kSlots) return nullptr;
  return &m_aSlot[static_cast<size_t>(index)];
}

const SoulSlot* MusaWindow::SlotAt(int32_t index) const {
  if (index < 0 || index >= kSlots) return nullptr;
  return &m_aSlot[static_cast<size_t>(index)];
}

void RefillSelectedSoulSlot() {
  MusaWindow& musa = g_MusaWindow;
  if (musa.m_nSelectedSlot < 0) return;
  if (const SoulSlot* slot = musa.SlotAt(musa.m_nSelectedSlot)) musa.FillSoulSlotInfo(slot->id);
}

int32_t MusaWindow::MaxExpOfLevel(int32_t level) const {
  const int32_t clamped = std::clamp(level, kMinSoulLevel, kMaxSoulLevel);
  return m_anMaxExp[static_cast<size_t>(clamped - 1)];
}

// Returns how many slots were looked at, not how many are filled; the filled count goes to
// m_nFilledSlots. IsAtLimit reads that stored value, so it needs this call after the slots change.
int32_t MusaWindow::CountFilledSlots() {
  const int32_t looked = std::clamp(m_nUsableSlots, 0, kSlots);
  m_nFilledSlots = 0;
  for (int32_t k = 0; k < looked; ++k)
    if (m_aSlot[static_cast<size_t>(k)].id > 0) ++m_nFilledSlots;
  return looked;
}

bool MusaWindow::CanRegisterSoul(int32_t itemId) const {
  // A soul and its pair partner exclude each other: with 8843812 in a usable slot, 8843802 is
  // refused just as a second 8843812 would be.
  const int32_t pair = SoulPairOf(itemId);
  const int32_t looked = std::min(m_nUsableSlots, kSlots);
  for (int32_t k = 0; k < looked; ++k) {
    const int32_t id = m_aSlot[static_cast<size_t>(k)].id;
    if (id == itemId || id == pair) return false;
  }
  return true;
}

void MusaWindow::FillList() {
  CountFilledSlots();
  // Old entries are not wiped, so m_anListEntry is valid only below m_nListCount.
  m_nListCount = 0;
  if (m_nFilledSlots <= 0) return;
  int32_t i = m_nListStart;
  for (int32_t step = 0; step < m_nFilledSlots; ++step) {
    const SoulSlot* slot = SlotAt(i);
    if (slot == nullptr || slot->id == 0) continue;
    if (m_nListCount >= kListEntries) continue;
    m_anListEntry[static_cast<size_t>(m_nListCount++)] = i;
    i = (i + 1) % m_nFilledSlots;
  }
}

// Counts from 4 again on each call, so repeated calls do not add up. Level 75 passes 30, 50 and 70
// and gives 7 slots.
void MusaWindow::ComputeUsableSlots() {
  const int32_t level = GetMusaStatePort().SoulLevel();
  m_nUsableSlots = 4;
  for (int32_t threshold : kUsableSlotThresholds)
    if (level >= threshold) ++m_nUsableSlots;
}

}  // namespace vaelmoor

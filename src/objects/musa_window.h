#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// Where the skill page's filled illustration starts: its top cut (percent of its height) and
// its screen y.
struct SkillPageFill {
  float topPercent = 0.0f;
  int32_t y = 0;
};
// The level is clamped to 1..20 first.
SkillPageFill SkillPageFillOf(int32_t level, int32_t height, int32_t originY);

// One soul slot as the server fills it.
struct SoulSlot {
  int32_t id = 0;  // soul item id, 0 = empty
  int32_t level = 0;
  int32_t exp = 0;
};

// A soul definition; a free record keeps id and numbers at -1.
struct SoulDef {
  int32_t id = -1;
  char name[12] = {};  // client code page, at most 11 bytes and a zero
  int32_t element = -1;
  int32_t faction = -1;  // the player's faction byte + 1
  int32_t skillBase = -1;
};

struct SoulFrames {
  int32_t id = 0;
  int32_t illust = 0;
  int32_t fill = 0;
};

struct SoulPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The soul-warrior state of the own character: soul slots, the equipped and selected soul, the
// fixed soul tables and the soul windows' bookkeeping. One global instance (g_MusaWindow);
// main thread only.
class MusaWindow {
 public:
  static constexpr int32_t kSlots = 12;
  static constexpr int32_t kDefs = 20;
  static constexpr int32_t kListEntries = 5;
  static constexpr int32_t kSteps = 8;
  static constexpr int32_t kMinSoulLevel = 1;
  static constexpr int32_t kMaxSoulLevel = 20;
  // Either quest completed lifts the soul skills' faction rule.
  static constexpr int32_t kFactionQuestA = 2654;
  static constexpr int32_t kFactionQuestB = 2655;
  // Controls of the soul icon window (18020) and the soul window (18029).
  enum Control : int32_t {
    kIcon = 18021,
    kListControl = 18026,
    kListUp = 18027,
    kListDown = 18028,
    kSlotGrid = 18038,
    kSkillList = 18040,
    kEquipButton = 18041,
    kDeleteButton = 18042,
    kHelpButton = 18043,
  };

  MusaWindow();

  void Init();
  // The state of a new session; the fixed tables stay.
  void Reset();

  const SoulDef* FindSoulDef(int32_t soulId) const;
  int32_t CountFilledSlots();
  bool CanRegisterSoul(int32_t itemId) const;
  void FillList();
  void ComputeUsableSlots();
  bool IsSelectedSlotLocked() const { return m_nSelectedSlot >= m_nUsableSlots; }
  // Every usable slot holds a soul (the filled count of the last CountFilledSlots).
  bool IsAtLimit() const { return m_nFilledSlots >= m_nUsableSlots; }

  // The slot of an index that may come from the server; null outside 0..11.
  SoulSlot* SlotAt(int32_t index);
  const SoulSlot* SlotAt(int32_t index) const;
  // The EXP maximum of a soul level, the level clamped to 1..20 first.
  int32_t MaxExpOfLevel(int32_t level) const;

  // Soul skills and the element bonus.
  int32_t GetSoulSkillLevel(int32_t step) const;
  int32_t CheckSoulSkillLevel(uint8_t useEquippedSlot, int32_t step) const;
  void ShowSoul(uint8_t asEquipped, int32_t soulId);
  void FillSoulSlotInfo(int32_t soulId);

  // The mouse of every soul-warrior window control and of dialogs 18020 and 18029 themselves.
  bool HandleMouse(int32_t controlId, uint32_t message, uint32_t wParam, uint32_t lParam);
  // The soul icon window's list of souls, unfolded under the icon and folded again.
  void ExpandList();
  void CollapseList();
  // Centres the soul window and help window 18044 after a resolution change.
  void Relayout();
  // Once a frame: the equip cooldown, the element and icon pulses, the soul-point drain in soul
  // form and the queued level-change effects.
  void Update();
  void StartNextEffect();
  void PopEffect();
  // The skill page under list 18040: the illustration, its fill and the eight step frames.
  void DrawSkillPage();
  // A press on the skill page: in soul form, with the equipped soul shown, steps 1..7 under the
  // point are held on the cursor for a quick slot. True when one was taken.
  bool PickUpSkill(int32_t px, int32_t py);
  // The step whose square holds the screen point, from `first`; -1 for none.
  int32_t SkillStepAt(int32_t px, int32_t py, int32_t first) const;

  // Field messages: 613, 616 and 618 (the whole received record and its size).
  void OnSlotList(const uint8_t* message, size_t size);
  void OnSoulEquip(const uint8_t* message, size_t size);
  void OnSoulExp(const uint8_t* message, size_t size);

  uint8_t m_bTooltip = 0;
  int32_t m_nTooltipKind = -1;
  int32_t m_nSelectedSlot = -1;
  int32_t m_nEquippedSlot = -1;
  int32_t m_nHoverSkillStep = -1;
  uint8_t m_bHoverEntry = 0;
  uint8_t m_bEquipRequested = 0;
  uint8_t m_bSelectNewSlot = 0;
  uint8_t m_bSoulFormChanging = 0;
  // Set once the top dialog lost its focus to the soul icon window; kept for the session.
  uint8_t MusaFocusReleased = 0;
  int32_t m_nTipIndex = 0;
  uint8_t m_bElementBonus = 0;
  uint8_t m_bElementPulseUp = 1;
  int32_t m_nElementPulse = 0;
  uint32_t m_nElementIconId = 0;
  uint32_t m_nEquipRequestTime = 0;
  int32_t m_nCooldownFrame = 60;
  uint32_t m_nDrainTime = 0;
  std::array<int32_t, kListEntries> m_anListEntry{};
  int32_t m_nListStart = 0;
  int32_t m_nTargetSlot = 0;
  int32_t m_nListCount = 0;
  int32_t m_nSoulCounter = 0;
  int32_t m_nUsableSlots = 4;
  int32_t m_nFilledSlots = 0;
  int32_t m_nIllustFrame = -1;
  int32_t m_nIllustFillFrame = -1;
  std::array<SoulSlot, kSlots> m_aSlot{};
  std::array<SoulDef, kDefs> m_aDef{};
  std::array<SoulFrames, kDefs> m_aFrames{};
  std::array<int32_t, kDefs> m_anMaxExp{};
  std::array<SoulPoint, kSteps> m_aPoint{};
  // Queued level changes, 1 up and 2 down, played in order.
  std::vector<int32_t> m_EffectQueue;
  float m_fEffectAngle = 0.0f;
  float m_fEffectTime = 0.0f;
  uint8_t m_bEffectRunning = 0;
  float m_fEffectSpread = 0.0f;
  uint8_t m_bIconPulse = 0;
  uint8_t m_bIconPulseUp = 1;
  int32_t m_nIconPulse = 0;

 private:
  // The session values Init and Reset share.
  void ResetSessionValues();
  void LoadTables();
  void HideTooltip();
  void DrainSoulPoints(uint32_t now);
  void StepLevelEffect();
  bool ListShown() const;
  // Moves the list start by one (1 up, -1 down) to the next slot that holds a soul.
  void StepListStart(int32_t step);
  // The grid cell under a screen point among the first `cells`; -1 for none.
  int32_t GridCellAt(int32_t px, int32_t py, int32_t cells) const;
  void SelectGridCell();
  void RequestEquip(int32_t slot);
  bool MayEquipSelected() const;
  bool LeftButtonUp(int32_t controlId);
  bool RightButtonUp(int32_t controlId);
  bool MouseMove(int32_t controlId, uint32_t lParam);
  void DoubleClickGrid();
  void DeleteSelected();
  void OpenHelp();
  void FoldWhenOutside(class CGUIDialog& icon);
  void HoverSkillStep();
};

extern MusaWindow g_MusaWindow;

// The soul window's selected slot shows its soul's description again (nothing without a
// selection).
void RefillSelectedSoulSlot();

int32_t AbsInt(int32_t v);
struct SkillEntry;
// The faction rule of a soul skill for a faction byte (255 none): 1 met, 2 wrong faction, 3 a
// faction is required and there is none. The faction quests' exception is not in it.
int32_t SoulSkillFactionCheck(uint8_t factionByte, const SkillEntry& skill);
// The other member of a soul pair (8843802 and 8843812, ...); the id itself when unpaired.
int32_t SoulPairOf(int32_t soulId);
// The element bonus's icon id of an element 1..6; 0 for element 0 or an unknown one.
uint32_t SoulElementIconId(int32_t element);
// The soul-weapon effect kind of a soul (0 for an unlisted id), in or out of soul form.
int32_t SoulWeaponEffectKind(int32_t soulId, bool soulForm);
// The level-change effect's 0xRRGGBB tint of a colour index.
uint32_t SoulEffectTint(int32_t colour);
// Builds message 615 for a slot and sends it to the field server.
void SendSoulEquipRequest(uint8_t slot);

}  // namespace vaelmoor

// The soul-warrior change of the own character and of the others, step by step as the field
// server drives it.

#include "skills/combat/soul_change.h"

#include <memory>

#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/quick_slots_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gamedata/startup_data.h"
#include "gui/character_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/soul_form_layout.h"
#include "platform/clock.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/special_modes.h"
#include "skills/skills_state.h"
#include "stage/inventory_preview_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "tables/string_tbl.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kChangeBegins = 1;
constexpr uint16_t kSoulForm = 2;
constexpr uint16_t kSoulDress = 3;
constexpr uint16_t kRelease = 4;
constexpr int32_t kDressPart = 73;
constexpr int32_t kDressWeaponPart = 74;
constexpr int32_t kWeaponPart = 66;
constexpr int32_t kChangeHitEffect = 2519;
constexpr int32_t kReleaseTimer = 200;
constexpr int32_t kTabRecords = 10;
// The windows whose contents depend on the form: inventory, character, skills, soul, soul help.
constexpr uint32_t kFormWindows[] = {kInventoryDialogId, kCharacterDialogId, kSkillDialogId,
                                     kSoulWindowDialogId, kSoulHelpDialogId};
constexpr uint32_t kSkillWindow = kSkillDialogId;

const SoulChangeLooks& Looks() {
  return GetSkillsState().SoulLooks;
}

// The change's or the release's effect object, owned by the character's soul part in place of
// the one before.
void AttachSoulEffect(CVaelmoor_Musa& soul, const jObject& body, bool release) {
  const SoulChangeLooks& looks = Looks();
  auto effect = std::make_unique<jObject_Effect>();
  effect->sprite = release ? looks.releaseSprite : looks.changeSprite;
  effect->motionSet = release ? looks.releaseMotions : looks.changeMotions;
  effect->SetAction(0);
  effect->SetFrame(0);
  effect->typeId = release ? 2 : 1;
  effect->inUse = 1;
  effect->active = release ? 1 : 0;
  effect->SetPos(body.GetX(), body.GetY());
  effect->SetVisible(0);
  soul.m_soulEffectA = std::move(effect);
}

void TakeLook(jObject& body, jSprite* sprite, jMotionSet* motions) {
  body.sprite = sprite;
  body.motionSet = motions;
}

// The soul body in motion 0, no skill running; the weapon part shows the form's weapon.
void TakeSoulBody(const CombatTarget& t, CVaelmoor_Musa& soul, const FieldMsg609& m) {
  soul.m_soulForm = 1;
  TakeLook(*t.body, Looks().bodySprite, Looks().bodyMotions);
  t.body->SetAction(0);
  t.SkillId() = 0;
  if (CSpriteInstance* weapon = soul.GetPart(kWeaponPart)) {
    // The weapon part's copy of the soul-form flag.
    weapon->b1 = soul.m_soulForm;
    weapon->SetPartValue(static_cast<int16_t>(m.U16(20)));
  }
}

void ApplyGrowthLook(MyStage& stage, const CombatTarget& t) {
  if (t.own != nullptr)
    ApplyMyPlayerGrowthLook(stage, t.own);
  else
    ApplyPlayerGrowthLook(stage, t.other);
}

// Parts 73 and 74 of the dress: the dress is worn once part 73 loaded, its weapon once part 74
// did.
void WearDress(const CombatTarget& t, CVaelmoor_Musa& soul, int32_t dress, const jObject& at) {
  int32_t entry = -1;
  jSprite* sprite = LoadJQVAvatarPart(entry, dress, kDressPart);
  if (entry == -1) return;
  jMotionSet* motions = GetJQVAvatarPart(entry, dress, kDressPart);
  if (entry == -1) return;
  soul.m_soulPartsHidden = 1;
  soul.m_soulDressIndex = dress;
  TakeLook(*t.body, sprite, motions);
  t.body->SetAction(0);
  t.SkillId() = 0;
  t.AttackStep() = 0;
  int32_t weapon_entry = -1;
  jSprite* weapon_sprite = LoadJQVAvatarPart(weapon_entry, dress, kDressWeaponPart);
  if (weapon_entry == -1) return;
  const int32_t part_index = weapon_entry;
  jMotionSet* weapon_motions = GetJQVAvatarPart(weapon_entry, dress, kDressWeaponPart);
  if (weapon_entry == -1) return;
  if (CSpriteInstance* weapon = soul.GetPart(kWeaponPart)) {
    weapon->sprite = weapon_sprite;
    weapon->motionSet = weapon_motions;
    weapon->value = static_cast<uint32_t>(part_index);
    weapon->setPosition(at.GetX(), at.GetY());
  }
}

// Back to a plain look: the motion from its start, nothing running, the death motion while dead.
void LeaveForm(const CombatTarget& t, CVaelmoor_Musa& soul, bool keepDress, int32_t dressId) {
  t.body->RewindMotion();
  t.SkillId() = 0;
  t.AttackStep() = 0;
  t.HorizontalSpeed() = 0.0f;
  if (t.Dead() == 1) t.body->SetAction(20);
  soul.m_soulForm = 0;
  ResetSoulParts(soul);
  if (keepDress) return;
  soul.m_soulPartsHidden = 0;
  soul.m_soulDressIndex = dressId;
}

// Dressed in soul form: the dress comes off, the soul body stays.
void Undress(MyStage& stage, const CombatTarget& t, CVaelmoor_Musa& soul) {
  TakeLook(*t.body, Looks().bodySprite, Looks().bodyMotions);
  t.body->RewindMotion();
  t.SkillId() = 0;
  t.AttackStep() = 0;
  soul.m_soulPartsHidden = 0;
  ApplyGrowthLook(stage, t);
}

// The windows' soul-form layouts and the character window's chosen side page.
void ApplyFormPages(uint8_t soulForm) {
  ApplySoulFormLayout(soulForm);
  ApplyCharSidePage();
}

void HideFormWindows() {
  for (uint32_t id : kFormWindows)
    if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(0);
  GUIHoverControl = nullptr;
  // The soul window goes back to the width of its background.
  if (CGUIDialog* soul = FindDialog(kSoulWindowDialogId)) {
    jSpriteFrame* frame = soul->sprite != nullptr ? SpriteSet::GetFrame(soul->sprite, 0) : nullptr;
    if (frame != nullptr && frame->image) soul->width = frame->image->width;
    soul->UpdateRect();
  }
}

// The character window's figure of the own character follows the own look; the second figure
// keeps only the soul-form flag.
jObject_Player* WindowFigure() {
  return GetInventoryPreviewPort().CharacterWindowAvatar();
}

void FigureTakesSoulBody(MyStage& stage, const FieldMsg609& m) {
  if (jObject_Player* figure = WindowFigure()) {
    TakeSoulBody(CombatTarget::Of(*figure), *figure, m);
    ApplyPlayerGrowthLook(stage, figure);
  }
  if (jObject_Player* second = GetInventoryPreviewPort().CharacterWindowSoulAvatar())
    second->m_soulForm = 1;
}

void FigureLeavesForm(int32_t body_id, bool keepDress, int32_t dressId) {
  jObject_Player* figure = WindowFigure();
  if (figure == nullptr) return;
  TakeLook(*figure, LoadAvatarPart(body_id), GetAvatarPart(body_id));
  figure->RewindMotion();
  const CombatTarget t = CombatTarget::Of(*figure);
  t.SkillId() = 0;
  t.AttackStep() = 0;
  figure->m_soulForm = 0;
  ResetSoulParts(*figure);
  if (keepDress) return;
  figure->m_soulPartsHidden = 0;
  figure->m_soulDressIndex = dressId;
}

void FigureUndresses(MyStage& stage) {
  jObject_Player* figure = WindowFigure();
  if (figure == nullptr) return;
  Undress(stage, CombatTarget::Of(*figure), *figure);
}

constexpr QuickSlotEntry kEmptyEntry{};

void ClearBar(int32_t set) {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i)
    slots.SetBarEntry(set, i, kEmptyEntry);
}

void CopyBar(int32_t from, int32_t to) {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i) {
    const QuickSlotEntry e = slots.BarEntry(from, i);
    slots.SetBarEntry(to, i, e.itemId == -1 ? kEmptyEntry : e);
  }
}

// The normal set is kept and the soul set shown. A second soul form in a row keeps the soul set
// as the normal one: the form is not tested first.
void SwapToSoulSet() {
  ClearBar(QuickSlotsPort::kBarNormalSave);
  CopyBar(QuickSlotsPort::kBarLive, QuickSlotsPort::kBarNormalSave);
  CopyBar(QuickSlotsPort::kBarSoulSave, QuickSlotsPort::kBarLive);
}

// The soul set is kept and the normal one restored; an item of pocket 3 comes back only while
// its inventory slot still holds it (it may have been used or moved in soul form).
void SwapToNormalSet() {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  ClearBar(QuickSlotsPort::kBarSoulSave);
  CopyBar(QuickSlotsPort::kBarLive, QuickSlotsPort::kBarSoulSave);
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i) {
    QuickSlotEntry e = slots.BarEntry(QuickSlotsPort::kBarNormalSave, i);
    if (e.itemId != -1 && GetItemPocket(e.itemId, -1) == 3) {
      const ItemData* item =
          g_pMyInfoState != nullptr
              ? g_pMyInfoState->ItemAt(static_cast<int16_t>(e.pocket), static_cast<int16_t>(e.slot))
              : nullptr;
      if (item == nullptr || item->itemId != e.itemId) {
        e = kEmptyEntry;
        slots.SetBarEntry(QuickSlotsPort::kBarNormalSave, i, e);
      }
    }
    slots.SetBarEntry(QuickSlotsPort::kBarLive, i, e);
  }
  ClearBar(QuickSlotsPort::kBarNormalSave);
}

// The toggled skills on the live bar go off with the form.
void SwitchOffBarSkills(MyStage& stage, jObject_MyPlayer& own) {
  if (g_pMyInfoState == nullptr) return;
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i) {
    const auto [tab, index] = slots.SkillReference(i);
    SkillData* record = g_pMyInfoState->GetSlot(tab, index);
    if (record == nullptr || record->on == 0) continue;
    record->on = 0;
    record->optionFlag = 0;
    if (record->timerA > 0) record->timerA = 0;
    RemoveSkillBuffIcon(stage, record->id);
    RemoveBuffIcon(stage, record->id);
    own.SetSkillId(0);
    own.SetPendingAction(0, 1);
  }
}

// The basic skill's records of tab 0 go off as the change begins.
void SwitchOffBasicSkill(MyStage& stage) {
  if (g_pMyInfoState == nullptr) return;
  for (int32_t i = 0; i < kTabRecords; ++i) {
    SkillData& record = g_pMyInfoState->Skills().skillTab0[static_cast<size_t>(i)];
    if (record.id != 1) continue;
    record.on = 0;
    RemoveAreaBuffIcon(stage, record.id);
    if (const SkillEntry* skill = GetSkillTable().Find(record.id))
      GetFieldServer().SendMsg118(0, 0, static_cast<uint8_t>(g_pMyInfoState->GetSlotLevel(0, 0)),
                                  skill->value8, record.on, 0);
  }
}

// The buff icons of the skills the skill-buff bar's slot controls hold.
void RemoveBarBuffIcons(MyStage& stage) {
  CGUIDialog* bar = FindDialog(kSkillBuffBarDialogId);
  if (bar == nullptr) return;
  for (int32_t i = 0; i < bar->controls.GetSize(); ++i) {
    CGUIControl* control = bar->controls.GetAt(i);
    if (control == nullptr || control->id < kSkillBuffBarFirstCell) continue;
    const auto skill = static_cast<int32_t>(control->value);
    if (skill == 0) continue;
    RemoveSkillBuffIcon(stage, skill);
    RemoveBuffIcon(stage, skill);
  }
}

// The drag and selection references that may name a slot of the other form's layout.
void ClearOtherDragReferences() {
  MarkedItemRef.Clear();
  HeldSlotContent.Clear();
}

void ShowSkillButtons() {
  CGUIDialog* window = FindDialog(kSkillWindow);
  if (window == nullptr) return;
  for (uint32_t first : {kSkillFirstLevelUpButton, kSkillFirstResetButton})
    for (uint32_t id = first; id <= first + 6; ++id)
      if (CGUIControl* button = window->GetControlById(id)) button->visible = 1;
}

// The own release by kind 4, or the return of another kind while in soul form.
void ReleaseOwn(MyStage& stage, jObject_MyPlayer& own, const FieldMsg609& m, bool byRelease) {
  const CombatTarget t = CombatTarget::Of(own);
  g_MusaWindow.m_bSoulFormChanging = 1;
  PlaySound2D(2601, "sound/JQV_SND/qz_cancel.wav", 0, 0);
  if (m.U8(22) != 0) MainNoticeLines.AddLine(StringText(1020016), 255, 0, 0, 1600);
  SwitchOffBarSkills(stage, own);
  if (!byRelease) RemoveBarBuffIcons(stage);
  SwapToNormalSet();
  HideFormWindows();
  stage.BuffBarsData().OwnSoulFormActive = 0;
  HeldItemRef.Clear();
  ClearOtherDragReferences();
  AttachSoulEffect(own, own, true);
  TakeLook(own, LoadAvatarPart(own.m_bodyAvatarId), GetAvatarPart(own.m_bodyAvatarId));
  const int32_t dress = m.I32(16);
  LeaveForm(t, own, !byRelease, dress);
  FigureLeavesForm(own.m_bodyAvatarId, !byRelease, dress);
  ShowSkillButtons();
  own.m_soulCooldown = kReleaseTimer;
  ApplyFormPages(0);
  RefillSelectedSoulSlot();
  g_MusaWindow.m_bSoulFormChanging = 0;
}

void OnOwnSoulChange(MyStage& stage, jObject_MyPlayer& own, const FieldMsg609& m) {
  const CombatTarget t = CombatTarget::Of(own);
  switch (m.U16(14)) {
    case kChangeBegins:
      g_MusaWindow.m_bSoulFormChanging = 1;
      PlaySound2D(2600, "sound/JQV_SND/qz_change.wav", 0, 0);
      HideFormWindows();
      own.m_soulTargetId = static_cast<int16_t>(m.U16(12));
      own.m_soulState = 0;
      AttachSoulEffect(own, own, false);
      g_MusaWindow.m_bSoulFormChanging = 0;
      SwitchOffBasicSkill(stage);
      return;
    case kSoulForm:
      HeldItemRef.Clear();
      g_MusaWindow.m_bSoulFormChanging = 1;
      SwapToSoulSet();
      // The own change effect grows ten times faster than another character's.
      GrowEffect(
          GetSkillEffectSpawnPort().SpawnHitEffect(MyCharacterId, kChangeHitEffect, t.X(), t.Y(), 1,
                                                   static_cast<uint8_t>(own.GetDirection()), 0, 1),
          0.1f);
      TakeSoulBody(t, own, m);
      ApplyMyPlayerGrowthLook(stage, &own);
      FigureTakesSoulBody(stage, m);
      stage.BuffBarsData().OwnSoulFormActive = own.m_soulForm;
      ClearOtherDragReferences();
      ApplyFormPages(1);
      g_MusaWindow.m_nDrainTime = TickCount();
      RefillSelectedSoulSlot();
      own.m_soulParticles.reset();
      g_MusaWindow.m_bSoulFormChanging = 0;
      // MyStage::ClearMapBuffs: the area buffs of the normal form go off with their icons.
      ApplySoulFormSkills(stage, 0);
      return;
    case kSoulDress: {
      const int32_t dress = m.I32(16);
      WearDress(t, own, dress, own);
      if (jObject_Player* figure = WindowFigure())
        WearDress(CombatTarget::Of(*figure), *figure, dress, own);
      return;
    }
    case kRelease:
      ReleaseOwn(stage, own, m, true);
      return;
    default:
      if (own.m_soulForm == 0) return;
      if (own.m_soulPartsHidden == 0) {
        ReleaseOwn(stage, own, m, false);
      } else {
        Undress(stage, t, own);
        FigureUndresses(stage);
      }
      return;
  }
}

void OnOtherSoulChange(MyStage& stage, jObject_Player& p, const FieldMsg609& m) {
  const CombatTarget t = CombatTarget::Of(p);
  switch (m.U16(14)) {
    case kChangeBegins:
      PlaySound2D(2600, "sound/JQV_SND/qz_change.wav", 0, 0);
      p.m_soulTargetId = static_cast<int16_t>(m.U16(12));
      p.m_soulState = 0;
      AttachSoulEffect(p, p, false);
      return;
    case kSoulForm:
      GrowEffect(
          GetSkillEffectSpawnPort().SpawnHitEffect(p.serverId, kChangeHitEffect, t.X(), t.Y(), 1,
                                                   static_cast<uint8_t>(p.GetDirection()), 0, 1),
          0.01f);
      TakeSoulBody(t, p, m);
      ApplyPlayerGrowthLook(stage, &p);
      p.m_soulParticles.reset();
      return;
    case kSoulDress:
      WearDress(t, p, m.I32(16), p);
      return;
    case kRelease: {
      PlaySound2D(2601, "sound/JQV_SND/qz_cancel.wav", 0, 0);
      const bool male = p.m_lookClass == 1;
      TakeLook(p, male ? BoySprite.get() : GirlSprite.get(),
               male ? BoyMotionSet.get() : GirlMotionSet.get());
      AttachSoulEffect(p, p, true);
      LeaveForm(t, p, false, m.I32(16));
      return;
    }
    default: {
      if (p.m_soulForm == 0) return;
      if (p.m_soulPartsHidden != 0) {
        Undress(stage, t, p);
        return;
      }
      PlaySound2D(2601, "sound/JQV_SND/qz_cancel.wav", 0, 0);
      const int32_t body = p.m_equipIds[11];
      TakeLook(p, LoadAvatarPart(body), GetAvatarPart(body));
      AttachSoulEffect(p, p, true);
      LeaveForm(t, p, true, m.I32(16));
      return;
    }
  }
}

}  // namespace

void OnSoulChange(MyStage& stage, const FieldMsg609& m) {
  if (!SceneMapShown()) return;
  const int32_t index = static_cast<int16_t>(m.U16(12));
  if (index == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) OnOwnSoulChange(stage, *stage.LocalPlayer, m);
    return;
  }
  // Every slot with the index, in use or not; a free slot's id is -1, which names nobody.
  if (index < 0) return;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.serverId == index) OnOtherSoulChange(stage, p, m);
  }
}

void ResetSoulParts(CVaelmoor_Musa& soul) {
  for (int32_t p = 0; p < CVaelmoor_Musa::kSoulPartCount; ++p)
    soul.SoulPartLayer(static_cast<CVaelmoor_Musa::SoulPart>(p)).Reset();
}

}  // namespace vaelmoor

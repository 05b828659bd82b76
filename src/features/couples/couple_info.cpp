/*
 * Turns received couple records into what the couple windows show. OnCoupleInfo stores the
 * player's own couple record, fills the messenger window's texts from it, rebuilds the partner's
 * avatar and part objects, and hands raw pointers to them to the static content page.
 * OnOtherCoupleLook does the like for an inspected player's partner and ends by opening the look
 * dialog, while OnOtherCoupleNone hides it. CoupleSystem keeps owning the avatars and parts, so
 * borrowed pointers have to be renewed whenever a part is replaced.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <string>

#include "core/screen_size.h"
#include "features/couples/couple_system.h"
#include "features/minigame/wedding/wedding_system.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/job_growth_text.h"
#include "resources/resource_id_maps.h"
#include "stage/character_equipment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCoupleAvatarTypeId = 1001;
constexpr size_t kCoupleNameBytes = 20;
constexpr size_t kCoupleTextLimit = 64;
constexpr size_t kCoupleTimeLimit = 128;
constexpr int32_t kCoupleLookNoticeLife = 1600;
constexpr double kCoupleFigureAt = 100.0;

// The twelve item ids of a message's couple equipment list.
template <typename M>
std::array<int32_t, 12> CoupleEquipOf(const M& m) {
  std::array<int32_t, 12> equip{};
  for (size_t i = 0; i < equip.size(); ++i) equip[i] = m.PartnerEquip(i);
  return equip;
}

// The eleven look arguments of a couple equipment list: slots 0, 1, 2, 3, 4, 8, 5, 6, 7, 9, 11
// (the fifth and sixth are the hair layer's two candidates).
PlayerEquipIds CoupleLookIds(const std::array<int32_t, 12>& e) {
  // Slot 8 moves up to sixth place, so slots 5, 6 and 7 each land one place later. Slot 10 is
  // absent because it is the body item, which the avatar setters pass to CoupleShowFigure instead.
  const std::array<int32_t, 11> words = {e[0], e[1], e[2], e[3], e[4], e[8],
                                         e[5], e[6], e[7], e[9], e[11]};
  return EquipIdsFromWords(words);
}

void CoupleApplyLook(jObject_Player* avatar, const PlayerEquipIds& ids) {
  if (g_pMyStage != nullptr)
    ApplyPlayerEquipLook(*g_pMyStage, avatar, ids);
  else
    ApplyPlayerEquipLook(avatar, ids);
}

// The avatar shown as a figure of the body item `body` at the couple page's place.
void CoupleShowFigure(jObject_Player& avatar, int32_t body) {
  avatar.sprite = LoadAvatarPart(body);
  avatar.motionSet = GetAvatarPart(body);
  avatar.typeId = kCoupleAvatarTypeId;
  avatar.inUse = 1;
  avatar.active = 1;
  avatar.SetVisible(1);
  avatar.SetMotion(0);
  avatar.SetFrame(0);
  avatar.SetPos(kCoupleFigureAt, kCoupleFigureAt);
}

std::u16string CoupleBounded(std::u16string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// A couple time: signed seconds since 1970 in local time, "yy-mm-dd" or with " hh:mm". A time
// the platform cannot convert shows empty.
std::u16string CoupleTime(int32_t seconds, bool withClock) {
  const std::time_t t = static_cast<std::time_t>(static_cast<int64_t>(seconds));
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections: the year 2031 arrives
  // as 131 and shows as 31, and March arrives as 2 and shows as 03.
  if (!withClock)
    return CoupleBounded(
        FormatW(u"%.2d-%.2d-%.2d", local.tm_year - 100, local.tm_mon + 1, local.tm_mday),
        kCoupleTextLimit);
  return CoupleBounded(FormatW(u"%.2d-%.2d-%.2d %.2d:%.2d", local.tm_year - 100, local.tm_mon + 1,
                               local.tm_mday, local.tm_hour, local.tm_min),
                       kCoupleTimeLimit);
}

void CoupleSetStatic(CGUIDialog* window, uint32_t id, const std::u16string& text) {
  // A missing window or control is passed over, so OnCoupleInfo can still update the avatar, the
  // parts and the wedding values when the messenger window does not exist.
  if (window == nullptr) return;
  if (CGUIStatic* s = window->GetStatic(id)) s->SetTextNoResize(text.c_str());
}

std::u16string CoupleString(int32_t id) {
  const char16_t* text = StringText(id);
  return text != nullptr ? std::u16string(text) : std::u16string();
}

// The three part objects of `ids` in place of `parts`.
void CoupleReplaceParts(std::array<std::unique_ptr<jObject>, 3>& parts,
                        const std::array<int32_t, 3>& ids) {
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i].reset();
    // The result is null when the sprite or the motion set of an id is missing, so users of the
    // parts must test for it. The old object is already gone by now, and pointers taken from it
    // are invalid.
    parts[i] =
        CoupleSystem::CreatePartObject(LoadAvatarPart(ids[i]), GetAvatarPart(ids[i]), 0, 0,
                                       kCoupleFigureAt, kCoupleFigureAt, kDrawModeWorld, 1, 1.0f);
    if (parts[i]) parts[i]->active = 1;
  }
}

// The level, job class, three growth steps, attribute byte and further byte of a message.
// The partner's level (its low byte), job class and growth steps, attribute and the further byte.
template <typename M>
void CoupleSetFigureBytes(jObject_Player& avatar, const M& m) {
  avatar.m_marks.level = static_cast<uint8_t>(m.PartnerLevel());
  avatar.m_jobClass = m.PartnerJobClass();
  for (size_t i = 0; i < avatar.m_jobGrowth.size(); ++i)
    avatar.m_jobGrowth[i] = m.PartnerJobGrowth(i);
  avatar.m_attribute = m.PartnerAttribute();
  avatar.m_attributeExtra = m.PartnerRecordByte();
}

bool CoupleNamesDiffer(const jObject_Player& avatar, const std::u16string& name) {
  // An avatar without a name accepts any name; one that has a name accepts only the same name,
  // compared without regard to case.
  return !avatar.name.Empty() && WcsICmp(avatar.name.view(), name) != 0;
}

}  // namespace

void CoupleSystem::OnCoupleInfo(const uint8_t* record, size_t size) {
  coupleInfo.Init();
  // Zeroing the whole message first makes the fields beyond a short record read as 0. Bytes beyond
  // FieldMsg531::kBytes are ignored by the copy below.
  std::memset(coupleInfo.data(), 0, FieldMsg531::kBytes);
  std::memcpy(coupleInfo.data(), record, std::min(size, FieldMsg531::kBytes));
  const uint8_t* m = coupleInfo.data();
  // A kind above 3 is not taken over, so the last accepted relation kind stays in force.
  if (coupleInfo.RelationKind() <= 3) relationKind = coupleInfo.RelationKind();
  if (partnerAvatar) {
    partnerAvatar->Reset();
    CoupleSetFigureBytes(*partnerAvatar, coupleInfo);
  }
  const std::u16string name = CoupleFieldName(m + 13, kCoupleNameBytes);
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  CoupleSetStatic(window, kMessengerCouplePartnerName, name);
  // The fill clears the rest of a longer former name, and copying at most 19 of the 20 characters
  // leaves a terminator for the dialogs' name texts.
  partnerName.fill(u'\0');
  std::copy_n(name.begin(), std::min(name.size(), partnerName.size() - 1), partnerName.begin());
  SetPartnerAvatar(name, CoupleEquipOf(coupleInfo));

  CoupleSetStatic(window, kMessengerCoupleOtherName,
                  CoupleBounded(CoupleFieldName(m + 92, kCoupleNameBytes), kCoupleTextLimit));
  std::u16string attribute;
  // A value outside these cases leaves the string empty, which blanks the text of the former
  // record.
  switch (coupleInfo.PartnerAttribute()) {
    case 0xFF:
      attribute = CoupleString(10178);
      break;
    case 0:
      attribute = CoupleString(1021101);
      break;
    case 1:
      attribute = CoupleString(1021102);
      break;
    case 2:
      attribute = CoupleString(1021103);
      break;
    default:
      break;
  }
  CoupleSetStatic(window, kMessengerCoupleAttributeText,
                  CoupleBounded(attribute, kCoupleTextLimit));
  std::u16string job;
  FormatJobGrowthName(job, coupleInfo.PartnerJobClass(), coupleInfo.PartnerJobGrowth(0),
                      coupleInfo.PartnerJobGrowth(1), coupleInfo.PartnerJobGrowth(2));
  CoupleSetStatic(window, kMessengerCoupleJobText, CoupleBounded(job, kCoupleTextLimit));
  CoupleSetStatic(window, kMessengerCoupleValueText, FormatW(u"%d", coupleInfo.PartnerLevel()));
  CoupleSetStatic(window, kMessengerCoupleDateText, CoupleTime(coupleInfo.Date(), false));
  const int32_t number = coupleInfo.ShownNumber();
  CoupleSetStatic(window, kMessengerCoupleNumberText, FormatW(u"%d", number));
  WeddingSystem* wedding = GetWeddingSystem();
  if (wedding != nullptr) wedding->coupleValue = number;
  CoupleSetStatic(window, kMessengerCoupleTimeText, CoupleTime(coupleInfo.ShownTime(), true));
  const uint8_t channel = coupleInfo.PartnerChannel();
  // Channel 0 stands for an offline partner: the status line shows the offline time and the
  // wedding flag is 0. Otherwise the channel line shows the number itself, such as 3, and the flag
  // is 1.
  if (channel == 0) {
    CoupleSetStatic(window, kMessengerCoupleStatusText, CoupleTime(coupleInfo.OfflineTime(), true));
    CoupleSetStatic(window, kMessengerCoupleChannelText, CoupleString(1150031));
    if (wedding != nullptr) wedding->coupleFlag = 0;
  } else {
    CoupleSetStatic(window, kMessengerCoupleStatusText, CoupleString(1041070));
    CoupleSetStatic(window, kMessengerCoupleChannelText, FormatW(u"%d", channel));
    if (wedding != nullptr) wedding->coupleFlag = 1;
  }
  // This destroys the former part objects, to which the static content page still points. The page
  // must get the new pointers before it draws again, which is why both happen in this one call.
  CoupleReplaceParts(couplePageParts, {coupleInfo.PartItemId(0), coupleInfo.PartItemId(1),
                                       coupleInfo.PartItemId(2)});
  // The letter window's couple page draws these.
  CouplePageView& page = GetStaticContentState().couple;
  page.partnerAvatar = partnerAvatar.get();
  for (size_t i = 0; i < couplePageParts.size(); ++i)
    page.coupleEffects[i] = couplePageParts[i].get();
}

// Dresses the partner's figure, but leaves it untouched for an empty name, for the player's own
// name, or when the avatar already bears another name. To show a different partner, the avatar's
// old name has to be gone first.
void CoupleSystem::SetPartnerAvatar(const std::u16string& name,
                                    const std::array<int32_t, 12>& equip) {
  if (name.empty() || !partnerAvatar) return;
  if (g_pMyInfoState != nullptr && WcsICmp(g_pMyInfoState->Character().Name(), name) == 0) return;
  if (CoupleNamesDiffer(*partnerAvatar, name)) return;
  CoupleShowFigure(*partnerAvatar, equip[10]);
  partnerAvatar->name.Assign(name);
  CoupleApplyLook(partnerAvatar.get(), CoupleLookIds(equip));
}

// Unlike SetPartnerAvatar, this does not turn away the player's own name, so an inspected
// character's partner may be the player.
void CoupleSystem::SetOtherPartnerAvatar(const std::u16string& name,
                                         const std::array<int32_t, 12>& equip) {
  if (name.empty() || !inspectedPartnerAvatar) return;
  if (CoupleNamesDiffer(*inspectedPartnerAvatar, name)) return;
  CoupleShowFigure(*inspectedPartnerAvatar, equip[10]);
  inspectedPartnerAvatar->name.Assign(name);
  CoupleApplyLook(inspectedPartnerAvatar.get(), CoupleLookIds(equip));
}

// Fills inspectedAvatar, the inspected player's own figure, from the given player object. The body
// item sits at index 11 of the player's stored ids, not at slot 10 as in the messages' equipment
// lists, so the two indexes are not interchangeable.
void CoupleSystem::CopyPartnerAvatar(jObject_Player* player) {
  if (!inspectedAvatar || player == nullptr) return;
  jObject_Player& avatar = *inspectedAvatar;
  avatar.Reset();
  CoupleShowFigure(avatar, player->m_equipIds[11]);
  avatar.name = player->name;
  avatar.m_sex = player->m_sex;
  // Not the level.
  avatar.m_jobClass = player->m_jobClass;
  avatar.m_jobGrowth = player->m_jobGrowth;
  avatar.m_attribute = player->m_attribute;
  avatar.m_attributeExtra = player->m_attributeExtra;
  PlayerEquipIds ids = StoredEquipIds(*player);
  // The hair layer's two arguments both get the one id the player keeps for it.
  ids.hat = ids.hair;
  CoupleApplyLook(inspectedAvatar.get(), ids);
}

void CoupleSystem::OnOtherCoupleLook(const uint8_t* record) {
  otherCoupleLook.Init();
  std::memset(otherCoupleLook.data(), 0, FieldMsg540::kBytes);
  // No size is passed in, so the record must hold at least FieldMsg540::kBytes bytes.
  std::memcpy(otherCoupleLook.data(), record, FieldMsg540::kBytes);
  const uint8_t* m = otherCoupleLook.data();
  const std::u16string name = CoupleFieldName(m + 12, kCoupleNameBytes);
  if (inspectedPartnerAvatar) {
    inspectedPartnerAvatar->Reset();
    // Giving the avatar its new name here makes the name test in SetOtherPartnerAvatar pass, so
    // the figure is dressed whoever was shown before.
    inspectedPartnerAvatar->name.Assign(name);
    CoupleSetFigureBytes(*inspectedPartnerAvatar, otherCoupleLook);
  }
  SetOtherPartnerAvatar(name, CoupleEquipOf(otherCoupleLook));
  CoupleReplaceParts(otherCoupleParts,
                     {otherCoupleLook.PartItemId(0), otherCoupleLook.PartItemId(1),
                      otherCoupleLook.PartItemId(2)});
  OpenOtherCoupleDialog();
}

void CoupleSystem::OnOtherCoupleNone(const uint8_t* record) {
  // The two bytes are read as a signed number: 0xFFFF is -1 and counts as no couple, as 0 does. A
  // positive result changes nothing.
  const auto result = static_cast<int16_t>(GetLe16(record + 12));
  if (result > 0) return;
  MainNoticeLines.AddLine(CoupleString(1041066), 255, 50, 50, kCoupleLookNoticeLife);
  std::memset(otherCoupleLook.data(), 0, FieldMsg540::kBytes);
  if (otherCoupleDialog.visible != 0) otherCoupleDialog.SetVisible(0);
}

void CoupleSystem::OnInspectedRelation(const uint8_t* record) {
  const auto character = static_cast<int32_t>(GetLe32(record + 12));
  // An answer for a character other than the user info window's present target is dropped, so a
  // late one cannot set the relation kind for the wrong player.
  if (character < 0 || g_pMyStage == nullptr ||
      character != g_pMyStage->WindowsData().UserInfoTarget)
    return;
  inspectedRelationKind = static_cast<int32_t>(GetLe32(record + 16));
}

// Builds a part that stands ready but inactive. Callers own the result and set active to 1
// themselves, as CoupleReplaceParts does; until then DrawOtherPart skips it. Null comes back if
// either the sprite or the motion set is missing.
std::unique_ptr<jObject> CoupleSystem::CreatePartObject(jSprite* sprite, jMotionSet* motions,
                                                        int32_t typeId, int32_t motion, double x,
                                                        double y, int32_t drawMode,
                                                        int8_t direction, float scale) {
  if (sprite == nullptr || motions == nullptr) return nullptr;
  auto part = std::make_unique<jObject>();
  part->sprite = sprite;
  part->motionSet = motions;
  part->typeId = typeId;
  part->inUse = 1;
  part->SetDirection(direction);
  part->SetScale(scale);
  part->SetVisible(1);
  part->active = 0;
  part->SetMotion(motion);
  part->SetFrame(0);
  part->SetPos(x, y);
  part->drawMode = drawMode;
  // One clock reading fills all three times, so the part starts with no time elapsed between them.
  part->createdTime = part->prevTickTime = part->tickTime = TickCount();
  part->workFlagA = 1;
  part->workFlagB = 1;
  part->workF = 0.0f;
  return part;
}

void CoupleSystem::DrawOtherPart(int32_t index, int32_t x, int32_t y) {
  // The range test comes before the cast to size_t, where a negative index would turn into a huge
  // one. A part that is null or not active draws nothing.
  if (index < 0 || index >= static_cast<int32_t>(otherCoupleParts.size())) return;
  jObject* part = otherCoupleParts[static_cast<size_t>(index)].get();
  if (part == nullptr || part->active != 1) return;
  // The given position replaces the 100, 100 that CoupleReplaceParts gave the part, and it stays
  // in force after the draw.
  part->SetPos(x, y);
  part->Draw(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, -1);
}

}  // namespace vaelmoor

/*
 * Turns the ids held in the field state's Window758 message into table records, and from those
 * builds the mission lines, the reports to the field server and the reward window. The object
 * stores no mission data: ids, done flags and day state are read from the message on each call, so
 * a new message shows at once. The reward path runs from OpenRewardDlg through the RewardChoice
 * set from outside to RequestReward, which counts the tokens again before it sends. Token counts
 * pass through CountTokens, which also leaves the last one in TokenCount.
 */
#include "features/missions/daily_mission.h"

#include "core/one_of.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/stage_messages.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"
#include "tables/table_records.h"
#include "ui/dialogs/npc_quest_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kCollectKind = 0;

// The record's cells after the key: kind, value, count.
uint8_t MissionKind(const TB_DAYMISSION& r) {
  return r.cells04[0];
}
// The value begins one byte into the cells, behind the one-byte kind, and fills bytes 1 to 4; the
// count follows in bytes 5 to 8, both little-endian.
int32_t MissionValue(const TB_DAYMISSION& r) {
  return static_cast<int32_t>(GetLe32(r.cells04 + 1));
}
uint32_t MissionCount(const TB_DAYMISSION& r) {
  return GetLe32(r.cells04 + 5);
}

// A name the item table lacks formats as empty.
std::u16string_view ItemName(int32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? std::u16string_view(name) : std::u16string_view();
}

// Kind 0's format by the item collected: 1120126, 1120127 or none.
int32_t CollectFormat(int32_t item) {
  if (IsOneOf(item, {8810042, 8810052, 8810062, 8820042, 8820052, 8820062}) ||
      (item >= 8970005 && item <= 8970012))
    return 1120126;
  if (IsOneOf(item, {8920311, 8920321, 8920411, 8920421, 8920511, 8920521, 8920611, 8920621,
                     8920711, 8920721, 8920811, 8920821, 8920911, 8920921, 8980118}))
    return 1120127;
  return 0;
}

// Kind 0 never gets here from FormatMissionText, which handles it first. Kind 1 picks its text by
// value and is empty for an unlisted one; kind 4 puts an item name into the text.
std::u16string KindText(const TB_DAYMISSION& r) {
  const uint8_t kind = MissionKind(r);
  switch (kind) {
    case 1:
      switch (MissionValue(r)) {
        case 4314015:
          return StringText(1120102);
        case 4314016:
          return StringText(1120103);
        case 4314030:
          return StringText(1120104);
        default:
          return {};
      }
    case 2:
      return StringText(1120105);
    case 3:
      return StringText(1120106);
    case 4:
      return FormatW(StringText(1120107), ItemName(MissionValue(r)));
    default:
      // Seven kinds share one run of string ids: kind 5 gives 1120108, kind 8 gives 1120111 and
      // kind 11 gives 1120114. A kind above 11 falls to the text below.
      if (kind >= 5 && kind <= 11) return StringText(1120108 + (kind - 5));
      return StringText(110903);
  }
}

void NoticeBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// The message image is the field state's, built empty at start-up; the object comes into being
// at its first use, which may follow the day's message, so it clears only its own fields.
DailyMission::DailyMission() {
  ClearFields();
}

// Both halves are needed, because the missions live in the message and not in this object.
void DailyMission::Reset() {
  ResetWindow758();
  ClearFields();
}

void DailyMission::ClearFields() {
  ShowPanel = 0;
  RewardChoice = 0;
  RewardDlgOpen = 0;
  PhaseStart = 0;
  MarkAlpha = TextAlpha = Fade = 0.0f;
  TokenCount = 0;
  Elapsed = 0;
  BannerY = 0;
  PhaseLength = 0;
  TimeScale = 0.0f;
  Frame = -1;
}

uint32_t DailyMission::MissionId(int32_t index) const {
  if (index < 0 || index > 2) return 0;
  return Window758.message.MissionIds(static_cast<size_t>(index));
}

uint8_t DailyMission::MissionDone(int32_t index) const {
  if (index < 0 || index > 2) return 0;
  return Window758.message.MissionDone(static_cast<size_t>(index));
}

uint8_t DailyMission::DayState() const {
  return Window758.message.DayState();
}

// Three done flags of exactly 1 are not enough: the day state must be non-zero too.
bool DailyMission::AllDone() const {
  return MissionDone(0) == 1 && MissionDone(1) == 1 && MissionDone(2) == 1 && DayState() != 0;
}

// Null for a bad index, while there is no table or when the table lacks the id, so callers test
// the result before reading its cells.
const TB_DAYMISSION* DailyMission::Record(int32_t index) const {
  if (index < 0 || index > 2 || g_pDailyMissionTbl == nullptr) return nullptr;
  return g_pDailyMissionTbl->Find(static_cast<int32_t>(MissionId(index)));
}

std::u16string DailyMission::FormatMissionText(int32_t index, bool shortText) const {
  const TB_DAYMISSION* r = Record(index);
  if (r == nullptr) return {};
  const uint32_t count = MissionCount(*r);
  if (MissionKind(*r) == kCollectKind) {
    const int32_t item = MissionValue(*r);
    if (shortText) return std::u16string(ItemName(item));
    const int32_t format = CollectFormat(item);
    return format != 0 ? FormatW(StringText(format), ItemName(item), count) : std::u16string();
  }
  std::u16string kind = KindText(*r);
  // Kind 6 has a line without a count, and the short form leaves the count out for the other kinds
  // too.
  if (MissionKind(*r) == 6 || shortText) return kind;
  return FormatW(StringText(1120125), std::u16string_view(kind), count);
}

bool DailyMission::HasMissionOfKind(uint8_t kind) const {
  for (int32_t i = 0; i < 3; ++i) {
    const TB_DAYMISSION* r = Record(i);
    if (r != nullptr && MissionKind(*r) == kind) return true;
  }
  return false;
}

// Value, count and kind come from the table record, not from any progress kept here; two missions
// of one kind send two messages.
void DailyMission::ReportMission(uint8_t kind) const {
  if (!HasMissionOfKind(kind)) return;
  for (int32_t i = 0; i < 3; ++i) {
    const TB_DAYMISSION* r = Record(i);
    if (r == nullptr || MissionKind(*r) != kind) continue;
    const FieldMsg757 m = BuildFieldMsg757(MissionValue(*r), MissionCount(*r), MissionKind(*r));
    GetFieldServer().SendMsg757(m.data());
  }
}

int32_t DailyMission::CountTokens(int32_t itemId) {
  TokenCount = CountItemStacksInPocket(4, itemId).total;
  return TokenCount;
}

// Hides the journal's panel first, and that stays done even when the dialog is not found.
void DailyMission::OpenRewardDlg() {
  ShowPanel = 0;
  QuestTrees.DailyMissionViewShown = 0;  // the journal's toggle is the panel's flag while it draws
  CGUIDialog* d = FindDialog(kRewardDialog);
  if (d == nullptr) return;
  const std::pair<uint32_t, int32_t> texts[] = {{kMissionRewardTitle, 1120116},
                                                {kMissionRewardTierCaption1, 1120117},
                                                {kMissionRewardTierCaption2, 1120118},
                                                {kMissionRewardTierCaption3, 1120119},
                                                {kMissionRewardTierCaption4, 1120120}};
  for (const auto& [id, text] : texts) {
    CGUIStatic* s = nullptr;
    d->AddStatic(id, 27, id == kMissionRewardTitle ? 49 : 55, nullptr, 0, 1, &s);
    if (s != nullptr) s->SetText(StringText(text));
  }
  const uint32_t radios[] = {kMissionRewardRadio1, kMissionRewardRadio2, kMissionRewardRadio3,
                             kMissionRewardRadio4};
  for (size_t i = 0; i < 4; ++i)
    d->AddRadioButton(radios[i], 1, 30, 81 + 25 * static_cast<int32_t>(i), GlobalSpriteAt(234), 0,
                      1, 0, nullptr);
  d->AddButton(kMissionRewardRequestButton, 92, 282, GlobalSpriteAt(261), 0, 1, nullptr);
  d->AddButton(kMissionRewardCloseButton, 137, 282, GlobalSpriteAt(62), 0, 1, nullptr);
  jSprite* background = GlobalSpriteAt(181);
  const jSpriteFrame* first = background->Frame(0);
  // The close button sits 30 pixels in from the right edge of the background's first frame, so a
  // frame 230 wide puts it at x 200; without a readable frame the width counts as 0.
  SpriteRect box{};
  const int32_t width = first != nullptr && first->GetRect(&box) ? box.right - box.left : 0;
  d->AddButton(1, width - 30, 7, GlobalSpriteAt(kCloseDialogSlot), 0, 1, nullptr);
  d->AddSlot(kQuestJournalRewardCell1, 110, 203, 0, 42, 42, 1, nullptr);
  // The count stands on the token's cell: added after it, so that it is drawn over the icon.
  d->AddStatic(kTokenStatic, 115, 208, nullptr, 0, 1, nullptr);
  d->Refresh();
  // The cells are emptied before the token goes into the first, so no reward item set earlier
  // stays in the array.
  QuestTrees.rewardItems.fill(QuestRewardItem{});
  QuestTrees.rewardItems[0].itemId = kTokenItem;
  if (d->visible == 0) {
    d->SetVisible(1);
    d->focus = 1;
  }
}

void DailyMission::CloseRewardDlg() {
  CGUIDialog* d = FindDialog(kRewardDialog);
  if (d == nullptr) return;
  d->OnFocusOut();
  if (d->visible != 0) {
    d->SetVisible(0);
    CGUIDialog::ClearFocus();
  }
}

// RewardChoice counts from 1 while the value sent counts from 0: choice 3 reads the third row,
// needs 15 tokens and sends 2. Choice 0 means nothing is picked. The tokens are only counted here,
// not taken away.
void DailyMission::RequestReward() {
  if (RewardChoice == 0) {
    NoticeBox(1120123);
    return;
  }
  struct Tier {
    int32_t tokens;
    int32_t value;
  };
  constexpr Tier kTiers[] = {{3, 0}, {7, 1}, {15, 2}, {30, 3}};
  int32_t value = -1;
  int32_t needed = 0;
  if (RewardChoice >= 1 && RewardChoice <= 4) {
    value = kTiers[RewardChoice - 1].value;
    needed = kTiers[RewardChoice - 1].tokens;
  }
  if (CountTokens(kTokenItem) < needed) {
    NoticeBox(1120122);
    return;
  }
  auto m = BuildFieldMsg216(11);
  m.SetCount(0, static_cast<uint32_t>(value));
  GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
}

void DailyMission::UpdateTokenText() {
  // Three windows carry the id 24100 and the one that rose last is no longer the first found:
  // the count goes to the one that holds its static.
  CGUIDialog* d = GUIManager.DialogHoldingControl(kTokenStatic);
  // The id is checked as well, so the count is not written into another dialog that holds a
  // control of the same id.
  CGUIStatic* s = d != nullptr && d->id == kRewardDialog ? d->GetStatic(kTokenStatic) : nullptr;
  if (s == nullptr) return;
  s->SetTextNoResize(FormatW(u"%d ", CountTokens(kTokenItem)).c_str());
}

DailyMission& GetDailyMission() {
  static DailyMission mission;
  return mission;
}

}  // namespace vaelmoor

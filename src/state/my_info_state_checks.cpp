/*
 * Decides whether the own character may do something now: move an item, use one, or ride the pet,
 * and whether it is busy or on certain maps. The item checks take ids from the pockets and look up
 * their records in the item database; the riding check reads player and map state through ports.
 * CheckMoveRequirements resolves the places of a move through PlaceItemId, and CanUseItem hands
 * food for the second pet on to CanFeedEquippedPet. Several checks show their own popup or notice
 * when they refuse, so calling them is visible to the player. The pocket dialog is also opened and
 * closed here.
 */
#include <algorithm>
#include <cstring>

#include "core/id_bands.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "state/dialog_state_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_war.h"
#include "state/ride_map_port.h"
#include "state/ride_player_port.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPetSlot10 = 10;
constexpr int32_t kPetSlot15 = 15;
// The use flag and the kind (1 = food) of a section-14 record, by their byte offsets.
constexpr size_t kSection14UseFlag = 72;
constexpr size_t kSection14Kind = 112;

// The pet record's state byte (2: cannot eat or be ridden), its byte 448: the low byte of
// column W.
uint8_t PetStateByte(const PetRecord& pet) {
  return static_cast<uint8_t>(pet.valueW & 0xFF);
}

// The pet's maximum fullness at a level 1..10: its per-level stamina maximum (column L); 0 for
// a level outside the ten rows.
int32_t PetMaxFullness(const PetRecord& pet, uint8_t level) {
  return level >= 1 && level <= kPetLevels ? pet.levelL[level - 1] : 0;
}

struct PetFood {
  int32_t petLo;
  int32_t petHi;
  int32_t food;
};

// The food id cannot be worked out from the pet id: pets 9232121 to 9232124 eat 7842091, and
// 9232163 to 9232164 eat 7841101. A pet id in a gap, such as 9231091, has no food here.
constexpr PetFood kSlot15Foods[] = {
    {9231011, 9231014, 7841011}, {9231021, 9231024, 7841021}, {9231031, 9231034, 7841031},
    {9231041, 9231044, 7841041}, {9231051, 9231054, 7841051}, {9231061, 9231064, 7841061},
    {9231071, 9231074, 7841071}, {9231081, 9231084, 7841081}, {9231101, 9231101, 7841101},
    {9231111, 9231114, 7841111}, {9231121, 9231126, 7841121}, {9232011, 9232014, 7842011},
    {9232021, 9232024, 7842021}, {9232031, 9232034, 7842031}, {9232041, 9232044, 7842041},
    {9232051, 9232054, 7842051}, {9232061, 9232064, 7842061}, {9232081, 9232084, 7842081},
    {9232101, 9232104, 7842101}, {9232121, 9232124, 7842091}, {9232141, 9232145, 7841091},
    {9232151, 9232151, 7842151}, {9232163, 9232164, 7841101}};

void ShowPopup(int32_t textId) {
  ShowSystemMessage(StringText(textId), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

void ShowNotice(int32_t textId, uint32_t green, uint32_t ms) {
  MainNoticeLines.AddLine(StringText(textId), 255, green, green, ms);
}

bool NeverMovable(int32_t id) {
  return InBand(id, 7991011, 7992255) || InBand(id, 17991011, 17992255) ||
         InBand(id, 8520000, 8529999) || InBand(id, 8530011, 8530101);
}

// The requirement fields of a section's record: field numbers of sex, job and minimum level
// (0 = the section has none), as the item file places them (the first byte fields after the
// name).
struct RequirementFields {
  int sex = 0;
  int job = 0;
  int level = 0;
};

// A 0 means that the section has no such field, and where one is absent the next moves up: the
// level is field 5 in section 0, field 4 in section 3 and field 3 in section 18.
RequirementFields RequirementsOf(int32_t section) {
  switch (section) {
    case 0:
    case 1:
    case 2:
      return {3, 4, 5};
    case 3:
    case 4:
    case 21:
      return {3, 0, 4};
    case 5:
    case 8:
    case 11:
    case 12:
    case 16:
      return {3, 0, 0};
    case 18:
    case 22:
    case 23:
    case 25:
      return {0, 0, 3};
    default:
      return {};
  }
}

// Which requirements of the item are not met (sex or job, and level), by its section's record.
struct Unmet {
  int sexOrJob = 0;
  bool level = false;
};

// Sex and job are counted one by one, so an item that fails both gives sexOrJob 2. An id without a
// record, or a requirement of 0, counts as met. The level itself is enough: level 30 is unmet at
// 29 and met at 30.
Unmet UnmetRequirements(const MyInfoState& s, int32_t id) {
  Unmet unmet;
  if (id <= 0) return unmet;
  const int32_t section = ItemInfoSection(id);
  if (section < 0) return unmet;  // pets and unlisted ids: no requirement read
  const uint8_t* record = GetItemDatabase().FindSectionBytes(section, id);
  if (record == nullptr) return unmet;
  const RequirementFields fields = RequirementsOf(section);
  auto field = [&](int number) { return number != 0 ? ReadItemField(section, record, number) : 0; };
  const int64_t sex = field(fields.sex);
  const int64_t job = field(fields.job);
  const int64_t level = field(fields.level);
  if (sex != 0 && sex != s.Character().sex) ++unmet.sexOrJob;
  if (job != 0 && job != s.Character().job1) ++unmet.sexOrJob;
  unmet.level = level != 0 && s.Character().level < level;
  return unmet;
}

bool HasSexJobLevelRule(int32_t section) {
  return section == 0 || section == 1 || section == 2 || section == 3 || section == 4 ||
         section == 21;
}

constexpr uint32_t kPocketDialogId = kStorageDialogId;
constexpr uint32_t kPocketTabFirst = kStorageFirstTab;
constexpr uint32_t kPocketControl = kStorageMoney;

// The dialog that holds the pocket tabs: dialog 24000, or whichever dialog holds control 24001.
CGUIDialog* PocketDialog() {
  if (CGUIDialog* dialog = FindDialog(kPocketDialogId)) return dialog;
  for (auto* list : {&GUIManager.dialogList, &GUIManager.hudList}) {
    for (int32_t i = 0; i < list->GetSize(); ++i) {
      CGUIDialog* dialog = list->GetAt(i);
      if (dialog != nullptr && dialog->GetControlById(kPocketTabFirst) != nullptr) return dialog;
    }
  }
  return nullptr;
}

}  // namespace

bool MyInfoState::CheckMoveRequirements(const uint8_t* request, size_t size) {
  if (loaded == 0 || request == nullptr || size < 16 || Party().slotFlagB == 1) return false;
  FieldMsg108 move{};
  // At most kBytes bytes are copied into a zeroed message, so a longer request cannot overrun move
  // and a shorter one leaves zeros at its end.
  std::memcpy(move.data(), request, std::min(size, FieldMsg108::kBytes));
  int32_t source_id = 0;
  int32_t target_id = 0;
  if (!PlaceItemId(move.SourcePocket(), move.SourceSlot(), source_id)) return false;
  if (NeverMovable(source_id)) return false;
  int unmet = 0;
  // Pet equipment goes to the pet (place 88), which holds no record here: the source decides.
  if (move.SourcePocket() == 5) {
    // PlaceItemId knows no place 88 and would refuse it, so these ids must be let through before
    // the target is looked up.
    if (InBand(source_id, 9220011, 9229999) && g_pProject != nullptr) return true;
    if (!InBand(source_id, 9210000, 9299999) && source_id > 0) ++unmet;
  }
  if (!PlaceItemId(move.TargetPocket(), move.TargetSlot(), target_id)) return false;
  const Unmet source = UnmetRequirements(*this, source_id);
  unmet += source.sexOrJob + (source.level ? 1 : 0);
  if (NeverMovable(target_id)) return false;
  const Unmet target = UnmetRequirements(*this, target_id);
  // A target that fails its level is refused in either branch. Sex and job failures in the listed
  // sections are added to unmet instead, and since unmet only grows, one is enough for a refusal
  // at the end.
  if (target_id > 0 && HasSexJobLevelRule(ItemInfoSection(target_id))) {
    if (target.level) return false;
    unmet += target.sexOrJob;
  } else if (target.level || target.sexOrJob != 0) {
    return false;
  }
  return unmet == 0;
}

// True means that the place exists, even if the id found there is 0; on false, id is left
// unchanged. The index of the two message arrays is checked here because it comes straight from
// the request.
bool MyInfoState::PlaceItemId(uint8_t kind, uint8_t index, int32_t& id) const {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 5:
      if (const ItemData* item = ItemAt(kind, index)) {
        id = item->itemId;
        return true;
      }
      return false;
    case 13:
      if (index >= Pockets().msg968Values.size()) return false;
      id = static_cast<int32_t>(Pockets().msg968Values[index]);
      return true;
    case 15:
      if (index >= Pockets().msg982Items.size()) return false;
      id = Pockets().msg982Items[index].itemId;
      return true;
    default:
      return false;
  }
}

// Several refusals open a popup, so this is not a silent query. The item's id decides which pet is
// meant: the band 7841001 to 7909998 refers to the one in slot 15, any other id to the one in slot
// 10.
bool MyInfoState::CanUseItem(int32_t id) {
  if (loaded == 0) return false;
  const ItemDatabase& db = GetItemDatabase();
  const ItemRecord<14>* item = db.FindSection<14>(id);
  if (item == nullptr) return false;
  const bool use_flag = (ItemRecordWordAt(14, item->bytes, kSection14UseFlag) & 0xFF) != 0;
  const uint32_t kind = ItemRecordWordAt(14, item->bytes, kSection14Kind);
  const bool second_pet = InBand(id, 7841001, 7909998);
  const int32_t pet_id = Pockets().equipment[second_pet ? kPetSlot15 : kPetSlot10].itemId;
  const PetRecord* pet = pet_id > 0 ? db.FindPet(pet_id) : nullptr;
  if (id == 7820501 && pet == nullptr) {
    ShowPopup(1113057);
    return false;
  }
  // These items need no more than an equipped pet and their use flag: they are answered before the
  // test for state 2 and the fullness limits. 7849001 lies in the second pet's band, so slot 15 is
  // the one looked at.
  if (id == 7849001 || InBand(id, 7810511, 7810525)) {
    if (pet != nullptr) return use_flag;
    ShowPopup(id == 7849001 ? 1073045 : 1073036);
    return false;
  }
  bool refused = false;
  if (pet != nullptr && PetStateByte(*pet) == 2) {
    ShowPopup(1073073);
    refused = true;
  }
  if (kind != 1) return !refused && use_flag;
  if (refused || pet == nullptr) return false;
  if (!second_pet) {
    const int32_t maximum = PetMaxFullness(*pet, Pets().pet1State.level);
    // The half is an integer: with a maximum of 101 the limit is 50, so a pet at 49 may eat and
    // one at 50 may not.
    if (Pets().pet1State.fullness < maximum / 2) return use_flag;
    ShowPopup(1113052);
    return false;
  }
  if (!CanFeedEquippedPet(id)) return false;
  const int32_t maximum = PetMaxFullness(*pet, Pets().pet2State.level);
  // The second pet may eat up to nine tenths: with a maximum of 200 the limit is 180, so 180
  // passes and 181 is refused. Here the limit keeps its fraction.
  if (static_cast<double>(Pets().pet2State.fullness) <= 0.9 * maximum) return use_flag;
  ShowPopup(1113053);
  return false;
}

// The first test that fails picks the message, so moving one changes which text the player sees.
// The two lambdas return false so that showing a text and refusing fit in one return.
bool MyInfoState::CanRidePet() {
  if (loaded == 0) return false;
  RidePlayerPort& player = GetRidePlayerPort();
  RideMapPort& map = GetRideMapPort();
  if (!player.PlayerAndWorldExist()) return false;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  auto popup = [](int32_t text) {
    ShowPopup(text);
    return false;
  };
  auto notice = [](int32_t text, uint32_t green, uint32_t ms) {
    ShowNotice(text, green, ms);
    return false;
  };
  if (player.PetStateByte() == 2) return popup(1113042);
  if (player.PetValue() < 6) return popup(1113028);
  if ((theme == 10 || theme == 110) && stage >= 63 && stage <= 68) return popup(1100061);
  if (War().warState == 2) return popup(1061058);
  if (GetLe16(Messenger().msg3502.data() + 2) >= 2 && player.PlayerGuildByte() == 0)
    return popup(1060054);
  if (player.PlayerRideLock() != 0) return popup(1065056);
  if (War().warRideValue >= 1) return notice(1113136, 50, 1000);
  const uint8_t mode = player.PetModeByte();
  if (mode != 0 && mode != 1) return notice(1113104, 50, 1000);
  if (player.PlayerFormByte() == 1) return popup(1020048);
  if (player.PlayerFormByte() == 3) return popup(1020037);
  if (theme == 23 && (stage == 16 || stage == 17)) return notice(1090120, 0, 1600);
  // The skill icons and the event map refuse without any text, unlike the tests around them.
  if (map.IsSkillIconShown(10408) || map.IsSkillIconShown(11208) || map.IsSkillIconShown(11408))
    return false;
  if (map.IsFactionZoneEventMap(0)) return false;
  // The war state, the channel and the stage limit belong to theme 10 alone; stages 21 to 28 of
  // theme 15 are refused whatever the war state is.
  if ((map.FateWarState() == 1 && map.SelectedChannel() == 5 && theme == 10 && stage <= 21) ||
      (theme == 15 && stage >= 21 && stage <= 28))
    return notice(1063023, 0, 1600);
  if (map.MapEventFlag() && GetFeatureWindowPort().IsTraGrMap()) return notice(1065264, 0, 1600);
  if (map.ChaosWarState() == 1 && map.IsChaosWarMap()) return notice(1065197, 0, 1600);
  if (map.IsChaosServerWarStageOrLobby()) return notice(1065207, 0, 1600);
  if (map.IsInfinityDungeonMap()) return notice(1074285, 0, 1600);
  if (theme == 35 && (stage == 2 || stage == 3)) return notice(1113061, 0, 1600);
  const int32_t motion = player.PlayerMotion();
  // Any motion other than these five refuses the ride, unless PetFlagByte is set, which allows it
  // in every motion.
  if (motion == 0 || motion == 1 || motion == 2 || motion == 14 || motion == 9 ||
      player.PetFlagByte() != 0)
    return true;
  return notice(1113041, 0, 1600);
}

bool MyInfoState::IsBusy() const {
  if (loaded == 0) return false;
  for (uint8_t flag : Display().displayState.modeFlags)
    if (flag != 0) return true;
  DialogStatePort& dialogs = GetDialogStatePort();
  return dialogs.DialogStateByte(0) != 0 || dialogs.DialogStateByte(1) != 0;
}

void MyInfoState::TogglePocketDialog() {
  CGUIDialog* dialog = PocketDialog();
  if (dialog == nullptr) return;
  dialog->SetVisible(dialog->visible != 0 ? 0 : 1);
  if (dialog->visible == 0) return;
  CGUIDialog* top = GUIManager.TopDialog();
  // The former top dialog is told that it loses focus before this one takes it. If this dialog is
  // already on top, the call is skipped so that it does not lose its own focus.
  if (top != nullptr && top != dialog) top->OnFocusOut();
  dialog->focus = 1;
  // Controls from the last opening are removed first, or each opening would add another set of
  // tabs and another money line.
  dialog->RemoveNonFixedControls();
  // Placed at (300, 150), the bag beside it; its size stays its background's, so that its
  // grid's lower rows and the money buttons below take the mouse.
  dialog->SetLocation(300, 150);
  static constexpr int32_t kTabX[] = {8, 41, 74, 107};
  for (uint32_t i = 0; i < 4; ++i)
    dialog->AddRadioButton(kPocketTabFirst + i, 6, kTabX[i], 28, nullptr, 0, 0, i == 0 ? 1 : 0,
                           nullptr);
  CGUIStatic* control = nullptr;
  if (dialog->AddStatic(kPocketControl, 81, 417, nullptr, 0, 0, &control) && control != nullptr)
    control->SetSize(93, 13);
  dialog->Refresh();
}

// Without the state object the pet id is 0, which no row covers, so the answer is no. A refusal
// opens the popup here, and CanUseItem therefore returns without showing one of its own.
bool CanFeedEquippedPet(int32_t itemId) {
  const int32_t pet =
      g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().equipment[kPetSlot15].itemId : 0;
  for (const PetFood& pair : kSlot15Foods)
    if (pet >= pair.petLo && pet <= pair.petHi && itemId == pair.food) return true;
  ShowPopup(1015049);
  return false;
}

// Some themes count as a whole, others only in given stages: theme 100 is listed with stage 33 or
// 40, but not with stage 34.
bool IsListedMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  switch (theme) {
    case 1:
    case 10:
    case 12:
    case 15:
    case 16:
    case 25:
    case 27:
    case 39:
    case 42:
    case 46:
    case 50:
    case 53:
    case 57:
    case 64:
      return true;
    case 11:
      return stage >= 31 && stage <= 49;
    case 26:
      return stage >= 12 && stage <= 14;
    case 100:
      return (stage >= 31 && stage <= 33) || stage == 40;
    case 37:
      return stage == 0;
    case 34:
      return stage == 6;
    case 67:
      return stage == 1 || stage == 2;
    case 52:
      return stage == 19;
    default:
      return false;
  }
}

}  // namespace vaelmoor

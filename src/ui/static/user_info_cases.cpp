/*
 * Draws the inspected player's figure, name lines, second text, couple mark and equipment icons in
 * the user information dialogs. Draw first looks the control id up in kEquipStatics; a hit goes to
 * DrawEquipment, which picks a drawing function by the slot's form, and a miss goes to the switch
 * over the other statics. Everything shown is read from the shared StaticContentState at each
 * draw. Its InspectedEquipment holds two records, and the one used depends mostly on whether the
 * messenger's dialog is shown at that moment.
 */
#include "ui/static/user_info_cases.h"

#include <string>

#include "gamedata/item_gates.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/tooltip_state.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kUserInfoDialog = kUserInfoDialogId;
constexpr uint32_t kMessengerUserInfoDialog = kMessengerUserInfoDialogId;
constexpr uint32_t kUserWhite = 0xFFFFFFFFu;
// Numbers given to SpriteSlot. The socket sprite's frame is chosen by item group; the other two
// marks use frame 0.
constexpr int32_t kSocketSprite = 676;
constexpr int32_t kLookChangeSprite = 889;
constexpr int32_t kHideSprite = 309;

// How a slot is drawn: kA is the icon plus a socket mark while hovered, kALook adds the
// look-change mark, kB is the icon alone, kC takes an override item into account, and kD reads the
// first record only.
enum class SlotForm : uint8_t { kA, kALook, kB, kC, kD };

struct EquipStatic {
  uint32_t id;
  int32_t slot;
  SlotForm form;
};

// Ties each static to its equipment slot and form. Draw and Register both work from this table, so
// a new row is registered and drawn without further code. Slots 7, 8, 17 and 18 have no row. The
// slot number indexes the records' slots directly and must stay within them.
constexpr EquipStatic kEquipStatics[] = {
    {kUserInfoSlot0Equipment, 0, SlotForm::kALook},
    {kUserInfoSlot1Equipment, 1, SlotForm::kALook},
    {kUserInfoSlot2Equipment, 2, SlotForm::kA},
    {kUserInfoSlot3Equipment, 3, SlotForm::kA},
    {kUserInfoSlot4Equipment, 4, SlotForm::kA},
    {kUserInfoSlot5Equipment, 5, SlotForm::kB},
    {kUserInfoSlot6Equipment, 6, SlotForm::kA},
    {kUserInfoSlot9Equipment, 9, SlotForm::kA},
    {kUserInfoSlot10Equipment, 10, SlotForm::kC},
    {kUserInfoSlot11Equipment, 11, SlotForm::kA},
    {kUserInfoSlot12Equipment, 12, SlotForm::kA},
    {kUserInfoSlot13Equipment, 13, SlotForm::kA},
    {kUserInfoSlot14Equipment, 14, SlotForm::kA},
    {kUserInfoSlot15Equipment, 15, SlotForm::kB},
    {kUserInfoSlot16Equipment, 16, SlotForm::kB},
    {kUserInfoSlot19Equipment, 19, SlotForm::kB},
    {kUserInfoSlot20Equipment, 20, SlotForm::kD},
    {kUserInfoSlot21Equipment, 21, SlotForm::kALook},
    {kUserInfoSlot22Equipment, 22, SlotForm::kB},
};

const EquipStatic* FindEquipStatic(uint32_t id) {
  for (const EquipStatic& e : kEquipStatics)
    if (e.id == id) return &e;
  return nullptr;
}

bool MessengerViewShown() {
  return ShownDialog(kMessengerUserInfoDialog) != nullptr;
}

// The record to draw from and the id of the dialog it belongs to, which DrawFormA compares with
// the tooltip target. A null record means nothing is to be drawn.
struct ChosenRecord {
  const InspectedEquipmentRecord* record = nullptr;
  uint32_t dialogId = 0;
};

// The first record while kMessengerUserInfoDialogId is hidden, the second while it shows; none for
// an empty slot.
ChosenRecord ChooseRecord(size_t slot) {
  const auto& records = GetStaticContentState().InspectedEquipment;
  const bool messenger = MessengerViewShown();
  // There is no fallback between the records: with the messenger's dialog shown and its slot
  // empty, nothing is drawn even if the first record has an item there.
  if (records[0].slots[slot].itemId > 0 && !messenger) return {&records[0], kUserInfoDialog};
  if (records[1].slots[slot].itemId > 0 && messenger)
    return {&records[1], kMessengerUserInfoDialog};
  return {};
}

// The icon centred on (18, 18); false when the item has none.
bool DrawIcon(const ScreenPoint& p, int32_t item, bool greyed) {
  // The callers here ignore the result, so the marks of form A are still drawn when the item has
  // no icon.
  jSprite* icon = GetItemIconSprite(item);
  if (icon == nullptr) return false;
  icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.0f, 0.0f, greyed ? 0xFF969696u : kUserWhite, 0.0f,
                     0.0f);
  return true;
}

void DrawFormA(const ScreenPoint& p, const EquipStatic& e) {
  const auto s = static_cast<size_t>(e.slot);
  const ChosenRecord chosen = ChooseRecord(s);
  if (chosen.record == nullptr) return;
  const InspectedSlot& slot = chosen.record->slots[s];
  DrawIcon(p, slot.itemId, slot.greyed > 0);
  // The socket mark shows only while the tooltip target is this very slot: first index 0, second
  // index equal to the slot, and the control id equal to that of the chosen record's dialog. With
  // the messenger's dialog shown, a target in the other dialog does not match.
  const TooltipIndexPair& hovered = ItemTooltipTarget.index;
  if (hovered.first == 0 && hovered.second == e.slot &&
      ItemTooltipTarget.controlId == static_cast<int32_t>(chosen.dialogId) && slot.socketedId > 0) {
    // The class of the socketed item's id serves as the frame number in the socket sprite.
    const int32_t group = ClassifyItemIdRange(static_cast<uint32_t>(slot.socketedId));
    SpriteSlot(kSocketSprite).DrawFrameCentered(group, p.x + 18, p.y + 18);
  }
  // Drawn after the icon so that it lies on top, 5 px right of and below the point the icon is
  // centred on.
  if (e.form == SlotForm::kALook && slot.lookChange > 0)
    SpriteSlot(kLookChangeSprite).DrawFrame(0, p.x + 23, p.y + 23);
}

void DrawFormB(const ScreenPoint& p, const EquipStatic& e) {
  const auto s = static_cast<size_t>(e.slot);
  const ChosenRecord chosen = ChooseRecord(s);
  if (chosen.record == nullptr) return;
  DrawIcon(p, chosen.record->slots[s].itemId, chosen.record->slots[s].greyed > 0);
}

// Slot 10 shows an override item of the record of the shown dialog, else the first record's
// item whichever dialog shows.
void DrawFormC(const ScreenPoint& p) {
  const auto& records = GetStaticContentState().InspectedEquipment;
  const bool messenger = MessengerViewShown();
  // Starting with the first record's item makes it the fallback. With item 300 there and an
  // override of 500 in the first record, 500 shows while the messenger's dialog is hidden; once
  // that dialog shows and the second record has no override, 300 is drawn.
  int32_t item = records[0].slots[10].itemId;
  if (records[0].overrideItem > 0 && !messenger)
    item = records[0].overrideItem;
  else if (records[1].overrideItem > 0 && messenger)
    item = records[1].overrideItem;
  if (item <= 0) return;
  // Greyed as soon as either record marks slot 10, whichever of them gave the item.
  DrawIcon(p, item, records[0].slots[10].greyed > 0 || records[1].slots[10].greyed > 0);
}

// Slot 20 comes from the first record whichever dialog is shown, and is never greyed.
void DrawFormD(const ScreenPoint& p) {
  const int32_t item = GetStaticContentState().InspectedEquipment[0].slots[20].itemId;
  if (item <= 0) return;
  if (jSprite* icon = GetItemIconSprite(item)) icon->DrawFrameCentered(0, p.x + 18, p.y + 18);
}

void DrawEquipment(const CGUIStatic& control, const EquipStatic& e) {
  const ScreenPoint p = ControlPoint(control);
  switch (e.form) {
    case SlotForm::kA:
    case SlotForm::kALook:
      return DrawFormA(p, e);
    case SlotForm::kB:
      return DrawFormB(p, e);
    case SlotForm::kC:
      return DrawFormC(p);
    case SlotForm::kD:
      return DrawFormD(p);
  }
}

// The substitute sprite set of form 3, placed by frame record 0 of its motion 0.
void DrawSubstitute(jObject_Player& player, int32_t ax, int32_t ay) {
  jSprite* set = player.m_combat.formSprite;
  jMotionSet* motions = player.m_combat.formMotionSet;
  // Sprite and motion set are both needed: one gives the picture, the other its offset.
  if (set == nullptr || motions == nullptr) return;
  jSpriteFrame* frame = SpriteSet::GetFrame(set, 0);
  const MotionFrame* record = GetFrameRecord(MotionTable::GetMotion(motions, 0), 0);
  if (frame == nullptr || !frame->image || record == nullptr) return;
  const int32_t w = frame->image->displayWidth;
  const int32_t h = frame->image->displayHeight;
  // Half the picture's size is taken off so that it is centred on the anchor plus the record's
  // offset. With ax 122, x0 10 and a width of 40, x is 122 + 10 - 20 = 112.
  set->DrawFrame(0, ax + record->x0 - w / 2, ay + record->y0 - h / 2);
}

void DrawFigure(CGUIStatic& control) {
  CGUIDialog* owner = control.dialog;
  if (owner == nullptr) return;
  StaticContentState& ui = GetStaticContentState();
  jObject_Player* player = ui.InspectedPlayer;
  // Checked from left to right, so the player's fields are read only when there is a player.
  if (player == nullptr || player->sprite == nullptr || player->motionSet == nullptr) {
    // Nothing to show: the dialog closes itself through its close button.
    if (CGUIControl* close = owner->GetControlById(1)) owner->SendEvent(0x0101, 1, close);
    return;
  }
  const ScreenPoint p = ControlPoint(control);
  // Mode 3 (the monster form) shows the form's sprite set instead of the avatar.
  if (player->m_rideMode == 3) return DrawSubstitute(*player, p.x + 22, p.y + 100);
  jObject_Player* avatar = ui.avatars.InspectAvatar.get();
  if (avatar == nullptr) return;
  // The position is set at each draw, just before drawing, so the avatar follows the control when
  // its dialog moves.
  avatar->SetPos(p.x + 24, p.y + 100);
  avatar->DrawAvatar(DialogCameraPoint(), kUserWhite, 1.0f, 0);
}

void DrawNameLines(const CGUIStatic& control) {
  const StaticContentState& ui = GetStaticContentState();
  // The name belongs to the player object, the level and job to the separate inspected figures.
  // Without a player none of the three lines is drawn.
  if (ui.InspectedPlayer == nullptr) return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y + 10, ui.InspectedPlayer->name.view(), 0x1001, kUserWhite);
  const InspectedFigures& f = ui.inspected;
  // The level gets a buffer of its own because it is then inserted into the line, and that line
  // buffer is used again for the job.
  char16_t level[16] = {};
  FormatToBufferW(level, 16, u"%d", static_cast<int32_t>(f.level));
  char16_t line[256] = {};
  FormatToBufferW(line, 256, u"%s %s", StringText(220006), level);
  // Black in full alpha is the renderer's light blue, outlined.
  DrawStaticText(p.x + 11, p.y + 25, line, 0x1, 0xFF000000u);
  std::u16string job;
  FormatJobGrowthName(job, f.jobClass, f.growth[0], f.growth[1], f.growth[2]);
  FormatToBufferW(line, 256, u"%s %s", StringText(1015071), job);
  DrawStaticText(p.x + 11, p.y + 40, line, 0x1, 0xFF000000u);
}

void DrawSecondText(const CGUIStatic& control) {
  const StaticContentState& ui = GetStaticContentState();
  // The text is not read from the player, yet it is drawn only while a player is set.
  if (ui.InspectedPlayer == nullptr) return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, ui.inspected.secondText, 0x1001, kUserWhite);
}

void DrawCoupleMark(const CGUIStatic& control) {
  const int32_t state = GetStaticContentState().inspected.inspectedCoupleState;
  jSprite* mark = GetStaticContentState().sprites.coupleShadow;
  if (mark == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  // State 1 uses frame 2, states 2 and 3 share frame 3, and any other state draws nothing.
  if (state == 1) mark->DrawFrameCentered(2, p.x + 7, p.y + 29);
  if (state == 2 || state == 3) mark->DrawFrameCentered(3, p.x + 7, p.y + 29);
}

}  // namespace

void UserInfoCases::Draw(CGUIStatic& control) {
  // The equipment lookup comes first, so an id listed in the table never reaches the switch below.
  if (const EquipStatic* e = FindEquipStatic(control.id)) return DrawEquipment(control, *e);
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kUserInfoFigure:
      return DrawFigure(control);
    case kUserInfoNameLines:
      return DrawNameLines(control);
    case 36003:
      return DrawSecondText(control);
    case kUserInfoCoupleMark:
      return DrawCoupleMark(control);
    case kUserInfoHiddenMark:
      SpriteSlot(kHideSprite).DrawFrame(0, p.x + 18, p.y + 18);
      return;
    default:
      return;
  }
}

void UserInfoCases::Register(StaticCaseTable& table) {
  for (uint32_t id : std::initializer_list<uint32_t>{kUserInfoFigure, kUserInfoNameLines, 36003u,
                                                     kUserInfoCoupleMark, kUserInfoHiddenMark})
    table.draws.Register(id, *this);
  // Taking the ids from the table keeps registration in step with the lookup in Draw.
  for (const EquipStatic& e : kEquipStatics) table.draws.Register(e.id, *this);
}

}  // namespace vaelmoor

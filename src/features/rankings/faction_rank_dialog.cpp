/*
 * Fills, opens and tears down the faction ranking screen. A ranking list is kept in two
 * arrangements, one faction after the other and the two interleaved, and the first place of each
 * faction is dressed as a figure. Opening loads the sprites when they are not loaded, builds
 * button objects that borrow them and registers the search box with the GUI manager. Closing drops
 * sprites and buttons but keeps the lists and the player's record, so the next opening can show
 * them again. The dialog itself lives in one process-owned slot, built on first use.
 */
#include "features/rankings/faction_rank_dialog.h"

#include <cstring>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "field/field_server.h"
#include "gamedata/quest_list_records.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/events/case_helpers.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kClearedListWord = 3652;
constexpr size_t kFactionNameBytes = 20;
// The ranking dresses weapons from 8000001; the stage's own band begins at 8010000.
constexpr int32_t kRankWeaponFirst = 8000001;
constexpr int32_t kStageWeaponFirst = 8010000;

// The order is fixed: LoadSprites puts file i in sprites[i], and both kFactionButtons and the
// drawing code pick sprites by that index.
constexpr const char16_t* kFactionSpriteFiles[] = {
    u"FactionRank1.spr",         u"FactionRank2.spr",         u"FactionRank4.spr",
    u"FactionRank_PageBTN.spr",  u"FactionRank_PageBTN1.spr", u"FactionRank_PageBTN2.spr",
    u"FactionRank_PageBTN3.spr", u"FactionRank_All.spr",      u"FactionRank_honest.spr",
    u"FactionRank_dehonest.spr", u"btn_CloseDialog.spr",      u"FactionRank_Search.spr",
};

// The five buttons by type id: sprite index and place from the screen centre.
struct ButtonPlace {
  // Also selects the action on mouse up: 1001 closes, 1002 to 1004 choose tab typeId - 1002, and
  // 1005 searches.
  int32_t typeId;
  size_t sprite;
  int32_t dx;
  int32_t dy;
};
// On a 1024 by 768 screen the centre is (512, 384), so button 1001 lands at (919, 175).
constexpr ButtonPlace kFactionButtons[] = {
    {1001, 10, 407, -209}, {1002, 7, 222, -181}, {1003, 8, 278, -181},
    {1004, 9, 334, -181},  {1005, 11, 391, 31},
};

std::unique_ptr<FactionRankDialog>& FactionSlot() {
  return ProcessOwned<std::unique_ptr<FactionRankDialog>, struct FactionRankDialogSlot>();
}

}  // namespace

void ClearFactionRankList(FactionRankList& list) {
  // Zeroed names matter: an entry whose name starts with a zero byte counts as an empty place and
  // gets no row.
  std::memset(&list, 0, sizeof list);
  list.first = kClearedListWord;
}

// Reads ids 0 to 9, so the array must hold at least ten; the eleventh, the body, is used by
// SetupFigure.
bool DressFigure(jObject_Player* figure, const uint32_t* equipIds) {
  if (figure == nullptr || equipIds == nullptr) return false;
  const auto id = [equipIds](size_t i) { return static_cast<int32_t>(equipIds[i]); };
  PlayerEquipIds look;
  // The first id is the weapon, or (7410001 to 7419998) the weapon accessory in its place.
  if (id(0) >= 7410001 && id(0) <= 7419998)
    look.weaponAccessory = id(0);
  else
    look.weapon = id(0);
  look.dress = id(1);
  look.mantle = id(2);
  // The hat goes before the hair on the same layer.
  look.hat = id(3);
  look.hair = id(4);
  look.eye = id(5);
  look.face = id(6);
  look.dress2 = id(7);
  look.face2 = id(8);
  look.hairAccessory = id(9);
  ApplyPlayerEquipLook(figure, look, false);
  // Runs after the general look, so the weapon layer ends with this weapon. 8000500 is dressed
  // here, while 8010000 is left to ApplyPlayerEquipLook alone.
  if (id(0) >= kRankWeaponFirst && id(0) < kStageWeaponFirst)
    DressEquipLayer(*figure, jObject_Player::kWeaponLayer, id(0));
  return true;
}

FactionRankDialog::FactionRankDialog()
    : ranking(std::make_unique<FactionRankList>()),
      rankingAll(std::make_unique<FactionRankList>()) {
  ClearFactionRankList(*ranking);
  ClearFactionRankList(*rankingAll);
  myRecord.Init();
  // All four figures exist from construction, so ranking data and the player's record can be set
  // before the window is ever opened.
  for (auto& figure : figures) figure = std::make_unique<jObject_Player>();
}

FactionRankDialog::~FactionRankDialog() {
  Close();
  for (auto& figure : figures) figure.reset();
  // The GUI manager's list holds the address of this member, so it must be taken out before the
  // member is destroyed.
  if (const int32_t at = GUIManager.dialogList.IndexOf(&searchDialog); at >= 0)
    GUIManager.dialogList.Remove(at);
  searchDialog.RemoveAllControls();
}

bool FactionRankDialog::LoadSprites() {
  ReleaseSprites();
  for (size_t i = 0; i < sprites.size(); ++i) LoadUISprite(sprites[i], kFactionSpriteFiles[i]);
  motionSets[0] = NewMotionSetFromFile(u"./Image/Ui/Motion/2btn.mot");
  motionSets[1] = NewMotionSetFromFile(u"./Image/Ui/Motion/3btn.mot");
  spritesLoaded = 1;
  return true;
}

void FactionRankDialog::ReleaseSprites() {
  // The button objects point at the sprites; they go first.
  buttons.clear();
  buttonCount = 0;
  for (auto& sprite : sprites) sprite.reset();
  for (auto& motions : motionSets) motions.reset();
  spritesLoaded = 0;
}

// The button borrows the sprite and motion set, which must outlive it. Past kMaxButtons the call
// does nothing. buttonCount follows buttons.size(), so whoever clears one must reset the other.
void FactionRankDialog::AddButtonObject(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                        int32_t motion, int32_t x, int32_t y, uint8_t shown) {
  if (buttonCount >= kMaxButtons) return;
  auto button = std::make_unique<jObject>();
  button->sprite = sprite;
  button->motionSet = motions;
  button->typeId = typeId;
  button->SetMotion(motion);
  button->SetFrame(0);
  button->inUse = 1;
  button->SetVisible(shown);
  button->SetPos(RoundTenth(static_cast<double>(x)), RoundTenth(static_cast<double>(y)));
  buttons.push_back(std::move(button));
  ++buttonCount;
}

// Update calls this on each pass, so the buttons follow a change of screen size. A button whose
// type id is not in the table stays where it is.
void FactionRankDialog::PlaceButtons() {
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  for (auto& button : buttons)
    for (const ButtonPlace& b : kFactionButtons)
      if (button->typeId == b.typeId)
        button->SetPos(RoundTenth(static_cast<double>(cx + b.dx)),
                       RoundTenth(static_cast<double>(cy + b.dy)));
}

bool FactionRankDialog::Open() {
  if (IsOpen()) return false;
  if (spritesLoaded == 0 && !LoadSprites()) return false;
  // LoadSprites clears the buttons only when it runs; with sprites already loaded, this keeps a
  // second set from being added.
  buttons.clear();
  buttonCount = 0;
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  for (const ButtonPlace& b : kFactionButtons)
    AddButtonObject(sprites[b.sprite].get(), motionSets[1].get(), b.typeId, 0, cx + b.dx, cy + b.dy,
                    1);
  CGUIDialog& d = searchDialog;
  d.RemoveAllControls();
  d.callback = &OnGUIEvent;
  d.id = kSearchDialogId;
  d.sprite = nullptr;
  d.width = 120;
  d.height = 16;
  d.x = cx + 265;
  d.y = cy + 26;
  d.UpdateRect();
  d.SetVisible(1);
  CGUIDialog::ClearFocus();
  d.OnFocusIn();
  CGUIIMEEditBox* edit = nullptr;
  if (d.AddIMEEditBox(kSearchEdit, u"", 12, 120, 0, 0, 120, 16, 0, &edit) && edit != nullptr)
    d.RequestFocus(edit);
  d.Refresh();
  // Close hides the search box but leaves it in the list, so a reopening must not add it twice.
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
  // SetRankData wipes *ranking before it reads its argument, so passing *ranking itself would lose
  // the list.
  const FactionRankList copy = *ranking;
  SetRankData(copy);
  open = {1, 1};
  return true;
}

void FactionRankDialog::Close() {
  ReleaseSprites();
  open = {};
  tab = 0;
  page = 0;
  hoverPageButton = 0;
  pageGroup = 0;
  hoverEntry = -1;
  searchDialog.RemoveAllControls();
  searchDialog.SetVisible(0);
}

// The list must not be one of the dialog's own two, since both are cleared first.
void FactionRankDialog::SetRankData(const FactionRankList& list) {
  ClearFactionRankList(*ranking);
  ClearFactionRankList(*rankingAll);
  *ranking = list;
  rankingAll->first = list.first;
  rankingAll->second = list.second;
  // Interleaves the factions place by place: r = 0 fills entries 0 and 1 with the two leaders, r =
  // 107 fills 214 and 215.
  for (size_t r = 0; r < FactionRankList::kPerFaction; ++r) {
    rankingAll->entries[2 * r] = list.entries[r];
    rankingAll->entries[2 * r + 1] = list.entries[FactionRankList::kPerFaction + r];
  }
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  // The position set here holds until the next full Update, which places figures 0 to 2 itself.
  SetupFigure(*figures[0], ranking->entries[0].EquipIds, 0);
  figures[0]->SetPos(RoundTenth(static_cast<double>(cx - 248)),
                     RoundTenth(static_cast<double>(cy - 58)));
  SetupFigure(*figures[1], ranking->entries[FactionRankList::kPerFaction].EquipIds,
              static_cast<int32_t>(FactionRankList::kPerFaction));
  figures[1]->SetPos(RoundTenth(static_cast<double>(cx - 34)),
                     RoundTenth(static_cast<double>(cy - 58)));
}

void FactionRankDialog::SetMyRecord(const FieldMsg464& record) {
  myRecord = record;
  // SetupFigure needs the ids as one plain array. The index -1 says that this figure stands for no
  // entry of the list.
  std::array<uint32_t, FieldMsg464::kEquipIdsCount> equipIds{};
  for (size_t i = 0; i < equipIds.size(); ++i) equipIds[i] = myRecord.EquipIds(i);
  SetupFigure(*figures[2], equipIds.data(), -1);
  figures[2]->SetPos(RoundTenth(static_cast<double>(GetScreenWidth() / 2 + 217)),
                     RoundTenth(static_cast<double>(GetScreenHeight() / 2 - 48)));
}

void FactionRankDialog::SetupFigure(jObject_Player& figure, const uint32_t* equipIds,
                                    int32_t index) {
  figure.Reset();
  // Needs eleven ids: the last picks the body's sprite and motion set. Reset comes first, so
  // nothing of the previous look remains under the new one.
  const auto body = static_cast<int32_t>(equipIds[10]);
  figure.sprite = LoadAvatarPart(body);
  figure.motionSet = GetAvatarPart(body);
  figure.name.Assign(u"test");
  figure.typeId = 1001;
  figure.inUse = 1;
  figure.SetVisible(1);
  figure.SetMotion(0);
  figure.SetFrame(0);
  DressFigure(&figure, equipIds);
  // Only the mouse figure remembers its entry: Draw reads the index back from the server id to
  // find the texts beside it.
  if (&figure == figures[3].get() && index >= 0 &&
      index < static_cast<int32_t>(FactionRankList::kEntries)) {
    figure.SetServerId(index);
    mouseFigureGender = ranking->entries[static_cast<size_t>(index)].gender;
  }
}

void FactionRankDialog::Search() {
  CGUIIMEEditBox* edit = searchDialog.GetIMEEditBox(kSearchEdit);
  if (edit == nullptr) return;
  char16_t wide[21] = {};
  edit->buffer.GetTextW(wide, 21, ClientCodePage, 0);
  // The message is 32 bytes: the name field starts at offset 12 and takes the last 20. An empty
  // box still sends it.
  auto m = NewUnnumberedFieldMessage<32>(463);
  // At most 19 bytes of the name, so that its terminator always fits the field.
  char narrow[4 * sizeof wide] = {};
  WideToAnsi(narrow, wide, ClientCodePage, sizeof narrow);
  std::memcpy(m.data() + 12, narrow, strnlen(narrow, kFactionNameBytes - 1));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  edit->buffer.Clear();
  searchDialog.RequestFocus(edit);
  edit->OnFocusIn();
}

// The reference stays valid until ReleaseFactionRankDialog; a call after that builds a new, empty
// dialog.
FactionRankDialog& TheFactionRankDialog() {
  auto& slot = FactionSlot();
  if (!slot) slot = std::make_unique<FactionRankDialog>();
  return *slot;
}

// The destructor takes the search box out of GUIManager, so call this while the manager still
// exists.
void ReleaseFactionRankDialog() {
  FactionSlot().reset();
}

}  // namespace vaelmoor

/*
 * Builds and runs the three windows around a single-player dungeon run. RequestRankList asks for
 * the ranking, and OnRankList fills and shows the entry or end window from the answer. From the
 * entry window OpenUseCashDialog leads to the two options, and ConfirmUseCash checks the pocket
 * and sends them. The own best result stored by OnRankList decides whether option A is offered, so
 * the ranking has to arrive before that window opens. BuildDialogs must run first, since the other
 * methods look up the controls it creates.
 */
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"

#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/text_helpers.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/npc_dialog_ids.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "state/inventory_pocket_queries.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kInfDunEnterButtonSlot = 903;
constexpr int32_t kInfDunCloseBoxSlot = 248;
constexpr int32_t kInfDunCheckBoxSlot = 66;
// Entry 0 is the own record, entry 1 the second header row and the other 50 the list. With the 16
// bytes in front, 16 + 52 * 32 gives the 1680 of kRankListSize, so these values must change
// together.
constexpr size_t kInfDunRankEntries = 52;
constexpr size_t kInfDunRankListRows = 50;
constexpr size_t kInfDunRankEntriesAt = 16;
constexpr uint32_t kInfDunEnterRankStatics = 71702;
constexpr uint32_t kInfDunEndRankStatics = 71714;
constexpr uint32_t kInfDunEnterRankList = 71710;
constexpr uint32_t kInfDunEndRankList = 71722;
// A best stage from this one on offers no option A.
constexpr int32_t kInfDunOptionAStageLimit = 50;

constexpr GuiSpriteFile kInfDunSprites[] = {
    {kInfDunEnterButtonSlot, u"Btn_Infdun_Enter.spr"},
    {908, u"Dialog_Infdun_EnterRank_1P.spr"},
    {909, u"Btn_Infdun_Enter.spr"},
    {910, u"Dialog_Infdun_EndRank1P.spr"},
    {911, u"Btn_Infdun_CloseWindow.spr"},
    {912, u"Dialog_Infdun_UseCash.spr"},
    {917, u"btn_ok3.spr"},
    {918, u"btn_Cancel_w56.spr"},
};

void BeginInfDunDialog(CGUIDialog& d, uint32_t id, int32_t backgroundSlot) {
  BeginDialog(d, id, GlobalSpriteAt(backgroundSlot));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
}

void AddInfDunStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  d.AddStatic(id, x, y, nullptr, 0, 1, nullptr);
}

// Sets widths for four columns, so columns must be at least 4; the end ranking passes 5 and its
// last one gets no width here. The list starts hidden and OnRankList shows it once it has been
// filled.
void AddInfDunList(CGUIDialog& d, uint32_t id, int32_t columns) {
  CGUIListControl* list = nullptr;
  if (!d.AddListControl(id, 55, 162, 410, 238, columns, nullptr, 0, 0, &list) || list == nullptr)
    return;
  const int32_t widths[] = {100, 100, 100, 120};
  for (int32_t c = 0; c < 4; ++c) list->SetColumnWidth(c, widths[c]);
  list->scrollBarWidth = 16;
  list->border = 1;
  list->rowHeight = 25;
  list->margin = 20;
  list->fixed = 1;
  list->RemoveAllRows();
  list->visible = 0;
}

// The manager is given the dialog's address, so the dialog has to stay alive and in place while it
// is listed.
void FinishInfDunDialog(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// A name may fill all 20 bytes without a terminator, so it is copied into a zeroed buffer one byte
// longer before the conversion.
std::u16string InfDunName(const InfDunRankEntry& e) {
  char narrow[sizeof(e.name) + 1] = {};
  std::memcpy(narrow, e.name, sizeof(e.name));
  char16_t wide[sizeof(e.name) + 1] = {};
  AnsiToWide(wide, narrow, ClientCodePage, sizeof(e.name) + 1);
  return wide;
}

// Hours are taken modulo 60 as the window always showed them.
std::u16string InfDunTime(int32_t seconds) {
  const int32_t minutes = seconds / 60;
  return FormatW(u"%02d:%02d:%02d", (minutes / 60) % 60, minutes % 60, seconds % 60);
}

// Copies the entry out, so the message needs no alignment. It does not check n, which must be
// below 52; OnRankList has tested the message size before it calls.
InfDunRankEntry ReadInfDunEntry(const uint8_t* message, size_t n) {
  InfDunRankEntry e{};
  std::memcpy(&e, message + kInfDunRankEntriesAt + n * sizeof(InfDunRankEntry), sizeof(e));
  return e;
}

void SetInfDunStatic(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// Writes four statics with consecutive ids from first. Row 0 always shows a dash for the rank,
// even when the entry has one; row 1 turns wholly to dashes when its rank is 0.
void FillInfDunHeaderRow(CGUIDialog& d, uint32_t first, size_t row, const InfDunRankEntry& e) {
  if (row == 1 && e.rank == 0) {
    for (uint32_t k = 0; k < 4; ++k) SetInfDunStatic(d, first + k, u"-");
    return;
  }
  SetInfDunStatic(d, first, row == 0 ? std::u16string(u"-") : FormatW(u"%u", e.rank));
  SetInfDunStatic(d, first + 1, InfDunName(e));
  SetInfDunStatic(d, first + 2, FormatW(u"%d", e.stage < 0 ? 0 : e.stage));
  SetInfDunStatic(d, first + 3, InfDunTime(e.seconds));
}

}  // namespace

std::span<const GuiSpriteFile> InfinityDungeon1PUI::SpriteFiles() {
  return kInfDunSprites;
}

void InfinityDungeon1PUI::LoadSprites() {
  LoadGuiSpriteFiles(SpriteFiles());
  LoadHudSprites();
}

void InfinityDungeon1PUI::BuildDialogs() {
  if (built) return;
  built = true;
  // The sprites are loaded first because the controls below take theirs from the global slots as
  // they are added.
  LoadSprites();

  CGUIDialog& enter = enterRankDialog;
  BeginInfDunDialog(enter, kEnterRankDialogId, 908);
  const int32_t xs[] = {53, 140, 250, 355};
  // Each pass adds one column of both header rows: ids 71702 to 71705 form the upper row and 71706
  // to 71709 the lower, the order FillInfDunHeaderRow relies on.
  for (uint32_t k = 0; k < 4; ++k) {
    AddInfDunStatic(enter, kInfDunEnterRankStatics + k, xs[k], 64);
    AddInfDunStatic(enter, kInfDunEnterRankStatics + 4 + k, xs[k], 102);
  }
  AddInfDunList(enter, kInfDunEnterRankList, 4);
  enter.AddButton(71711, 169, enter.height - 44, GlobalSpriteAt(kInfDunEnterButtonSlot), 0, 1,
                  nullptr);
  enter.AddButton(71712, enter.width - 28, 11, GlobalSpriteAt(kInfDunCloseBoxSlot), 0, 1, nullptr);
  FinishInfDunDialog(enter);

  CGUIDialog& cash = useCashDialog;
  BeginInfDunDialog(cash, kUseCashDialogId, 912);
  // 913 to 916 are control ids here, whereas 917 and 918 further down are sprite slots. Each
  // option has two boxes side by side, the left one for on and the right one for off.
  cash.AddCheckBox(913, 144, 75, GlobalSpriteAt(kInfDunCheckBoxSlot), 0, 1, 0, nullptr);
  cash.AddCheckBox(914, 194, 75, GlobalSpriteAt(kInfDunCheckBoxSlot), 0, 1, 0, nullptr);
  cash.AddCheckBox(915, 144, 108, GlobalSpriteAt(kInfDunCheckBoxSlot), 0, 1, 0, nullptr);
  cash.AddCheckBox(916, 194, 108, GlobalSpriteAt(kInfDunCheckBoxSlot), 0, 1, 0, nullptr);
  AddInfDunStatic(cash, 71732, 170, 140);
  cash.AddButton(71730, 74, 191, GlobalSpriteAt(917), 0, 1, nullptr);
  cash.AddButton(71731, 147, 191, GlobalSpriteAt(918), 0, 1, nullptr);
  FinishInfDunDialog(cash);

  CGUIDialog& end = endRankDialog;
  BeginInfDunDialog(end, kEndRankDialogId, 910);
  const int32_t end_ys[] = {64, 64, 62, 62};
  for (uint32_t k = 0; k < 4; ++k) {
    AddInfDunStatic(end, kInfDunEndRankStatics + k, xs[k], end_ys[k]);
    AddInfDunStatic(end, kInfDunEndRankStatics + 4 + k, xs[k], 102);
  }
  AddInfDunList(end, kInfDunEndRankList, 5);
  end.AddButton(71724, 169, end.height - 44, GlobalSpriteAt(911), 0, 1, nullptr);
  end.AddButton(71723, end.width - 28, 11, GlobalSpriteAt(kInfDunCloseBoxSlot), 0, 1, nullptr);
  FinishInfDunDialog(end);
}

void InfinityDungeon1PUI::RequestRankList() {
  // Twelve bytes carry no fields of their own; ConfirmUseCash puts its options from byte 12 on.
  auto m = NewUnnumberedFieldMessage<12>(844);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void InfinityDungeon1PUI::OnRankList(const uint8_t* message, size_t size) {
  // Tested before anything is touched, so a dropped message leaves the NPC dialog open and the old
  // ranking in place.
  if (message == nullptr || size < kRankListSize) return;
  if (CGUIDialog* npc = FindDialog(kNpcDialogId)) npc->SetVisible(0);
  uint32_t kind = 0;
  std::memcpy(&kind, message + 12, sizeof(kind));
  const bool entry = kind == 0;
  CGUIDialog& target = entry ? enterRankDialog : endRankDialog;
  const uint32_t statics = entry ? kInfDunEnterRankStatics : kInfDunEndRankStatics;
  const InfDunRankEntry own = ReadInfDunEntry(message, 0);
  // Only the entry ranking updates the best result, so an end ranking does not change what
  // OpenUseCashDialog offers.
  if (entry) {
    myBestStage = own.stage;
    myBestSeconds = own.seconds;
  }
  FillInfDunHeaderRow(target, statics, 0, own);
  FillInfDunHeaderRow(target, statics + 4, 1, ReadInfDunEntry(message, 1));

  CGUIListControl* list = target.GetListControl(entry ? kInfDunEnterRankList : kInfDunEndRankList);
  if (list != nullptr) {
    list->RemoveAllRows();
    for (size_t i = 0; i < kInfDunRankListRows && 2 + i < kInfDunRankEntries; ++i) {
      const InfDunRankEntry e = ReadInfDunEntry(message, 2 + i);
      // Rank 0 marks the end of the filled entries, so a ranking of three players gives three
      // rows.
      if (e.rank == 0) break;
      if (list->AddRow(FormatW(u"%u", e.rank), 0xFFFFFFFFu, 0, 1) < 0) break;
      const int32_t row = list->GetRowCount() - 1;
      list->SetCellText(row, 1, InfDunName(e));
      list->SetCellText(row, 2, FormatW(u"%d", e.stage));
      list->SetCellText(row, 3, InfDunTime(e.seconds));
    }
  }
  // Both rankings are hidden before the target is shown, so the two are not open together.
  for (CGUIDialog* d : {&enterRankDialog, &endRankDialog}) {
    d->Refresh();
    d->SetVisible(0);
  }
  if (list != nullptr) {
    list->UpdateRects();
    list->visible = 1;
  }
  target.CenterOnScreen(0, 0);
  target.Refresh();
  target.SetVisible(1);
}

void InfinityDungeon1PUI::OpenUseCashDialog() {
  DeselectOptionA();
  DeselectOptionB();
  // Stage 49 with a time of 1 second is offered option A; stage 50, or a time of 0, is not. The
  // boxes are only hidden, so the deselecting above is what keeps option A from being sent.
  const bool offered = myBestStage < kInfDunOptionAStageLimit && myBestSeconds >= 1;
  for (uint32_t id : {913u, 914u})
    if (CGUICheckBox* box = useCashDialog.GetCheckBox(id)) box->visible = offered ? 1 : 0;
  useCashDialog.Refresh();
  if (enterRankDialog.visible) enterRankDialog.SetVisible(0);
  if (!useCashDialog.visible) {
    useCashDialog.CenterOnScreen(0, 0);
    useCashDialog.Refresh();
    useCashDialog.SetVisible(1);
  }
}

// Makes a pair of check boxes act as one switch, ticking one and clearing the other. Boxes 913 and
// 914 stand for the whole dialog being built, for option B too; without them the flag and the
// count stay unchanged.
void InfinityDungeon1PUI::SetOption(uint32_t checked, uint32_t cleared, uint8_t& flag,
                                    uint8_t value) {
  if (useCashDialog.GetCheckBox(913) == nullptr || useCashDialog.GetCheckBox(914) == nullptr)
    return;
  if (CGUICheckBox* box = useCashDialog.GetCheckBox(checked)) box->SetCheck(1);
  if (CGUICheckBox* box = useCashDialog.GetCheckBox(cleared)) box->SetCheck(0);
  flag = value;
  UpdateUseCount();
}

void InfinityDungeon1PUI::SelectOptionA() {
  SetOption(913, 914, optionA, 1);
}
// Switching off ticks the off box, 914, which is why the ids swap places compared with
// SelectOptionA.
void InfinityDungeon1PUI::DeselectOptionA() {
  SetOption(914, 913, optionA, 0);
}
void InfinityDungeon1PUI::SelectOptionB() {
  SetOption(915, 916, optionB, 1);
}
void InfinityDungeon1PUI::DeselectOptionB() {
  SetOption(916, 915, optionB, 0);
}

// Each chosen option costs one cash-use item. With both options on and one item held the text
// reads "2 / 1", which ConfirmUseCash refuses.
void InfinityDungeon1PUI::UpdateUseCount() {
  chosenCount = (optionA != 0 ? 1 : 0) + (optionB != 0 ? 1 : 0);
  ownedCount = CountItemStacksInPocket(4, kCashUseItem).total;
  SetInfDunStatic(useCashDialog, 71732, FormatW(u"%d / %d", chosenCount, ownedCount));
}

void InfinityDungeon1PUI::ConfirmUseCash() {
  if (!HasItemInPocket(4, kEntryTicket)) {
    ShowTextBox(1073077);
    return;
  }
  // Counted again because the pocket may have changed since the last click. With no option chosen
  // the count is 0, so the ticket alone is enough.
  UpdateUseCount();
  if (chosenCount > ownedCount) {
    ShowTextBox(1064204);
    return;
  }
  auto m = NewUnnumberedFieldMessage<16>(846);
  m[12] = optionA;
  m[13] = optionB;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // Hidden only after sending; a refusal above leaves the window open with its choices.
  useCashDialog.SetVisible(0);
}

InfinityDungeon1PUI& InfDunDisplay() {
  return ProcessOwned<InfinityDungeon1PUI>();
}

void BuildInfinityDungeonDialogs() {
  InfDunDisplay().BuildDialogs();
}

// Both steps are inherited from InfinityDungeonUI and work on the run state kept there.
void InfinityDungeon1PUI::Update() {
  StepIntro();
  StepRegeneration();
}

void ResetInfDunDisplay() {
  InfinityDungeon1PUI& d = InfDunDisplay();
  // Assigns the base part alone, leaving the dialogs in place. The fields of the derived class are
  // therefore put back one by one below, and a new one has to be added there.
  static_cast<InfinityDungeonUI&>(d) = InfinityDungeonUI{};
  for (CGUIDialog* dialog : {&d.enterRankDialog, &d.endRankDialog, &d.useCashDialog}) {
    dialog->RemoveAllControls();
    dialog->visible = 0;
  }
  d.myBestStage = 0;
  d.myBestSeconds = 0;
  d.optionA = 0;
  d.optionB = 0;
  d.chosenCount = 0;
  d.ownedCount = 0;
  // Lets BuildDialogs run again; the controls were removed above so that it does not add a second
  // set.
  d.built = false;
}

}  // namespace vaelmoor

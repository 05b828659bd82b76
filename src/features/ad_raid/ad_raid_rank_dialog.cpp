/*
 * Keeps one ranking window for the process, lays out its controls once and switches it between
 * five views. A view number picks both the background frame and a row of the visibility table, so
 * the tab and view methods all go through SetView; the tabs then set the radios and the own-line
 * statics as well. Requests leave as field messages, and the answers arrive through separate
 * handlers that fill the lists and statics. Sprites must be loaded before the layout is built,
 * since the layout takes them by slot and measures one of them.
 */
#include "features/ad_raid/ad_raid_rank_dialog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/text_helpers.h"
#include "field/field_server.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Holds the window's owning pointer: CreateAdRaidRankWindow fills it and ReleaseAdRaidRankWindow
// empties it. Callers get plain pointers, which must not be kept past the release.
std::unique_ptr<AdRaidRankDialog>& AdRaidWindowSlot() {
  return ProcessOwned<std::unique_ptr<AdRaidRankDialog>, struct AdRaidWindowSlot>();
}

constexpr int32_t kAdRaidBackgroundSlot = 1036;
constexpr int32_t kAdRaidCloseSlot = 981;
constexpr uint32_t kAdRaidRequestWaitMs = 100;
constexpr uint32_t kAdRaidHealthStatic = 71974;
constexpr uint32_t kAdRaidOwnPointsStatic = 71982;
constexpr uint32_t kAdRaidOwnRankStatic = 71983;
// Entry 0 is the own line; entries 1 to 100 are the ranking rows.
constexpr size_t kAdRaidTopEntries = 101;
// All eleven entries become rows here, and entry 0 also supplies the own rank and points.
constexpr size_t kAdRaidCutLineEntries = 11;
constexpr size_t kAdRaidNameBytes = 20;
// The reward table's record: the item id at byte 11, its count the signed byte at byte 20.
constexpr size_t kAdRaidRewardItemAt = 11;
constexpr size_t kAdRaidRewardCountAt = 20;
constexpr int32_t kAdRaidRewardKeysShown = 24;

constexpr GuiSpriteFile kAdRaidSprites[] = {
    {1036, u"Dialog_AD_Raid_Ranking.spr"},    {1037, u"img_AD_Raid_HP.spr"},
    {1038, u"Radio_AD_Raid_Result.spr"},      {1039, u"Radio_AD_Raid_Reward.spr"},
    {1040, u"Radio_AD_Raid_Help.spr"},        {1041, u"Radio_AD_Raid_topRank.spr"},
    {1042, u"Radio_AD_Raid_CutLine.spr"},     {1043, u"Radio_AD_Raid_RankReward.spr"},
    {1044, u"Radio_AD_Raid_PointReward.spr"},
};

// The controls whose visibility the views switch, and per view the shown ones (71982 and 71983
// are the tabs' own business).
constexpr std::array<uint32_t, 11> kAdRaidSwitched = {71969, 71971, 71972, 71974, 71975, 71976,
                                                      71977, 71978, 71979, 71980, 71981};
// Indexed by view: 0 top ranking, 1 cut lines, 2 rank rewards, 3 point rewards, 4 help. Zeros pad
// the rows and match no switched id. A control named here must also be in kAdRaidSwitched, or
// SetView never touches it.
constexpr std::array<std::array<uint32_t, 4>, 5> kAdRaidViewShown = {{
    {71974, 71969, 71975, 71976},
    {71974, 71969, 71977, 0},
    {71971, 71972, 71978, 71979},
    {71971, 71972, 71980, 71981},
    {0, 0, 0, 0},
}};

int32_t ReadAdRaidI32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}

// Copied bytewise because the offset need not be a multiple of 8: the top ranking's d column
// starts at 3244.
int64_t ReadAdRaidI64(const uint8_t* m, size_t at) {
  int64_t v = 0;
  std::memcpy(&v, m + at, sizeof(v));
  return v;
}

// A name of 20 bytes, taken up to its NUL or its 20th byte.
std::string ReadAdRaidName(const uint8_t* m, size_t at) {
  const char* p = reinterpret_cast<const char*>(m + at);
  return std::string(p, strnlen(p, kAdRaidNameBytes));
}

// The extra element leaves room for the terminator after 20 single-byte characters.
std::u16string AdRaidWide(const std::string& narrow) {
  char16_t wide[kAdRaidNameBytes + 1] = {};
  AnsiToWide(wide, narrow.c_str(), ClientCodePage, kAdRaidNameBytes + 1);
  return wide;
}

// Like the two helpers below, it skips an id for which the dialog returns no control, so callers
// need not check what Build managed to add.
void SetAdRaidRadio(CGUIDialog& d, uint32_t id, uint8_t checked) {
  if (CGUIRadioButton* r = d.GetRadioButton(id)) r->SetChecked(checked, 1, 0);
}

void SetAdRaidShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void SetAdRaidText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// One column of the answers: `count` entries of `width` bytes from `at`.
struct AdRaidColumns {
  // Byte offsets of entry 0 in each column. Entry k lies 4 * k further on for rank, b and c, 8 * k
  // for d and e, and 20 * k for name; health is a single value.
  size_t rank, name, b, c, d, e, health;
  size_t count;
};
// With 101 entries the ranks take 404 bytes (12 to 416), the names 2020 (416 to 2436) and d 808
// (3244 to 4052). The health at 4860 ends at 4864, which is kTopRankingSize.
constexpr AdRaidColumns kAdRaidTopColumns = {12,   416,  2436, 2840,
                                             3244, 4052, 4860, kAdRaidTopEntries};
// The same order with 11 entries: the names take 220 bytes (56 to 276), and the health ends at
// 544, which is kCutLineSize.
constexpr AdRaidColumns kAdRaidCutColumns = {12,  56,  276, 320,
                                             364, 452, 540, kAdRaidCutLineEntries};

}  // namespace

AdRaidRankDialog::AdRaidRankDialog() {
  bossHealth = 0;
}

std::span<const GuiSpriteFile> AdRaidRankDialog::SpriteFiles() {
  return kAdRaidSprites;
}

void AdRaidRankDialog::LoadSprites() {
  LoadGuiSpriteFiles(SpriteFiles());
}

void AdRaidRankDialog::Build() {
  if (built) return;
  // Set before any control is added, so a second call can't add controls, rewards or the
  // registration twice.
  built = true;
  CGUIDialog& d = dialog;
  BeginDialog(d, kDialogId, GlobalSpriteAt(kAdRaidBackgroundSlot));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  const int32_t w = d.width;
  const int32_t h = d.height;
  d.AddRadioButton(71966, 0, 10, 43, GlobalSpriteAt(1038), 0, 1, 1, nullptr);
  d.AddRadioButton(71967, 0, 101, 43, GlobalSpriteAt(1039), 0, 1, 0, nullptr);
  d.AddRadioButton(71968, 0, 192, 43, GlobalSpriteAt(1040), 0, 1, 0, nullptr);
  d.AddStatic(kAdRaidHealthStatic, 400, 95, nullptr, 0, 1, nullptr);
  d.AddRadioButton(71969, 1, 19, 134, GlobalSpriteAt(1041), 0, 1, 1, nullptr);
  CGUIRadioButton* rank_rewards = nullptr;
  CGUIRadioButton* point_rewards = nullptr;
  d.AddRadioButton(71971, 2, 20, 78, GlobalSpriteAt(1043), 0, 0, 0, &rank_rewards);
  d.AddRadioButton(71972, 2, 20, 121, GlobalSpriteAt(1044), 0, 0, 0, &point_rewards);
  // These two belong to the reward views, so they start hidden.
  for (CGUIRadioButton* r : {rank_rewards, point_rewards})
    if (r != nullptr) r->visible = 0;
  // Centred, then moved 5 pixels right: a dialog 640 wide and a frame 60 wide give 320 - 30 + 5 =
  // 295.
  d.AddButton(71973, w / 2 - GuiFrameWidth(GlobalSpriteAt(kAdRaidCloseSlot), 0) / 2 + 5, h - 33,
              GlobalSpriteAt(kAdRaidCloseSlot), 0, 1, nullptr);
  d.AddStatic(71975, 110, 180, nullptr, 0, 1, nullptr);
  CGUIListControl* ranking = nullptr;
  if (d.AddListControl(71976, 90, 205, 526, 332, 10, nullptr, 0, 0, &ranking) &&
      ranking != nullptr) {
    const int32_t widths[] = {85, 81, 55, 100, 110};
    for (int32_t c = 0; c < 5; ++c) ranking->SetColumnWidth(c, widths[c]);
    ranking->scrollBarWidth = 16;
    ranking->border = 10;
    ranking->rowHeight = 33;
    ranking->margin = 10;
    ranking->visible = 1;
  }
  struct ListPlace {
    uint32_t id;
    int32_t a, b, c, e, f;
    uint8_t shown;
  };
  // The shown flags hold until the first SetView, which sets the visibility of all five lists from
  // the view table.
  const ListPlace lists[] = {{71977, 90, 95, 50, 60, 101, 1},
                             {71978, 90, 96, 152, 60, 6, 0},
                             {71979, 300, 96, 152, 60, 6, 0},
                             {71980, 90, 112, 152, 60, 7, 0},
                             {71981, 281, 112, 152, 60, 7, 0}};
  for (const ListPlace& l : lists) {
    CGUIListBoxMCol* list = nullptr;
    if (d.AddListBoxMCol(l.id, l.a, l.b, l.c, l.e, l.f, &list) && list != nullptr)
      list->visible = l.shown;
  }
  CGUIStatic* points = nullptr;
  CGUIStatic* rank = nullptr;
  d.AddStatic(kAdRaidOwnPointsStatic, w - 62, 27, nullptr, 0, 1, &points);
  d.AddStatic(kAdRaidOwnRankStatic, w - 62, 47, nullptr, 0, 1, &rank);
  // These texts stand until the first ranking answer replaces them.
  if (points != nullptr) {
    points->SetTextNoResize(u"0");
    points->visible = 0;
  }
  if (rank != nullptr) {
    rank->SetTextNoResize(u"");
    rank->visible = 0;
  }
  d.Refresh();
  GUIManager.dialogList.Add(&d);
  // A change of screen resolution centres it again.
  RelayoutDialogSlots[kRelayoutRaidRanking] = &d;

  auto& table = CreateAndLoad(g_pNestOfAncientDragonReward);
  const int32_t records = table.RecordCount();
  // Keys start at 1 and stop at the record count or 24, whichever is smaller. A missing key is
  // skipped without moving later ones to another list.
  for (int32_t key = 1; key <= records && key <= kAdRaidRewardKeysShown; ++key) {
    const auto* record = table.Find(key);
    if (record == nullptr) continue;
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    // The count byte is sign-extended: 0xFF is passed on as 0xFFFFFFFF, not as 255.
    uint32_t pair[2] = {GetLe32(bytes + kAdRaidRewardItemAt),
                        static_cast<uint32_t>(static_cast<int32_t>(
                            static_cast<int8_t>(bytes[kAdRaidRewardCountAt])))};
    const int32_t i = key - 1;
    // Six keys a list, alternating between the views: 1 to 6 and 13 to 18 go to the rank rewards'
    // two lists, 7 to 12 and 19 to 24 to the point rewards'. Key 13 gives i = 12 and so goes to
    // 71979.
    const uint32_t target = i < 6 ? 71978 : i < 12 ? 71980 : i < 18 ? 71979 : 71981;
    if (CGUIListBoxMCol* list = d.GetListBoxMCol(target)) list->AddGoodsEntry(0, pair);
  }
}

void AdRaidRankDialog::RequestRanking(int32_t request) {
  auto m = NewUnnumberedFieldMessage<16>(1843);
  PutLe32(m.data() + 12, static_cast<uint32_t>(request));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // Blocks the caller but reads no answer: the lists keep their former rows until OnTopRanking or
  // OnCutLineList runs.
  SleepMs(kAdRaidRequestWaitMs);
}

void AdRaidRankDialog::Open(bool show) {
  dialog.SetVisible(show ? 1 : 0);
  // Done on hiding too, so the window doesn't come back on the tab it was left on.
  ShowResultTab();
  dialog.CenterOnScreen(0, 0);
  dialog.Refresh();
}

// The view must be 0 to 4, as it indexes the table unchecked. View 1, for example, shows 71974,
// 71969 and 71977 and hides the other eight switched controls.
void AdRaidRankDialog::SetView(int32_t view) {
  dialog.frameIndex = view;
  const auto& shown = kAdRaidViewShown[static_cast<size_t>(view)];
  for (uint32_t id : kAdRaidSwitched) {
    bool on = false;
    for (uint32_t s : shown) on = on || s == id;
    SetAdRaidShown(dialog, id, on ? 1 : 0);
  }
}

// SetView changes no radio, so each tab method checks its own radio and its first view's, and
// clears those of the other tabs.
void AdRaidRankDialog::ShowResultTab() {
  SetView(0);
  SetAdRaidRadio(dialog, 71971, 0);
  SetAdRaidRadio(dialog, 71972, 0);
  SetAdRaidRadio(dialog, 71967, 0);
  SetAdRaidRadio(dialog, 71968, 0);
  SetAdRaidRadio(dialog, 71966, 1);
  SetAdRaidRadio(dialog, 71969, 1);
  SetAdRaidShown(dialog, kAdRaidOwnPointsStatic, 0);
  SetAdRaidShown(dialog, kAdRaidOwnRankStatic, 0);
}

// The four view methods leave the radios and the own statics as they are; only the tab methods set
// those.
void AdRaidRankDialog::ShowTopRankView() {
  SetView(0);
}

void AdRaidRankDialog::ShowCutLineView() {
  SetView(1);
}

// Starts on the rank rewards, hence 71971 is checked with the tab. This is the one tab that shows
// the own rank and points.
void AdRaidRankDialog::ShowRewardTab() {
  SetView(2);
  SetAdRaidShown(dialog, kAdRaidOwnPointsStatic, 1);
  SetAdRaidShown(dialog, kAdRaidOwnRankStatic, 1);
  SetAdRaidRadio(dialog, 71972, 0);
  SetAdRaidRadio(dialog, 71971, 1);
  SetAdRaidRadio(dialog, 71966, 0);
  SetAdRaidRadio(dialog, 71968, 0);
  SetAdRaidRadio(dialog, 71969, 0);
  SetAdRaidRadio(dialog, 71967, 1);
}

void AdRaidRankDialog::ShowRankRewardView() {
  SetView(2);
}

void AdRaidRankDialog::ShowPointRewardView() {
  SetView(3);
}

// View 4 has no switched controls: the page is background frame 4 by itself.
void AdRaidRankDialog::ShowHelpTab() {
  SetView(4);
  SetAdRaidRadio(dialog, 71971, 0);
  SetAdRaidRadio(dialog, 71972, 0);
  SetAdRaidRadio(dialog, 71966, 0);
  SetAdRaidRadio(dialog, 71967, 0);
  SetAdRaidRadio(dialog, 71969, 0);
  SetAdRaidRadio(dialog, 71968, 1);
  SetAdRaidShown(dialog, kAdRaidOwnPointsStatic, 0);
  SetAdRaidShown(dialog, kAdRaidOwnRankStatic, 0);
}

// The health is read from the member, so a handler must store the new bossHealth before calling
// this.
void AdRaidRankDialog::SetOwnStatics(int32_t rank, int64_t points) {
  SetAdRaidText(dialog, kAdRaidOwnRankStatic, FormatW(u"%d", rank));
  SetAdRaidText(dialog, kAdRaidOwnPointsStatic, FormatW(u"%I64d", points));
  SetAdRaidText(dialog, kAdRaidHealthStatic, FormatW(u"%d%%", bossHealth));
}

void AdRaidRankDialog::OnTopRanking(const uint8_t* m, size_t size) {
  // This one check covers every read below, because the column offsets are fixed and the last
  // field ends at kTopRankingSize.
  if (m == nullptr || size < kTopRankingSize) return;
  const AdRaidColumns& c = kAdRaidTopColumns;
  ownRank = ReadAdRaidI32(m, c.rank);
  ownB = ReadAdRaidI32(m, c.b);
  ownC = ReadAdRaidI32(m, c.c);
  ownD = ReadAdRaidI64(m, c.d);
  ownE = ReadAdRaidI64(m, c.e);
  const std::string own = ReadAdRaidName(m, c.name);
  std::memset(ownName, 0, sizeof(ownName));
  // At most 19 bytes go into the zeroed buffer, so ownName stays terminated even if the message
  // uses all 20.
  std::memcpy(ownName, own.data(), std::min(own.size(), sizeof(ownName) - 1));
  if (CGUIListControl* list = dialog.GetListControl(71976)) {
    list->RemoveAllRows();
    for (size_t k = 1; k < c.count; ++k) {
      const std::string name = ReadAdRaidName(m, c.name + k * kAdRaidNameBytes);
      // An unnamed entry gets no row but doesn't end the list.
      if (name.empty()) continue;
      if (list->AddRow(FormatW(u"%d", ReadAdRaidI32(m, c.rank + 4 * k)), static_cast<uint32_t>(-25),
                       0, 1) < 0)
        break;
      // Taken from the list because skipped entries make rows lag behind k: with only entry 5
      // unnamed, entry 6 is row 4.
      const int32_t row = list->GetRowCount() - 1;
      list->SetCellText(row, 1, AdRaidWide(name));
      list->SetCellText(row, 2, FormatW(u"%d", ReadAdRaidI32(m, c.b + 4 * k)));
      list->SetCellText(row, 3, FormatW(u"%d", ReadAdRaidI32(m, c.c + 4 * k)));
      list->SetCellText(row, 4, FormatW(u"%I64d", ReadAdRaidI64(m, c.d + 8 * k)));
      list->SetCellText(row, 5, FormatW(u"%I64d", ReadAdRaidI64(m, c.e + 8 * k)));
    }
    list->UpdateRects();
  }
  bossHealth = ReadAdRaidI32(m, c.health);
  // Of the own line, the rank and e reach the statics; the other values stay in the members.
  SetOwnStatics(ownRank, ownE);
}

void AdRaidRankDialog::OnCutLineList(const uint8_t* m, size_t size) {
  if (m == nullptr || size < kCutLineSize) return;
  const AdRaidColumns& c = kAdRaidCutColumns;
  if (CGUIListBoxMCol* list = dialog.GetListBoxMCol(71977)) {
    list->RemoveAllScoreRows();
    for (size_t k = 0; k < c.count; ++k) {
      // The list's 96-byte record: rank, a 64-byte name, B, C, then D and E at 80 and 88.
      std::array<uint8_t, kMColScoreRecordSize> record{};
      // An unnamed entry still gets a row, with its rank and -1 in the four value fields, which
      // tells it from an entry whose values are 0.
      const int32_t none = -1;
      const int64_t none64 = -1;
      const int32_t rank = ReadAdRaidI32(m, c.rank + 4 * k);
      std::memcpy(record.data(), &rank, 4);
      for (size_t at : {size_t{68}, size_t{72}}) std::memcpy(record.data() + at, &none, 4);
      for (size_t at : {size_t{80}, size_t{88}}) std::memcpy(record.data() + at, &none64, 8);
      const std::string name = ReadAdRaidName(m, c.name + k * kAdRaidNameBytes);
      if (!name.empty()) {
        // With 19 bytes at most, the zeroed record keeps a NUL after the name.
        std::memcpy(record.data() + 4, name.data(), std::min<size_t>(name.size(), 19));
        const int32_t b = ReadAdRaidI32(m, c.b + 4 * k);
        const int32_t cc = ReadAdRaidI32(m, c.c + 4 * k);
        const int64_t d = ReadAdRaidI64(m, c.d + 8 * k);
        const int64_t e = ReadAdRaidI64(m, c.e + 8 * k);
        std::memcpy(record.data() + 68, &b, 4);
        std::memcpy(record.data() + 72, &cc, 4);
        std::memcpy(record.data() + 80, &d, 8);
        std::memcpy(record.data() + 88, &e, 8);
      }
      list->AddScoreRow(0, record.data());
    }
    list->UpdateRects();
  }
  bossHealth = ReadAdRaidI32(m, c.health);
  // The statics take this message's entry 0, while ownRank, ownE and the other own members keep
  // the last top ranking's values.
  SetOwnStatics(ReadAdRaidI32(m, c.rank), ReadAdRaidI64(m, c.e));
}

AdRaidRankDialog* AdRaidRankWindow() {
  return AdRaidWindowSlot().get();
}

AdRaidRankDialog& CreateAdRaidRankWindow() {
  auto& slot = AdRaidWindowSlot();
  if (!slot) slot = std::make_unique<AdRaidRankDialog>();
  return *slot;
}

void BuildAdRaidRankDialog() {
  AdRaidRankDialog& window = CreateAdRaidRankWindow();
  if (window.built) return;
  // Must come before Build, which passes the loaded sprites to the controls.
  window.LoadSprites();
  window.Build();
}

void ReleaseAdRaidRankWindow() {
  auto& slot = AdRaidWindowSlot();
  if (slot) {
    // The dialog is a member of the window, so both registrations must go before the reset frees
    // it; otherwise they would point at freed memory.
    GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&slot->dialog));
    ForgetRelayoutDialog(&slot->dialog);
  }
  slot.reset();
}

}  // namespace vaelmoor

// The stage's text tables: the NPC texts, the dungeon entries with their sprites and the
// hidden prices, and the resets of the two text displays.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "gamedata/startup_data.h"
#include "platform/message_box.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/dungeon_direction_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"
#include "tables/etb_table.h"

namespace vaelmoor {
namespace {

// A text cell into a 512-unit record field: at most 511 characters, always terminated.
void CopyTextCell(std::array<char16_t, 512>& out, const char16_t* text) {
  out.fill(0);
  if (text == nullptr) return;
  for (size_t i = 0; i + 1 < out.size() && text[i] != 0; ++i) out[i] = text[i];
}

// The loaders read sub-row 0 only.
int32_t Int(const CEtbTable& table, int32_t row, const char16_t* column) {
  return table.GetInt(row, 0, column);
}

// Byte and 16-bit columns keep only their width; the displays read them sign-extended.
int32_t Byte(const CEtbTable& table, int32_t row, const char16_t* column) {
  return static_cast<int8_t>(Int(table, row, column));
}
int32_t Short(const CEtbTable& table, int32_t row, const char16_t* column) {
  return static_cast<int16_t>(Int(table, row, column));
}

// MyStage::ReleaseInDunSprites: the dungeon's own sprites, in their release order.
void ReleaseInDunSprites(MyStage& stage) {
  stage.InDun().InDunLimitTimeSprite.reset();
  stage.InDun().InDunResultSprite.reset();
  stage.InDun().InDunThemeSprite.reset();
  stage.InDun().CwTimeSprite.reset();
}

}  // namespace

void ResetNpcTextState(MyStage& stage, uint8_t keepEntries) {
  stage.NpcText().NpcTextKind = -1;
  stage.NpcText().NpcTextTimer = -1;
  stage.NpcText().NpcTextDuration = 0;
  stage.NpcText().NpcTextDelay = 0;
  stage.NpcText().NpcTextAlpha1 = 255;
  stage.NpcText().NpcTextAlpha2 = 255;
  stage.NpcText().NpcTextStyle = 0;
  stage.NpcText().NpcTextParams.fill(-1);
  stage.NpcText().NpcTextExtra.fill(-1);
  stage.NpcText().NpcTextKey2 = -1;
  if (keepEntries == 0) stage.NpcText().NpcTextEntries.clear();
}

void ResetInDunState(MyStage& stage, uint8_t keepEntries) {
  stage.InDun().InDunTextTimer = -1;
  stage.InDun().InDunTextAlpha = -1;
  stage.InDun().InDunResultKind = -1;
  stage.InDun().InDunEntryId = -1;
  stage.InDun().InDunMessageKind = -1;
  stage.InDun().InDunResultValue = -1;
  stage.InDun().InDunResultTimer = -1;
  stage.InDun().InDunResultAlpha = -1;
  stage.InDun().InDunLimitTimer = -1;
  if (keepEntries != 0) return;
  GetDungeonDirectionPort().ReleaseSprites();
  ReleaseInDunSprites(stage);
  stage.InDun().InDunEntries.clear();
}

void LoadNpcTexts(MyStage& stage, const std::u16string& path) {
  ResetNpcTextState(stage, 0);
  CEtbTable table;
  if (!table.Load(path.c_str())) {
    ShowMessageBox(u"NpcText.etb Load Failed", u"", MB_OK);
    return;
  }
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    NpcTextEntry e;
    e.Clear();
    e.Kind = Byte(table, r, u"A");
    e.Key1 = Int(table, r, u"B");
    e.Key2 = Int(table, r, u"C");
    CopyTextCell(e.Text, table.GetString(r, 0, u"D"));
    e.ShowTime = Int(table, r, u"E");
    e.Style = Byte(table, r, u"F");
    static constexpr const char16_t* kParams[] = {u"G", u"H", u"I", u"J", u"K", u"L"};
    for (size_t i = 0; i < e.Params.size(); ++i) e.Params[i] = Short(table, r, kParams[i]);
    e.DelayTime = Int(table, r, u"M");
    e.Extra1 = Int(table, r, u"N");
    e.Extra2 = Int(table, r, u"O");
    e.Extra3 = Int(table, r, u"P");
    e.NextStep = Int(table, r, u"Q");
    stage.NpcText().NpcTextEntries.push_back(e);
  }
}

void LoadInDunData(MyStage& stage, const std::u16string& path) {
  // The reset has released the sprites already.
  ResetInDunState(stage, 0);
  GetDungeonDirectionPort().ReloadSprites();
  // A failed load drops the sprites loaded before it; the later ones still load.
  const std::pair<std::unique_ptr<jSprite>*, const char16_t*> kSprites[] = {
      {&stage.InDun().InDunThemeSprite, u"InDun_Theme.spr"},
      {&stage.InDun().InDunResultSprite, u"InDun_Result.spr"},
      {&stage.InDun().InDunLimitTimeSprite, u"InDun_LimitTime.spr"},
      {&stage.InDun().CwTimeSprite, u"cwtime.spr"},
  };
  for (const auto& [slot, name] : kSprites) {
    if (!LoadUISprite(*slot, name)) ReleaseInDunSprites(stage);
  }
  CEtbTable table;
  if (!table.Load(path.c_str())) {
    ShowMessageBox(u"InDunText Load Failed", u"", MB_OK);
    return;
  }
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    InDunEntry e;
    e.Clear();
    e.Id = Int(table, r, u"A");
    CopyTextCell(e.Text, table.GetString(r, 0, u"B"));
    e.ShowTime = Int(table, r, u"C");
    e.CameraX = Int(table, r, u"D");
    e.CameraY = Int(table, r, u"E");
    e.Style = Byte(table, r, u"F");
    e.Params = {Short(table, r, u"G"), Short(table, r, u"H"), Short(table, r, u"I")};
    e.Theme = Short(table, r, u"J");
    e.Stage = Short(table, r, u"K");
    e.LimitTime = Int(table, r, u"L");
    stage.InDun().InDunEntries.push_back(e);
  }
}

void LoadHiddenCash(MyStage& my_stage) {
  CEtbTable table;
  if (!table.Load(TableFilePath(u"Hidden_cash.etb").c_str())) {
    ShowMessageBox(u"error_MonExecl88888", u"", MB_OK);
    return;
  }
  // The list holds the file once, however often the stage is created.
  my_stage.NpcText().HiddenCashEntries.clear();
  for (int32_t r = 0; r < table.RowCount(); ++r)
    my_stage.NpcText().HiddenCashEntries.push_back({Int(table, r, u"C"), Int(table, r, u"E")});
  table.Clear();
}

}  // namespace vaelmoor

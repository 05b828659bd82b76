/*
 * Finishes the hell-dungeon window from its table: each record's picture is read into a sprite of
 * its own and becomes a hidden button, then two item cells are added and the dialog is finished.
 * It runs after the window's fixed part, as nothing can be laid out before the dialog has begun. A
 * bad picture costs one button, a bad group order all the later ones, and the window is finished
 * in either case.
 */
#include "ui/dialogs/hell_dungeon_table_buttons.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/client_log.h"
#include "gui/gui_button.h"
#include "platform/message_box.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kButtonX = 22;
constexpr int32_t kFirstRowY = 63;
constexpr int32_t kRowStep = 70;
constexpr int32_t kRows = 4;
constexpr size_t kGroupAt = 13;

// Reads the group low byte first from an odd offset, by copying bytes so that no misaligned read
// occurs. Bytes 2 and 1 give 2 + 256 = 258.
uint16_t GroupOf(const TB_INDUNUIINFO& r) {
  uint8_t bytes[2];
  std::memcpy(bytes, reinterpret_cast<const uint8_t*>(&r) + kGroupAt, sizeof(bytes));
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// The record's picture read into `sprite`; false (after the load-failure message) when its
// name is refused or the file does not open.
bool ReadButtonSprite(const TB_INDUNUIINFO& r, jSprite& sprite) {
  const char16_t* name = g_pIndunUiInfo->TextOf(r.szText69);
  if (name == nullptr || !IsPlainSpriteName(name)) {
    // A name that would leave the interface folder is never opened.
    g_ClientLog.WriteLineW(u"Hell UI: a button picture name was refused");
    ShowLoadFailMessage(u"_HELLUI_ LoadFail");
    return false;
  }
  ResourceFile file;
  const std::u16string path = ResourceUiPath(name);
  if (path.empty() || !file.Open(path)) {
    ShowLoadFailMessage(u"_HELLUI_ LoadFail");
    return false;
  }
  sprite.Read(file, true);
  file.Close();
  return true;
}

}  // namespace

// Accepts a bare file name shorter than the path buffer. Any ".." is refused, so "a..spr" fails as
// well.
bool IsPlainSpriteName(std::u16string_view name) {
  if (name.empty() || name.size() >= static_cast<size_t>(jFile::kPathUnits)) return false;
  if (name.find_first_of(u"/\\:") != std::u16string_view::npos) return false;
  return name.find(u"..") == std::u16string_view::npos;
}

void LoadHellDungeonUI() {
  HellDungeonDialogs& dialogs = GetHellDungeonDialogs();
  CGUIDialog& d = dialogs.HellDungeonDialog;
  auto& sprites = dialogs.TableButtonSprites;
  sprites.clear();
  if (g_pIndunUiInfo != nullptr) {
    if (!g_pIndunUiInfo->IsLoaded()) g_pIndunUiInfo->Load();
    const auto& records = g_pIndunUiInfo->Records();
    // One sprite per record, even for those skipped below, keeps the index in step with key order.
    for (size_t k = 0; k < records.size(); ++k) sprites.push_back(std::make_unique<jSprite>());
    int32_t group = 0;
    int32_t row = -1;
    size_t k = 0;
    for (const auto& [key, record] : records) {
      jSprite& sprite = *sprites[k++];
      // A skipped record takes no row, so the next listed one moves up.
      if (!ReadButtonSprite(*record, sprite)) continue;
      int32_t y = kFirstRowY;
      if (record->hidden != 0) {  // the listed flag: the button takes its group's next row
        const int32_t g = GroupOf(*record);
        // Groups may not fall or rise by more than 3. Row starts at -1 so that group 0 begins at
        // row 0.
        if (g == group) {
          ++row;
        } else if (g > group && g <= group + 3) {
          group = g;
          row = 0;
        } else {
          ShowMessageBox(u"Hell TableError", u"Error", MB_OK);
          break;
        }
        // Groups 0, 0, 1 give y 63, 133, 63; a group's fifth button wraps to 63.
        y = (row % kRows) * kRowStep + kFirstRowY;
      }
      // Every table button starts hidden; the mode handlers show their mode's.
      CGUIButton* button = nullptr;
      d.AddButton(record->buttonId, kButtonX, y, &sprite, 0, 1, &button);
      if (button != nullptr) button->visible = 0;
    }
  }
  d.AddSlot(kHellDungeonFirstCell, 435, 231, 0, 34, 34, 1, nullptr);
  d.AddSlot(kHellDungeonSecondCell, 483, 231, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor

// The tooltip over the guild messenger window: the item a cell holds, who sent it and when, and
// the guild's name over the name region.

#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/font.h"
#include "resources/text_renderer.h"
#include "stage/guild_messenger_cells.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Each call turns the mouse position into window coordinates and shows at most one tooltip: a cell
// under the mouse is tried first, and the guild name region only when there is none. Both read the
// messenger server's guild record. Lines are gathered in the shared text renderer and end in one
// flush, so every early return comes before the first line is added.
constexpr size_t kItemTextBytes = 512;

// The item's text field (the 512-byte UTF-16LE field of its section), empty when it has none.
std::u16string ItemDescription(int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  for (int section = 0; section < kItemSectionCount; ++section) {
    const uint8_t* record = items.FindSectionBytes(section, id);
    if (record == nullptr) continue;
    const ItemSectionLayout& layout = GetItemSectionLayout(section);
    for (int f = 0; f < layout.fieldCount; ++f) {
      // The text field is recognised by its width alone; the first field of 512 bytes is taken.
      if (layout.width[f] != kItemTextBytes) continue;
      const uint8_t* p = record + layout.memoryOffset[f];
      std::u16string out;
      // Low byte first: 0x5C, 0xB8 gives 0xB85C. A field filled without a NUL ends after 256
      // units.
      for (size_t i = 0; i + 1 < kItemTextBytes; i += 2) {
        const char16_t c = static_cast<char16_t>(p[i] | (p[i + 1] << 8));
        if (c == 0) break;
        out.push_back(c);
      }
      return out;
    }
    // The first section holding the id decides; later ones are not searched.
    return {};
  }
  return {};
}

}  // namespace

void DrawGuildMessengerTooltip(MyStage& stage) {
  CGUIDialog* window = FindDialog(kGuildMessengerDialogId);
  if (window == nullptr || window->visible == 0 || window->gameValues[0] != 0 ||
      GUIManager.TopDialog() != window)
    return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const int32_t mouse_x = MouseX.load(), mouse_y = MouseY.load();
  const int32_t x = mouse_x - window->x, y = mouse_y - window->y;
  const auto& record = GetMessengerServer().guildInfo;
  if (const int32_t index = GuildMessengerCellAt(x, y); index >= 0) {
    const GuildMessengerCell cell = ReadGuildMessengerCell(record, index);
    const int32_t item = static_cast<int32_t>(cell.itemId);
    // An empty cell ends here without trying the name region. The signed cast makes ids from
    // 0x80000000 up negative, so they stop here too.
    if (item <= 0) return;
    const char16_t* name = GetItemDatabase().GetItemName(item);
    // A missing name still adds a paragraph, so the lines below it appear.
    text->AddParagraph(name != nullptr ? name : u"", 0x11000, 0.8f, 0xFF54B1FFu);
    text->AddLine(ItemDescription(item), 0x10000, 1.0f, 0xFF64FF64u, true);
    const LocalTime local = LocalTimeFromUnix(cell.time);
    text->AddLine(FormatW(StringText(1074016), local.month, local.day, local.hour, local.minute),
                  0x10000, 1.0f, 0xFFFFFF00u, true);
    text->AddLine(StringText(1074568), 0x10000, 1.0f, 0xFFFF9696u, true);
    text->AddLine(GuildMessengerSender(cell), 0x10000, 1.0f, 0xFFFFFFFFu, true);
    text->FlushAsTooltip(mouse_x, mouse_y + 30, false, false, false);
    return;
  }
  if (!InGuildNameRegion(x, y)) return;
  const std::u16string guild = MultiByteToWide(ServiceCodePage(), ReadGuildInfoName(record));
  jFont* font = text->CurrentFont();
  // This changes the renderer's current font itself, so the 4 must be added back after the flush;
  // a return in between would leave the font smaller with each call.
  if (font != nullptr) font->height -= 4;
  text->AddLine(FormatW(StringText(1074039), guild), 0x10000, 1.0f, 0xFFFA3232u, true);
  text->AddLine(StringText(1051030), 0x10000, 1.0f, 0xFF32FA32u, true);
  text->FlushAsTooltip(mouse_x + 50, mouse_y, false, false, false);
  if (font != nullptr) font->height += 4;
}

}  // namespace vaelmoor

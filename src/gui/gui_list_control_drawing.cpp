// The list control's drawing: the generic rows, the per-list differences, the companion check
// boxes and radio buttons, and the two record lists.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/chapter_machine.h"
#include "gui/alliance_battle_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/channel_change_port.h"
#include "gui/chat_room_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/event_page_ids.h"
#include "gui/event_window_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_utilities.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/list_feature_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/title_nickname_ids.h"
#include "gui/whisper_ids.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// How the cells of one list are placed and coloured.
struct CellLayout {
  // Base for the tables below: LayoutFor starts from these defaults and overrides what differs.
  // With row left 100, textOffsetX 2 and indent 14, the first cell starts at x 116.
  int32_t indent = 14;  // x from the row's left (after textOffsetX)
  int32_t dy = 1;       // y from the row's top (after textOffsetY)
  uint32_t mode = 0x11001;
  uint32_t selectedMode = 0x11001;
  uint32_t selectedColour = kYellow;
  // Applies to rows not shown as selected. A selected row takes selectedColour instead, whatever
  // colour the row itself carries.
  bool rowColourUnselected = true;  // else white
  // With widths 100 and 50, cells normally start at offsets 0, 100 and 150. When this is set, the
  // first two start at 100 and 150, so the first width acts as a left margin.
  bool widthsIncludeOwn = false;    // cell k starts after the widths of 0..k
  bool firstCellOnly = false;
  bool scaleFirstCell = false;  // column 0 at 0.8
};

// The lists that draw every cell as a "%s" text without the indent.
bool FormattedGroup(uint32_t id) {
  return IsOneOf(
      id, {70401, kEventList, kEventPageHList, kEventChoiceList, kEventPageJList, kEventPageTList,
           kEventChoiceSecondList, kExchangePageList, 49224, 49237, kWhisperResultList,
           kMessengerFriendList, kMinimapFriendList, kMinimapGuildList, kMinimapAreaList,
           kMessengerBlockList, kMessengerBlockSecondList});
}

// Ids named in the switch return at once. The rest fall through to the formatted group, and an id
// in neither place keeps the defaults. A new case therefore takes precedence over membership of
// FormattedGroup.
CellLayout LayoutFor(uint32_t id) {
  CellLayout l;
  switch (id) {
    case kGuildListList:
      l.indent = 34;
      return l;
    case kAllianceList:
    case kJoinList:
      l.indent = 38;
      return l;
    case kMessengerRecruitFoundList:
      l.indent = -15;
      l.dy = -1;
      l.mode = l.selectedMode = 0x10001;
      return l;
    case kMessengerRoomList:
      l.dy = -1;
      return l;
    case 71991:
      l.dy = 38;
      return l;
    case kGuildBenefitsLog:
    case kGuildBuyLogList:
      l.scaleFirstCell = true;
      return l;
    case kMessengerFollowerList:
    case kMessengerGraduateList:
    case kMasterInfoFollowerList:
    case kMasterInfoGraduateList:
      l.dy = 1 - 3;
      // Gives -2, so the text starts two pixels above the row's top before textOffsetY is added.
      return l;
    case 71710:
    case 71722:
      l.dy = 1 - 19;
      return l;
    case kTitleNickNameList:
      l.mode = l.selectedMode = 0x10001;
      return l;
    case kCashBuyChoiceList:
      l.indent = -30;
      l.dy = 0;
      l.mode = l.selectedMode = 0x10001;
      l.firstCellOnly = true;
      l.scaleFirstCell = true;
      return l;
    case kMinimapChannelList:
      l.indent = 28;
      return l;
    case kLearnSkillList:
      l.indent = 0;
      l.dy = 0;
      // Both modes are set together wherever selection must not change how the text is drawn.
      // Setting mode alone would leave selectedMode at its default, and a row would change mode
      // when selected.
      l.mode = l.selectedMode = 0x10001;
      l.firstCellOnly = true;
      return l;
    case kGuildMessengerRelationList:
    case kGuildMessengerSecondRelationList:
      l.indent = 0;
      l.dy = 2;
      l.mode = l.selectedMode = 0x1001;
      l.widthsIncludeOwn = true;
      return l;
    case kGuildMessengerMemberList:
    case kGuildMessengerRequestList:
    case kGuildMessengerAllianceList:
      l.dy = 2;
      l.mode = l.selectedMode = 0x1001;
      return l;
    case kMessengerReceivedLetterList:
    case kMessengerSentLetterList:
      l.indent = 0;
      l.dy = -2;
      l.mode = l.selectedMode = 1;
      return l;
    default:
      break;
  }
  if (!FormattedGroup(id)) return l;
  // These five lists are formatted but differ from the rest of the group: they keep a small
  // indent, use a separate mode for the selected row and ignore the row's own colour while it is
  // unselected.
  if (IsOneOf(id, {kWhisperResultList, kMessengerFriendList, kMinimapFriendList, kMinimapGuildList,
                   kMinimapAreaList})) {
    l.indent = 6;
    l.dy = -1;
    l.mode = 0x1001;
    l.selectedMode = 0x1011;
    l.rowColourUnselected = false;
    return l;
  }
  l.indent = 0;
  l.dy = (id == kMessengerBlockList || id == kMessengerBlockSecondList) ? 0 : 8;
  l.mode = l.selectedMode = 1;
  l.rowColourUnselected = IsOneOf(id, {kEventList, 70401, kEventPageJList, kExchangePageList});
  // Yellow for two lists, opaque red for the two block lists and white for the remaining formatted
  // ones.
  l.selectedColour = (id == kEventList || id == 70401)                                ? kYellow
                     : (id == kMessengerBlockList || id == kMessengerBlockSecondList) ? 0xFFFF0000
                                                                                      : kWhite;
  return l;
}

// The companions of a list: the first control id, how many, and whether they are check boxes.
struct CompanionSet {
  // Companion k has control id first + k and stands for row position + k. For list 70401 scrolled
  // to 5, control 70406 is k = 2 and shows row 7.
  uint32_t list;
  uint32_t first;
  int32_t count;
  // Picks the cast in UpdateCompanions, which is unchecked, so it must match the real type of the
  // controls at these ids.
  bool checkBoxes;
};
// An entry's index is also its slot in g_GuiState.listControlCompanionPositions. That array needs
// a slot for each entry, and reordering the table changes which remembered position belongs to
// which list.
constexpr std::array<CompanionSet, 11> kCompanions = {{
    {kMessengerCheckedList, kMessengerRowCheckFirst, 11, true},
    {70401, 70404, 4, false},
    {kEventList, kEventListRadio1, 4, false},
    {49237, 49239, 4, false},
    {49224, 49226, 4, false},
    {24145, 24146, 4, false},
    {kEventChoiceList, 70311, 4, false},
    {24164, 24165, 4, false},
    {24171, 24172, 4, false},
    {kEventChoiceSecondList, 70355, 4, false},
    {24178, 24179, 4, false},
}};

// A record text: at most 200 characters, cut to nine and ".." when wider than 114 px.
std::u16string RecordText(CTextRenderer& renderer, const char* text) {
  std::u16string wide =
      MultiByteToWide(ServiceCodePage(), std::string_view(text, strnlen(text, 20)));
  if (wide.size() > 200) wide.resize(200);
  // The size test leaves a text of nine characters or fewer whole, even when it measures more than
  // 114 pixels.
  if (renderer.GetTextWidth(wide) > 114 && wide.size() > 9) {
    // Cut in place: g++ 12 takes the copy through a temporary for an out-of-bounds write.
    wide.resize(9);
    wide += u"..";
  }
  return wide;
}

}  // namespace

// Visibility is refreshed on each drawing, but the checked state is copied from the rows only when
// the scroll position differs from the last one seen. Between scrolls the companions keep their
// own state.
void CGUIListControl::UpdateCompanions() {
  for (size_t s = 0; s < kCompanions.size(); ++s) {
    const CompanionSet& set = kCompanions[s];
    if (set.list != id || dialog == nullptr) continue;
    const int32_t position = scrollBar.position;
    int32_t& seen = g_GuiState.listControlCompanionPositions[s];
    const bool moved = position != seen;
    // Stored before the loop, while moved keeps the result of the comparison, so each companion of
    // the set sees the same answer.
    seen = position;
    for (int32_t k = 0; k < set.count; ++k) {
      CGUIControl* companion = dialog->GetControlById(set.first + static_cast<uint32_t>(k));
      if (companion == nullptr) continue;
      const ListControlRow* row = GetRow(position + k);
      // GetRow gives null past the last row, so with 6 rows at position 4 the companions for k = 2
      // and 3 are hidden.
      companion->visible = row != nullptr ? 1 : 0;
      if (!moved || row == nullptr) continue;
      if (set.checkBoxes)
        static_cast<CGUICheckBox*>(companion)->SetCheckedInternal(row->checkFlag != 0 ? 1 : 0, 0);
      else
        static_cast<CGUIRadioButton*>(companion)->SetChecked(row->selectedFlag, 1, 0);
    }
  }
}

void CGUIListControl::ShowCompanionButtons() {
  struct Buttons {
    uint32_t list;
    uint32_t first;
    int32_t count;
  };
  static constexpr Buttons kButtons[] = {
      {kMessengerRoomList, kMessengerRoomLockFirst, 11},
      {kMessengerReceivedLetterList, kMessengerReceivedItemRowFirst, 10},
      {kMessengerSentLetterList, kMessengerSentItemRowFirst, 10}};
  if (dialog == nullptr) return;
  for (const Buttons& b : kButtons) {
    if (b.list != id) continue;
    // Button k follows the row at scroll position + k, so the flag is asked again on each drawing
    // and the buttons stay right while scrolling.
    for (int32_t k = 0; k < b.count; ++k)
      if (CGUIControl* button = dialog->GetControlById(b.first + static_cast<uint32_t>(k)))
        button->visible = GetListFeaturePort().ListRowFlag(id, scrollBar.position + k) ? 1 : 0;
  }
}

// Runs from Render once there is something to draw. The flags are global rather than members of
// the control: the two record lists share one, each letter list has its own, and the other lists
// share ListControlPageSizedOnce.
void CGUIListControl::SizePageOnce() {
  uint8_t* flag = &ListControlPageSizedOnce;
  bool withOffset = true;
  if (id == 71082 || id == 71089) {
    flag = &g_GuiState.listControlOwnPageSizedOnce[0];
    withOffset = false;
  } else if (id == kMessengerReceivedLetterList) {
    flag = &g_GuiState.listControlOwnPageSizedOnce[1];
    withOffset = false;
  } else if (id == kMessengerSentLetterList) {
    flag = &g_GuiState.listControlOwnPageSizedOnce[2];
  }
  if (*flag) return;
  *flag = 1;
  const int32_t extra = withOffset ? textOffsetY : 0;
  // With a height of 200, textOffsetY 4 and row height 17, the page is 204 / 17 = 12 rows; without
  // the offset it is 11. A row height of 0 avoids the division and takes the pixel height as the
  // page.
  scrollBar.pageSize = rowHeight > 0 ? (rcScreen.Height() + extra) / rowHeight : rcScreen.Height();
  // The page size has to be stored first, so that the capping and the thumb rectangle work from
  // the new value.
  scrollBar.Cap();
  scrollBar.UpdateThumbRect();
}

void CGUIListControl::Render() {
  if (!visible) return;
  SelectGuiFontSlot(
      IsOneOf(id, {71082, 71089, kMessengerReceivedLetterList, kMessengerSentLetterList}) ? 9 : 0);
  // Comes before the returns for empty lists, so that companions are hidden when the last row
  // goes. An empty list also draws no scroll bar and leaves its page size for a later drawing.
  UpdateCompanions();
  if (id == 71082 || id == 71089) {
    const GrowableArray<ListControlRecord*>& records = id == 71082 ? recordsA : recordsB;
    if (records.GetSize() == 0) return;
    SizePageOnce();
    DrawRecords(records);
  } else {
    if (rows.empty()) return;
    SizePageOnce();
    DrawRows();
  }
  // Flushes the rows' text before the scroll bar is drawn.
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  if (scrollBar.thumbRect.Height() > 7 && scrollBar.rcScreen.Height() > 35 && scrollBar.visible)
    scrollBar.Render();
}

void CGUIListControl::DrawRows() {
  ListFeaturePort& feature = GetListFeaturePort();
  if (id == kCashBuyChoiceList && !feature.ListOptionOn(id)) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // List 50007 shows plain text rows while its feature's flag is set.
  const bool plain = id == kPetMiniGameResultList && feature.ListOptionOn(id);
  // Rows use frame 1 as their background, so the sprite must have at least two frames.
  const bool background = sprite != nullptr && sprite->frameCount >= 2 && !plain;
  CellLayout layout = LayoutFor(id);
  if (plain) layout.mode = layout.selectedMode = 0x1001;
  if (id == 70817) {
    // Reset on each drawing, so a clicked row stored for this list does not outlive the next one.
    clickedRow = 0;
    const int32_t mode = feature.ListColourMode(id);
    layout.selectedColour = mode == 0 ? 0xFF0096FF : mode == 1 ? 0xFFFF9600 : kWhite;
  }
  // Sent on each drawing, whether or not the position has changed.
  if (id == kMessengerReceivedLetterList || id == kMessengerSentLetterList)
    feature.ListScrolled(id, scrollBar.position);
  ShowCompanionButtons();
  const bool letters = id == kMessengerReceivedLetterList || id == kMessengerSentLetterList;
  const std::u16string marked = letters ? std::u16string(StringText(100010)) : std::u16string();
  const GuiServices& services = GetGuiServices();
  const bool channels = id == kMinimapChannelList;
  const bool choosing = channels && ChapterIndex.load() == kChapterCharacterList;
  ChannelChangePort& channelStates = GetChannelChangePort();
  // Drawn ahead of the loop so that the rows land on top of the panel.
  if (channels && services.channelPanelSprite != nullptr && dialog != nullptr)
    services.channelPanelSprite->DrawFrameStretched(0, dialog->x - 8, dialog->y, 67, 108, 0,
                                                    0xFF313842);
  Rect row{textRect.left, textRect.top, textRect.right, textRect.top + rowHeight};
  // Starts at the scroll position, with a negative one taken as 0, and stops at the first row that
  // would not fit whole. From top 100 to bottom 200 with row height 30 and no offset, the bottoms
  // 130, 160 and 190 fit and 220 does not, so three rows are drawn.
  for (int32_t i = std::max(0, PositionBar().position);
       i < GetRowCount() && row.bottom <= textRect.bottom + textOffsetY; ++i) {
    if (background) sprite->DrawFrame(1, row.left, row.top);
    // For other lists this is always true. A channel must be open and below 90 % load, and the row
    // index serves as the channel index.
    const bool usable =
        !channels || (channelStates.ChannelOpen(i) && channelStates.ChannelLoad(i) < 0.9);
    // While the dialog is narrower than 666 pixels no member text appears; at most the first row's
    // background has been drawn by then.
    if (id == kChatRoomMemberList && dialog != nullptr && dialog->width < 666) break;
    const ListControlRow& r = *rows[static_cast<size_t>(i)];
    const bool shown = RowShowsSelected(i) && !plain;
    const bool hidden = id == 70817 && shown && !feature.ListOptionOn(id);
    // Drops a clicked row that no longer shows as selected. The check sits in the drawing loop, so
    // it reaches just the rows on screen.
    if (id == kAllianceList && !shown && i == clickedRow) clickedRow = -1;
    uint32_t unselected = layout.rowColourUnselected ? r.colour : kWhite;
    // Greys closed or crowded channels only in the character list chapter. A selected row still
    // takes the layout's selected colour.
    if (choosing && !usable) unselected = 0xFF646464;
    const uint32_t mode = shown ? layout.selectedMode : layout.mode;
    int32_t x = row.left + textOffsetX + layout.indent;
    const int32_t firstX = x;
    const int32_t y = row.top + textOffsetY + layout.dy;
    // min keeps a row without cells at zero, so r.cells[0] is not read there.
    const size_t cells =
        layout.firstCellOnly ? std::min<size_t>(1, r.cells.size()) : r.cells.size();
    for (size_t k = 0; k < cells; ++k) {
      if (layout.widthsIncludeOwn && k < columnWidths.size()) x += columnWidths[k];
      uint32_t colour = shown ? layout.selectedColour : unselected;
      bool skip = false;
      if (letters) {
        // The third cell is left out throughout the received list, and in the sent list unless the
        // row is selected.
        skip = k == 2 && (id == kMessengerReceivedLetterList || !shown);
        // The marked text wins over the unread colour, which wins over the row's colour. The
        // comparison is per cell, so the other cells of the same row keep their colour.
        if (!shown)
          colour = r.cells[k] == marked                                      ? 0xFF1C6BE3
                   : (id == kMessengerReceivedLetterList && r.readFlag == 0) ? 0xFFFF00FF
                                                                             : r.colour;
      }
      const float scale = layout.scaleFirstCell && k == 0 ? 0.8f : 1.0f;
      // A skipped or hidden cell is not drawn, but x still advances below, so the cells after it
      // stay in their columns.
      if (renderer != nullptr && !skip && !hidden)
        renderer->DrawText(x, y, r.cells[k], mode, scale, colour, 0xFF, 0xFF000000);
      // Cells beyond the configured widths no longer move x and are drawn at the same place.
      if (!layout.widthsIncludeOwn && k < columnWidths.size()) x += columnWidths[k];
    }
    // Uses firstX because x has moved past the cells by now.
    if (id == kTitleNickNameList && i == markedRow && services.markerSprite != nullptr)
      services.markerSprite->DrawFrame(0, firstX + 230, y - 3);
    if (channels && services.channelLoadSprite != nullptr)
      services.channelLoadSprite->DrawFrame(usable ? 1 : 0, rcScreen.left,
                                            rcScreen.top + i * 13 + 6);
    OffsetRect(row, 0, rowHeight);
  }
}

void CGUIListControl::DrawRecords(const GrowableArray<ListControlRecord*>& records) {
  // Reached only with at least one record, since Render returns earlier for an empty list.
  if (dialog != nullptr)
    if (CGUIControl* button = dialog->GetControlById(71083)) button->visible = 1;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const bool background = sprite != nullptr && sprite->frameCount >= 2;
  Rect row{textRect.left, textRect.top, textRect.right, textRect.top + rowHeight};
  for (int32_t i = std::max(0, scrollBar.position);
       i < records.GetSize() && row.bottom <= textRect.bottom + textOffsetY; ++i) {
    if (background) sprite->DrawFrame(1, row.left, row.top);
    const ListControlRecord* rec = records.GetAt(i);
    // A null entry draws no text but still takes up its row, so the records below keep their
    // places.
    if (rec != nullptr && renderer != nullptr) {
      const int32_t x = row.left;
      const int32_t y = row.top;
      renderer->DrawText(x - 10, y - 2, FormatW(u"%d", static_cast<int32_t>(rec->number)), 0x10001,
                         1.0f, kWhite, 0xFF, 0xFF000000);
      for (int32_t t = 0; t < 6; ++t) {
        const int32_t tx = x + (t < 3 ? 95 : 220);
        const int32_t ty = y - 17 + 17 * (t % 3);
        renderer->DrawText(tx, ty, RecordText(*renderer, rec->texts[t]), t == 5 ? 0x1001 : 0x11001,
                           1.0f, kWhite, 0xFF, 0xFF000000);
      }
      renderer->DrawText(x + 330, y, FormatW(u"%d", static_cast<int32_t>(rec->values[0])), 0x11001,
                         1.0f, kWhite, 0xFF, 0xFF000000);
      renderer->DrawText(x + 420, y, FormatW(u"%d", static_cast<int32_t>(rec->values[1])), 0x11001,
                         1.0f, kWhite, 0xFF, 0xFF000000);
      // 3725 seconds print as 01:02:05. Hours are not wrapped at a day, so 90000 seconds print as
      // 25:00:00.
      const uint32_t seconds = rec->values[2];
      renderer->DrawText(
          x + 510, y,
          FormatW(u"%02d:%02d:%02d", static_cast<int32_t>(seconds / 3600),
                  static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)),
          0x11001, 1.0f, kWhite, 0xFF, 0xFF000000);
    }
    OffsetRect(row, 0, rowHeight);
  }
  // Runs after the loop, so the rows above were placed with the rectangles as they stood before
  // this call.
  UpdateRects();
}

}  // namespace vaelmoor

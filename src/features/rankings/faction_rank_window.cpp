/*
 * Runs the ranking window while it is open: hover state, mouse clicks and drawing. Update works
 * out which button, page number and row the mouse is on, and Draw shows the result. A press puts a
 * button into motion 2, and the release looks for that motion and then closes, changes tab or
 * searches. Tab and page decide which entry a row shows; hovering and drawing both ask EntryOfRow,
 * so they agree on it. Positions are offsets from the screen centre or, for the hover box, from
 * the mouse.
 */
#include "features/rankings/faction_rank_dialog.h"

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "gamedata/server_choice_port.h"
#include "gui/gui_manager.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFactionRows = 10;
constexpr int32_t kFactionPlaces = static_cast<int32_t>(FactionRankList::kPerFaction);
constexpr int32_t kFactionEntries = static_cast<int32_t>(FactionRankList::kEntries);
// The mixed tab has 216 places, so 22 pages in two groups: 0 to 10 and 11 to 21. A single
// faction's 108 places fit in one group of 11.
constexpr int32_t kFactionPagesPerGroup = 11;
constexpr int32_t kFactionLastPage = 22;
constexpr uint32_t kFactionWhite = 0xFFFFFFFFu;
constexpr uint32_t kFactionTextFlags = 0x1001;
// Indexes into the sprites array, in the order of its file table. kFrame holds several pictures:
// frame 0 is the window, 2 the row highlight, 3 and 4 the hover box.
enum : size_t { kFrame, kServers, kPlates, kArrows, kPageCurrent, kPageHover, kPageOther };

struct FactionPoint {
  int32_t x;
  int32_t y;
};
FactionPoint ScreenCentre() {
  return {GetScreenWidth() / 2, GetScreenHeight() / 2};
}

FactionPoint FactionMouse() {
  return {MouseX.load(), MouseY.load()};
}

// Both bounds excluded, relative to the screen centre.
bool InFactionArea(FactionPoint m, FactionPoint c, int32_t left, int32_t right, int32_t top,
                   int32_t bottom) {
  const int32_t x = m.x - c.x;
  const int32_t y = m.y - c.y;
  return x > left && x < right && y > top && y < bottom;
}

// Returns the slot within the group, not the page. Slot 3 takes x from -144 to -126, around the
// -135 where Draw centres it; the gaps between slots hit nothing.
int32_t PageButtonUnder(FactionPoint m, FactionPoint c) {
  for (int32_t k = 0; k < kFactionPagesPerGroup; ++k)
    if (InFactionArea(m, c, -220 + 25 * k, -200 + 25 * k, 195, 215)) return k;
  return -1;
}

// Both arrow areas are centred on the x where Draw puts the arrow, -230 here and 63 for the right
// one, so move them together.
bool LeftArrowUnder(FactionPoint m, FactionPoint c) {
  return InFactionArea(m, c, -236, -224, 197, 211);
}

bool RightArrowUnder(FactionPoint m, FactionPoint c) {
  return InFactionArea(m, c, 57, 69, 197, 211);
}

std::u16string FactionWide(const char* text, size_t bytes) {
  // A field may be full with no terminator. strnlen stops at the field's end, and the string copy
  // adds the zero that the conversion needs.
  std::string narrow(text, strnlen(text, bytes));
  char16_t wide[128] = {};
  AnsiToWide(wide, narrow.c_str(), ClientCodePage, 128);
  return wide;
}

void FactionText(int32_t x, int32_t y, const std::u16string& text, uint32_t colour = kFactionWhite,
                 uint32_t flags = kFactionTextFlags) {
  DrawStaticText(x, y, text, flags, colour);
}

void DrawFactionCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y) {
  if (sprite == nullptr) return;
  sprite->DrawFrame(frame, x - FrameWidth(sprite, frame) / 2, y - FrameHeight(sprite, frame) / 2);
}

}  // namespace

// growth1 chooses the source: -1 takes the base job name, any other negative value gives no text,
// and zero or more looks up a string by job and gender.
std::u16string FactionRankDialog::JobText(const FactionRankEntry& e) {
  if (e.growth1 == -1)
    return g_pJobBaseTbl != nullptr ? std::u16string(g_pJobBaseTbl->GetName(e.job)) : u"";
  if (e.growth1 < 0) return u"";
  // String ids by job. Job 2 gives 1021007 for gender 0 and 1021063 for gender 1; a job not listed
  // falls through to 1021032.
  struct JobTexts {
    int32_t job, gender0, gender1;
  };
  static constexpr JobTexts kTexts[] = {
      {1, 1021033, 1021037}, {2, 1021007, 1021063},  {3, 1112012, 1021039},  {4, 1021030, 1021026},
      {5, 1021028, 1021041}, {6, 1021043, 1021043},  {7, 1021044, 1021044},  {8, 1021045, 1021045},
      {9, 1021046, 1021046}, {10, 1021047, 1021047}, {11, 1021065, 1021066},
  };
  for (const JobTexts& t : kTexts) {
    if (t.job != e.job) continue;
    // These jobs have a text per gender, so a gender above 1 gives an empty text. The others carry
    // the same id twice and accept any gender.
    const bool byGender = t.job <= 5 || t.job == 11;
    if (byGender && e.gender > 1) return u"";
    return StringText(e.gender == 1 ? t.gender1 : t.gender0);
  }
  return StringText(1021032);
}

bool FactionRankDialog::EntryHasName(int32_t entry) const {
  // The range test must come first, as it guards the array access.
  return entry >= 0 && entry < kFactionEntries && ranking->entries[entry].name[0] != '\0';
}

// Returns an index into ranking, whatever the tab. The last page of a tab is partly empty: on tab
// 1, page 10 has entries 100 to 107 and its rows 8 and 9 give -1.
int32_t FactionRankDialog::EntryOfRow(int32_t row) const {
  if (row < 0 || row >= kFactionRows) return -1;
  int32_t entry = -1;
  if (tab == 0) {
    const int32_t k = 10 * page + row;
    if (k < 0 || k >= kFactionEntries) return -1;
    // Even rows show the first faction and odd rows the second. Page 2, row 3 gives k = 23, so
    // entry 11 + 108 = 119, the second faction's 12th place.
    entry = k % 2 == 0 ? k / 2 : k / 2 + kFactionPlaces;
  } else if (tab == 1) {
    entry = 10 * page + row;
    if (entry >= kFactionPlaces) return -1;
  } else {
    entry = kFactionPlaces + 10 * page + row;
    if (entry >= kFactionEntries) return -1;
  }
  return EntryHasName(entry) ? entry : -1;
}

int32_t FactionRankDialog::RowOfEntry(int32_t entry) const {
  for (int32_t row = 0; row < kFactionRows; ++row)
    if (EntryOfRow(row) == entry && entry >= 0) return row;
  return -1;
}

void FactionRankDialog::Update() {
  if (!IsOpen()) return;
  // While a system message is up, hover state, figures and positions all stay as they were.
  if (const CGUIDialog* box = FindDialog(kSystemMessageDialogId); box != nullptr && box->visible)
    return;
  // Must come before the hit tests, which use the buttons' positions.
  PlaceButtons();
  const FactionPoint c = ScreenCentre();
  const FactionPoint m = FactionMouse();
  for (auto& b : buttons) {
    if (b->inUse == 0 || b->IsVisible() == 0 || b->typeId < 1001 || b->typeId > 1005) continue;
    const bool current = b->typeId == 1002 + tab;
    if (b->HitTestRect(ScreenRect.left, ScreenRect.top, ScreenRect.right, ScreenRect.bottom, m.x,
                       m.y)) {
      // Motion 0 is idle, 1 is under the mouse and 2 is pressed. A pressed button keeps motion 2
      // while the mouse stays on it, so the release can find it.
      if (b->motion != 1 && b->motion != 2) b->SetAction(1);
    } else if (current) {
      // The chosen tab's button keeps the look of a button under the mouse.
      b->SetAction(1);
    } else if (b->motion != 0) {
      b->SetAction(0);
    }
  }
  hoverPageButton = PageButtonUnder(m, c);
  // The mouse figure is dressed again only when the hovered entry changes, not on each pass.
  const int32_t before = hoverEntry;
  hoverEntry = -1;
  // Rows are 20 pixels apart with both edges left out: row 0 takes y from -9 to 9 and row 1 from
  // 11 to 29.
  for (int32_t j = 0; j < kFactionRows; ++j)
    if (InFactionArea(m, c, -407, 237, -10 + 20 * j, 10 + 20 * j)) hoverEntry = EntryOfRow(j);
  jObject_Player& mouseFigure = *figures[3];
  if (hoverEntry >= 0 && hoverEntry != before) {
    SetupFigure(mouseFigure, ranking->entries[hoverEntry].EquipIds, hoverEntry);
    mouseFigure.SetPos(c.x, c.y);
  } else if (hoverEntry < 0) {
    mouseFigure.Reset();
  }
  if (searchDialog.visible != 0) {
    // The same offsets as in Open; if they differed, the box would jump on the first Update.
    searchDialog.x = c.x + 265;
    searchDialog.y = c.y + 26;
    searchDialog.UpdateRect();
  }
  // In figure order: the two faction leaders, then the player.
  const FactionPoint places[] = {
      {c.x - 360, c.y - 55}, {c.x - 140, c.y - 55}, {c.x + 335, c.y - 54}};
  for (size_t i = 0; i < 3; ++i) {
    figures[i]->SetPos(RoundTenth(static_cast<double>(places[i].x)),
                       RoundTenth(static_cast<double>(places[i].y)));
    figures[i]->Process();
  }
  // Follows the mouse along with the hover box, which Draw puts at (+32, -10); the figure thus
  // stands 49 right of and 108 below the box's corner.
  mouseFigure.SetPos(m.x + 81, m.y + 98);
  mouseFigure.Process();
}

void FactionRankDialog::OnMouseDown(uint32_t message, uint64_t wParam, int64_t lParam,
                                    int32_t fourth) {
  if (searchDialog.visible != 0)
    searchDialog.MsgProc(reinterpret_cast<void*>(static_cast<intptr_t>(fourth)), message, wParam,
                         lParam);
  const FactionPoint c = ScreenCentre();
  const FactionPoint m = FactionMouse();
  // Motion must already be non-zero, so a button takes a press only after Update has marked it as
  // hovered or as the current tab.
  for (auto& b : buttons)
    if (b->inUse != 0 && b->IsVisible() != 0 && b->motion != 0 &&
        b->HitTestRect(ScreenRect.left, ScreenRect.top, ScreenRect.right, ScreenRect.bottom, m.x,
                       m.y))
      b->SetAction(2);
  // Only the mixed tab has a second group. Changing group goes to its first page, 0 or 11.
  if (tab == 0) {
    if (pageGroup == 1 && LeftArrowUnder(m, c)) {
      pageGroup = 0;
      page = 0;
    } else if (pageGroup == 0 && RightArrowUnder(m, c)) {
      pageGroup = 1;
      page = kFactionPagesPerGroup;
    }
  }
  // Slot 4 in group 1 is page 15. The arrow areas do not overlap the slots, so one click never
  // does both.
  if (const int32_t k = PageButtonUnder(m, c); k >= 0) page = kFactionPagesPerGroup * pageGroup + k;
}

void FactionRankDialog::OnMouseUp(uint32_t message, uint64_t wParam, int64_t lParam,
                                  int32_t fourth) {
  if (searchDialog.visible != 0)
    searchDialog.MsgProc(reinterpret_cast<void*>(static_cast<intptr_t>(fourth)), message, wParam,
                         lParam);
  // A button acts where it was pressed, wherever the mouse has gone; the close releases them.
  int32_t pressed = 0;
  for (auto& b : buttons) {
    if (b->inUse == 0 || b->IsVisible() == 0 || b->typeId < 1001 || b->typeId > 1005 ||
        b->motion != 2)
      continue;
    b->SetAction(0);
    if (pressed == 0) pressed = b->typeId;
  }
  // Acts only after the loop, because Close empties the buttons vector that the loop walks.
  switch (pressed) {
    case 1001:
      Close();
      return;
    case 1002:
    case 1003:
    case 1004:
      tab = pressed - 1002;
      // Page and group start over, because a mixed page such as 21 would lie past a single
      // faction's 108 places and show no rows.
      page = 0;
      hoverPageButton = -1;
      pageGroup = 0;
      return;
    case 1005:
      Search();
      return;
    default:
      return;
  }
}

// Later drawing covers earlier: the darkened screen, window, buttons, texts, search box and three
// figures, then the hover box on top.
void FactionRankDialog::Draw() {
  if (!IsOpen()) return;
  const FactionPoint c = ScreenCentre();
  const FactionPoint m = FactionMouse();
  // Black at alpha 0x96, 150 of 255, dims the screen behind by about 59 percent.
  if (jSprite* white = WhiteSprite())
    white->DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, 0x96000000u);
  DrawFactionCentred(sprites[kFrame].get(), 0, c.x, c.y);
  const int32_t server = GetServerChoicePort().SelectedServerIndex();
  if (jSprite* servers = sprites[kServers].get(); servers != nullptr && server >= 0)
    servers->DrawFrame(server, c.x - 415, c.y - 200);
  if (sprites[kPageCurrent] && sprites[kPageHover] && sprites[kPageOther]) {
    if (tab == 0 && sprites[kArrows]) {
      if (pageGroup == 1)
        DrawFactionCentred(sprites[kArrows].get(), LeftArrowUnder(m, c) ? 2 : 0, c.x - 230,
                           c.y + 205);
      else
        DrawFactionCentred(sprites[kArrows].get(), RightArrowUnder(m, c) ? 5 : 3, c.x + 63,
                           c.y + 205);
    }
    // i is the page and also the sprite frame, k the slot it is drawn in: page 15 uses frame 15 in
    // slot 4, at x -110.
    for (int32_t i = kFactionPagesPerGroup * pageGroup;
         i <= kFactionPagesPerGroup * pageGroup + 10 && i <= kFactionLastPage; ++i) {
      const int32_t k = i - kFactionPagesPerGroup * pageGroup;
      // The current page wins over hovering.
      const size_t which = i == page              ? kPageCurrent
                           : k == hoverPageButton ? kPageHover
                                                  : kPageOther;
      DrawFactionCentred(sprites[which].get(), i, c.x - 210 + 25 * k, c.y + 205);
    }
  }
  for (auto& b : buttons)
    if (b->inUse != 0 && b->IsVisible() != 0) b->Draw(ScreenRect, -1);
  SelectStaticFont(0);
  // Here y is not a position but the plate's frame, 0 or 9; only x is an offset.
  const FactionPoint leaders[] = {{-248, 0}, {-29, 9}};
  for (int32_t i = 0; i < 2; ++i) {
    // Interleaving puts the two leaders at entries 0 and 1 of rankingAll.
    const FactionRankEntry& e = rankingAll->entries[i];
    const int32_t x = c.x + leaders[i].x;
    DrawFactionCentred(sprites[kPlates].get(), leaders[i].y, x, c.y - 121);
    FactionText(x, c.y - 108, FactionWide(e.name, sizeof e.name));
    std::u16string job;
    FormatJobGrowthName(job, e.job, static_cast<uint8_t>(e.growth1),
                        static_cast<uint8_t>(e.growth2), static_cast<uint8_t>(e.growth3));
    FactionText(x, c.y - 88, job);
    FactionText(x, c.y - 68, FactionWide(e.thirdText, sizeof e.thirdText));
  }
  FactionText(c.x + 353, c.y - 27, FormatW(u"%d", static_cast<int32_t>(myRecord.Place())));
  FactionText(c.x + 353, c.y - 5,
              FactionWide(reinterpret_cast<const char*>(myRecord.NameBytes().data()),
                          FieldMsg464::kNameCount));
  // A click may have changed the page since the last Update; an entry no longer on the page gives
  // -1 and no highlight.
  const int32_t hoverRow = RowOfEntry(hoverEntry);
  for (int32_t j = 0; j < kFactionRows; ++j) {
    const int32_t entry = EntryOfRow(j);
    if (entry < 0) continue;
    const FactionRankEntry& e = ranking->entries[entry];
    if (j == hoverRow) DrawFactionCentred(sprites[kFrame].get(), 2, c.x - 83, c.y + 1 + 20 * j);
    const int32_t y = c.y - 4 + 20 * j;
    int32_t rank = 0;
    uint32_t colour = 0xFFFFFF64u;
    if (tab == 0) {
      // Each rank shows twice, once per faction: rows 2 and 3 of page 2 both give 12.
      rank = (10 * page + j) / 2 + 1;
    } else if (tab == 1) {
      rank = entry + 1;
      colour = 0xFF6496FFu;
    } else {
      // The second faction starts at entry 108, which is rank 1.
      rank = entry - 107;
      colour = 0xFFFF7864u;
    }
    FactionText(c.x - 386, y, FormatW(u"%d", rank), colour);
    FactionText(c.x - 271, y, FactionWide(e.name, sizeof e.name));
    FactionText(c.x - 118, y, FactionWide(e.secondText, sizeof e.secondText));
    FactionText(c.x - 5, y, JobText(e));
    FactionText(c.x + 150, y, FactionWide(e.thirdText, sizeof e.thirdText));
  }
  // Flushed here so that the rows' text lies under the search box and the figures.
  if (CTextRenderer* text = StaticTextRenderer()) text->Flush();
  searchDialog.OnRender();
  for (size_t i = 0; i < 3; ++i) figures[i]->DrawAvatar(ScreenRect, 0xFFFFFFFFu, 1.0f, 0);
  jObject_Player& mouseFigure = *figures[3];
  // The index stored by SetupFigure; the range test keeps a figure without an entry from reaching
  // the array.
  const int32_t index = mouseFigure.GetServerId();
  if (index >= 0 && index < kFactionEntries && mouseFigure.IsVisible() != 0) {
    const FactionRankEntry& e = ranking->entries[index];
    if (jSprite* frame = sprites[kFrame].get())
      frame->DrawFrame(mouseFigureGender == 1 ? 4 : 3, m.x + 32, m.y - 10);
    mouseFigure.DrawAvatar(ScreenRect, 0xFFFFFFFFu, 1.0f, 0);
    SelectStaticFont(0);
    FactionText(m.x + 195, m.y + 23, FactionWide(e.secondText, sizeof e.secondText), kFactionWhite,
                0x1011);
    FactionText(m.x + 195, m.y + 43, FactionWide(e.name, sizeof e.name));
    FactionText(m.x + 195, m.y + 62, JobText(e));
    FactionText(m.x + 195, m.y + 81, FactionWide(e.thirdText, sizeof e.thirdText));
  }
}

}  // namespace vaelmoor

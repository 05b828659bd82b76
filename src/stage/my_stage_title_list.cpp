/*
 * Turns the two title messages into shared state and window content. The title list message
 * rebuilds TitleRows from the title table and the record, and still does so when the window does
 * not exist. The shown-title message finds the player concerned and converts the title key to an
 * index into those rows, so the list should come first; while the rows are empty the key itself is
 * stored. The index is taken from the rows as they stand at that moment.
 */
#include "stage/my_stage_title_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "field/field_state.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Twelve leading bytes, 400 status bytes, 400 four-byte progress values and the four-byte points:
// 12 + 400 + 1600 + 4 = 2016.
constexpr size_t kTitleListBytes = 2016;
constexpr size_t kStatusAt = 12;
constexpr size_t kProgressAt = 412;
constexpr size_t kPointsAt = 2012;
// Status bytes 12..411 and progress values 412..2011: 400 title keys at most.
constexpr int32_t kMaxTitleKeys = 400;
constexpr uint32_t kNotHeldColour = 0xFF7F7F7F;
constexpr std::array<uint32_t, 7> kGradeColours{0xFFFFFFFF, 0xFF00A2E8, 0xFF22B14C, 0xFFFFC90E,
                                                0xFFFF0000, 0xFFA349A4, 0xFFFC18EB};

// Both a zero byte and the character '0' count as not held.
bool Held(uint8_t status) {
  return status != 0 && status != '0';
}

constexpr size_t kShownTitleBytes = 20;

// Rows leave out hidden titles, so index and key can differ: with only key 1 hidden, key 2 sits at
// index 1.
int32_t TitleRowIndex(int32_t key) {
  const std::vector<TitleRow>& rows = GetStageState().TitleRows;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == key) return static_cast<int32_t>(i);
  return key;
}

void SetStatic(CGUIDialog* dialog, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = dialog != nullptr ? dialog->GetStatic(id) : nullptr) s->SetText(text.c_str());
}

}  // namespace

uint8_t TitleGrade(const TB_TITLENICKNAME& title) {
  return title.cells08[1];
}

int32_t TitleMaxProgress(const TB_TITLENICKNAME& title) {
  return static_cast<int32_t>(GetLe32(title.cells08 + 2));
}

uint32_t TitleRowColour(uint8_t status, uint8_t grade) {
  if (!Held(status)) return kNotHeldColour;
  return grade < kGradeColours.size() ? kGradeColours[grade] : kGradeColours[0];
}

void OnTitleList(MyStage&, const uint8_t* record, size_t size) {
  if (record == nullptr || size < kTitleListBytes) return;
  std::vector<TitleRow>& rows = GetStageState().TitleRows;
  rows.clear();
  CGUIDialog* window = FindDialog(kTitleNickNameDialogId);
  CGUIListControl* list = window != nullptr ? window->GetListControl(kTitleNickNameList) : nullptr;
  TitleNicknameTbl* titles = g_pTitleNicknameTbl.get();
  if (titles != nullptr) {
    // The record has room for 400 keys, so a longer table is cut here to keep the reads below
    // inside it.
    const int32_t n = std::min(titles->RecordCount(), kMaxTitleKeys);
    // Counts shown titles only, so it matches the index in `rows` while `key` may run ahead of it.
    int32_t r = 0;
    for (int32_t key = 0; key < n; ++key) {
      const TB_TITLENICKNAME* title = titles->Find(key);
      if (title == nullptr || title->cells08[0] == 0) continue;
      const uint8_t status = record[kStatusAt + static_cast<size_t>(key)];
      if (ListControlRow* row = list != nullptr ? list->GetRow(r) : nullptr)
        row->colour = TitleRowColour(status, TitleGrade(*title));
      TitleRow entry;
      entry.key = key;
      if (const char16_t* name = titles->TextOf(title->szName)) {
        const std::u16string_view text(name);
        std::copy_n(text.begin(), std::min<size_t>(text.size(), std::size(entry.name) - 1),
                    entry.name);
      }
      entry.status = status;
      entry.progress =
          static_cast<int32_t>(GetLe32(record + kProgressAt + 4 * static_cast<size_t>(key)));
      entry.id = key;
      rows.push_back(entry);
      ++r;
    }
  }
  // The build makes the list hidden; the player's own titles are what it shows.
  if (list != nullptr) list->visible = 1;
  if (window != nullptr) window->Refresh();
  // The selection can index `rows` directly because the list rows are numbered the same way; it is
  // checked against the new size, since the rows were just rebuilt.
  if (list != nullptr && list->selected >= 0 && !rows.empty() &&
      static_cast<size_t>(list->selected) < rows.size() && titles != nullptr) {
    const TitleRow& chosen = rows[static_cast<size_t>(list->selected)];
    const TB_TITLENICKNAME* title = titles->Find(chosen.key);
    if (title != nullptr && title->cells08[0] != 0) {
      // Negative progress shows a fixed text in place of the count.
      SetStatic(window, kTitleNickNameProgress,
                chosen.progress <= -1
                    ? std::u16string(StringText(1010135))
                    : FormatW(u"%d / %d", chosen.progress, TitleMaxProgress(*title)));
    }
  }
  // Kept even when there is no window to show it.
  GetStageState().TitlePoints = GetLe32(record + kPointsAt);
  SetStatic(window, kTitleNickNamePoints,
            FormatNumberWithCommas(static_cast<int64_t>(GetStageState().TitlePoints)));
}

void SetTitleIndex(jObject_Player& player, int32_t key) {
  player.m_marks.titleIndex = TitleRowIndex(key);
}

void SetTitleIndex(jObject_MyPlayer& player, int32_t key) {
  player.m_marks.titleIndex = TitleRowIndex(key);
}

void OnShownTitle(MyStage& stage, const uint8_t* record, size_t size) {
  if (record == nullptr || size < kShownTitleBytes) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const auto key = static_cast<int32_t>(GetLe32(record + 16));
  // The local character's id ends here even without a player object, so the search below never
  // runs for it.
  if (id == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) SetTitleIndex(*stage.LocalPlayer, key);
    return;
  }
  if (g_pProject == nullptr) return;
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0 || player.serverId != id) continue;
    SetTitleIndex(player, key);
    return;
  }
}

}  // namespace vaelmoor

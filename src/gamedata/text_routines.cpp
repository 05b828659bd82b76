/*
 * Small helpers that other client code calls one at a time: word and digit tests on text, showing
 * and hiding the quest-call dialogs, state queries, motion set reloading, memory figures and the
 * messenger list's sort order. The dialog functions share the flags ViewFlagDialogsHidden and
 * DialogHidePending with code elsewhere. Both row comparers read MessengerSortColumn and
 * MessengerSortDescending on each call, so these must not change while a sort is running.
 */
#include "gamedata/text_routines.h"

#include <fstream>
#include <sstream>

#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/own_player_port.h"
#include "gamedata/quest_alarm_place_port.h"
#include "gamedata/server_choice_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/quest_call_ids.h"
#include "gui/shop_window_ids.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kPendingDialogId = kNpcShopDialogId;

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

void HideIfVisible(uint32_t dialogId) {
  CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog != nullptr && dialog->visible) dialog->SetVisible(0);
}

// -1, 0 or 1 as a compares to b; 2 when the column never orders rows.
template <typename T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Compares bytes as unsigned, so 0x82 sorts after 'z' even where char is signed. When one name is
// the start of the other, the shorter comes first: "Ab" before "Abc".
int CompareBytes(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<uint8_t>(a[i]);
    const auto cb = static_cast<uint8_t>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return Compare(a.size(), b.size());
}
// Level 255 means none and gets the largest key, 127, so in ascending order such rows come after
// level 99.
int8_t LevelKey(uint8_t level) {
  return level == 255 ? int8_t{127} : static_cast<int8_t>(level);
}
// Equal keys give false in both directions, as a sort's less-than requires; descending order
// therefore flips the sign test instead of negating the result.
bool Ordered(int comparison) {
  if (comparison == 2) return false;
  return MessengerSortDescending ? comparison > 0 : comparison < 0;
}

}  // namespace

// Skips blanks, then measures a run, until the n-th run is reached: "a  bcd e" with n = 2 gives
// "bcd" and 3. A zero character ends the line early, and n below 1 returns 0 without looking at
// the text.
int32_t GetNthWord(std::u16string_view text, std::u16string& out, int32_t n) {
  out.clear();
  size_t i = 0;
  for (int32_t word = 1; n >= 1; ++word) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size() || text[i] == 0) return 0;
    size_t end = i;
    while (end < text.size() && text[end] != 0 && !IsBlank(text[end])) ++end;
    if (word == n) {
      out.assign(text.substr(i, end - i));
      return static_cast<int32_t>(out.size());
    }
    i = end;
  }
  return 0;
}

bool IsDigitsOnly(const char16_t* text) {
  if (text == nullptr || *text == 0) return false;
  for (; *text; ++text) {
    if (*text < u'0' || *text > u'9') return false;
  }
  return true;
}
bool IsDigitsOnlyA(const char* text) {
  if (text == nullptr || *text == 0) return false;
  for (; *text; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

int32_t ToUpperAsciiW(char16_t* text) {
  if (text == nullptr) return 0;
  int32_t length = 0;
  for (; text[length]; ++length) {
    if (text[length] >= u'a' && text[length] <= u'z') text[length] -= u'a' - u'A';
  }
  return length;
}

bool HideDialogAndSetPending() {
  const std::optional<uint8_t> mode = GetOwnPlayerPort().OwnPlayerMode();
  // Mode 1 refuses before anything has changed. Without an own player there is no mode, and the
  // hide goes ahead.
  if (mode && *mode == 1) return false;
  HideIfVisible(kPendingDialogId);
  DialogHidePending = 1;
  return true;
}

void ToggleViewFlagDialogs(bool hide) {
  if (IsGtEventMap()) return;
  if (hide) {
    ViewFlagDialogsHidden = 1;
    HideIfVisible(kQuestCallClosedDialogId);
    HideIfVisible(kQuestCallDialogId);
    return;
  }
  QuestAlarmPlacePort& place = GetQuestAlarmPlacePort();
  // The hold blocks showing only; the hide branch above has already returned without asking it.
  if (place.ViewFlagHold()) return;
  ViewFlagDialogsHidden = 0;
  CGUIDialog* dialog = FindDialog(kQuestCallDialogId);
  if (dialog == nullptr) return;
  dialog->SetVisible(1);
  // Puts the dialog against the right screen edge, below the HUD frame: a 200 pixel wide dialog on
  // a 1024 pixel wide screen starts at x = 824.
  dialog->SetLocation(GetScreenWidth() - dialog->width, place.HudFrameHeight());
  dialog->UpdateRect();
  dialog->Refresh();
}

bool IsViewFlagOn() {
  return IsDialogVisible(kQuestCallDialogId) || IsDialogVisible(kQuestCallClosedDialogId);
}

bool IsStatePair3And4() {
  return ChapterIndex.load() == 3 && ChapterPhase.load() == 4;
}

bool IsStateFive() {
  return GetServerChoicePort().SelectedServerIndex() == 5;
}

bool IsCode1012() {
  return AToI(PartnerCode) == 1012;
}

void ReloadMotionSet(std::unique_ptr<jMotionSet>& owner, const std::u16string& path) {
  // The old set is gone before the file is tried, so a failed load does not bring it back, and raw
  // pointers taken from the owner earlier are invalid after this call.
  if (owner) owner->Release();
  owner.reset();
  owner = std::make_unique<jMotionSet>();
  if (!owner->Load(path)) {
    owner->Release();
    owner.reset();
  }
}

bool GetMemoryStatus(uint32_t out[5]) {
  for (int i = 0; i < 5; ++i) out[i] = 0;
  // /proc/meminfo gives kB; the figures are bytes, as the system's memory status reports them.
  std::ifstream info("/proc/meminfo");
  uint64_t totalKb = 0;
  uint64_t availableKb = 0;
  std::string line;
  while (std::getline(info, line)) {
    std::istringstream fields(line);
    std::string key;
    uint64_t value = 0;
    fields >> key >> value;
    if (key == "MemTotal:") totalKb = value;
    if (key == "MemAvailable:") availableKb = value;
  }
  const uint64_t total = totalKb * 1024;
  const uint64_t available = availableKb * 1024;
  // Each 64-bit figure is split into low and high halves: 16777216 kB is 17179869184 bytes, giving
  // out[0] = 0 and out[1] = 4. With 4194304 kB available, out[4] becomes 75.
  out[0] = static_cast<uint32_t>(total);
  out[1] = static_cast<uint32_t>(total >> 32);
  out[2] = static_cast<uint32_t>(available);
  out[3] = static_cast<uint32_t>(available >> 32);
  // Guards the division by zero when no total was read, and the unsigned subtraction from
  // wrapping.
  if (totalKb != 0 && availableKb <= totalKb) {
    out[4] = static_cast<uint32_t>((totalKb - availableKb) * 100 / totalKb);
  }
  return true;
}

bool MessengerRowLess(const MessengerRow& a, const MessengerRow& b) {
  switch (MessengerSortColumn) {
    case 0:
      return Ordered(Compare(a.number, b.number));
    case 1:
      return Ordered(CompareBytes(a.name, b.name));
    case 3:
      return Ordered(Compare(LevelKey(a.level), LevelKey(b.level)));
    case 5:
      // The arguments are swapped: states 3 and 1 compare as 1 against 3, giving -1, so the row
      // with 3 leads in ascending order.
      return Ordered(Compare(b.state, a.state));  // larger first
    default:
      return false;
  }
}

bool MessengerRowLess2(const MessengerRow2& a, const MessengerRow2& b) {
  switch (MessengerSortColumn) {
    case 2:
      return Ordered(CompareBytes(a.name, b.name));
    case 4:
      return Ordered(Compare(a.text, b.text));  // char16_t compares as unsigned 16-bit
    // Columns that this row type does not sort by make all rows equal.
    default:
      return false;
  }
}

}  // namespace vaelmoor

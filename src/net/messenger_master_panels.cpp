/*
 * Turns the server's master and follower records into texts, list rows and button visibility in
 * the messenger window and the master info window. Handlers that receive a length pad short
 * messages with zeros through MentorMessageRecord; UpdateDialogA, UpdateDialogB and OnMasterNames
 * get only a pointer, so the caller must supply the full record. Windows are looked up on each
 * call, and a missing one just ends the display work. The counters and masterValue from their own
 * messages are stored before that lookup, while UpdateDialogA needs its window and tab before it
 * sets masterValue and followerRole.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kMentorOfflineColour = 0xFF646464u;
constexpr uint32_t kMentorWhite = 0xFFFFFFFFu;
constexpr size_t kMentorNameBytes = 20;
// A follower entry holds the name at 0, a u64 amount at 20, a u32 at 28, the channel at 32 and a
// u32 at 37, so it ends at 41. Five entries from offset 35 reach up to 240.
constexpr size_t kMentorFollowerEntry = 41;
constexpr int32_t kMentorFollowers = 5;

// A name field of a record: at most 20 bytes, to its first NUL.
std::u16string MentorRecordName(const uint8_t* field) {
  size_t n = 0;
  while (n < kMentorNameBytes && field[n] != 0) ++n;
  return MultiByteToWide(ServiceCodePage(),
                         std::string_view(reinterpret_cast<const char*>(field), n));
}

std::u16string MentorDecimal(int64_t value) {
  return FormatW(u"%I64d", value);
}

// The channel as shown: the offline text for a negative one, else counted from 1.
std::u16string MentorChannelText(int8_t channel) {
  // The addition is done in int, so channel 0 reads "1" and 127 reads "128" without wrapping.
  return channel < 0 ? NetString(1150097) : MentorDecimal(channel + 1);
}

bool MentorRadioChecked(CGUIDialog& d, uint32_t id) {
  // A missing radio button counts as unchecked, which makes the tab-dependent handlers do nothing
  // rather than fail.
  const auto* radio = dynamic_cast<CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton));
  return radio != nullptr && radio->checked != 0;
}

// The static of the id, made at (x, y) when missing, otherwise emptied.
CGUIStatic* MentorFreshStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  auto* s = dynamic_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic));
  if (s == nullptr) d.AddStatic(id, x, y, nullptr, 0, 0, &s);
  // Emptied even when the static already existed; otherwise the old master's texts would stay when
  // a new record names none.
  if (s != nullptr) s->SetTextNoResize(u"");
  return s;
}

void SetMentorText(CGUIStatic* s, const std::u16string& text, uint32_t colour = kMentorWhite) {
  // Accepts null so that callers can pass a lookup's result on directly, whether or not the
  // control exists.
  if (s == nullptr) return;
  s->SetTextNoResize(text.c_str());
  s->textColour = colour;
}

CGUIStatic* MentorStaticOf(CGUIDialog& d, uint32_t id) {
  return dynamic_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic));
}

void ShowMentorControl(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void AddMentorNameRow(CGUIListControl& list, const std::u16string& name) {
  // The first cell stays empty and the name goes to cell 1 of the row just appended, which is why
  // the row count is read after AddRow.
  list.AddRow(u"", kMentorWhite, 0, 1);
  list.SetCellText(list.GetRowCount() - 1, 1, name);
}

// The master window's close button and its four statics, once; the button stands 30 pixels in
// from the right edge of the window's background.
void AddMasterInfoControls(CGUIDialog& d) {
  // The close button marks the whole set as made, so later calls add nothing twice.
  if (d.GetControlById(kMasterInfoCloseButton) != nullptr) return;
  const jSpriteFrame* frame = SpriteSet::GetFrame(d.sprite, 0);
  // The width comes from frame 0 of the dialog's sprite: a background 420 wide puts the button at
  // x 390.
  const int32_t width = frame != nullptr && frame->image ? frame->image->width : 0;
  d.AddButton(kMasterInfoCloseButton, width - 30, 7, &GlobalSpriteTable()[kCloseDialogSlot], 0, 0,
              nullptr);
  d.AddStatic(kMasterInfoFirstValue, 52, 95, nullptr, 0, 0, nullptr);
  d.AddStatic(kMasterInfoName, 147, 95, nullptr, 0, 0, nullptr);
  d.AddStatic(kMasterInfoSecondValue, 210, 49, nullptr, 0, 0, nullptr);
  CGUIStatic* fee = nullptr;
  d.AddStatic(kMasterInfoFee, 367, 44, nullptr, 0, 0, &fee);
  if (fee != nullptr) fee->SetSize(56, 17);
}

// The first `N` bytes of a message; what it does not hold reads 0.
template <size_t N>
std::array<uint8_t, N> MentorMessageRecord(const uint8_t* message, int32_t length) {
  std::array<uint8_t, N> record{};
  // Copies no more than N bytes, so a longer message is cut and a shorter one keeps its zeros.
  if (message != nullptr && length > 0)
    std::memcpy(record.data(), message, std::min<size_t>(N, static_cast<size_t>(length)));
  return record;
}

}  // namespace

void CMessengerServer::OnMasterCounters(const uint8_t* message, int32_t length) {
  // Kept before the window is looked up, so the counters are stored even while there is no
  // messenger window.
  records_->masterCounters = MentorMessageRecord<10>(message, length);
  const uint8_t* r = records_->masterCounters.data();
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  if (window == nullptr) return;
  const uint8_t shown = MentorRadioChecked(*window, kMessengerFollowersTab) ? 1 : 0;
  // Both counters show only under the followers tab, but their texts are written either way and
  // are current when something else shows them.
  ShowMentorControl(*window, kMessengerMasterCounterA, shown);
  ShowMentorControl(*window, kMessengerMasterCounterB, shown);
  SetMentorText(MentorStaticOf(*window, kMessengerMasterCounterA), MentorDecimal(GetLe32(r + 2)));
  SetMentorText(MentorStaticOf(*window, kMessengerMasterCounterB), MentorDecimal(GetLe32(r + 6)));
}

void CMessengerServer::OnMasterValue(const uint8_t* message, int32_t length) {
  const auto r = MentorMessageRecord<4>(message, length);
  // The byte is signed: 0 to 127 is a value, while 0xFF reads as -1 and gives the message below,
  // with masterValue left as it was.
  const auto value = static_cast<int8_t>(r[2]);
  if (value < 0) {
    NetShowMessage(NetString(1050966));
    return;
  }
  masterValue = static_cast<uint32_t>(value);
  if (CGUIDialog* window = FindDialog(kMessengerDialogId))
    SetMentorText(MentorStaticOf(*window, kMessengerMasterValue), MentorDecimal(masterValue));
}

void CMessengerServer::OnMasterResult2(const uint8_t* message, int32_t length) {
  const auto r = MentorMessageRecord<3>(message, length);
  // Only result 2 has a text here; other results are silent.
  if (static_cast<int8_t>(r[2]) == 2) NetShowMessage(NetString(1050964));
}

void CMessengerServer::OnMasterResult(const uint8_t* message, int32_t length) {
  const auto r = MentorMessageRecord<6>(message, length);
  struct ResultText {
    uint32_t result;
    int32_t text;
  };
  // Results 1 and 10 share one text. Result 5 is absent because its text needs a name, and a
  // result found nowhere, such as 0, shows nothing.
  static constexpr ResultText kTexts[] = {{1, 1050980}, {10, 1050980}, {2, 1050979},
                                          {3, 1050978}, {4, 1050957},  {6, 1050977},
                                          {7, 1050953}, {8, 1050954},  {9, 1050964}};
  const uint32_t result = GetLe32(r.data() + 2);
  if (result == 5) {
    // Without a remembered name there is nothing to put into the text, so the result passes
    // silently.
    if (!lastMasterRequestName.empty())
      NetShowMessage(FormatW(NetString(1050961), std::u16string_view(lastMasterRequestName)));
    return;
  }
  for (const ResultText& t : kTexts)
    if (t.result == result) {
      NetShowMessage(NetString(t.text));
      return;
    }
}

// The record holds the master's name at 2, the value at 22, the level at 26, the channel at 30,
// the points at 31 and the follower entries from 35.
void CMessengerServer::UpdateDialogA(const uint8_t* record) {
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  if (record == nullptr || window == nullptr || !MentorRadioChecked(*window, kMessengerFollowerTab))
    return;
  CGUIDialog& d = *window;
  CGUIStatic* level = MentorFreshStatic(d, kMessengerMasterLevel, 57, 116);
  CGUIStatic* name = MentorFreshStatic(d, kMessengerMasterName, 147, 116);
  CGUIStatic* channel = MentorFreshStatic(d, kMessengerMasterChannel, 233, 116);
  CGUIStatic* value = MentorFreshStatic(d, kMessengerMasterValue, 385, 123);
  CGUIStatic* points = MentorFreshStatic(d, kMessengerMasterPoints, 210, 70);
  const std::u16string own = GetMessengerOwnStatePort().OwnCharacterName();
  // The role is 0 for neither, 1 when the own character is the master and 2 when it is among the
  // followers. It is worked out by comparing names with the own one.
  int32_t role = 0;
  const std::u16string master = MentorRecordName(record + 2);
  if (!master.empty()) {
    const auto master_channel = static_cast<int8_t>(record[30]);
    const uint32_t colour = master_channel == -1 ? kMentorOfflineColour : kMentorWhite;
    SetMentorText(level, MentorDecimal(GetLe32(record + 26)), colour);
    SetMentorText(name, master, colour);
    SetMentorText(channel, MentorChannelText(master_channel), colour);
    SetMentorText(points, MentorDecimal(GetLe32(record + 31)));
    masterValue = GetLe32(record + 22);
    SetMentorText(value, MentorDecimal(masterValue));
    // Must be settled before the follower loop, which shows fee buttons only to the master.
    if (master == own) role = 1;
  }
  // All fee buttons are hidden first, so one left from an earlier record can't remain beside a row
  // that no longer earns it.
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    ShowMentorControl(d, id, 0);
  ShowMentorControl(d, kMessengerGraduateList, 0);
  auto* followers =
      dynamic_cast<CGUIListControl*>(d.GetControl(kMessengerFollowerList, kGuiListControl));
  if (auto* graduates =
          dynamic_cast<CGUIListControl*>(d.GetControl(kMessengerGraduateList, kGuiListControl)))
    graduates->RemoveAllRows();
  if (followers != nullptr) followers->RemoveAllRows();
  // Without the follower list the loop is skipped, so role 2 can't be found then. The first empty
  // name ends the entries.
  for (int32_t k = 0; k < kMentorFollowers && followers != nullptr; ++k) {
    const uint8_t* e = record + 35 + kMentorFollowerEntry * static_cast<size_t>(k);
    const std::u16string follower = MentorRecordName(e);
    if (follower.empty()) break;
    const auto follower_channel = static_cast<int8_t>(e[32]);
    const uint32_t colour = follower_channel == -1 ? kMentorOfflineColour : kMentorWhite;
    const uint64_t amount = GetLe64(e + 20);
    followers->AddRow(MentorDecimal(GetLe32(e + 28)), colour, 0, 1);
    const int32_t row = followers->GetRowCount() - 1;
    followers->SetCellText(row, 1, follower);
    followers->SetCellText(row, 2, MentorChannelText(follower_channel));
    followers->SetCellText(row, 3, MentorDecimal(static_cast<int64_t>(amount)));
    if (follower == own) role = 2;
    // The button is chosen by the follower's index: for the third follower, k is 2 and the id is
    // kMessengerFeeReceiveFirst + 2. It shows only when the entry's word at 37 is not 0.
    if (GetLe32(e + 37) != 0 && role == 1)
      ShowMentorControl(d, kMessengerFeeReceiveFirst + static_cast<uint32_t>(k), 1);
  }
  followerRole = role;
}

void CMessengerServer::UpdateDialogB(const uint8_t* record) {
  CGUIDialog* found = FindDialog(kMasterInfoDialogId);
  if (record == nullptr || found == nullptr) return;
  CGUIDialog& d = *found;
  const std::u16string master = MentorRecordName(record + 2);
  // A record without a master closes the window instead of showing it empty.
  if (master.empty()) {
    d.SetVisible(0);
    d.OnFocusOut();
    d.Refresh();
    return;
  }
  AddMasterInfoControls(d);
  SetMentorText(MentorStaticOf(d, kMasterInfoFirstValue),
                MentorDecimal(static_cast<int32_t>(GetLe32(record + 26))));
  SetMentorText(MentorStaticOf(d, kMasterInfoName), master);
  SetMentorText(MentorStaticOf(d, kMasterInfoSecondValue),
                MentorDecimal(static_cast<int32_t>(GetLe32(record + 31))));
  auto* names =
      dynamic_cast<CGUIListControl*>(d.GetControl(kMasterInfoFollowerList, kGuiListControl));
  if (names == nullptr) return;
  names->RemoveAllRows();
  for (int32_t k = 0; k < kMentorFollowers; ++k) {
    const std::u16string follower =
        MentorRecordName(record + 55 + kMentorNameBytes * static_cast<size_t>(k));
    if (follower.empty()) break;
    AddMentorNameRow(*names, follower);
  }
}

void CMessengerServer::OnMasterNames(const uint8_t* record) {
  // The names are shown only while the graduate tab is checked; under another tab the record is
  // dropped here.
  CGUIDialog* found = FindDialog(kMasterInfoDialogId);
  if (record == nullptr || found == nullptr || !MentorRadioChecked(*found, kMasterInfoGraduateTab))
    return;
  CGUIDialog& d = *found;
  AddMasterInfoControls(d);
  auto* names =
      dynamic_cast<CGUIListControl*>(d.GetControl(kMasterInfoGraduateList, kGuiListControl));
  if (names == nullptr) return;
  names->RemoveAllRows();
  // Fifty names of 20 bytes from offset 2 end at 1002, which the record must cover unless an empty
  // name stops the loop sooner.
  for (int32_t k = 0; k < 50; ++k) {
    const std::u16string follower =
        MentorRecordName(record + 2 + kMentorNameBytes * static_cast<size_t>(k));
    if (follower.empty()) break;
    AddMentorNameRow(*names, follower);
  }
}

}  // namespace vaelmoor

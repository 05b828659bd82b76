// The stage's item rules that show something: the parcel fee and the held-days questions.

#include <array>

#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/button_drawing.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/parcel_service_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kDaysQuestionKind = 24315;

// Shows a text with one of two box kinds: the plain notice or the days question. A longer text is
// cut to 255 characters, as the last place stays zero, and a null text shows an empty box.
void AskDaysQuestion(int32_t text, bool plain) {
  // The table text is copied as it is (never a format) into the box's 256-character buffer.
  std::array<char16_t, 256> buffer{};
  const char16_t* source = StringText(text);
  for (size_t i = 0; source != nullptr && source[i] != 0 && i + 1 < buffer.size(); ++i)
    buffer[i] = source[i];
  ShowSystemMessage(buffer.data(), plain ? kPlainNoticeKind : kDaysQuestionKind, 1, 0, 0, 0, 0,
                    8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// Works out the fee, stores it in ParcelFee and writes it into the parcel window if that exists.
// Express kind 3 with count 2 costs 2 * 50000 = 100000; plain kind 2 with count 3 costs 30000.
int32_t ComputeParcelFee(MyStage& stage, int32_t kind, int32_t slot, uint8_t express,
                         int32_t count) {
  static constexpr int32_t kExpress[5] = {500000, 100000, 50000, 50000, 500000};
  // The first value is not read: a plain parcel of kind 1 is priced by its item below.
  static constexpr int32_t kPlain[5] = {0, 10000, 300, 300, 300};
  // Keeps kind - 1 inside both tables; the stored fee and the shown text stay as they were.
  if (kind < 1 || kind > 5) return 0;
  int64_t fee = 0;
  if (express != 0) {
    fee = static_cast<int64_t>(count) * kExpress[kind - 1];
  } else if (kind != 1) {
    fee = static_cast<int64_t>(count) * kPlain[kind - 1];
  } else {
    const ItemData* item = g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(1, slot) : nullptr;
    const ItemDatabase& items = GetItemDatabase();
    // An empty slot or an item in neither database section gives back the last stored fee, and the
    // window's text is not renewed.
    if (item == nullptr || (items.FindSection0(item->itemId) == nullptr &&
                            items.FindSection1(item->itemId) == nullptr))
      return stage.Actions().ParcelFee;
    // An item byte of 3 with count 2 gives 3 * 2 * 2000 = 12000.
    fee = static_cast<int64_t>(items.GetItemByteField(item->itemId)) * count * 2000;
  }
  stage.Actions().ParcelFee = static_cast<int32_t>(fee);
  if (CGUIDialog* dialog = FindDialog(kParcelServiceDialogId)) {
    if (auto* text = static_cast<CGUIStatic*>(dialog->GetControl(kParcelSendText, kGuiStatic)))
      text->SetText(FormatNumberWithCommas(stage.Actions().ParcelFee).c_str());
  }
  return stage.Actions().ParcelFee;
}

// Gives -1 for an empty slot or a negative time. DaysItemSlot is set only after that test, so a
// refused item leaves the earlier slot in place.
int32_t GetItemDaysSince(MyStage& stage, int32_t slot) {
  const ItemData* item = g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(3, slot) : nullptr;
  if (item == nullptr || item->ExpireTime < 0) return -1;
  const LocalTime then = LocalTimeFromUnix(item->ExpireTime);
  const LocalTime today = GetLocalTime();
  stage.Actions().DaysItemSlot = static_cast<uint8_t>(slot & 0xFF);
  return DaysBetweenDates(then.month, then.day, today.month, today.day);
}

// A negative day count, such as the -1 of GetItemDaysSince, turns the question into a plain
// notice.
void AskDaysItemUseA(MyStage& stage, int32_t days) {
  AskDaysQuestion(DaysItemQuestionTextA(days), days < 0);
}

void AskDaysItemUseB(MyStage& stage, int32_t days) {
  AskDaysQuestion(DaysItemQuestionTextB(days), days < 0);
}

}  // namespace vaelmoor

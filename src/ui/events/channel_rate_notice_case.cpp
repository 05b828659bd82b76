#include "ui/events/channel_rate_notice_case.h"

#include <string>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_service_state.h"

namespace vaelmoor {

void ShowServerRateMessage(int32_t formatText) {
  // Both formats go through the checked formatter: a table text with other conversions
  // prints them as text instead of reading arguments it was not given.
  const std::u16string label =
      FormatW(u"%s %d", std::u16string_view(CurrentServerName),
              static_cast<int32_t>(GetMyCharSelect().GetChannelIndex() + 1));
  const double value = GetNpcServiceState().ServerEventValue / 10.0;
  ShowReadyTextBox(FormatW(StringText(formatText), std::u16string_view(label), value));
}

bool ChannelRateNoticeCase::OnGuiEvent(GuiEvent& event) {
  for (const Row& row : kRows)
    if (row.button == event.id) {
      ShowServerRateMessage(row.text);
      break;
    }
  return true;
}

}  // namespace vaelmoor

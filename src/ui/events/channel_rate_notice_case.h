#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's event information buttons: each shows its text, a format that receives the
// server and channel ("%s %d") and the server's event value in tenths, in a plain box; the
// control is kept. Main thread.
class ChannelRateNoticeCase final : public GuiEventHandler {
 public:
  struct Row {
    uint32_t button;
    int32_t text;
  };
  static constexpr Row kRows[] = {
      {49130, 1140180}, {49147, 1140181}, {49144, 1140182}, {49150, 1140183}, {49309, 1140185},
      {49290, 1140186}, {49376, 1140186}, {49293, 1140187}, {49307, 1140188}, {49296, 1140189},
      {49320, 1140234}, {49344, 1140420}, {49394, 1140420}, {49347, 1140431}, {49312, 1140463},
      {49358, 1140490}, {49392, 1140490}, {49396, 1140490}, {49398, 1140490}, {49379, 1146286},
      {49381, 1146286}, {49383, 1146296}, {49385, 1146296}, {49387, 1146306}, {49389, 1146306},
      {49401, 1146327}, {49403, 1146327}, {49338, 1146337}, {49405, 1146337}, {49407, 1146349},
      {49409, 1146349}, {49411, 1146359}, {49413, 1146359}, {49415, 1146369}, {49417, 1146369},
      {49363, 1149248}, {49365, 1149248}, {49368, 1149261}, {49370, 1149261}};
  bool OnGuiEvent(GuiEvent& event) override;
};

// ShowServerRateMessage: the format text with the server and channel label and the event value.
void ShowServerRateMessage(int32_t formatText);

}  // namespace vaelmoor

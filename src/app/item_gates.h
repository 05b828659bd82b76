#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vaelmoor {

// How the gates tell the player why they refuse: the message popup and the red notice lines
// of the GUI toolkit, with texts from the string table. Installed by their owners (main
// thread); defaults go through the network layer's popup seam and its string lookup, and
// notice lines are dropped.
struct GateNotices {
  std::function<std::u16string(int32_t id)> get_string;
  // ShowSystemMessage (text, kind, centred, (0, 0), no mode, no second button, 8.0, 53.0, -1);
  // returns the popup's result.
  std::function<int32_t(const std::u16string& text, uint32_t kind)> show_system_message;
  // CNoticeLines::AddLine on the main notice set.
  std::function<void(const std::u16string& text, int32_t r, int32_t g, int32_t b, int32_t lifetime)>
      add_notice_line;
};
GateNotices& GetGateNotices();

inline constexpr uint32_t kPlainNoticeKind = 31102;
inline constexpr uint32_t kQuestionNoticeKind = 11037;

// ShowSystemMessage with the string-table text of `text_id` and the given kind.
int32_t ShowTextBox(int32_t text_id, uint32_t kind);
// The box notice (kind 31102) and the red notice line (lifetime 1000 or 1600).
void ShowBoxNotice(int32_t text_id);
void ShowRedNotice(int32_t text_id, int32_t lifetime = 1000);

// The frame of "Socket_Equip.spr" drawn over a socket item's icon: 1210000-1219999 0,
// 1220000-1229999 1, 1230000-1239999 2, 1240000-1249999 3, 1250000-1250103 4, 1260000-1269999 5,
// 1270000-1279999 6; -1 for any other id.
int32_t ClassifyItemIdRange(uint32_t item_id);

}  // namespace vaelmoor

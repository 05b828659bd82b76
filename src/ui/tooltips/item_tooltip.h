#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/item_data.h"
#include "platform/format.h"

namespace vaelmoor {

// One text a tooltip handed to the text renderer, kept as it was queued so that the box can be
// checked after it is drawn.
struct TooltipText {
  enum class Kind : uint8_t { kParagraph, kLine, kLineAlt, kFont, kPenDown, kWidth, kIcon, kPenX };
  Kind kind = Kind::kLine;
  std::u16string text;
  uint32_t flags = 0;
  float scale = 1.0f;
  uint32_t colour = 0;
  int32_t value = 0;    // the font slot, the pen step, the width or the icon frame
  int32_t percent = 0;  // an icon's share of the text width
};

// The colours the blocks of lines share.
inline constexpr uint32_t kTipWhite = 0xFFFFFFFF;
inline constexpr uint32_t kTipRed = 0xFFFF0000;
inline constexpr uint32_t kTipOrange = 0xFFFF7200;
inline constexpr uint32_t kTipYellow = 0xFFFFFF00;
inline constexpr uint32_t kTipGreen = 0xFF64FF64;

// The longest line a tooltip builds: 511 characters, the rest is cut.
inline constexpr size_t kTooltipLineChars = 511;

// _swprintf of a tooltip line into its 512-character buffer.
template <typename... Args>
std::u16string TooltipFormat(std::u16string_view format, const Args&... args) {
  std::u16string text = FormatW(format, args...);
  if (text.size() > kTooltipLineChars) text.resize(kTooltipLineChars);
  return text;
}

// The values of one DrawItemTooltip call: the item copy, the colours and flags the blocks of
// lines share, the item source's facts, and what was queued. Lives only during the call.
struct ItemTooltipCall {
  ItemData item{};
  int32_t itemId = 0;
  int32_t expiryArgument = 0;
  bool comparison = false;
  uint32_t nameColour = 0xFF54B1FF;
  uint32_t failColour = 0xFFFF0000;
  int32_t sellPrice = 0;
  uint8_t boxHighlight = 0;
  uint8_t listedItemMark = 0;
  uint8_t cashShopItemMark = 0;
  uint8_t cashShopMode = 0;
  uint8_t giftPocketMark = 0;
  int32_t containerKind = -1;
  int32_t slotIndex = -1;
  int32_t extra[3] = {};
  std::vector<TooltipText> texts;

  // The queuing calls of the text renderer; each is recorded, and forwarded when a renderer
  // exists.
  void SelectFont(int32_t slot);
  void Paragraph(std::u16string_view text, uint32_t flags, float scale, uint32_t colour);
  void Line(std::u16string_view text, uint32_t flags, float scale, uint32_t colour,
            bool markup = true);
  void LineAlt(std::u16string_view text, uint32_t flags, float scale, uint32_t colour);
  void PenDown(int32_t pixels);
  // Sets the pen's x, where the next text of the row starts.
  void PenX(int32_t x);
  void SetWidth(int32_t width);
  // An icon stretched over `percent` of the text width (AddIconLine); the pen stays when
  // `noAdvance` (flags 1).
  void Icon(int32_t frame, int32_t percent, bool noAdvance);
  // Label row: the label in 0xFFB1A7FF, the pen stays.
  void Label(std::u16string_view text) { LineAlt(text, 0x10000, 1.0f, 0xFFB1A7FF); }
  // Value row: flags 0x10000, scale 1.0, markup on.
  void Value(std::u16string_view text, uint32_t colour = 0xFFFFFFFF) {
    Line(text, 0x10000, 1.0f, colour);
  }
};

class CItemTooltip;
// Sets the no-comparison flag from a normal pass; the comparison pass leaves it.
void SetNoComparison(CItemTooltip& tooltip, const ItemTooltipCall& call, uint8_t value);

// The one item tooltip record: the item, skill and buff-bar tooltips and their side boxes run
// on it. Only this record survives between frames. Main thread.
class CItemTooltip {
 public:
  CItemTooltip() = default;
  ~CItemTooltip() = default;
  CItemTooltip(const CItemTooltip&) = default;
  CItemTooltip& operator=(const CItemTooltip&) = default;

  // The stage's per-frame hover pass.
  void DrawHoverTooltip();
  // Builds and draws the tooltip of one item; comparison 1 is the second pass for the equipped
  // item. The item id and expiry are read only by the cash-shop kinds and the comparison pass.
  void DrawItemTooltip(int32_t itemId, int32_t expiry, uint8_t comparison);
  void DrawGiftPocketBox(int32_t itemId, int32_t x, int32_t y);
  void DrawSetItemBox(int32_t itemId, int32_t x, uint8_t setBoxBelow, uint8_t secondWay);
  // The skill tooltip and the buff bar's tooltip (of the entry the slot drawing marked).
  void DrawSkillTooltip(int32_t skillId);
  void DrawBuffIconTooltip();
  // The ticks left on the effect timer of the item's group; 0 for an id of no group.
  int32_t GetItemEffectTimer(int32_t itemId) const;

  // The buff-bar entry under the mouse, as the buff bar's cells set it while they draw: the
  // buff id with its screen rectangle {left, top, right, bottom}, and the cell (0 none).
  struct HoveredBuffEntry {
    uint32_t id = 0;
    std::array<int32_t, 4> rect{};
  };
  HoveredBuffEntry HoveredBuff;
  uint32_t HoveredBuffCell = 0;
  uint8_t noComparison = 1;
  uint8_t comparable = 0;
  int32_t comparisonX = 0;
  int32_t comparisonY = 0;
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  int32_t boxRight = 0;
  int32_t boxHeight = 0;
  uint8_t setBoxBelow = 0;

  // What the last boxes showed (normal pass, comparison pass, each set and gift box flush),
  // with the frame colour each was drawn in. Kept for the picture checks.
  struct DrawnBox {
    std::vector<TooltipText> texts;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t frameColour = 0;
  };
  std::vector<DrawnBox> drawnBoxes;
  // The white fills the hover pass drew (highlights over slots and beside the quick-slot bar).
  struct DrawnFill {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    uint32_t colour = 0;
  };
  std::vector<DrawnFill> drawnFills;

 private:
  // Set during the hover pass, whose three tooltips share one list of drawn boxes.
  bool inHoverPass_ = false;
};

// The one item tooltip record, which carries the box positions from frame to frame. Reset with
// the dialog layer's state; main thread.
CItemTooltip& GetItemTooltip();

// True when the skill's effect list holds an attribute counted by the skill counters (codes 12,
// 13, 31, 32).
bool SkillHasCountedEffect(int32_t skillId);

// The block of lines the dispatch chain picks for an item id: its row 1-31, 0 for none.
int32_t ItemTooltipChainRow(int32_t itemId);
// The name and fail colours by the grade (option byte 8) of the item.
void ChooseGradeColours(ItemTooltipCall& call);

}  // namespace vaelmoor

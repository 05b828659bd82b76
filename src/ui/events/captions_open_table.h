#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

// The shapes of the item service window: which controls a mode shows beyond the title, slot
// 800001, caption 800009 and the start and close buttons, and where the captions stand.
enum class CaptionsShape : uint8_t {
  S1 = 1,
  S2,
  S3,
  S4,
  S5,
  S6,
  S7,
  S8,
  S9,
  S10,
  S11,
  S12,
  S13,
  S14,
  S15,
  S16,
  S17
};

// A caption's x: W x num / den (truncated) plus the offset.
struct CaptionsCaptionX {
  int32_t num = 0;
  int32_t den = 1;
  int32_t offset = 0;
};

struct CaptionsShapeInfo {
  int32_t slots = 1;     // slots 800001 on that are shown
  int32_t captions = 1;  // captions 800009 on that are shown
  bool cancel = false;
  bool combo = false;
  // What is placed: everything, nothing, or the slots alone.
  enum class Placing : uint8_t { kAll, kNothing, kSlotsOnly } placing = Placing::kAll;
  CaptionsCaptionX x[4]{};
};

const CaptionsShapeInfo& CaptionsShapeOf(CaptionsShape shape);

// The special steps of the ids (bits).
enum CaptionsNote : uint32_t {
  kNoteTicketTexts = 1u << 0,      // help line by the used ticket (28030)
  kNoteEnchantTexts = 1u << 1,     // help line by the used ticket (28032)
  kNoteShowSprit = 1u << 2,        // dialog 70891 shown (30019 always, 30020/30021 when hidden)
  kNoteHide800018 = 1u << 3,       // dialog 800018 hidden
  kNoteDonationTitle = 1u << 4,    // title by the NPC
  kNotePurifyTitle = 1u << 5,      // title by the NPC
  kNoteRareBoxSprite = 1u << 6,    // the rare box's slot art reloaded
  kNoteExchangeTag = 1u << 7,      // ExchangeNpcTag from the button
  kNoteBoxItem = 1u << 8,          // slot 800001 from the asking box's user values
  kNoteBooksellerVoice = 1u << 9,  // the bookseller's voice
  kNoteFiveBoxes = 1u << 10,       // the five pocket-4 boxes
  kNoteHelpLeft = 1u << 11,        // 800013 at (60, 314)
  kNoteComboLock = 1u << 12,       // the lock choices, message 229, slot 35 up
  kNoteFishDonation = 1u << 13,    // message 769 first
  kNoteNoMode = 1u << 14,          // a mode record nobody builds
  kNoteQuestionTitle = 1u << 15,   // title by the asked item
  kNoteFashionPick = 1u << 16,     // 800013 at (W/2, 262) and the equipment look
  kNoteHelpLow = 1u << 17,         // 800013 at (W/2, 322)
  kNoteTicketMode = 1u << 18,      // mode by the used ticket
  kNoteTradeCheck = 1u << 19,      // refused while trading
  kNoteSecondGate = 1u << 20,      // the gate reads EventGateWord2
};

// A text of the window: a string-table id, or one of these.
inline constexpr int32_t kCaptionsNoText = -1;  // the control gets no text
inline constexpr int32_t kCaptionsEmpty = 0;    // shown with the cleared text

// What one control id opens: the mode, its shape, its six texts (title, 800009 to 800012, help
// line 800013), the gate text (0 none) and its special steps.
struct CaptionsOpenRow {
  uint32_t id = 0;
  uint32_t mode = 0;
  CaptionsShape shape = CaptionsShape::S5;
  int32_t texts[6]{};
  int32_t gateText = 0;
  uint32_t notes = 0;
};

std::span<const CaptionsOpenRow> CaptionsOpenRows();
const CaptionsOpenRow* FindCaptionsOpenRow(uint32_t id);

}  // namespace vaelmoor

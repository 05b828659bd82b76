#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The board size class (0..2) of a board text `width` pixels wide and how far above the
// character the board stands.
struct NoticeBoardSize {
  int8_t size = 0;
  int32_t raise = 0;
  bool operator==(const NoticeBoardSize&) const = default;
};
NoticeBoardSize NoticeBoardSizeOfWidth(int32_t width);

// Field message 544 (52 bytes: the board text at 12 within 32 bytes, the character id at 44, the
// board item at 48), also built by the cash shop: the character holds up its notice board, or
// an empty text takes it down. Shorter records change nothing. Main thread.
void SetNoticeBoard(MyStage& stage, const uint8_t* message, size_t size);
// That record for a character's board: its id, the board item and the text bytes (at most 31
// are taken; the text always ends within the field).
FieldMsg544 BuildProfileBoardRecord(int32_t characterId, uint32_t boardItem,
                                    std::span<const uint8_t> text);

}  // namespace vaelmoor

#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
class jObject_Player;
struct TB_TITLENICKNAME;

// Where a title record keeps the values the title list reads beside its shown byte (byte 8):
// its grade 0 to 6 at byte 9 and its maximum progress, a little-endian i32 at bytes 10 to 13.
uint8_t TitleGrade(const TB_TITLENICKNAME& title);
int32_t TitleMaxProgress(const TB_TITLENICKNAME& title);
// The ARGB colour of a title row: grey while it is not held, else its grade's colour (white for
// a grade outside 0 to 6).
uint32_t TitleRowColour(uint8_t status, uint8_t grade);

// Field message 928, the character's titles: fills TitleRows with one row per shown title of the
// title table, colours the title window's list rows by grade (grey while not held), shows the
// selected title's progress and keeps and shows the title points. A record shorter than 2016
// bytes is ignored. Main thread.
void OnTitleList(MyStage& stage, const uint8_t* record, size_t size);

// jObject_Player::SetTitleIndex and jObject_MyPlayer::SetTitleIndex: the player shows title
// `key`, kept as the index of the first title row of that key, or as the key itself when no row
// has it.
void SetTitleIndex(jObject_Player& player, int32_t key);
void SetTitleIndex(jObject_MyPlayer& player, int32_t key);

// Field message 930, the title a character shows (u32 character id at 12, title key at 16): the
// local player's, or the first other player in use with that id. A record shorter than 20 bytes
// is ignored. Main thread.
void OnShownTitle(MyStage& stage, const uint8_t* record, size_t size);

}  // namespace vaelmoor

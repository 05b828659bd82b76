/*
 * Puts up, replaces and takes down the notice boards characters hold above their heads, and builds
 * the record that asks for one. SetNoticeBoard reads a record, finds the character by id and
 * either hides its board or has HoldUpBoard make a new one. The stage owns the board objects, one
 * per slot, while the character's marks hold a plain pointer to its board and the values that
 * describe it. For the local player the pocket slot of the board item is remembered as well.
 */
#include "stage/my_stage_notice_board.h"

#include <algorithm>
#include <memory>
#include <string>

#include "field/field_state.h"
#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// The fields follow each other without gaps: text 12 to 43, character id 44 to 47, item 48 to 51.
// A change to one offset moves the rest and this size.
constexpr size_t kBoardMessageBytes = 52;
constexpr size_t kBoardTextAt = 12;
constexpr size_t kBoardTextBytes = 32;
constexpr size_t kBoardCharacterAt = 44;
constexpr size_t kBoardItemAt = 48;
// The last index of the 251 entries in NoticeBoards; a pool player uses its own pool index.
constexpr size_t kLocalBoardSlot = 250;
constexpr int32_t kBoardPocket = 4;

void HoldUpBoard(MyStage& stage, CharacterMarks& marks, size_t slot, const jObject& character,
                 const Rect& view, const std::string& text, int32_t item) {
  marks.boardItemId = item;
  const std::u16string wide = DecodeNameField(text.data(), text.size(), 0);
  // Clearing first and copying at most size - 1 units keeps the caption terminated, even after a
  // longer one.
  marks.caption.fill(0);
  std::copy_n(wide.begin(), std::min(wide.size(), marks.caption.size() - 1), marks.caption.begin());
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // Without a renderer the width counts as 0, which gives class 0 and a raise of 140.
  const NoticeBoardSize size =
      NoticeBoardSizeOfWidth(renderer != nullptr ? renderer->GetTextWidthA(text) : 0);
  jSprite* sprite = LoadNoticeSprite(item, size.size + 1);
  jMotionSet* motions = GetNoticeMotion(item, size.size + 1);
  int32_t x = 0;
  int32_t y = 0;
  character.GetScreenPos(view, &x, &y);
  auto board = std::make_unique<jObject>();
  board->sprite = sprite;
  board->motionSet = motions;
  board->SetMotion(0);
  board->SetFrame(0);
  board->inUse = 1;
  board->SetVisible(1);
  // The position is worked out once, here: a character at screen y 400 with a class 0 board gets
  // it at y 260.
  board->SetPos(x, y - size.raise);
  std::unique_ptr<jObject>& kept = stage.Notices().NoticeBoards[slot];
  // This destroys the slot's previous board, so marks.textBoard must be set again right after it.
  kept = std::move(board);
  marks.textBoard = kept.get();
  marks.textBoardClass = size.size;
  // The character's board text style is not chosen: the board pack's style entries are not
  // known, so every board keeps the one text style.
  marks.textBoardShown = 1;
}

}  // namespace

// The limits belong to the larger class: 89 gives class 0, 90 and 179 give class 1, 180 gives
// class 2.
NoticeBoardSize NoticeBoardSizeOfWidth(int32_t width) {
  if (width < 90) return {0, 140};
  if (width < 180) return {1, 135};
  return {2, 130};
}

void SetNoticeBoard(MyStage& stage, const uint8_t* message, size_t size) {
  if (message == nullptr || size < kBoardMessageBytes) return;
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  const auto id = static_cast<int32_t>(GetLe32(message + kBoardCharacterAt));
  const auto item = static_cast<int32_t>(GetLe32(message + kBoardItemAt));
  if (id < 0) return;
  const auto* text_field = reinterpret_cast<const char*>(message + kBoardTextAt);
  // The search for the zero byte stops at the end of the field, so a text filling all 32 bytes is
  // read whole and nothing beyond it.
  const std::string text(text_field, std::find(text_field, text_field + kBoardTextBytes, '\0'));

  jObject* character = nullptr;
  CharacterMarks* marks = nullptr;
  size_t slot = kLocalBoardSlot;
  if (id == MyCharacterId && stage.LocalPlayer != nullptr) {
    character = stage.LocalPlayer;
    marks = &stage.LocalPlayer->m_marks;
  } else {
    for (size_t i = 0; i < static_cast<size_t>(g_pProject->players.Made()); ++i) {
      jObject_Player& player = g_pProject->players[static_cast<int32_t>(i)];
      // Unused or invisible slots are passed over even if their id matches; the first match ends
      // the search.
      if (player.inUse == 0 || player.visible == 0 || player.serverId != id) continue;
      character = &player;
      marks = &player.m_marks;
      slot = i;
      break;
    }
  }
  if (marks == nullptr || slot >= stage.Notices().NoticeBoards.size()) return;
  // Tested before the item, so that a record with an empty text takes the board down whatever item
  // it carries.
  if (text.empty()) {
    // The board object stays until the next board replaces it.
    marks->textBoardShown = 0;
    marks->textBoardClass = -1;
    marks->boardItemId = 0;
    return;
  }
  if (item < 1) return;
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  if (view == nullptr) return;
  HoldUpBoard(stage, *marks, slot, *character, *view, text, item);

  if (character != stage.LocalPlayer || g_pMyInfoState == nullptr) return;
  const auto& pocket = g_pMyInfoState->Pockets().pockets[kBoardPocket - 1];
  for (size_t i = 0; i < pocket.size(); ++i) {
    // The first slot holding the item wins; when none does, both remembered values stay as they
    // were.
    if (static_cast<int32_t>(pocket[i].itemId) != item) continue;
    g_pMyInfoState->BoardItemSlotId = item;
    g_pMyInfoState->BoardItemSlotIndex = static_cast<int32_t>(i);
    break;
  }
}

FieldMsg544 BuildProfileBoardRecord(int32_t characterId, uint32_t boardItem,
                                    std::span<const uint8_t> text) {
  FieldMsg544 record;
  record.Init();
  const std::span<uint8_t> field = record.ProfileTextBytes();
  std::fill(field.begin(), field.end(), uint8_t{0});
  // At most size - 1 bytes are copied over the zeroed field, so its last byte stays zero for a
  // reader that looks for the end.
  std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
  record.SetCharacterId(characterId);
  record.SetProfileValue(boardItem);
  return record;
}

}  // namespace vaelmoor

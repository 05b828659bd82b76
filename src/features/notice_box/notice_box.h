#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/sprite.h"

namespace vaelmoor {

// The banner that slides down from the top edge, scrolls its notices through a panel from right
// to left `Repeats` times, echoing each start into the chat list, and slides back up. One
// process-wide object; main thread.
class NoticeBox {
 public:
  // The expansion buffer and the chat line, in characters with the terminator.
  static constexpr size_t kTextUnits = 1024;
  static constexpr size_t kChatLineUnits = 256;

  NoticeBox() = default;
  ~NoticeBox() = default;
  NoticeBox(const NoticeBox&) = delete;
  NoticeBox& operator=(const NoticeBox&) = delete;
  // A fresh box replaces the old one whole (tests).
  NoticeBox& operator=(NoticeBox&&) = default;

  // "noticebox.spr" and "NoticeBox_Back.spr".
  static std::span<const char16_t* const> SpriteFiles();
  // False (and neither kept) when either sprite does not load.
  bool LoadSprites();
  void ReleaseSprites();
  bool IsShown() const { return Shown != 0; }
  // Starts the box above the screen for this screen width; false without its sprites.
  bool Show(int32_t screenWidth, int32_t repeats);
  // Queues a text, expanding a message key; ignored unless shown.
  void AddMessage(std::u16string_view text);
  // One update step while shown: slide in, scroll, slide out.
  void Tick();
  void Draw();
  // After a change of resolution: placed again above the screen.
  void Relayout(int32_t screenWidth);

  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Frame = 0;
  int32_t Step = 0;
  int32_t TextX = 0;
  int32_t TextY = 0;
  int32_t Repeats = 0;
  int32_t TextLength = 0;
  int32_t Count = 0;
  int32_t Index = 0;
  uint8_t Loaded = 0;
  uint8_t Shown = 0;
  uint8_t Hiding = 0;
  uint32_t TextColour = 0;
  std::vector<std::u16string> Messages;
  std::unique_ptr<jSprite> BoxSprite;
  std::unique_ptr<jSprite> BackSprite;

 private:
  void Place(int32_t screenWidth);
  void ScrollStep();
  void SetCurrentLength();
  void EchoToChat() const;
};

// The run's notice box.
NoticeBox& GetNoticeBox();

// A text "#<id>#<arg>#<arg>#<arg>" as the string-table text of the id formatted with the
// arguments; any other text unchanged. At most four parts; more give an empty text.
std::u16string ExpandMessageKey(std::u16string_view text);

}  // namespace vaelmoor

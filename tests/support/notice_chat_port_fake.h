/*
 * Stands in for the chat side of notices in tests: queries return public fields the test sets
 * beforehand, and the output calls append to vectors the test reads afterwards. Bubbles, chat
 * lines and countdowns go to separate vectors, so order is kept within each kind but not between
 * them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/notice_chat_port.h"

namespace vaelmoor::test {

// Records the bubbles, chat lines and auto-close countdowns; the switches and the own name are
// set by the test. Installs itself while it lives.
class NoticeChatPortFake final : public NoticeChatPort {
 public:
  struct Bubble {
    bool own = false;
    int32_t index = -1;
    std::u16string text;
  };

  NoticeChatPortFake() { SetNoticeChatPort(this); }
  ~NoticeChatPortFake() override { SetNoticeChatPort(nullptr); }
  NoticeChatPortFake(const NoticeChatPortFake&) = delete;
  NoticeChatPortFake& operator=(const NoticeChatPortFake&) = delete;

  bool IsFlashPlaying() override { return flash_playing; }
  bool ChatSaveOn() override { return chat_save_on; }
  std::u16string OwnPlayerName() override { return own_name; }
  bool ShowSpeechBubble(bool own, int32_t index, const std::u16string& text) override {
    bubbles.push_back({own, index, text});
    // True whatever `own` and `index` are, so a caller's false branch can't be reached through
    // this fake.
    return true;
  }
  void AddChatLine(int32_t kind, const std::u16string& text) override {
    chat_lines.emplace_back(kind, text);
  }
  bool WebWindowOrCashShopOpen() override { return web_window_open; }
  void SetPopupAutoCloseTicks(int32_t ticks) override { auto_close.push_back(ticks); }

  bool flash_playing = false;
  bool chat_save_on = false;
  bool web_window_open = false;
  std::u16string own_name = u"Walker";
  std::vector<Bubble> bubbles;
  std::vector<std::pair<int32_t, std::u16string>> chat_lines;
  std::vector<int32_t> auto_close;
};

}  // namespace vaelmoor::test

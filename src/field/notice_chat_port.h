#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the announcements, server notices and chat lines ask of the stage (MyStage, its chat
// window and the scene's players). Main thread, inside a receive step.
// Implemented by: stage/
class NoticeChatPort {
 public:
  virtual ~NoticeChatPort() = default;
  // MyStage::IsFlashPlaying: a Flash cut-scene is playing.
  virtual bool IsFlashPlaying() = 0;
  // The game master's chat-save switch (ChatSaveOn).
  virtual bool ChatSaveOn() = 0;
  // The own player object's name; empty while there is none.
  virtual std::u16string OwnPlayerName() = 0;
  // The speech bubble (text and its 240-frame time) of the own player object, or of the first
  // of the scene's players whose server id is `character_index`. False when there is none.
  virtual bool ShowSpeechBubble(bool own, int32_t character_index, const std::u16string& text) = 0;
  // One piece of a chat line for the chat window (AddChatLine).
  virtual void AddChatLine(int32_t kind, const std::u16string& text) = 0;
  // One of the stage's three pending web windows or the cash shop is open.
  virtual bool WebWindowOrCashShopOpen() = 0;
  // PopupAutoCloseTicks: the frames after which the stage closes the open message popup.
  virtual void SetPopupAutoCloseTicks(int32_t ticks) = 0;
};

// Installed until the owner installs its own: no cut-scene, chat saving off, no own player
// (so no log file), no bubble, no chat line, no web window, no countdown.
class NullNoticeChatPort final : public NoticeChatPort {
 public:
  bool IsFlashPlaying() override { return false; }
  bool ChatSaveOn() override { return false; }
  std::u16string OwnPlayerName() override { return {}; }
  bool ShowSpeechBubble(bool, int32_t, const std::u16string&) override { return false; }
  void AddChatLine(int32_t, const std::u16string&) override {}
  bool WebWindowOrCashShopOpen() override { return false; }
  void SetPopupAutoCloseTicks(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetNoticeChatPort(NoticeChatPort* port);
NoticeChatPort& GetNoticeChatPort();

}  // namespace vaelmoor

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "resources/sprite.h"

namespace vaelmoor {

// A guild name as the board and the banners keep it: 19 characters and the terminator.
using GuildWarName = std::array<char16_t, 20>;

// One queued announcement banner; the head of the queue runs its phases, then leaves.
struct GuildWarAnnouncement {
  GuildWarName Text1{};
  GuildWarName Text2{};
  int32_t Kind = -1;
  int32_t Phase = 0;
  int32_t Countdown = 0;
  int32_t Duration = 0;
  int32_t Speed = 0;
  uint8_t Fresh = 0;
};
static_assert(sizeof(GuildWarAnnouncement) == 104);

// The guild war score board at the top centre of the stage and the queue of war announcements
// shown one after another. One instance for the run (GetGuildWarUI); main thread.
class GuildWarUI {
 public:
  GuildWarUI();
  ~GuildWarUI();
  GuildWarUI(const GuildWarUI&) = delete;
  GuildWarUI& operator=(const GuildWarUI&) = delete;

  // Hidden, names, queue, scores and timers cleared; the sprite stays loaded.
  void Reset();
  // "GuildWarUI.spr" from the interface folder; false when it did not load.
  bool LoadSprites();
  void SetNames(std::u16string_view name1, std::u16string_view name2);
  // Keeps the old pair for the flash of the changed digits.
  void SetScores(int32_t score1, int32_t score2);
  // Non-zero fades the board in, zero fades it out (hidden once the fade ends).
  void SetShown(uint8_t shown);
  void Update();
  // The board (nothing while it is hidden and force is clear), then the head announcement.
  void Draw(uint8_t force);
  void DrawBoard(uint8_t force);
  // The head of the queue: a bar that opens, the plates that slide in, the names, the fade.
  void DrawAnnouncement();
  void DrawPairAnnouncement(int32_t style);
  void DrawSingleAnnouncement();

  void QueueKind0(std::u16string_view text1, std::u16string_view text2);
  void QueueKind1(std::u16string_view text1, std::u16string_view text2);
  void QueueKind2(std::u16string_view text1, std::u16string_view text2);
  void QueueKind3(std::u16string_view text1);
  void OnEventStart(int32_t kind);
  void OnEventDone(int32_t kind);
  void PopHead();

  std::vector<std::unique_ptr<GuildWarAnnouncement>> Queue;
  int32_t FadeIn = 0;
  int32_t FadeOut = 0;
  GuildWarName Name1{};
  GuildWarName Name2{};
  int32_t Flash1 = 0;
  int32_t Flash2 = 0;
  int32_t PrevScore1 = 0;
  int32_t PrevScore2 = 0;
  int32_t Score1 = 0;
  int32_t Score2 = 0;
  jSprite Sprite;
  uint8_t Shown = 0;

 private:
  void Append(int32_t kind, std::u16string_view text1, std::u16string_view text2);
  void Advance(GuildWarAnnouncement& head);
  void DrawScore(int32_t score, int32_t entryBase, int32_t y, int32_t x0, uint32_t colour);
  void DrawFlash(int32_t score, int32_t prev, int32_t flash, int32_t entryBase, int32_t y,
                 int32_t x0);
};

// The board of the run, built before start-up runs.
GuildWarUI& GetGuildWarUI();

}  // namespace vaelmoor

// The stage's cut-scene movies and their chaining.
#include "stage/my_stage_flash_scenes.h"

#include <filesystem>

#include "core/screen_size.h"
#include "device/flash_run.h"
#include "device/sound_player.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/wide_text.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The folder word of the movie path, the same in every service area.
constexpr char16_t kFlashFolder[] = u"zChina";
// The current folder is read into 64 wide characters.
constexpr size_t kFolderChars = 64;

// The request is the value FlashPlaying holds before the start, the code the one it holds while
// the movie plays. Both share that field and their ranges overlap: 6 asks for 3thJob.fls before a
// start, but stands for a playing NewJob.fls afterwards.
struct SceneStart {
  uint8_t request;
  const char16_t* file;
  uint8_t code;
};
constexpr SceneStart kStarts[] = {{0, u"Cartoon.fls", 1},   {6, u"3thJob.fls", 5},
                                  {7, u"NewJob.fls", 6},    {8, u"OP03.fls", 7},
                                  {9, u"OP04.fls", 8},      {10, u"NewJob2.fls", 9},
                                  {11, u"NewJob3.fls", 11}, {12, u"4thJob.fls", 12}};

std::u16string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::u16string folder = error ? std::u16string() : Utf8ToUtf16(here.string());
  // One place is left for a terminator, so at most 63 characters remain. If the folder cannot be
  // read the result is empty and the movie path begins with a slash.
  if (folder.size() > kFolderChars - 1) folder.resize(kFolderChars - 1);
  return folder;
}

// Ends a scene and brings back the map's music, which StartFlashScene stopped. It destroys the
// player, so a raw pointer taken earlier, like the one in AdvanceFlashScene, must not be used
// after this call.
void Finish(MyStage& stage) {
  if (stage.Map().FlashPlayer != nullptr) stage.Map().FlashPlayer->Release();
  SetFlashPlaying(stage, 0);
  DeleteFlashPlayer(stage);
  const StageState& s = GetStageState();
  PlayMapBgm(stage, s.CurrentTheme, s.CurrentStage);
}

}  // namespace

void PlayFlashMovie(MyStage& stage, const std::u16string& file) {
  PFlashRun* player = stage.Map().FlashPlayer.get();
  if (player == nullptr) return;
  player->Create();
  player->width = GetScreenWidth();
  player->height = GetScreenHeight();
  // The main window's client area is the screen; the stage has no window of its own to pass.
  const std::u16string path = CurrentFolder() + u"/" + kFlashFolder + u"/Flash/" + file;
  player->Play(path, 0, 0, GetScreenWidth(), GetScreenHeight(), nullptr);
}

uint8_t IsFlashPlaying(const MyStage& stage) {
  return stage.Map().FlashPlaying;
}

void SetFlashPlaying(MyStage& stage, uint8_t code) {
  const PFlashRun* player = stage.Map().FlashPlayer.get();
  stage.Map().FlashPlaying = player != nullptr && player->IsCreated() ? code : 0;
}

void DrawFlashMovie(MyStage& stage) {
  if (stage.Map().FlashPlaying == 0 || stage.Map().FlashPlayer == nullptr) return;
  stage.Map().FlashPlayer->Draw();
}

void DeleteFlashPlayer(MyStage& stage) {
  stage.Map().FlashPlayer.reset();
  SetFlashPlaying(stage, 0);
}

void StartFlashScene(MyStage& stage) {
  StartFlashScene(stage, std::make_unique<PFlashRun>());
}

void StartFlashScene(MyStage& stage, std::unique_ptr<PFlashRun> player) {
  const SceneStart* start = nullptr;
  for (const SceneStart& s : kStarts)
    if (s.request == stage.Map().FlashPlaying) start = &s;
  if (start == nullptr) return;
  // The table row has to be found before this call, which sets the code that holds the request to
  // 0. The row itself is constant data and stays valid.
  DeleteFlashPlayer(stage);
  if (player == nullptr) return;
  stage.Map().FlashPlayer = std::move(player);
  stage.Map().FlashPlayer->Release();
  PlayFlashMovie(stage, start->file);
  // Without a Flash control no scene plays; the music then goes on instead of staying stopped.
  if (stage.Map().FlashPlayer->IsCreated() && g_pMSound != nullptr) g_pMSound->StopMusic();
  // Comes after PlayFlashMovie, which creates the control: set any earlier, the code would be
  // stored as 0. It is also 0 when the creation failed.
  SetFlashPlaying(stage, start->code);
}

void AdvanceFlashScene(MyStage& stage) {
  PFlashRun* player = stage.Map().FlashPlayer.get();
  if (stage.Map().FlashPlaying == 0 || player == nullptr) return;
  player->UploadFrame();
  if (!player->IsFinished()) return;
  player->Release();
  // The next code picks what follows. The opening goes from 1 to 2 and 3, each with a new movie,
  // then to 4, which finishes. 3thJob.fls runs as 5 and ends in 6, NewJob2.fls as 9 and ends in
  // 10. If the control no longer counts as created after Release, 0 is stored and the scene
  // finishes.
  SetFlashPlaying(stage, static_cast<uint8_t>(stage.Map().FlashPlaying + 1));
  switch (stage.Map().FlashPlaying) {
    case 2:
      PlayFlashMovie(stage, u"Cartoon2.fls");
      return;
    case 3:
      PlayFlashMovie(stage, u"OP01.fls");
      return;
    case 6:
      Finish(stage);
      ShowSystemMessage(StringText(1015498), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFFu);
      return;
    case 10: {
      // The scene is closed and the code is 0 before the message goes out.
      Finish(stage);
      const FieldMsg757 message = BuildFieldMsg757(0, 0, kNoGuideStepKind);
      GetFieldServer().SendMsg757(message.data());
      return;
    }
    // Codes with no follow-up of their own end here, such as 7 after NewJob.fls or 13 after
    // 4thJob.fls.
    default:
      Finish(stage);
      return;
  }
}

}  // namespace vaelmoor

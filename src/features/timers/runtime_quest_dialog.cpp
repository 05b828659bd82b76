/*
 * Runs a countdown window from creation to the packet that reports its end. The object lives in a
 * process-wide slot, and Init builds its window hidden. Begin sets mode 0, which starts the clock;
 * each Update then takes one off Timer and Draw turns the rest into digits. Running, Stopped and
 * Mode together gate both calls, so an Update or Draw outside a run does nothing.
 */
#include "features/timers/runtime_quest_dialog.h"

#include <array>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "objects/pet_object.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_recipe.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFramesPerSecond = 40;

std::unique_ptr<RuntimeQuestDialog>& RuntimeQuestSlot() {
  return ProcessOwned<std::unique_ptr<RuntimeQuestDialog>, struct RuntimeQuestDialogSlot>();
}

void PlaceAtTop(CGUIDialog& d) {
  // Centres by the current width: a 200 wide dialog on a 1024 wide screen gets x = 512 - 100 =
  // 412.
  d.x = GetScreenWidth() / 2 - d.width / 2;
  d.y = 10;
  d.UpdateRect();
}

}  // namespace

RuntimeQuestDialog* GetRuntimeQuestDialog() {
  return RuntimeQuestSlot().get();
}

RuntimeQuestDialog& CreateRuntimeQuestDialog() {
  auto& slot = RuntimeQuestSlot();
  // Destroys the earlier dialog first, so its entry has left the dialog list before the new one
  // adds itself.
  slot.reset();
  slot = std::make_unique<RuntimeQuestDialog>();
  slot->Init();
  return *slot;
}

RuntimeQuestDialog::~RuntimeQuestDialog() {
  Reset();
  // The dialog list keeps a plain pointer to the member Dialog, which would dangle if it stayed
  // listed.
  if (int32_t at = GUIManager.dialogList.IndexOf(&Dialog); at >= 0)
    GUIManager.dialogList.Remove(at);
}

void RuntimeQuestDialog::Init() {
  Timer = 0;
  Running = 0;
  Stopped = 1;
  Create();
}

std::span<const char16_t* const> RuntimeQuestDialog::SpriteFiles() {
  static constexpr std::array<const char16_t*, 2> kFiles = {u"dialog_runtime2.spr",
                                                            u"quest_number.spr"};
  return kFiles;
}

bool RuntimeQuestDialog::LoadSprites() {
  const bool background = LoadUISprite(BackgroundSprite, SpriteFiles()[0]);
  const bool digits = LoadUISprite(DigitSprite, SpriteFiles()[1]);
  return background && digits;
}

void RuntimeQuestDialog::Create() {
  // A failed load does not stop the creation; Draw checks DigitSprite for null itself.
  static_cast<void>(LoadSprites());
  BeginDialog(Dialog, kDialogId, BackgroundSprite.get());
  PlaceAtTop(Dialog);
  Dialog.AddStatic(kStaticId, 30, 30, nullptr, 0, 1, nullptr);
  Dialog.SetVisible(0);
  if (GUIManager.dialogList.IndexOf(&Dialog) < 0) GUIManager.dialogList.Add(&Dialog);
}

void RuntimeQuestDialog::SetVisible(uint8_t show) {
  Dialog.SetVisible(show == 1 ? 1 : 0);
}

void RuntimeQuestDialog::Start() {
  Timer = kRunFrames;
  Running = 1;
  Stopped = 0;
  Dialog.SetVisible(1);
}

void RuntimeQuestDialog::Reset() {
  Timer = 0;
  Running = 0;
  Stopped = 1;
  Dialog.SetVisible(0);
}

void RuntimeQuestDialog::SetMode(int32_t mode) {
  Mode = mode;
  // Each mode but 1 restarts the full countdown, -1 included.
  if (mode != 1) Start();
}

void RuntimeQuestDialog::Begin() {
  if (g_pProject != nullptr)
    if (jObject_PET* pet = g_pProject->pets.At(0);
        pet != nullptr && pet->inUse != 0 && pet->mode != 1)
      pet->ChangeState(1);
  PlaceAtTop(Dialog);
  SetMode(0);
}

void RuntimeQuestDialog::Update() {
  if (Running != 1 || Stopped != 0 || Mode == -1) return;
  if (Timer > 0)
    --Timer;
  else
    Timer = 0;
  // Sent once per run, because the mode set below makes the next Update return early.
  if (Timer == 0) {
    const FieldMsg514 m = BuildFieldMsg514(1);
    GetFieldServer().SendPacket(m.data(), FieldMsg514::kSize);
  }
  if (Timer <= 0) {
    // SetMode(-1) goes through Start, which refills Timer and shows the window, so the hiding has
    // to follow it.
    SetMode(-1);
    Dialog.SetVisible(0);
  }
}

void RuntimeQuestDialog::Draw() {
  if (Running != 1 || Stopped != 0 || Mode != 0 || DigitSprite == nullptr) return;
  const std::array<int32_t, 4> frames = Digits(Timer);
  constexpr std::array<int32_t, 4> kDigitX = {50, 62, 88, 100};
  for (size_t i = 0; i < frames.size(); ++i)
    DigitSprite->DrawFrameEx(frames[i], Dialog.x + kDigitX[i], Dialog.y + 25, 1, 1.0f, 0.0f,
                             0xFFFFFFFFu, 0.0f, 0.0f);
}

std::array<int32_t, 4> RuntimeQuestDialog::Digits(int32_t timer) {
  // With 23999 updates left: 23999 / 40 = 599 seconds, giving the frames 0, 9, 5, 9.
  const int32_t seconds = timer / kFramesPerSecond;
  return {0, seconds / 60, seconds % 60 / 10, seconds % 60 % 10};
}

void CreateRuntimeQuestWindow() {
  CreateRuntimeQuestDialog();
}

}  // namespace vaelmoor

/*
 * Runs the server, channel, character list and creation screens as one chapter object. Update
 * builds the screen on its first call, waits out the intro countdown, then steps the scene around
 * the current panel's callback. Mouse messages pass the dialogs first and reach the scene's
 * buttons only if no dialog holds them; current_panel_ picks the callbacks that answer. FadeIn and
 * FadeOut move the shared chapter index, phase and fade alpha, which decide the screen that
 * follows. Input is ignored until Create has finished.
 */
#include "charselect/my_char_select.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "charselect/character_list_port.h"
#include "charselect/project_select_scene.h"
#include "charselect/select_dialog_port.h"
#include "charselect/select_scene.h"
#include "charselect/select_stage_port.h"
#include "charselect/select_window_port.h"
#include "core/app_globals.h"
#include "core/client_log.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "field/options_port.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/login_dialog_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/login_state.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "platform/rect.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kKeyEnd = 35;
constexpr uint32_t kKeyHome = 36;
constexpr char kClickSound[] = "sound/Ui_Effect/UI_buttonselect.wav";
constexpr char kGongSound[] = "sound/Ui_Effect/clear_gong.wav";
constexpr char kSelectMusic[] = "sound/bgm/BGM_NewJob.mp3";

// The options are read again, music and bank-A effects stop; the select music loops again
// unless the player turned music off or a channel move runs.
void RestartSelectMusic(bool channel_move) {
  if (g_pMSound == nullptr) return;
  OptionsPort& options = GetOptionsPort();
  // Loaded before OptionNumber is asked below, so the music choice rests on freshly read options.
  options.LoadOptionData();
  g_pMSound->StopMusic();
  g_pMSound->StopEffects(-1);
  if (options.OptionNumber(OptionsPort::kMusicOffLine) != 1 && !channel_move)
    g_pMSound->ChangeMusic(0, kSelectMusic, 100, 1);
}

// The two dialogs' events go to the in-game interface, except the delete dialog's buttons.
uint32_t SelectDialogEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  // A click the selection handles stops here with 0; every other event goes on to the dialog port.
  if (OnCharSelectGUIEvent(eventCode, controlId)) return 0;
  return GetSelectDialogPort().OnGUIEvent(eventCode, controlId, control);
}

}  // namespace

namespace {

std::optional<MyCharSelect>& OneChapter() {
  // The optional stores the chapter inside itself, so destroying and rebuilding it keeps its
  // address, and pointers to it stay usable after RenewMyCharSelect.
  static std::optional<MyCharSelect> chapter;
  return chapter;
}

}  // namespace

bool OnCharSelectGUIEvent(uint32_t eventCode, uint32_t controlId) {
  // Returning false hands the event back to SelectDialogEvent, which passes it on. Only clicks
  // made in the server-list or character-list chapter are looked at, so the same control ids mean
  // nothing here during other chapters.
  if (eventCode != kGuiEventClicked) return false;
  const int32_t chapter = ChapterIndex.load();
  if (chapter != kChapterServerList && chapter != kChapterCharacterList) return false;
  if (controlId == kNoticeOkId) {
    // A notice's OK dismisses it.
    CloseSystemMessage();
    return true;
  }
  return GetMyCharSelect().OnDeleteDialogEvent(controlId);
}

MyCharSelect& GetMyCharSelect() {
  std::optional<MyCharSelect>& chapter = OneChapter();
  if (!chapter) chapter.emplace();
  return *chapter;
}

void RenewMyCharSelect() {
  std::optional<MyCharSelect>& chapter = OneChapter();
  // The old chapter's destructor stops its worker and releases its resources before the new
  // constructor runs, so the two never overlap.
  chapter.reset();
  chapter.emplace();
}

MyCharSelect::MyCharSelect() {
  name_box_.id = kCharacterNameDialogId;
  delete_dialog_.id = 18606;
  selected_channel_ = 0;
  selected_channel_ = -1;
}

MyCharSelect::~MyCharSelect() {
  // Run reads members: the thread ends before they go.
  Stop();
  ReleaseScreenResources();
}

SelectScene* MyCharSelect::Scene() const {
  return CurrentSelectScene();
}

void MyCharSelect::Message(int32_t text_id, int32_t kind) {
  const std::u16string text = Text(text_id);
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

std::u16string MyCharSelect::Text(int32_t id) {
  return std::u16string(StringText(id));
}

bool MyCharSelect::panel_visible(int32_t panel) const {
  // The range test comes first, so a negative panel or one past the end reads as hidden and never
  // indexes the array.
  return panel >= 0 && panel < kPanelCount && panel_visible_[static_cast<size_t>(panel)] != 0;
}

int32_t MyCharSelect::LastPage() const {
  // The page count hangs on the slot count of the list answer: 12 slots give 4 pages, 13 give 2.
  // PageButtonClick asks again at every click, so the limit can move while a page is open.
  return GetCharacterListPort().CharSlotCount() < 13 ? 4 : 2;
}

void MyCharSelect::Create() {
  // Update calls this whenever created_ is 0, so the flag is set only near the end, after the
  // dialogs are built. The input handlers test the same flag and therefore never meet half-built
  // dialogs.
  if (created_ != 0) return;
  LoadScreenResources();
  if (SceneParticles != nullptr) SceneParticles->Clear();
  ResetAmbienceState();
  UpdateAmbience(0);

  screen_mode_ = 1;
  channel_table_.set_group_count(0);
  // A server chosen earlier survives a rebuild of the screen; only zero or a negative id is
  // brought to 0, and the remembered server is then cleared with it.
  if (selected_server_ <= 0) {
    selected_server_ = 0;
    remembered_server_ = 0;
  }
  selected_channel_ = 0;

  BuildDeleteDialog();
  BuildNameBox();
  name_box_.Refresh();
  if (CGUIIMEEditBox* box = name_box_.GetIMEEditBox(30011)) name_box_.RequestFocus(box);

  if (SelectScene* scene = Scene()) scene->SetCameraPos(0.0, 0.0);

  created_ = 1;
  hovered_row_flag_ = 0;
  hovered_row_ = -1;
  login_value_a_ = 0;
  login_value_b_ = 0;
  login_value_c_ = 0;
}

void MyCharSelect::BuildDeleteDialog() {
  // Having controls is the mark of a built dialog; a second build would add the same ids again.
  if (delete_dialog_.controls.GetSize() > 0) return;
  delete_dialog_.callback = &SelectDialogEvent;
  jSprite* window = GetSelectDialogPort().SharedWindowSprite();
  delete_dialog_.sprite = window;
  delete_dialog_.frameIndex = 5;
  delete_dialog_.x = 350;
  delete_dialog_.y = 300;
  // Without the window picture the dialog still covers its box and buttons: a dialog of no
  // size would be shown with nothing that takes a click, and hold every click of the screen.
  delete_dialog_.width = kDeleteDialogPlainWidth;
  delete_dialog_.height = kDeleteDialogPlainHeight;
  // The picture's own size replaces the plain size when frame 5 has an image; a missing sprite,
  // frame or image leaves the plain size in force.
  if (window != nullptr) {
    const jSpriteFrame* frame = SpriteSet::GetFrame(window, 5);
    if (frame != nullptr && frame->image) {
      delete_dialog_.width = frame->image->width;
      delete_dialog_.height = frame->image->height;
    }
  }
  CGUIStatic* caption = nullptr;
  delete_dialog_.AddStatic(kSmallInputPrompt, 36, 18, nullptr, 0, 1, &caption);
  if (caption != nullptr) caption->width = 134;
  delete_dialog_.AddIMEEditBox(kSmallInputEntry, u"", 20, 180, 28, 41, 147, 13, 1, nullptr);
  jSprite* ok = &GlobalSpriteTable()[kOkButtonSlot];
  jSprite* cancel = &GlobalSpriteTable()[kCancelButtonSlot];
  delete_dialog_.AddButton(18607, 108, 59, ok, 0, 1, nullptr);
  delete_dialog_.AddButton(18608, 150, 59, cancel, 0, 1, nullptr);
  delete_dialog_.UpdateRect();
  delete_dialog_.Refresh();
  delete_dialog_.SetVisible(0);
}

void MyCharSelect::BuildSecondPasswordDialog() {
  if (second_password_dialog_.controls.GetSize() > 0) return;
  second_password_dialog_.callback = &SelectDialogEvent;
  second_password_dialog_.AddStatic(kSecondPasswordTextId, kSecondPasswordTextX,
                                    kSecondPasswordTextY, nullptr, 0, 1, nullptr);
  second_password_dialog_.SetVisible(0);
}

// The controls are built once, but sprite, size, text and position are set at every opening, so
// the dialog follows the keypad sprites loaded at that moment. The size is settled before the
// dialog is centred.
void MyCharSelect::OpenSecondPasswordDialog(int32_t text_id) {
  BuildSecondPasswordDialog();
  CGUIDialog& d = second_password_dialog_;
  d.sprite = keypad_sprites_.empty() ? nullptr : keypad_sprites_.front().get();
  d.frameIndex = 0;
  // Without the keypad picture the dialog still covers its text: a dialog of no size would be
  // shown with nothing to take its clicks.
  d.width = kSecondPasswordPlainWidth;
  d.height = kSecondPasswordPlainHeight;
  if (d.sprite != nullptr) {
    const jSpriteFrame* frame = SpriteSet::GetFrame(d.sprite, 0);
    if (frame != nullptr && frame->image) {
      d.width = frame->image->width;
      d.height = frame->image->height;
    }
  }
  if (CGUIStatic* text = d.GetStatic(kSecondPasswordTextId)) {
    const std::u16string message = Text(text_id);
    // The text is set without resizing the control, and the fixed width is then given by hand, so
    // a long message does not change the layout.
    text->SetTextNoResize(message.c_str());
    text->width = kSecondPasswordTextWidth;
  }
  d.CenterOnScreen(0, 0);
  d.Refresh();
  d.SetVisible(1);
  second_password_overlay_ = 1;
}

void MyCharSelect::BuildNameBox() {
  if (name_box_.controls.GetSize() > 0) return;
  name_box_.callback = &SelectDialogEvent;
  name_box_.width = 80;
  name_box_.height = 12;
  name_box_.AddIMEEditBox(30011, u"", 12, 108, 20, 0, 113, 12, 1, nullptr);
  // The setup panel's origin is the screen's top-left corner until that panel exists.
  name_box_.x = 750;
  name_box_.y = 92;
  name_box_.SetVisible(1);
  // Mouse handlers test name_box_.rect, so the rectangle is brought up to date after the last
  // change of position or size.
  name_box_.UpdateRect();
}

// Each call takes 20 off the fade alpha, and the call that finds it at 0 or below clamps it and
// moves to phase 4. From 255, thirteen calls bring it to -5 and the fourteenth finishes. In the
// character-list chapter the page and its buttons are set up only on that last call.
void MyCharSelect::FadeIn() {
  SelectStagePort& stage = GetSelectStagePort();
  if (ChapterIndex.load() == kChapterServerList) {
    ReturnToServerPanel();
    if (ScreenFadeAlpha.load() <= 0) {
      ScreenFadeAlpha = 0;
      ChapterPhase = 4;
      screen_mode_ = 1;
    } else {
      ScreenFadeAlpha -= 20;
    }
    stage.SetStageFlagA(0);
    return;
  }
  if (ScreenFadeAlpha.load() <= 0) {
    ScreenFadeAlpha = 0;
    ChapterPhase = 4;
    screen_mode_ = 2;
    WaitOverlayAlpha = 254;
    WaitOverlayTicks = 0;
    GetCharacterListPort().ShowCharacterPage(character_page_);
    if (SelectScene* scene = Scene()) {
      for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
        jObject* o = scene->MapObject(kButtonObjectKind, i);
        if (o == nullptr) continue;
        if (o->typeId == select_ids::kStart) o->inUse = 0;
        if (character_page_ == 1) {
          if (o->typeId == select_ids::kPrevPage) o->inUse = 0;
          if (o->typeId == select_ids::kNextPage) {
            o->inUse = 1;
            break;
          }
        }
      }
    }
  } else {
    ScreenFadeAlpha -= 20;
  }
  stage.SetStageFlagA(1);
}

void MyCharSelect::ReturnToServerPanel() {
  // Back from a character-select link that never came up (a failed connect): the character
  // list would wait for ever with BACK dead, so the screen goes back to the server panel, where
  // CONNECT and EXIT are.
  if (current_panel_ == kPanelChannel && channel_leaving_ != 0) {
    // While the channel panel is still leaving, only the wish to go back is noted; no panel is
    // closed or opened in this call.
    channel_back_to_server_ = 1;
    return;
  }
  // The comparison and the loop below rely on the enum's order: the list panel and all panels
  // numbered after it are closed, while the ones before it need no return.
  if (current_panel_ < kPanelCharList) return;
  for (int32_t panel = kPanelCharList; panel < kPanelCount; ++panel) {
    if (panel_visible_[static_cast<size_t>(panel)] != 0) ClosePanel(panel);
  }
  SelectScene* scene = Scene();
  ShowGoBackButton(scene, false);
  // The list's previews go with it, as its own fade-out takes them off; the server panel's
  // second-password button, under the list's BACK, shows again.
  if (scene != nullptr)
    for (int32_t i = 0; i < scene->PlayerCount(); ++i)
      if (jObject_Player* p = scene->Player(i)) p->inUse = 0;
  SetSecondPasswordButton(SecondPasswordState.load() != 0 ? 1 : 0);
  OpenPanel(kPanelServer);
}

void MyCharSelect::Update() {
  if (created_ == 0) Create();
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  SelectStagePort& stage = GetSelectStagePort();

  // Panels, scene pools and the channel-move timer all stand still during the countdown. Its last
  // tick restarts the music and then plays the gong; in the other order the restart, which stops
  // effects, would come after the gong.
  if (intro_countdown_ > 0) {
    if (intro_countdown_ == 1) RestartSelectMusic(stage.ChannelMoveActive());
    --intro_countdown_;
    if (intro_countdown_ == 0) PlaySound2D(546, kGongSound, 0, 0);
    return;
  }

  if (stage.MusicRestartRequested()) {
    RestartSelectMusic(stage.ChannelMoveActive());
    // Cleared after the restart, so one request restarts the music once and not at every tick.
    stage.ClearMusicRestartRequest();
  }

  StepScenePools(false);
  const PanelCallbacks& panel = callbacks_[static_cast<size_t>(current_panel_)];
  // The pools are stepped before and after the panel's update. A panel that returns true ends the
  // tick here, which also skips the second pool step and the channel-move count below.
  if (panel.update != nullptr && (this->*panel.update)()) return;
  StepScenePools(true);

  if (stage.ChannelMoveActive()) {
    // A channel move that nobody ends is dropped on the 601st counted tick, because the counter
    // must exceed 600.
    if (++channel_move_counter_ > 600) {
      channel_move_counter_ = 0;
      stage.ClearChannelMove();
    }
  }
}

// Works only in the character-list chapter. The link is closed and the server-list chapter starts
// again from phase 0, where FadeIn later brings the server panel back.
void MyCharSelect::Leave() {
  if (ChapterIndex.load() != kChapterCharacterList) return;
  GetCharSelServer().Disconnect();
  ChapterIndex = kChapterServerList;
  ChapterPhase = 0;
}

// In the server-list chapter this switches to the character list in one call, without touching the
// fade alpha. Otherwise each call adds 20: from 0, thirteen calls reach 260, and the fourteenth
// clamps to 255 and changes chapter.
void MyCharSelect::FadeOut() {
  if (ChapterIndex.load() == kChapterServerList) {
    GetChannelServer().Disconnect();
    // The channel panel fades out into the character list.
    if (current_panel_ == kPanelChannel) channel_leaving_ = 1;
    ChapterIndex = kChapterCharacterList;
    ChapterPhase = 1;
    WaitOverlayAlpha = 1;
    WaitOverlayTicks = 0;
    return;
  }
  if (ScreenFadeAlpha.load() >= 255) {
    GetCharSelServer().Disconnect();
    ScreenFadeAlpha = 255;
    ChapterPhase = 0;
    // The stage can follow directly only if resources are loaded; otherwise the resource chapter
    // comes first.
    ChapterIndex = ResourceLoadState.load() > 0 ? kChapterStage : kChapterResource;
    GetSelectWindowPort().FocusMainWindow();
    if (GetCharacterListPort().SelectedRecordTravels()) {
      WaitOverlayAlpha = 1;
      WaitOverlayTicks = 0;
    }
    GetSelectStagePort().SetStageFlagB(1);
    GetCharacterListPort().ReleaseJobPreviews();
    SetScreenTexturesAside();
  } else {
    ScreenFadeAlpha += 20;
  }
}

void MyCharSelect::Quit() {
  SetQuitFlag(true);
}

void MyCharSelect::OnKey(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  if (created_ == 0) return;
  if (delete_dialog_.visible) delete_dialog_.MsgProc(window, message, wparam, lparam);
  // The End and Home flags stay set until OnKeyUp clears them, so they tell whether a key is held,
  // not how often it was pressed.
  if (wparam == kKeyEnd) end_key_down_ = 1;
  if (wparam == kKeyHome) home_key_down_ = 1;
}

void MyCharSelect::RouteDialogKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  // The name box takes keys only in screen mode 3, the creation screen, even though it is built
  // visible and stays so from Create on.
  if (created_ == 0 || screen_mode_ != 3 || name_box_.visible == 0) return;
  name_box_.MsgProc(nullptr, message, wparam, lparam);
}

void MyCharSelect::OnKeyUp(ChapterWindow window, uint32_t message, uint32_t wparam,
                           uint32_t lparam) {
  if (created_ == 0) return;
  if (wparam == kKeyEnd) end_key_down_ = 0;
  if (wparam == kKeyHome) home_key_down_ = 0;
}

// True means the screen must ignore the message. The popup comes before the delete dialog, and
// each swallows clicks outside its rectangle too: such a click reaches neither the dialog nor the
// scene. The name box is not modal, so it gets the message and the scene still sees it.
bool MyCharSelect::MouseTakenByDialogs(uint32_t message, uint64_t wparam, int64_t lparam, int32_t x,
                                       int32_t y, bool name_box_too) {
  if (SystemMessageDialog.visible) {
    if (PtInRect(SystemMessageDialog.rect, x, y))
      SystemMessageDialog.MsgProc(nullptr, message, wparam, lparam);
    return true;
  }
  if (delete_dialog_.visible) {
    if (PtInRect(delete_dialog_.rect, x, y))
      delete_dialog_.MsgProc(nullptr, message, wparam, lparam);
    return true;
  }
  if (name_box_too && PtInRect(name_box_.rect, x, y))
    name_box_.MsgProc(nullptr, message, wparam, lparam);
  return false;
}

void MyCharSelect::OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                                 uint32_t lparam, int32_t x, int32_t y) {
  if (created_ == 0 || Scene() == nullptr) return;
  if (MouseTakenByDialogs(message, wparam, lparam, x, y, true)) return;
  // Tested after the dialogs, so a popup can still be answered while the intro countdown blocks
  // the scene.
  if (intro_countdown_ > 0) return;
  PressFeedback(x, y);
  PickCharacter(x, y);
}

void MyCharSelect::PickCharacter(int32_t x, int32_t y) {
  SelectScene* scene = Scene();
  bool picked = false;
  for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
    jObject_Player* p = scene->Player(i);
    if (p == nullptr || p->inUse == 0 || p->visible == 0) continue;
    const int32_t slot = p->GetServerId();
    // The slot is checked against 0..11 before it is used to find a rectangle. The walk does not
    // stop at a hit, so where rectangles overlap the last matching player wins.
    if (slot < 0 || slot >= 12 || !PointInRectInclusive(x, y, CharacterSlotHitRect(slot))) continue;
    selected_slot_ = slot;
    picked = true;
  }
  // A click that hits nobody leaves the earlier selection and the start button as they were.
  if (picked) SetSceneObjectVisible(scene, select_ids::kStart, true);
}

void MyCharSelect::PressFeedback(int32_t x, int32_t y) {
  SelectScene* scene = Scene();
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0) continue;
    const int32_t id = o->typeId;
    const bool pressable =
        id == select_ids::kGoBack || id == select_ids::kBackToList || id == 20010 ||
        id == select_ids::kDelete || id == select_ids::kSelectJob || id == select_ids::kCheckName ||
        id == select_ids::kCreate2 || (id >= 20047 && id <= 20054) || id == select_ids::kStart ||
        id == select_ids::kPrevPage || id == select_ids::kNextPage;
    // Pressing only changes the button's look; the click itself acts on release, in OnLButtonUp. A
    // button whose motion is 0 keeps its current action.
    if (pressable && scene->HitTest(*o, x, y) && o->GetMotion() != 0) o->SetAction(2);
  }
  // The two slot-move buttons have a press handler of their own and are therefore not in the list
  // above.
  for (int32_t id : {select_ids::kSlotMoveLeft, select_ids::kSlotMoveRight}) {
    jObject* o = FindLiveSceneObject(scene, id);
    if (o != nullptr && scene->HitTest(*o, x, y)) SlotMoveButtonDown(o);
  }
}

void MyCharSelect::OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam,
                               uint32_t lparam, int32_t x, int32_t y) {
  if (created_ == 0 || Scene() == nullptr) return;
  if (MouseTakenByDialogs(message, wparam, lparam, x, y, true)) return;
  // Only a release inside the second-password dialog is its: elsewhere the screen goes on.
  if (second_password_dialog_.visible && PtInRect(second_password_dialog_.rect, x, y)) {
    second_password_dialog_.MsgProc(nullptr, message, wparam, lparam);
    return;
  }
  // Panel callbacks receive only the object, so the click's position is left in these members for
  // them.
  click_x_ = x;
  click_y_ = y;
  // Noted before any click handler runs, so that the end of this function can tell a dialog opened
  // by this click from one that was already there.
  const bool popup_was_shown = SystemMessageDialog.visible != 0;
  const bool delete_was_shown = delete_dialog_.visible != 0;
  CancelDeletionClick(x, y);

  SelectScene* scene = Scene();
  const int32_t count = scene->MapObjectCount(kButtonObjectKind);
  for (int32_t i = 0; i < count; ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0 || !scene->HitTest(*o, x, y)) continue;
    FirstClickPass(o);
    // Looked up again for each object, because FirstClickPass or a panel's click may have changed
    // current_panel_ since the previous one.
    const PanelCallbacks& panel = callbacks_[static_cast<size_t>(current_panel_)];
    if (panel.click != nullptr && (this->*panel.click)(o)) break;
  }
  if (screen_mode_ == 3) RedressCreationPreview();
  bool ended = false;
  // The second pass starts after the first has finished and sees its effects, including a changed
  // panel or hidden buttons. SecondClickPass returning true ends the whole click.
  for (int32_t i = 0; i < count && !ended; ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0 || !scene->HitTest(*o, x, y)) continue;
    ended = SecondClickPass(o);
  }
  if (ended) return;
  // A dialog that this click opened is handed the same release, which MouseTakenByDialogs could
  // not give it earlier.
  if (!popup_was_shown && SystemMessageDialog.visible)
    SystemMessageDialog.MsgProc(window, message, wparam, lparam);
  if (!delete_was_shown && delete_dialog_.visible)
    delete_dialog_.MsgProc(window, message, wparam, lparam);
}

void MyCharSelect::CancelDeletionClick(int32_t x, int32_t y) {
  jObject* mark = cancel_deletion_.object.get();
  if (mark == nullptr || !mark->HitTest({0, 0, GetScreenWidth(), GetScreenHeight()}, x, y)) return;
  // The mark keeps its last place while it is not drawn: only a selected character that waits
  // for its deletion can have it cancelled, and the question names that character's slot.
  if (selected_slot_ < 0 || Entry(selected_slot_).lock <= 0) return;
  // The pending slot counts from 1. A record number outside 1..12 is replaced by the list position
  // plus one: selected slot 3 with number 0 gives 4.
  pending_delete_slot_ = static_cast<int32_t>(Entry(selected_slot_).slot_number);
  if (pending_delete_slot_ < 1 || pending_delete_slot_ > 12)
    pending_delete_slot_ = selected_slot_ + 1;
  PlaySound2D(547, kClickSound, 0, 0);
  Message(109016, kCancelDeletionQuestionKind);
}

void MyCharSelect::FirstClickPass(jObject* object) {
  SelectScene* scene = Scene();
  switch (object->typeId) {
    case select_ids::kGoBack:
      // The back button is dead while the panel is still fading, so a second click cannot start
      // another return half-way.
      if (panel_alpha_ != 255.0f) return;
      PlaySound2D(547, kClickSound, 0, 0);
      if (current_panel_ == kPanelCharList) {
        ChapterIndex = kChapterCharacterList;
        ChapterPhase = 5;
        if (SceneParticles != nullptr) SceneParticles->Clear();
        ResetAmbienceState();
        SetSceneObjectVisible(scene, select_ids::kNextPage, true);
        SetSceneObjectVisible(scene, select_ids::kPrevPage, false);
        SetSceneObjectVisible(scene, select_ids::kStart, false);
        // The list is left as it will be entered next: page 1, with the next button shown and the
        // previous and start buttons hidden.
        character_page_ = 1;
      }
      GoBackClick(object);
      return;
    case select_ids::kFinish:
      PlaySound2D(547, kClickSound, 0, 0);
      g_ClientLog.WriteLineW(u"End at Login Window");
      g_ClientLog.WriteLineW(u"[END]");
      SetQuitFlag(true);
      return;
    case select_ids::kStart:
      if (GetCharacterListPort().CharacterCount() <= 0) {
        Message(100211);
      } else if (selected_slot_ < 0) {
        Message(1150076);
      } else if (GetCharacterListPort().SelectedLockValue() >= 1) {
        Message(109017, kStartGameQuestionKind);
      } else {
        GetCharacterListPort().StartGame();
      }
      return;
    case select_ids::kPrevPage:
      PageButtonClick(object, false);
      return;
    case select_ids::kNextPage:
      if (screen_mode_ == 2) PageButtonClick(object, true);
      return;
    default:
      return;
  }
}

void MyCharSelect::PageButtonClick(jObject* object, bool next) {
  // Takes the button out of its pressed look, even when the page limit below ends the click.
  if (object->GetMotion() != 0) object->SetAction(0);
  const int32_t last = LastPage();
  // At the first or last page nothing is sent and the list stays as it is.
  if (next ? character_page_ >= last : character_page_ <= 1) return;
  character_page_ = next ? std::min(character_page_ + 1, last) : std::max(character_page_ - 1, 1);
  // The list's texts and overlays wait for the next list; the previews stay built.
  list_received_ = 0;
  SelectScene* scene = Scene();
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr) continue;
    if (o->typeId == select_ids::kStart) o->inUse = 0;
    if (!next && character_page_ == 1) {
      if (o->typeId == select_ids::kPrevPage) {
        o->inUse = 0;
        break;
      }
      if (o->typeId == select_ids::kNextPage) o->inUse = 1;
    }
    if (next && character_page_ == last) {
      if (o->typeId == select_ids::kPrevPage) o->inUse = 1;
      if (o->typeId == select_ids::kNextPage) o->inUse = 0;
    }
  }
  // Going back can land on the last page when the limit has dropped meanwhile: page 3 with a limit
  // of 2 becomes page 2, which has no next page.
  if (!next && character_page_ == last) SetSceneObjectVisible(scene, select_ids::kNextPage, false);
  // Sent after character_page_ has changed, so the request carries the new page.
  GetCharacterListPort().SendPageRequest(character_page_);
  const int32_t players = std::min(scene->PlayerCount(), 13);
  for (int32_t i = 0; i < players; ++i) {
    jObject* p = scene->Player(i);
    if (p != nullptr && p->inUse != 0 && p->visible != 0) p->SetAction(0);
  }
}

// The result tells OnLButtonUp whether to stop: false lets the remaining objects and any newly
// opened dialog have the click, true ends it at once.
bool MyCharSelect::SecondClickPass(jObject* object) {
  switch (object->typeId) {
    case select_ids::kBackToList:
      BackToListClick();
      return false;
    case select_ids::kSelectJob:
      if (current_panel_ != kPanelJob) return false;
      PlaySound2D(547, kClickSound, 0, 0);
      job_fade_.leaving = 1;
      job_fade_.back = 0;
      PlaySoundB(0, 401, kClickSound, 0, 0);
      if (CharacterCount() < 13) {
        // Mode 1 opens creation on the server; BackToListClick sends the matching mode 2 when the
        // player returns to the list.
        GetCharacterListPort().SendCreateMode(1, character_page_);
        begin_create_ = 1;
        ClosePanel(kPanelJob);
        OpenPanel(kPanelSetup);
      } else {
        Message(1022032);
      }
      return false;
    case select_ids::kCheckName:
      if (current_panel_ != kPanelSetup) return false;
      object->SetAction(2);
      SendNameCheck();
      return false;
    case select_ids::kConnect:
      ConnectClick();
      return false;
    case select_ids::kSecondSetup:
    case select_ids::kSecondClear:
      return true;
    default:
      return false;
  }
}

void MyCharSelect::BackToListClick() {
  SelectScene* scene = Scene();
  if (SceneParticles != nullptr) SceneParticles->Clear();
  ResetAmbienceState();
  PlaySoundB(0, 401, kClickSound, 0, 0);
  // The creation preview is the one shown figure without a list slot.
  for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
    jObject_Player* p = scene->Player(i);
    if (p != nullptr && p->visible != 0 && p->GetServerId() == -1) p->visible = 0;
  }
  GetCharacterListPort().SendCreateMode(2, character_page_);
  screen_mode_ = 2;
  if (CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(30011)) edit->buffer.Clear();
  // No character is selected after creation, so the start button is hidden below until
  // PickCharacter finds one again.
  selected_slot_ = -1;
  if (character_page_ == 1 || character_page_ == 2) {
    SetSceneObjectVisible(scene, select_ids::kNextPage, character_page_ == 1);
    SetSceneObjectVisible(scene, select_ids::kPrevPage, character_page_ == 2);
    GetCharacterListPort().ShowCharacterPage(character_page_);
  }
  SetSceneObjectVisible(scene, select_ids::kStart, false);
}

void MyCharSelect::ConnectClick() {
  if (current_panel_ == kPanelServer) {
    ConfirmServer();
    return;
  }
  if (intro_countdown_ > 0) return;
  PlaySound2D(547, kClickSound, 0, 0);
  if (selected_channel_ < 0) {
    Message(1150073);
    return;
  }
  const int32_t level = AccountLevel.load();
  const bool test = TestServerMode != 0;
  // An account level above 0 passes a full channel and one in state 2, though the message still
  // appears. State 0 stops every level unless test mode is on. At state 1 and load 0.9, level 0 is
  // turned away and level 1 goes on. A channel without a record skips these checks.
  if (const ChannelRecord* record = channel_table_.Find(selected_server_, selected_channel_)) {
    bool refused = false;
    if (record->state == 1 && ChannelLoad(*record) >= 0.9f) {
      Message(1150085);
      refused = true;
    } else if (record->state == 0 || record->state == 2) {
      Message(1150099);
      refused = !test;
    }
    if (refused && level <= 0) return;
    if (!test && record->state == 0) return;
  }
  // Channel 4 needs a positive account level, and test mode makes no exception here.
  if (level <= 0 && selected_channel_ == 4) {
    Message(1150099);
    return;
  }
  // If the request could not be sent, the panel is put back to full alpha, at which the back
  // button and row hover work.
  if (!SendSelectServer()) panel_alpha_ = 255.0f;
}

void MyCharSelect::OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam,
                                   uint32_t lparam, int32_t x, int32_t y) {
  if (created_ == 0 || Scene() == nullptr) return;
  // The name box is left out here because it gets the message further down; passing true would
  // deliver the double click to it twice.
  if (MouseTakenByDialogs(message, wparam, lparam, x, y, false)) return;
  if (intro_countdown_ > 0 || delete_dialog_.visible) return;
  click_x_ = x;
  click_y_ = y;
  SelectScene* scene = Scene();
  const PanelCallbacks& panel = callbacks_[static_cast<size_t>(current_panel_)];
  if (panel.double_click != nullptr) {
    for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
      jObject* o = scene->MapObject(kButtonObjectKind, i);
      // No hit test is made in this walk: the callback has to judge the object by click_x_ and
      // click_y_, and the first one to return true ends the search.
      if (o != nullptr && (this->*panel.double_click)(o)) break;
    }
  }
  if (PtInRect(name_box_.rect, x, y)) name_box_.MsgProc(window, message, wparam, lparam);
  if (SystemMessageDialog.visible) SystemMessageDialog.MsgProc(window, message, wparam, lparam);
  if (delete_dialog_.visible) delete_dialog_.MsgProc(window, message, wparam, lparam);
}

void MyCharSelect::OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam,
                               uint32_t lparam, int32_t x, int32_t y) {
  if (created_ == 0 || Scene() == nullptr) return;
  if (MouseTakenByDialogs(message, wparam, lparam, x, y, true)) return;
  // Rows react only when the channel panel is fully faded in.
  if (current_panel_ != kPanelChannel || panel_alpha_ < 255.0f) return;
  SelectScene* scene = Scene();
  for (int32_t id = select_ids::kChannel0; id <= select_ids::kChannel0 + 11; ++id) {
    if (ProbeObject(FindLiveSceneObject(scene, id), x, y)) {
      hovered_row_ = id - 32999;
      hovered_row_flag_ = 1;
      return;
    }
  }
  // No row lies under the mouse; -1 and the cleared flag belong together, as a hit sets both.
  hovered_row_ = -1;
  hovered_row_flag_ = 0;
}

// Runs on the worker thread. The box is asked for only if wait_box_flag_ is still set after 100
// ms, so a wait that ends sooner, with the flag cleared, shows nothing.
uint32_t MyCharSelect::Run() {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Only the main thread draws here: the box is handed to the next Draw.
  if (wait_box_flag_ != 0) wait_box_pending_.store(true);
  return 0;
}

void MyCharSelect::StartWaitBox() {
  // A finished earlier run is joined first: one worker at a time.
  Stop();
  // Set before the thread starts, since Run reads it, and after Stop, so that an earlier run
  // cannot take it for its own.
  wait_box_flag_ = 1;
  Start();
}

}  // namespace vaelmoor

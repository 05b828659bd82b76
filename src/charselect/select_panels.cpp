// The panel framework of the select screen and its server and channel panels.
#include <algorithm>

#include "charselect/my_char_select.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/login_state.h"
#include "net/packet.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

// Builds, shows, fades and drives the panels of the select screen. RegisterGuiCallbacks makes the
// buttons as scene objects and fills a table of member functions, and DrawPanel calls the current
// panel's entry from it. Buttons are found again by id in the scene's button pool, so showing,
// colouring and motion go through the id helpers. Clicks on the server and channel panels mostly
// set flags; the panel's update step then moves panel_alpha_ by 17 a call and, once it reaches 0,
// calls ClosePanel and then OpenPanel in that order.
constexpr char kClickSound[] = "sound/Ui_Effect/UI_buttonselect.wav";
constexpr char kHoverSound[] = "sound/Ui_Effect/Ui_Effect_ServChannnelCollide.wav";
constexpr int32_t kChannelButtonCount = 8;
// Milliseconds between two server list requests while the channel server connection is active.
constexpr int32_t kChannelRefreshMs = 20000;

// Hover rule of the panels: motion 0 off the mouse, motion 1 (and the hover sound once) for the
// first button the mouse enters.
void HoverPass(SelectScene* scene, int32_t first_id, int32_t last_id) {
  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  // Limits one pass to a single newly entered button, so overlapping buttons cannot both light up
  // and play the sound in the same call.
  bool entered = false;
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0 || o->typeId < first_id || o->typeId > last_id) continue;
    if (!scene->HitTest(*o, mx, my)) {
      // Off the mouse even motion 2 falls back to 0. A panel that marks its chosen button with
      // motion 2 has to set it again after this pass, as UpdateChannelPanel does.
      if (o->GetMotion() != 0) o->SetAction(0);
    } else if (!entered && o->GetMotion() != 1 && o->GetMotion() != 2) {
      entered = true;
      o->SetAction(1);
      PlaySound2D(549, kHoverSound, 0, 0);
    }
  }
}

}  // namespace

// Puts the clamped alpha into all four bytes, so a button darkens as it turns transparent: 17
// gives 0x11111111 and 255 gives 0xFFFFFFFF. The cast drops the fraction before the clamp, and
// values outside 0..255 land on the nearer end.
uint32_t PanelGrey(float alpha) {
  const uint32_t a = static_cast<uint32_t>(std::clamp(static_cast<int32_t>(alpha), 0, 255));
  return a << 24 | a << 16 | a << 8 | a;
}

// Fades by the top byte alone and leaves the colour white, for images that must keep their own
// colours: 17 gives 0x11FFFFFF.
uint32_t PanelAlphaWhite(float alpha) {
  const uint32_t a = static_cast<uint32_t>(std::clamp(static_cast<int32_t>(alpha), 0, 255));
  return a << 24 | 0xFFFFFFu;
}

// Returns the first button with the id whether or not it is in use. Hidden buttons must be found
// here, since SetSceneObjectVisible uses the result to show them again.
jObject* FindSceneObject(SelectScene* scene, int32_t id) {
  if (scene == nullptr) return nullptr;
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o != nullptr && o->typeId == id) return o;
  }
  return nullptr;
}

// Differs from FindSceneObject in skipping objects whose inUse is 0, so a hidden button with the
// same id does not mask a live one further on in the pool.
jObject* FindLiveSceneObject(SelectScene* scene, int32_t id) {
  if (scene == nullptr) return nullptr;
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o != nullptr && o->inUse != 0 && o->typeId == id) return o;
  }
  return nullptr;
}

// Visibility is the object's inUse flag, the same one the pool steps and hit loops test. An id
// without an object is ignored, which lets callers run over id ranges wider than the buttons
// really made.
void SetSceneObjectVisible(SelectScene* scene, int32_t id, bool shown) {
  if (jObject* o = FindSceneObject(scene, id)) o->inUse = shown ? 1 : 0;
}

void SetSceneObjectMotion(SelectScene* scene, int32_t id, int32_t motion) {
  if (jObject* o = FindSceneObject(scene, id)) o->SetAction(motion);
}

void SetSceneObjectColour(SelectScene* scene, int32_t id, uint32_t colour) {
  if (jObject* o = FindSceneObject(scene, id)) o->color = static_cast<int32_t>(colour);
}

void ShowGoBackButton(SelectScene* scene, bool shown) {
  SetSceneObjectVisible(scene, select_ids::kGoBack, shown);
}

// Draws the button in full white whatever the panel's alpha is, and leaves it out while it is
// hidden. The scene pointer is used only after an object was found, which a null scene cannot
// give.
void DrawGoBackButton(SelectScene* scene) {
  if (jObject* o = FindSceneObject(scene, select_ids::kGoBack)) {
    if (o->inUse != 0) o->Draw(scene->ViewRect(), static_cast<int32_t>(0xFFFFFFFFu));
  }
}

// Run after the motion sets and the project are loaded, because the Build methods skip buttons
// whose motion set is missing and put their objects into the scene.
void MyCharSelect::RegisterGuiCallbacks() {
  ReloadSprite(caption_list_, u"ImgList_Caption.spr");
  BuildServerPanel();
  BuildChannelPanel();
  BuildCharacterPanels();
  BuildCommonButtons();
  // Hidden only once every button is made: a hidden button's slot is free for the next one.
  HideCharacterPanels();

  // The channel panel is hidden before the server panel is shown because both switch the connect
  // and finish buttons. The other way round, the server panel would start without them.
  ShowChannelPanel(false);
  ShowServerPanel(true);
  // Leaves a single visible flag set, that of the current panel, whatever an earlier run of the
  // screen left behind.
  panel_visible_.fill(0);
  panel_visible_[static_cast<size_t>(current_panel_)] = 1;

  // Entries not filled below stay null, as do the double click handlers of the group, job and
  // setup panels. A caller has to test a pointer before calling through it, as DrawPanel does.
  callbacks_.fill(PanelCallbacks{});
  callbacks_[kPanelServer] = {&MyCharSelect::DrawServerPanel, &MyCharSelect::ServerPanelClick,
                              &MyCharSelect::ServerPanelDoubleClick,
                              &MyCharSelect::UpdateServerPanel};
  callbacks_[kPanelChannel] = {&MyCharSelect::DrawChannelPanel, &MyCharSelect::ChannelPanelClick,
                               &MyCharSelect::ChannelPanelDoubleClick,
                               &MyCharSelect::UpdateChannelPanel};
  callbacks_[kPanelGroup] = {&MyCharSelect::DrawGroupPanel, &MyCharSelect::GroupPanelClick, nullptr,
                             &MyCharSelect::UpdateGroupPanel};
  callbacks_[kPanelJob] = {&MyCharSelect::DrawJobPanel, &MyCharSelect::JobPanelClick, nullptr,
                           &MyCharSelect::UpdateJobPanel};
  callbacks_[kPanelCharList] = {&MyCharSelect::DrawCharListPanel, &MyCharSelect::CharListPanelClick,
                                &MyCharSelect::CharListPanelDoubleClick,
                                &MyCharSelect::UpdateCharListPanel};
  callbacks_[kPanelSetup] = {&MyCharSelect::DrawSetupPanel, &MyCharSelect::SetupPanelClick, nullptr,
                             &MyCharSelect::UpdateSetupPanel};
}

// Needs motion_2btn_ for its button. It makes an object for kServer0 alone; the neighbouring ids
// that the show and update steps also address are skipped when no object carries them.
void MyCharSelect::BuildServerPanel() {
  ReloadSprite(server_mark_, u"Img_SelMark_OldServ.spr");
  ReloadSprite(server_button_back_, u"Img_Bg_ServBttn.spr");
  ReloadSprite(server_button_, u"Bttn_Serv_SaMookSeong.spr");
  ReloadSprite(second_setup_, u"Btn_SecondSetup.spr");
  ReloadSprite(second_clear_, u"btn_SecondClear.spr");
  if (server_button_ && motion_2btn_) {
    // The colour starts with a zero alpha byte, so the button stays transparent until
    // UpdateServerPanel writes the first fade value.
    if (jObject* o =
            CreatePanelObject(server_button_.get(), motion_2btn_.get(), select_ids::kServer0, 0,
                              GetScreenWidth() / 2 + 12, 256, kButtonObjectKind, 0))
      o->color = 0x00FFFFFF;
  }
  // Any nonzero state is turned into 1, because SetSecondPasswordButton shows the clear button for
  // exactly 1.
  SetSecondPasswordButton(SecondPasswordState.load() != 0 ? 1 : 0);
}

void MyCharSelect::BuildChannelPanel() {
  ReloadSprite(channel_dialog_, u"Img_Dlg_Channel.spr");
  ReloadSprite(selected_server_list_, u"ImgList_SelectedServ.spr");
  ReloadSprite(channel_state_list_, u"ImgList_ChannelState.spr");
  ReloadSprite(channel_exp_board_, u"Img_Bg_Chann_ExpBoard.spr");
  const int32_t w = GetScreenWidth();
  // File names count from 1 and ids from 0: i = 2 loads Bttn_Channel_3.spr for kChannel0 + 2 and
  // places it at y 267 + 62 = 329. A sprite that fails to load leaves its id without a button.
  for (int32_t i = 0; i < kChannelButtonCount; ++i) {
    auto& slot = channel_buttons_[static_cast<size_t>(i)];
    ReloadSprite(slot, Utf8ToUtf16(FormatA("Bttn_Channel_%d.spr", i + 1)));
    if (slot && motion_3btn_)
      CreatePanelObject(slot.get(), motion_3btn_.get(), select_ids::kChannel0 + i, 0, w / 2 + 7,
                        267 + 31 * i, kButtonObjectKind, 0);
  }
}

void MyCharSelect::BuildCommonButtons() {
  ReloadSprite(connect_button_, u"Bttn_Connect.spr");
  ReloadSprite(finish_button_, u"Bttn_Finish.spr");
  ReloadSprite(go_back_button_, u"Bttn_GoBack.spr");
  // Without the motion set no button can be made, though the sprites stay loaded.
  if (!motion_2btn_) return;
  if (connect_button_)
    CreatePanelObject(connect_button_.get(), motion_2btn_.get(), select_ids::kConnect, 0, 454, 731,
                      kButtonObjectKind, 0);
  if (finish_button_)
    CreatePanelObject(finish_button_.get(), motion_2btn_.get(), select_ids::kFinish, 0, 602, 731,
                      kButtonObjectKind, 0);
  if (go_back_button_) {
    // Starts hidden and is shown by OpenPanel. It is the last button of the build, so freeing its
    // slot at once gives no later build step the chance to take it.
    if (jObject* o = CreatePanelObject(go_back_button_.get(), motion_2btn_.get(),
                                       select_ids::kGoBack, 0, 924, 731, kButtonObjectKind, 0))
      o->inUse = 0;
  }
}

// Loads a sprite of its own for the button and keeps it in character_buttons_, whose entries
// HideCharacterPanels compares with to recognise these objects. Returns null when the motion set
// or sprite is missing, or when no object could be made.
jObject* MyCharSelect::BuildPanelButton(const std::u16string& sprite, int32_t id, int32_t x,
                                        int32_t y, int32_t direction) {
  std::unique_ptr<jSprite> slot;
  if (!motion_2btn_ || !ReloadSprite(slot, sprite)) return nullptr;
  jObject* o =
      CreatePanelObject(slot.get(), motion_2btn_.get(), id, 0, x, y, kButtonObjectKind, direction);
  // Moving the unique_ptr leaves the sprite at the same address, so the pointer the object
  // received stays good, also when the vector grows. The sprite is kept even if the object was not
  // made.
  character_buttons_.push_back(std::move(slot));
  return o;
}

void MyCharSelect::BuildCharacterPanels() {
  // Drops the sprites of an earlier build, which would otherwise pile up in the list with each
  // rebuild.
  character_buttons_.clear();
  const int32_t w = GetScreenWidth();
  // Panel 4, the character list.
  ReloadSprite(empty_slot_, u"Img_SelChar_EmptySlot.spr");
  ReloadSprite(emblems_, u"ImgList_Emblem.spr");
  ReloadSprite(character_info_, u"Img_Dlg_ShowCharInfo.spr");
  BuildPanelButton(u"Bttn_Char_Create.spr", select_ids::kCreate, 451, 731);
  BuildPanelButton(u"Bttn_Char_Delete.spr", select_ids::kDelete, 615, 731);
  BuildPanelButton(u"Bttn_Game_Start.spr", select_ids::kStart, 924, 680);
  // Both page arrows come from the same right arrow file; the previous one differs by its
  // direction of -1. The job arrows and the setup arrows below work the same way.
  BuildPanelButton(u"Bttn_RArrow_SelChar.spr", select_ids::kPrevPage, 180, 500, -1);
  BuildPanelButton(u"Bttn_RArrow_SelChar.spr", select_ids::kNextPage, 890, 500);
  BuildPanelButton(u"btn_char_move_L.spr", select_ids::kSlotMoveLeft, 285, 559);
  BuildPanelButton(u"btn_char_move_R.spr", select_ids::kSlotMoveRight, 375, 559);
  BuildCharListMarks();
  // Panel 2, the groups.
  BuildPanelButton(u"Bttn_SelGroup_Joongwon.spr", select_ids::kGroup1, w / 2 - 280 + 38, 406);
  BuildPanelButton(u"Bttn_SelGroup_Margyo.spr", select_ids::kGroup2, w / 2 + 280 - 38, 406);
  // Panel 3, the jobs.
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", select_ids::kPrevJob, w / 2 - 115, 200, -1);
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", select_ids::kNextJob, w / 2 + 145, 200);
  BuildPanelButton(u"Bttn_Select.spr", select_ids::kSelectJob, w / 2, 731);
  // Panel 5, the setup.
  BuildPanelButton(u"Bttn_Gender_Boy.spr", select_ids::kMale, 826, 230);
  BuildPanelButton(u"Bttn_Gender_Girl.spr", select_ids::kFemale, 886, 230);
  // The position in this table is the id offset from kWeapon0, so the order must stay as it is,
  // including the places where a file ending in 2 comes before the one ending in 1.
  static const char16_t* const kWeapons[21] = {
      u"Bttn_Wp_Wiz_1.spr",  u"Bttn_Wp_Wiz_2.spr",  u"Bttn_Wp_Warr_1.spr", u"Bttn_Wp_Warr_2.spr",
      u"Bttn_Wp_Ass_1.spr",  u"Bttn_Wp_Ass_2.spr",  u"Bttn_Wp_Bar_2.spr",  u"Bttn_Wp_Bar_1.spr",
      u"Bttn_Wp_Rang_1.spr", u"Bttn_Wp_Rang_2.spr", u"Bttn_Wp_Qw_1.spr",   u"Bttn_Wp_Ass2_1.spr",
      u"Bttn_Wp_Ass2_2.spr", u"Bttn_Wp_Mg_1.spr",   u"Bttn_Wp_Mg_2.spr",   u"Bttn_Wp_Je_1.spr",
      u"Bttn_Wp_Je_2.spr",   u"Bttn_Wp_ML_2.spr",   u"Bttn_Wp_ML_1.spr",   u"Bttn_Wp_Ber_2.spr",
      u"Bttn_Wp_Ber_1.spr"};
  for (int32_t i = 0; i < 21; ++i) {
    // Jobs 0..5 pair their buttons from 1531530, jobs 6..10 from 1531541; the first of a pair
    // stands left.
    const bool first = i < 11 ? i % 2 == 0 : (i - 11) % 2 == 0;
    BuildPanelButton(kWeapons[i], select_ids::kWeapon0 + i, first ? 826 : 886, 290);
  }
  // Offsets 0..3 are the boy styles and 4..7 the girl styles: i = 6 loads Bttn_Hair_Girl_3.spr.
  // All eight stand on the same point, so they cover one another if shown together.
  for (int32_t i = 0; i < 8; ++i)
    BuildPanelButton(
        Utf8ToUtf16(FormatA(i < 4 ? "Bttn_Hair_Boy_%d.spr" : "Bttn_Hair_Girl_%d.spr", i % 4 + 1)),
        select_ids::kHair0 + i, 826, 350);
  // Maps the girl button order to file numbers: i = 7 reads entry 2 and loads Bttn_Eye_Girl_5.spr.
  // The boy files simply follow i + 1.
  static const int32_t kGirlEyes[5] = {1, 2, 5, 4, 3};
  for (int32_t i = 0; i < 10; ++i)
    BuildPanelButton(Utf8ToUtf16(i < 5 ? FormatA("Bttn_Eye_Boy_%d.spr", i + 1)
                                       : FormatA("Bttn_Eye_Girl_%d.spr", kGirlEyes[i - 5])),
                     select_ids::kEye0 + i, 826, 410);
  // These four ids are the range 20047..20050 that StepScenePools hovers through SetMotion. The
  // first two stand on either side of the hair buttons, the last two beside the eye buttons.
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", 20047, 790, 351, -1);
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", 20048, 980, 351);
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", 20049, 790, 411, -1);
  BuildPanelButton(u"Bttn_RArrow_SelJob.spr", 20050, 980, 411);
  BuildPanelButton(u"Bttn_NameCheck.spr", select_ids::kCheckName, w - 167, 137);
  BuildPanelButton(u"Bttn_Char_Create_2.spr", select_ids::kCreate2, w / 2, 731);
}

// Recognises the character buttons by their sprite pointer rather than by id, so server, channel
// and common buttons, whose sprites are held elsewhere, stay as they are.
void MyCharSelect::HideCharacterPanels() {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0) continue;
    for (const auto& sprite : character_buttons_)
      if (o->sprite == sprite.get()) o->inUse = 0;
  }
}

// Releases images only and leaves the scene's objects alone, so buttons made from these sprites
// must not be drawn until they are built again. The motion sets are freed by
// ReleaseScreenResources after this call.
void MyCharSelect::ReleasePanels() {
  character_buttons_.clear();
  empty_slot_.reset();
  emblems_.reset();
  character_info_.reset();
  seal_.reset();
  delete_info_.reset();
  position_mark_ = {};
  wings_ = {};
  cancel_deletion_ = {};
  group_background_.reset();
  job_background_.reset();
  job_descriptions_.reset();
  job_boys_.reset();
  job_girls_.reset();
  setup_background_.reset();
  ReleaseJobPreviews();
  caption_list_.reset();
  server_mark_.reset();
  server_button_back_.reset();
  server_button_.reset();
  second_setup_.reset();
  second_clear_.reset();
  channel_dialog_.reset();
  selected_server_list_.reset();
  channel_state_list_.reset();
  channel_exp_board_.reset();
  for (auto& slot : channel_buttons_) slot.reset();
  connect_button_.reset();
  finish_button_.reset();
  go_back_button_.reset();
}

// Makes the panel current and shows its buttons, but does not close the one before; callers run
// ClosePanel first. An index outside the table is ignored.
void MyCharSelect::OpenPanel(int32_t panel) {
  if (panel < 0 || panel >= kPanelCount) return;
  current_panel_ = panel;
  panel_visible_[static_cast<size_t>(panel)] = 1;
  switch (panel) {
    case kPanelServer:
      // The alpha is not reset here as it is for the other panels. On the way back from the
      // channel panel the fade-out has already brought it to 0, and UpdateServerPanel raises it
      // from there.
      ShowServerPanel(true);
      break;
    case kPanelChannel:
      ShowChannelPanel(true);
      // ClosePanel hides this button when the channel panel goes, so each of the two panels that
      // need it asks for it again.
      ShowGoBackButton(Scene(), true);
      panel_alpha_ = 0.0f;
      break;
    case kPanelCharList:
      ShowGoBackButton(Scene(), true);
      ShowCharListPanel(true);
      panel_alpha_ = 0.0f;
      break;
    case kPanelGroup:
      ShowGroupPanel(true);
      panel_alpha_ = 0.0f;
      break;
    case kPanelJob:
      ShowJobPanel(true);
      panel_alpha_ = 0.0f;
      break;
    case kPanelSetup:
      ShowSetupPanel(true);
      panel_alpha_ = 0.0f;
      break;
    default:
      break;
  }
}

// Leaves current_panel_ on the closed panel until OpenPanel replaces it, so between the two calls
// the current panel is one whose visible flag is 0.
void MyCharSelect::ClosePanel(int32_t panel) {
  if (panel < 0 || panel >= kPanelCount) return;
  panel_visible_[static_cast<size_t>(panel)] = 0;
  last_closed_panel_ = panel;
  switch (panel) {
    case kPanelServer:
      ShowServerPanel(false);
      break;
    case kPanelChannel:
      ShowChannelPanel(false);
      ShowGoBackButton(Scene(), false);
      break;
    case kPanelCharList:
      ShowCharListPanel(false);
      break;
    case kPanelGroup:
      ShowGroupPanel(false);
      break;
    case kPanelJob:
      ShowJobPanel(false);
      break;
    case kPanelSetup:
      // The preview is reset while the setup panel's buttons are still shown; ShowSetupPanel hides
      // them afterwards.
      ResetCreationPreview();
      ShowSetupPanel(false);
      break;
    default:
      break;
  }
}

void MyCharSelect::DrawPanelCaption(int32_t panel) {
  if (!caption_list_ || panel < 0 || panel >= kPanelCount) return;
  // Group, job and setup have a full backdrop, drawn before the caption so that the caption lies
  // on top. The other panels let the scene show through.
  jSprite* background = panel == kPanelGroup   ? group_background_.get()
                        : panel == kPanelJob   ? job_background_.get()
                        : panel == kPanelSetup ? setup_background_.get()
                                               : nullptr;
  if (background != nullptr)
    background->DrawFrameEx(0, 0, 0, 1, 1.0f, 0.0f, PanelAlphaWhite(panel_alpha_), 0.0f, 0.0f);
  // The job panel owns two caption frames, one per group, which shifts the panels after it by one:
  // the list, panel 4, uses frame 5 and the setup, panel 5, uses frame 6. The clamp turns an unset
  // group such as -1 into frame 3.
  int32_t frame = panel;
  if (panel == kPanelJob) frame = 3 + std::clamp(chosen_group_, 0, 1);
  if (panel == kPanelCharList) frame = 5;
  if (panel == kPanelSetup) frame = 6;
  const int32_t y = panel == kPanelJob ? 102 : 162;
  caption_list_->DrawFrameEx2(frame, GetScreenWidth() / 2 + 14, y, 1, 1.0f, 0.0f,
                              PanelAlphaWhite(panel_alpha_), 0.0f, 0.0f);
}

void MyCharSelect::DrawPanel() {
  DrawPanelCaption(current_panel_);
  // The index needs no check here as long as current_panel_ is changed through OpenPanel, which
  // refuses values outside the table.
  const PanelCallbacks& panel = callbacks_[static_cast<size_t>(current_panel_)];
  if (panel.draw != nullptr) (this->*panel.draw)();
}

// Server panel.

void MyCharSelect::ShowServerPanel(bool show) {
  SelectScene* scene = Scene();
  for (int32_t id = select_ids::kServer0; id <= select_ids::kServer0 + 2; ++id)
    SetSceneObjectVisible(scene, id, show);
  SetSceneObjectVisible(scene, select_ids::kConnect, show);
  SetSceneObjectVisible(scene, select_ids::kFinish, show);
  server_active_ = show ? 1 : 0;
  server_chosen_ = show ? 0 : 1;
}

void MyCharSelect::DrawServerPanel() {
  if (!panel_visible(kPanelServer)) return;
  // While the login side asks for the second password, the group backdrop covers the scene.
  if (second_password_overlay_ != 0 && group_background_)
    group_background_->DrawFrameEx(0, 0, 0, 1, 1.0f, 0.0f, PanelAlphaWhite(panel_alpha_), 0.0f,
                                   0.0f);
}

// Returns true just for the call that switches to the channel panel. A full fade takes 15 calls,
// since 15 * 17 = 255.
bool MyCharSelect::UpdateServerPanel() {
  if (server_active_ == 0) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr) return false;
  // Set again on each active call, so nothing else can keep the camera away from this spot while
  // the server panel is up.
  scene->SetCameraPos(100.0, 100.0);
  if (server_chosen_ != 0) {
    panel_alpha_ -= 17.0f;
    if (panel_alpha_ <= 0.0f) {
      // The server list request goes out after the switch, so the channel preselected by
      // ShowChannelPanel comes from the records already in the table, not from the reply.
      ClosePanel(kPanelServer);
      OpenPanel(kPanelChannel);
      channel_active_ = 1;
      GetChannelServer().SendAgentServerListReq(static_cast<uint32_t>(selected_server_));
      return true;
    }
  } else {
    panel_alpha_ = std::min(panel_alpha_ + 17.0f, 255.0f);
  }
  for (int32_t id :
       {select_ids::kConnect, select_ids::kFinish, select_ids::kServer0, select_ids::kServer0 + 1})
    SetSceneObjectColour(scene, id, PanelGrey(panel_alpha_));
  HoverPass(scene, select_ids::kServer0, select_ids::kServer0 + 1);
  return false;
}

// Chooses a server without leaving the panel. The click is refused during a fade, for the server
// already chosen, and while the selected and remembered servers differ.
bool MyCharSelect::ServerPanelClick(jObject* object) {
  if (panel_alpha_ < 255.0f || object == nullptr) return false;
  const int32_t id = object->typeId;
  if (id != select_ids::kServer0 && id != select_ids::kServer0 + 1) return false;
  if (object->visible == 0) return false;
  const int32_t k = id - select_ids::kServer0;
  if (k == selected_server_ || k == remembered_server_) return false;
  if (selected_server_ != remembered_server_) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr || !scene->HitTest(*object, click_x_, click_y_)) return false;
  PlaySound2D(401, kClickSound, 0, 0);
  // A channel index means something only within its server, so the old choice is dropped with the
  // server.
  if (k != selected_server_) selected_channel_ = -1;
  // The choice needs the hover motion that HoverPass sets. With both values at 0, a click on a
  // hovered kServer0 + 1 moves both to 1; without the hover the click is still taken, but the
  // server stays.
  if (object->GetMotion() == 1) {
    selected_server_ = k;
    remembered_server_ = k;
  }
  return true;
}

// Confirms selected_server_, not the server of the object that was hit; changing the choice is
// left to ServerPanelClick.
bool MyCharSelect::ServerPanelDoubleClick(jObject* object) {
  if (panel_alpha_ < 255.0f || object == nullptr) return false;
  const int32_t id = object->typeId;
  if (id != select_ids::kServer0 && id != select_ids::kServer0 + 1) return false;
  if (object->inUse == 0 || object->visible == 0) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr || !scene->BoxHitTest(*object, click_x_, click_y_) ||
      !scene->HitTest(*object, click_x_, click_y_))
    return false;
  return ConfirmServer();
}

// Tries to leave the server panel and returns whether it may. Success only sets server_chosen_;
// UpdateServerPanel does the fade and the switch. The sound plays before the checks, so a refusal
// is heard too.
bool MyCharSelect::ConfirmServer() {
  PlaySound2D(547, kClickSound, 0, 0);
  bool any_open = false;
  for (int32_t c = 0; c < kChannelsPerServer; ++c) {
    const ChannelRecord* r = channel_table_.Find(selected_server_, c);
    if (r != nullptr && r->state != 0) any_open = true;
  }
  // One channel with a nonzero state is enough to go on. With none, accounts of level 1 and up
  // still pass and the others get the message.
  if (!any_open && AccountLevel.load() < 1) {
    Message(1150114);
    return false;
  }
  // Set before the password test, so the name is already in place when that test stops the
  // confirmation.
  SetCurrentServerName();
  if (SecondPasswordState.load() != 0 && second_password_entered_ == 0) return false;
  server_chosen_ = 1;
  return true;
}

// Servers 0..3 map to texts 101201..101204. For another index, such as -1, the previous name
// stays.
void MyCharSelect::SetCurrentServerName() {
  if (selected_server_ >= 0 && selected_server_ <= 3)
    CurrentServerName = Text(101201 + selected_server_);
}

// Takes 0 for no password and 1 for a registered one. Existing buttons are switched and recoloured
// first; a missing one is made at the end and comes out shown, because CreatePanelObject sets
// inUse.
void MyCharSelect::SetSecondPasswordButton(int32_t registered) {
  SelectScene* scene = Scene();
  SetSceneObjectVisible(scene, select_ids::kSecondSetup, registered == 0);
  SetSceneObjectVisible(scene, select_ids::kSecondClear, registered == 1);
  // The shown SECURITY button is drawn opaque: set up again over an existing object (a rebuilt
  // chapter, the way back to the server list) it would otherwise stay there fully transparent.
  SetSceneObjectColour(scene, select_ids::kSecondSetup, registered == 0 ? 0xFFFFFFFFu : 0u);
  SetSceneObjectColour(scene, select_ids::kSecondClear, 0xFFFFFFFFu);
  const bool has_password = registered != 0;
  const int32_t id = has_password ? select_ids::kSecondClear : select_ids::kSecondSetup;
  jSprite* sprite = has_password ? second_clear_.get() : second_setup_.get();
  // FindSceneObject also sees hidden buttons, so repeated calls do not add a second one. The place
  // is counted from the lower right corner: a 1024 by 768 screen gives 924, 731.
  if (FindSceneObject(scene, id) == nullptr && sprite != nullptr && motion_2btn_)
    CreatePanelObject(sprite, motion_2btn_.get(), id, 0, GetScreenWidth() - 100,
                      GetScreenHeight() - 37, kButtonObjectKind, 0);
}

// Starts the way back by setting flags and leaves current_panel_ alone. A miss returns false on
// the channel panel but true on the later ones, where the click counts as used up.
bool MyCharSelect::GoBackClick(jObject* object) {
  if (object == nullptr || object->typeId != select_ids::kGoBack) return false;
  if (current_panel_ < kPanelChannel || current_panel_ > kPanelSetup) return false;
  SelectScene* scene = Scene();
  const bool under = scene != nullptr && scene->HitTest(*object, click_x_, click_y_);
  if (current_panel_ == kPanelChannel) {
    if (!under) return false;
    channel_leaving_ = 1;
    channel_back_to_server_ = 1;
    return true;
  }
  if (!under) return true;
  // The last branch can only mean the setup panel, because the server and channel panels have been
  // dealt with above.
  PanelFade* fade = current_panel_ == kPanelGroup      ? &group_fade_
                    : current_panel_ == kPanelJob      ? &job_fade_
                    : current_panel_ == kPanelCharList ? &list_fade_
                                                       : &setup_fade_;
  fade->leaving = 1;
  fade->back = 1;
  if (current_panel_ == kPanelJob) job_preview_shown_ = 0;
  if (current_panel_ == kPanelCharList) list_received_ = 0;
  return true;
}

// Channel panel.

void MyCharSelect::ShowChannelPanel(bool show) {
  SelectScene* scene = Scene();
  for (int32_t i = 0; i < 12; ++i) SetSceneObjectVisible(scene, select_ids::kChannel0 + i, show);
  SetSceneObjectVisible(scene, select_ids::kConnect, show);
  SetSceneObjectVisible(scene, select_ids::kFinish, show);
  if (!show) channel_spare_ = 0;
  channel_active_ = show ? 1 : 0;
  channel_leaving_ = show ? 0 : 1;
  if (!show) return;
  selected_channel_ = -1;
  for (int32_t c = 0; c < kChannelButtonCount; ++c) {
    const ChannelRecord* r = channel_table_.Find(selected_server_, c);
    if (r == nullptr) continue;
    // Takes the first channel that can be entered: state 1 needs a load under 0.9, and states 0
    // and 2 are passed over. With state 0, then state 1 at 0.95, then state 1 at 0.4, the choice
    // is channel 2; with no match it stays -1.
    const bool take = r->state == 1 ? ChannelLoad(*r) < 0.9f : r->state != 0 && r->state != 2;
    if (take) {
      selected_channel_ = c;
      break;
    }
  }
}

void MyCharSelect::DrawChannelPanel() {
  if (!panel_visible(kPanelChannel)) return;
  const int32_t w = GetScreenWidth();
  const uint32_t colour = PanelAlphaWhite(panel_alpha_);
  if (channel_dialog_)
    channel_dialog_->DrawFrameEx2(0, w / 2 + 7, 362, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  if (selected_server_list_)
    selected_server_list_->DrawFrameEx2(selected_server_, w / 2 + 8, 237, 1, 1.0f, 0.0f, colour,
                                        0.0f, 0.0f);
  // Drawn after the dialog, so the button is not covered by it.
  DrawGoBackButton(Scene());
}

bool MyCharSelect::UpdateChannelPanel() {
  // Placed before the active test, so the refresh also runs while the panel itself is idle.
  if (GetChannelServer().IsActive()) {
    const uint32_t now = TickCount();
    // Unsigned subtraction keeps the interval right when the tick count wraps: now = 5 and a
    // request at 0xFFFFFFFB give 10.
    if (now - GetRequestTime() >= static_cast<uint32_t>(kChannelRefreshMs)) {
      GetChannelServer().SendServerListReq(0);
      SetRequestTime(now);
    }
  }
  if (channel_active_ == 0) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr) return false;
  const auto fade = [&] {
    for (int32_t i = 0; i < 12; ++i)
      SetSceneObjectColour(scene, select_ids::kChannel0 + i, PanelGrey(panel_alpha_));
    SetSceneObjectColour(scene, select_ids::kConnect, PanelGrey(panel_alpha_));
    SetSceneObjectColour(scene, select_ids::kFinish, PanelGrey(panel_alpha_));
  };
  if (channel_leaving_ != 0) {
    panel_alpha_ = std::max(panel_alpha_ - 17.0f, 0.0f);
    fade();
    if (panel_alpha_ <= 0.0f) {
      // Takes the pressed look off the chosen button before it is hidden, so it does not come back
      // lit when the panel opens again.
      SetSceneObjectMotion(scene, select_ids::kChannel0 + selected_channel_, 0);
      ClosePanel(kPanelChannel);
      // The flag set by GoBackClick picks the way out: back to the server panel, or on to the
      // character list. It is cleared after use so that the next fade-out goes forward again.
      if (channel_back_to_server_ != 0) {
        OpenPanel(kPanelServer);
        channel_back_to_server_ = 0;
      } else {
        OpenPanel(kPanelCharList);
        hovered_row_flag_ = 0;
      }
    }
    return false;
  }
  panel_alpha_ = std::min(panel_alpha_ + 17.0f, 255.0f);
  fade();
  // Hovering and the mark of the chosen channel wait until the panel is fully opaque.
  if (panel_alpha_ < 255.0f) return false;
  HoverPass(scene, select_ids::kChannel0, select_ids::kChannel0 + 15);
  // Must follow HoverPass, which resets the chosen button to motion 0 when the mouse is elsewhere.
  if (selected_channel_ >= 0)
    SetSceneObjectMotion(scene, select_ids::kChannel0 + selected_channel_, 2);
  return false;
}

// Only stores the channel; UpdateChannelPanel gives the button motion 2 on a later call. While the
// character server is connecting, the choice is locked except for account levels 1 and 2.
bool MyCharSelect::ChannelPanelClick(jObject* object) {
  if (current_panel_ != kPanelChannel || object == nullptr || object->inUse == 0) return false;
  const int32_t id = object->typeId;
  if (id < select_ids::kChannel0 || id > select_ids::kChannel0 + 15) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr || !scene->HitTest(*object, click_x_, click_y_)) return false;
  const int32_t level = AccountLevel.load();
  if (GetCharSelServer().IsConnecting() && level != 1 && level != 2) return false;
  PlaySound2D(547, kClickSound, 0, 0);
  selected_channel_ = id - select_ids::kChannel0;
  return true;
}

bool MyCharSelect::ChannelPanelDoubleClick(jObject* object) {
  // A fading panel takes no double click: a fade-out is already on its way to another panel.
  if (panel_alpha_ < 255.0f) return false;
  if (current_panel_ != kPanelChannel || object == nullptr || object->inUse == 0) return false;
  const int32_t id = object->typeId;
  if (id < select_ids::kChannel0 || id > select_ids::kChannel0 + 15) return false;
  const int32_t level = AccountLevel.load();
  if (GetCharSelServer().IsConnecting() && level != 1 && level != 2) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr || !scene->BoxHitTest(*object, click_x_, click_y_)) return false;

  PlaySound2D(547, kClickSound, 0, 0);
  selected_channel_ = id - select_ids::kChannel0;
  const bool test = TestServerMode != 0;
  const ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  // A channel missing from the table counts as state 0. State 1 therefore implies a record, which
  // is why the load test below may use r.
  const uint8_t state = r != nullptr ? r->state : 0;
  bool accepted = true;
  if (state == 1 && ChannelLoad(*r) > 0.9f) {
    // The message is shown even to accounts whose level lets them through; it informs them without
    // stopping them.
    Message(1150085);
    accepted = level > 0;
  } else if (state == 0 || state == 2) {
    Message(1150099);
    accepted = test || level > 0;
  }
  if (accepted && (test || state != 0)) {
    // A refusal puts the panel back to active and fully opaque, so the user can choose again. The
    // double click is reported as handled either way.
    if (!SendSelectServer()) {
      channel_leaving_ = 0;
      channel_active_ = 1;
      panel_alpha_ = 255.0f;
    }
  }
  return true;
}

// Returns false when the choice is refused, with a message shown. True does not mean that a packet
// went out: state 2 at level 0, and states above 2, return true without sending.
bool MyCharSelect::SendSelectServer() {
  const ChannelRecord* r = channel_table_.Find(selected_server_, selected_channel_);
  if (r == nullptr || r->state == 0) {
    // Three cases get their own message: no server chosen, a known channel with state 0, and a
    // channel the table does not hold.
    if (selected_server_ < 0)
      Message(1150044);
    else if (r != nullptr)
      Message(1150113);
    else
      Message(1150073);
    return false;
  }
  const int32_t level = AccountLevel.load();
  if (r->state == 1) {
    const int32_t c = r->capacity;
    // Reads the low 16 bits of the count as a signed number: 0x0001000A counts as 10 users.
    const int32_t u = static_cast<int16_t>(r->userCount & 0xFFFFu);
    // A tenth of the places is held back, rounded down. With a capacity of 100 a normal account
    // enters up to 89 users, and an account above level 0 up to 94.
    const bool room = u < c - static_cast<int32_t>(c * 0.1);
    const bool gm_room = level > 0 && u < c - 5;
    if (!room && !gm_room) {
      Message(1150085);
      return false;
    }
  } else if (r->state == 2) {
    if (level <= 0) return true;
  } else {
    return true;
  }
  CPacketSelectServer packet;
  packet.group_id = r->groupId;
  packet.server_id = r->channelId;
  GetChannelServer().SendPacket(packet);
  SelectedServerId = r->groupId;
  // Clears the slot choice, which belonged to the character list of the channel chosen before.
  selected_slot_ = -1;
  return true;
}

}  // namespace vaelmoor

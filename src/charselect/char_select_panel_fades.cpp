// The fades of the character list and the creation panels: each panel fades in while it stays
// and fades out before the next one opens; the job panel's figures and illustrations slide in.
#include <algorithm>

#include "charselect/character_list_port.h"
#include "charselect/my_char_select.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/login_state.h"
#include "net/packet.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

constexpr char kGroupSound[] = "sound/Ui_Effect/Ui_Effect_GroupAppear.wav";
constexpr char kJobSound[] = "sound/Skill_Effect/Skill_2J_16.wav";
constexpr uint32_t kNameBoxEditId = 30011;
// 255 / 17 is 15, so a full fade takes 15 updates and lands exactly on the end values.
constexpr int32_t kFadeStep = 17;
constexpr int32_t kSlideStep = 30;
constexpr int32_t kBlinkMs = 500;
constexpr int32_t kGroupDecoration = 81000000;

// The limits matter beyond looks: other code waits for exactly 255 before it accepts a double
// click or draws text, and for 0 before it changes panels.
float FadeStep(float alpha, bool leaving) {
  return leaving ? std::max(alpha - kFadeStep, 0.0f) : std::min(alpha + kFadeStep, 255.0f);
}

// The free-standing figures stand in screen coordinates.
Rect FigureView() {
  return {0, 0, GetScreenWidth(), GetScreenHeight()};
}

// Moves by at most one step and stops on the target: from 100 towards 120 it gives 120, not 130. A
// value already there stays.
int32_t Toward(int32_t value, int32_t target) {
  return value < target ? std::min(value + kSlideStep, target)
                        : std::max(value - kSlideStep, target);
}

}  // namespace

// Where the two illustrations of a job come to rest, as x positions. The first belongs to the
// picture drawn first, which is the boy for jobs 2, 3 and 4 and the girl otherwise.
std::array<int32_t, 2> JobSlideTargets(int32_t job) {
  switch (job) {
    case 1:
      return {120, 250};
    case 2:
      return {110, 285};
    case 3:
      return {150, 275};
    case 4:
      return {155, 315};
    default:
      return job >= 6 && job <= 10 ? std::array<int32_t, 2>{170, 330}
                                   : std::array<int32_t, 2>{170, 270};
  }
}

// The scene's buttons are not drawn with the panel's colour, so the fade reaches them through
// their own colour.
void MyCharSelect::GreyButtons(const std::initializer_list<int32_t>& ids) {
  for (int32_t id : ids) SetSceneObjectColour(Scene(), id, PanelGrey(panel_alpha_));
}

// Gives each active button motion 1 under the mouse and 0 elsewhere, changing it only when it
// differs. A button left in another motion, such as the pressed 2 of the slot arrows, returns to 0
// or 1 on the next call.
void MyCharSelect::HoverButtons(const std::initializer_list<int32_t>& ids) {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  for (int32_t id : ids) {
    jObject* o = FindLiveSceneObject(scene, id);
    if (o == nullptr || o->active == 0) continue;
    const int32_t motion = scene->HitTest(*o, MouseX.load(), MouseY.load()) ? 1 : 0;
    if (o->GetMotion() != motion) o->SetAction(motion);
  }
}

// Group panel (2).

void MyCharSelect::ShowGroupPanel(bool show) {
  // Runs over consecutive ids from the decoration up to the second group button, both included.
  for (int32_t id = kGroupDecoration; id <= select_ids::kGroup2; ++id)
    SetSceneObjectVisible(Scene(), id, show);
  group_fade_.active = show ? 1 : 0;
  group_fade_.leaving = 0;
}

// The buttons are drawn in the colour that UpdateGroupPanel last gave them, so they fade with the
// panel.
void MyCharSelect::DrawGroupPanel() {
  if (!panel_visible(kPanelGroup)) return;
  SelectScene* scene = Scene();
  for (int32_t id : {select_ids::kGroup1, select_ids::kGroup2}) {
    jObject* o = FindLiveSceneObject(scene, id);
    if (o != nullptr) o->Draw(scene->ViewRect(), o->color);
  }
  DrawGoBackButton(scene);
}

// Only records the choice and starts the fade-out; UpdateGroupPanel opens the job panel once the
// alpha is 0.
bool MyCharSelect::GroupPanelClick(jObject* object) {
  if (object == nullptr) return false;
  if (object->typeId != select_ids::kGroup1 && object->typeId != select_ids::kGroup2) return false;
  chosen_group_ = object->typeId == select_ids::kGroup1 ? 0 : 1;
  group_fade_.leaving = 1;
  group_chosen_ = 1;
  PlaySound2D(547, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
  return true;
}

// Fades the group panel and, when it has faded out, opens the next one: back to the list, or on to
// the job panel if a group was chosen. Going back wins if both flags are set.
bool MyCharSelect::UpdateGroupPanel() {
  SelectScene* scene = Scene();
  if (scene == nullptr || group_fade_.active == 0) return false;
  panel_alpha_ = FadeStep(panel_alpha_, group_fade_.leaving != 0);
  GreyButtons({select_ids::kGroup1, select_ids::kGroup2});
  if (group_fade_.leaving != 0 && panel_alpha_ <= 0.0f) {
    if (group_fade_.back != 0) {
      ClosePanel(kPanelGroup);
      OpenPanel(kPanelCharList);
      list_loaded_ = 1;
      // UpdateCharListPanel switched the figures off when the list closed, so they are switched on
      // again here.
      for (int32_t i = 0; i < scene->PlayerCount(); ++i)
        if (jObject_Player* p = scene->Player(i)) p->inUse = 1;
      // Asks for the entries of the page again; OnCharacterPage stores such a set of three and
      // rebuilds the figures.
      GetCharacterListPort().SendPageRequest(character_page_);
    } else if (group_chosen_ != 0) {
      PlaySound2D(633, kJobSound, 0, 0);
      ClosePanel(kPanelGroup);
      OpenPanel(kPanelJob);
    }
    // Cleared once both have been read, so that an old choice cannot steer the next fade-out.
    group_fade_.back = 0;
    group_chosen_ = 0;
    return false;
  }
  HoverButtons({select_ids::kGroup1, select_ids::kGroup2});
  return false;
}

// Job panel (3).

void MyCharSelect::LoadJobPreviews() {
  // The position in this list is the job index, so the order must not change.
  static constexpr const char16_t* kNames[11] = {
      u"Wizard",    u"warrior", u"assassin",  u"barbarian", u"ranger",   u"spearman",
      u"assassin2", u"magi",    u"jenissary", u"mamluk",    u"Berserker"};
  for (size_t job = 0; job < job_previews_.size(); ++job) {
    Figure& f = job_previews_[job];
    const std::u16string base = std::u16string(u"./Image/Ui/Preview Job/") + kNames[job];
    // The object holds plain pointers to the old sprite and motions, so it goes before they are
    // replaced.
    f.object.reset();
    if (!LoadSprite(f.sprite, base + u".spr") || !f.sprite ||
        !LoadMotionSet(f.motions, base + u".mot") || !f.motions)
      continue;
    f.object = std::make_unique<jObject>();
    f.object->sprite = f.sprite.get();
    f.object->motionSet = f.motions.get();
    f.object->inUse = 1;
    f.object->active = 1;
    f.object->SetAction(0);
    f.object->SetPos(730, GetScreenHeight() - 250);
  }
}

void MyCharSelect::ReleaseJobPreviews() {
  // A fresh Figure has no object, so job_preview_loaded answers false from here on.
  for (Figure& f : job_previews_) f = Figure{};
}

bool MyCharSelect::job_preview_loaded(int32_t job) const {
  return job >= 0 && job < 11 && job_previews_[static_cast<size_t>(job)].object != nullptr;
}

// Draws the description, the figure and the two illustrations of the current job in the panel's
// fading colour. The job index is clamped to 0..10 first, because it indexes the figures and picks
// the frames.
void MyCharSelect::DrawJobPanel() {
  if (!panel_visible(kPanelJob)) return;
  SelectScene* scene = Scene();
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  const uint32_t colour = PanelAlphaWhite(panel_alpha_);
  DrawGoBackButton(scene);
  if (jObject* select = FindLiveSceneObject(scene, select_ids::kSelectJob))
    select->Draw(scene->ViewRect(), select->color);
  const int32_t job = std::clamp(job_index_, 0, 10);
  if (job_descriptions_) {
    job_descriptions_->DrawFrameEx2(0, w / 2 + 15, 227, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    // Frame 0 is drawn beneath for every job, and the job's own frame lies one further on: job 3
    // uses frame 4.
    job_descriptions_->DrawFrameEx2(job + 1, w / 2 + 15, 229, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  // Set by UpdateJobPanel after the slide-in, so the figure does not appear while the
  // illustrations are still moving.
  if (job_preview_shown_ != 0) {
    if (jObject* figure = job_previews_[static_cast<size_t>(job)].object.get()) {
      figure->SetPos(730, h - 250);
      figure->Draw(FigureView(), static_cast<int32_t>(colour));
    }
  }
  switch (job) {
    case 0:
    case 5:
    case 8:
    case 9:
    case 10:
      job_heights_ = {450, 450};
      break;
    case 1:
      job_heights_ = {400, 450};
      break;
    case 3:
      job_heights_ = {455, 430};
      break;
    case 4:
    case 7:
      job_heights_ = {420, 470};
      break;
    default:
      break;  // 2 and 6 keep the previous job's heights
  }
  // The first picture lies beneath the second, so this also decides which of the two overlaps the
  // other.
  const bool boy_first = job == 2 || job == 3 || job == 4;
  jSprite* first = boy_first ? job_boys_.get() : job_girls_.get();
  jSprite* second = boy_first ? job_girls_.get() : job_boys_.get();
  if (first != nullptr)
    first->DrawFrameEx2(job, job_slides_[0], job_heights_[0], 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  // The second picture sits 65 lower than its table height: for job 1 the two are drawn at y = 400
  // and 515.
  if (second != nullptr)
    second->DrawFrameEx2(job, job_slides_[1], job_heights_[1] + 65, 1, 1.0f, 0.0f, colour, 0.0f,
                         0.0f);
}

// Slides and fades the job panel in, and on leaving runs both backwards before the next panel
// opens.
bool MyCharSelect::UpdateJobPanel() {
  if (Scene() == nullptr || job_fade_.active == 0) return false;
  const std::array<int32_t, 2> target = JobSlideTargets(job_index_);
  if (job_fade_.leaving == 0) {
    job_slides_[0] = Toward(job_slides_[0], target[0]);
    job_slides_[1] = Toward(job_slides_[1], target[1]);
    panel_alpha_ = FadeStep(panel_alpha_, false);
    // Both movements must be finished: the second picture on its target and the alpha full.
    if (job_slides_[1] == target[1] && panel_alpha_ >= 255.0f) job_preview_shown_ = 1;
  } else {
    panel_alpha_ = FadeStep(panel_alpha_, true);
    job_slides_[0] = std::max(job_slides_[0] - kSlideStep, 0);
    job_slides_[1] = std::max(job_slides_[1] - kSlideStep, 0);
    // Leaving ends when the second picture has slid out, not when the alpha reaches 0. From 270
    // that takes nine steps of 30.
    if (job_slides_[1] == 0) {
      // The flag is read before it is cleared, since it still has to choose between the group
      // panel and the setup panel below.
      const bool back = job_fade_.back != 0;
      job_fade_.back = 0;
      ClosePanel(kPanelJob);
      if (back) {
        OpenPanel(kPanelGroup);
      } else {
        OpenPanel(kPanelSetup);
        BeginCreation();
      }
      return false;
    }
  }
  GreyButtons({select_ids::kPrevJob, select_ids::kNextJob});
  HoverButtons({select_ids::kPrevJob, select_ids::kNextJob});
  // The figure's animation advances only while it is shown.
  if (job_preview_shown_ != 0) {
    if (jObject* figure =
            job_previews_[static_cast<size_t>(std::clamp(job_index_, 0, 10))].object.get())
      figure->ProcessInView(FigureView());
  }
  return false;
}

// Setup panel (5).

void MyCharSelect::ShowSetupPanel(bool show) {
  SelectScene* scene = Scene();
  for (int32_t id : {select_ids::kCreate2, select_ids::kCheckName, 20047, 20048, 20049, 20050,
                     select_ids::kMale, select_ids::kFemale})
    SetSceneObjectVisible(scene, id, show);
  setup_fade_.active = show ? 1 : 0;
  setup_fade_.leaving = 0;
  if (!show) {
    for (int32_t id = select_ids::kWeapon0; id <= select_ids::kWeapon0 + 20; ++id)
      SetSceneObjectVisible(scene, id, false);
    for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
      SetSceneObjectVisible(scene, id, false);
    for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
      SetSceneObjectVisible(scene, id, false);
    return;
  }
  SetSceneObjectMotion(scene, select_ids::kMale, 1);
  SetSceneObjectMotion(scene, select_ids::kFemale, 0);
  const int32_t first =
      job_index_ <= 5 ? 2 * job_index_ + select_ids::kWeapon0 : 2 * job_index_ + 1531529;
  SetSceneObjectVisible(scene, first, true);
  // 1531540 has no partner; its neighbour already belongs to the next job.
  if (first != 1531540) SetSceneObjectVisible(scene, first + 1, true);
  // Every pair lights the button of its job's first weapon: the left one, but the right one
  // for the last three jobs.
  for (int32_t id : {1531530, 1531532, 1531534, 1531536, 1531538, 1531540, 1531541, 1531543}) {
    SetSceneObjectMotion(scene, id, 1);
    if (id != 1531540) SetSceneObjectMotion(scene, id + 1, 0);
  }
  for (int32_t id : {1531546, 1531548, 1531550}) {
    SetSceneObjectMotion(scene, id, 1);
    SetSceneObjectMotion(scene, id - 1, 0);
  }
  // Both rows start from the beginning again, so an offset from an earlier visit does not carry
  // over.
  hair_offset_ = 0;
  eye_offset_ = 0;
  ShowHairRow(0);
  ShowEyeRow(0);
  SelectFirstLooks();
}

// Lights one hair and one eye button and puts out the rest. Gender 2 starts at the second half of
// each set, the fifth of eight hairs and the sixth of ten eyes.
void MyCharSelect::SelectFirstLooks() {
  SelectScene* scene = Scene();
  const int32_t hair = gender_ == 2 ? select_ids::kHair0 + 4 : select_ids::kHair0;
  const int32_t eye = gender_ == 2 ? select_ids::kEye0 + 5 : select_ids::kEye0;
  for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
    SetSceneObjectMotion(scene, id, id == hair ? 1 : 0);
  for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
    SetSceneObjectMotion(scene, id, id == eye ? 1 : 0);
}

void MyCharSelect::DrawSetupPanel() {
  if (!panel_visible(kPanelSetup)) return;
  DrawGoBackButton(Scene());
}

// The figure being created has id -1 and is active. Empty-slot previews also have -1 but are
// inactive, so the second test keeps them. The search stops at the first match.
void MyCharSelect::ResetCreationPreview() {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
    jObject_Player* p = scene->Player(i);
    if (p != nullptr && p->GetServerId() == -1 && p->active != 0) {
      p->Reset();
      return;
    }
  }
}

// Fades the setup panel and its buttons. After the fade-out it either returns to the job panel or
// opens the character list and asks the server for it anew.
bool MyCharSelect::UpdateSetupPanel() {
  SelectScene* scene = Scene();
  if (scene == nullptr || setup_fade_.active == 0) return false;
  panel_alpha_ = FadeStep(panel_alpha_, setup_fade_.leaving != 0);
  GreyButtons({20047, 20048, 20049, 20050, select_ids::kCheckName});
  // The choice buttons are found by id range among the button objects, so those in use are tinted
  // without listing each id.
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0) continue;
    const int32_t id = o->typeId;
    if ((id >= select_ids::kWeapon0 && id <= select_ids::kWeapon0 + 20) ||
        (id >= select_ids::kHair0 && id < select_ids::kHair0 + 8) ||
        (id >= select_ids::kEye0 && id < select_ids::kEye0 + 10))
      o->color = static_cast<int32_t>(PanelGrey(panel_alpha_));
  }
  // Nothing below runs until the panel is leaving and fully faded out.
  if (setup_fade_.leaving == 0 || panel_alpha_ > 0.0f) return false;
  const bool back = setup_fade_.back != 0;
  setup_fade_.back = 0;
  ClosePanel(kPanelSetup);
  // Emptied on both ways out, so the next creation starts without the old name.
  if (CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(kNameBoxEditId)) edit->buffer.Clear();
  if (back) {
    OpenPanel(kPanelJob);
    begin_create_ = 0;
    screen_mode_ = 2;
    return false;
  }
  OpenPanel(kPanelCharList);
  screen_mode_ = 2;
  // The stored list does not know what was created, so the whole list is requested again.
  const auto m = BuildCharListRequest(AccountIdText, SendSerial.load());
  GetCharSelServer().SendCharListReq(m.data());
  ChapterPhase = 2;
  return false;
}

// Character list (4).

void MyCharSelect::BuildCharListMarks() {
  // A mark's motions lie beside its sprite, or it shares the buttons' two motions.
  auto build = [&](Figure& f, const std::u16string& sprite, const std::u16string& motions,
                   jMotionSet* shared) {
    // Starts from an empty figure; when loading fails its object stays null, and both drawing and
    // stepping skip it.
    f = Figure{};
    const bool loaded = shared != nullptr
                            ? ReloadSprite(f.sprite, sprite)
                            : LoadUISpriteFolder(f.sprite, sprite, f.motions, motions);
    if (!loaded || !f.sprite || (shared == nullptr && !f.motions)) return;
    jMotionSet* set = shared != nullptr ? shared : f.motions.get();
    f.object = std::make_unique<jObject>();
    f.object->sprite = f.sprite.get();
    f.object->motionSet = set;
    f.object->inUse = 1;
    f.object->active = 1;
    f.object->SetAction(0);
  };
  build(position_mark_, u"PosMark_Char.spr", u"PosMark_Char.mot", nullptr);
  build(wings_, u"charwings2.spr", u"charwings2.mot", nullptr);
  // The buttons' motions must be loaded before this call and must outlive the mark, which only
  // keeps a pointer to them. A null here would send build to the branch that loads motions from a
  // file.
  build(cancel_deletion_, u"Bttn_Char_Delete_Cancel.spr", u"", motion_2btn_.get());
  ReloadSprite(seal_, u"Img_CharacterSeal.spr");
  ReloadSprite(delete_info_, u"Img_Dlg_DelCharInfo.spr");
  // The creation panels' images.
  ReloadSprite(group_background_, u"Img_Bg_SetGroup.spr");
  ReloadSprite(job_background_, u"Img_Bg_SelJob.spr");
  ReloadSprite(job_descriptions_, u"ImgList_Job_Descript.spr");
  ReloadSprite(job_boys_, u"ImgList_SelectJob_Boy.spr");
  ReloadSprite(job_girls_, u"ImgList_SelectJob_Girl.spr");
  ReloadSprite(setup_background_, u"Img_Bg_SetChar.spr");
}

// Advances the animations of the marks drawn over the list. The cancel mark moves only while the
// selected character has a deletion date, and its hit test uses the position from the last draw.
void MyCharSelect::StepCharListMarks() {
  const Rect screen = FigureView();
  if (position_mark_.object && position_mark_.object->active != 0)
    position_mark_.object->ProcessInView(screen);
  if (wings_.object && wings_.object->active != 0) wings_.object->ProcessInView(screen);
  jObject* cancel = cancel_deletion_.object.get();
  if (cancel == nullptr || cancel->active == 0 || selected_slot_ < 0 ||
      Entry(selected_slot_).lock <= 0)
    return;
  cancel->ProcessInView(screen);
  const int32_t motion = cancel->HitTest(screen, MouseX.load(), MouseY.load()) ? 1 : 0;
  if (cancel->GetMotion() != motion) cancel->SetMotion(motion);
}

// Runs one step of the list panel: decoration, fade, marks, arrows, hover and the blinking page
// arrow. When a fade-out ends it opens the channel panel or the group panel and skips the rest.
bool MyCharSelect::UpdateCharListPanel() {
  SelectScene* scene = Scene();
  if (scene == nullptr || list_fade_.active == 0) return false;
  // The decoration plays its motions one after another.
  if (jObject* deco = FindLiveSceneObject(scene, select_ids::kDecoration)) {
    const int32_t count = deco->motionSet != nullptr ? deco->motionSet->motionCount : 0;
    if (deco->IsLastFrame() && deco->IsFrameDone() != 0) ++decoration_counter_;
    // With three motions the counter runs 0, 1, 2 and then back to 0. With none it stays 0, and
    // the test below keeps SetAction from being called.
    if (decoration_counter_ >= count) decoration_counter_ = 0;
    if (decoration_counter_ < count && deco->GetMotion() != decoration_counter_)
      deco->SetAction(decoration_counter_);
  }
  panel_alpha_ = FadeStep(panel_alpha_, list_fade_.leaving != 0);
  GreyButtons({select_ids::kStart, select_ids::kCreate, select_ids::kDelete, select_ids::kPrevPage,
               select_ids::kNextPage, select_ids::kDecoration});
  if (list_fade_.leaving != 0 && panel_alpha_ <= 0.0f) {
    // back means a return to the channels; otherwise the create button started the fade.
    const bool back = list_fade_.back != 0;
    list_fade_.back = 0;
    ClosePanel(kPanelCharList);
    if (back) {
      OpenPanel(kPanelChannel);
    } else {
      OpenPanel(kPanelGroup);
      PlaySound2D(550, kGroupSound, 0, 0);
      create_pending_ = 0;
    }
    // The previews would otherwise stand behind the next panel; UpdateGroupPanel switches them on
    // again on the way back.
    for (int32_t i = 0; i < scene->PlayerCount(); ++i)
      if (jObject_Player* p = scene->Player(i)) p->inUse = 0;
    return false;
  }
  StepCharListMarks();
  if (current_panel_ == kPanelCharList && selected_slot_ >= 0) {
    const CharListEntry& e = Entry(selected_slot_);
    const bool movable = e.move_flag == 0 && e.shown != 0;
    ShowSlotMoveButtons(movable);
    if (movable) {
      // The arrows stand either side of the selected character's feet.
      const Point at = CharacterSlotStandPoint(selected_slot_);
      if (jObject* left = FindSceneObject(scene, select_ids::kSlotMoveLeft))
        left->SetPos(at.x - 45, at.y + 30);
      if (jObject* right = FindSceneObject(scene, select_ids::kSlotMoveRight))
        right->SetPos(at.x + 45, at.y + 30);
    }
  }
  // Comes after the arrows are placed, so the mouse is tested against their new positions, and
  // before the blinking, which overrides the next-page button's motion.
  HoverButtons({select_ids::kDelete, select_ids::kStart, select_ids::kCreate, select_ids::kPrevPage,
                select_ids::kNextPage, 20054, select_ids::kSlotMoveLeft,
                select_ids::kSlotMoveRight});
  // An open fourth slot beyond this page: the next-page arrow blinks.
  if (Entry(3).slot_open == 1 && character_page_ < LastPage()) {
    const uint32_t now = TickCount();
    // Unsigned subtraction survives the wrap of the tick counter: a stamp of 4294967096 and a
    // present time of 100 give 300, so the blink waits on.
    if (now - blink_stamp_ >= static_cast<uint32_t>(kBlinkMs)) {
      blink_stamp_ = now;
      blink_on_ = blink_on_ != 0 ? 0 : 1;
    }
    if (jObject* next = FindLiveSceneObject(scene, select_ids::kNextPage))
      if (next->GetMotion() != blink_on_) next->SetAction(blink_on_);
  }
  return false;
}

// Asks the server to move the selected character one slot left or right, after checking locally
// that the move is possible. It returns true for either arrow even when nothing is sent, and false
// for other objects.
bool MyCharSelect::SlotMoveButtonDown(jObject* object) {
  if (object == nullptr) return false;
  const bool up = object->typeId == select_ids::kSlotMoveLeft;
  if (!up && object->typeId != select_ids::kSlotMoveRight) return false;
  const int32_t s = selected_slot_;
  if (s < 0 || s >= 12) return true;
  auto fixed = [&](int32_t slot) {
    const CharListEntry& e = Entry(slot);
    return e.shown != 0 && e.move_flag == 0;
  };
  if (fixed(s) || (up && s > 0 && fixed(s - 1)) || (!up && fixed(s + 1))) {
    Message(1150122);
    return true;
  }
  // The left arrow stops at slot 0 and the right one at a slot that is not open. From slot 11 this
  // reads Entry(12), which Entry still accepts.
  if ((up && s == 0) || (!up && Entry(s + 1).slot_open == 0)) {
    Message(1150121);
    return true;
  }
  const int32_t target = up ? s - 1 : s + 1;
  // The selection moves on at once, before the server answers; the stored entries are not swapped
  // here.
  selected_slot_ = target;
  // Both slots are sent counted from 0, unlike the delete request, which counts from 1.
  const auto m = BuildSlotMoveRequest(static_cast<uint8_t>(s), static_cast<uint8_t>(target));
  GetCharSelServer().Send16(m.data());
  // The pressed motion lasts until HoverButtons next sets the arrow to 0 or 1.
  object->SetAction(2);
  return true;
}

}  // namespace vaelmoor

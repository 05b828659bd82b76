// Character creation: the group and job choice, the setup of the live preview, the name check
// and the create request with its answer.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "charselect/char_select_settings.h"
#include "charselect/character_list_port.h"
#include "charselect/my_char_select.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "device/sound_front_ends.h"
#include "gamedata/name_validation.h"
#include "gamedata/startup_data.h"
#include "gui/gui_ime_edit_box.h"
#include "net/char_sel_server.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "resources/resource_id_maps.h"
#include "world/particle_manager.h"

namespace vaelmoor {

namespace {

constexpr char kClickSound[] = "sound/Ui_Effect/UI_buttonselect.wav";
constexpr char kGroupSound[] = "sound/Ui_Effect/Ui_Effect_GroupAppear.wav";
constexpr uint32_t kNameBoxEditId = 30011;
// The setup panel's origin, the name box's base position: the screen's top-left corner.
constexpr int32_t kSetupOriginX = 0;
constexpr int32_t kSetupOriginY = 0;

// Rows are ordered by the job index the panel steps through, not by the job code in the last
// column: index 5 carries code 11. Indexes 0 to 5 and 6 to 10 are the two ranges ShowJobPanel
// chooses from. Index 5 names the same weapon twice because it has a single weapon button.
constexpr JobRow kJobs[11] = {
    {8130011, 8130012, 8050012, 8060012, 3},      {8110011, 8110012, 8010012, 8020012, 1},
    {8120011, 8120012, 8030012, 8040012, 2},      {8140011, 8140012, 8070012, 8080012, 4},
    {8160011, 8160012, 7930012, 7940012, 5},      {8150011, 8150012, 7910012, 7910012, 11},
    {18120601, 18120602, 18030601, 18080601, 7},  {18130601, 18130602, 18050601, 18060601, 8},
    {18160601, 18160602, 17940601, 18010601, 10}, {18110601, 18110602, 18020601, 18040601, 6},
    {18140601, 18140602, 18070601, 17950601, 9}};

// The weapon each button 1531530..1531550 selects.
constexpr uint32_t kButtonWeapons[21] = {8050012,  8060012,  8010012,  8020012,  8030012,  8040012,
                                         8070012,  8080012,  7930012,  7940012,  7910012,  18030601,
                                         18080601, 18050601, 18060601, 18010601, 17940601, 18040601,
                                         18020601, 17950601, 18070601};

constexpr uint32_t kMaleHair[4] = {9050321, 9050323, 9050325, 9050327};
constexpr uint32_t kFemaleHair[4] = {9050322, 9050324, 9050326, 9050328};
constexpr uint32_t kMaleEyes[5] = {9150941, 9150943, 9150945, 9150947, 9150949};
// The order follows the buttons, not the ids: the third female button gives 9150950 and the fifth
// 9150946.
constexpr uint32_t kFemaleEyes[5] = {9150942, 9150944, 9150950, 9150948, 9150946};

// The first weapon button of a job (one button for job 5).
int32_t FirstWeaponButton(int32_t job) {
  // The single button of job 5 shifts all later jobs down by one id: job 5 starts at kWeapon0 + 10
  // and job 6 at kWeapon0 + 11 instead of + 12.
  return job <= 5 ? 2 * job + select_ids::kWeapon0 : 2 * job + select_ids::kWeapon0 - 1;
}

}  // namespace

const JobRow& JobTableRow(int32_t job) {
  // Clamping makes an index of -1 give the first job and 11 the last, so no caller reads past the
  // table.
  return kJobs[std::clamp(job, 0, 10)];
}

void MyCharSelect::BeginCreation() {
  PlaySound2D(401, kClickSound, 0, 0);
  if (CharacterCount() < 13) {
    GetCharacterListPort().SendCreateMode(1, character_page_);
    // The screen does not change yet. This flag tells OnCreateAnswer that the page answer should
    // open the setup.
    begin_create_ = 1;
  } else {
    Message(1022032);
  }
}

void MyCharSelect::SendNameCheck() {
  PlaySound2D(547, kClickSound, 0, 0);
  CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(kNameBoxEditId);
  const std::u16string name = edit != nullptr ? edit->buffer.text.substr(0, 40) : u"";
  // Remembered so that SendCreateCharacter can tell whether the name was edited after its check.
  // It is stored before validation, so a name rejected below replaces the earlier one too.
  checked_name_ = name;
  // Only result 1 sends a request; the other results show a message and leave the server out of
  // it.
  switch (ValidateName(name.c_str(), true, true)) {
    case 1: {
      const auto m =
          BuildNameCheckRequest(WideToMultiByte(ServiceCodePage(), name), SendSerial.load());
      GetCharSelServer().Send32(m.data());
      return;
    }
    case 0:
      Message(1022052);
      return;
    case -1:
      Message(1022042);
      return;
    case -2:
      Message(1022021);
      return;
    case -3:
      Message(1022022);
      return;
    default:
      Message(100020);
      return;
  }
}

void MyCharSelect::OnNameCheck(bool accepted) {
  // The answer carries no name here; the comparison with checked_name_ in SendCreateCharacter ties
  // it to the text that was checked.
  name_checked_ = accepted ? 1 : 0;
}

// Returns true only when the request has been sent. The tests stop at the first that fails: no
// accepted name check, a create still pending, a name that differs from the checked one, and then
// a second validation for accounts at level 0 or below.
bool MyCharSelect::SendCreateCharacter() {
  if (name_checked_ == 0) {
    Message(1022053);
    return false;
  }
  PlaySound2D(401, kClickSound, 0, 0);
  // A second click while the first request waits for its answer sends nothing; OnCreateAnswer and
  // OnCreateRefused clear the flag.
  if (create_pending_ != 0) return false;
  CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(kNameBoxEditId);
  const std::u16string name = edit != nullptr ? edit->buffer.text.substr(0, 40) : u"";
  if (name != checked_name_) {
    Message(1150087);
    if (edit != nullptr) edit->buffer.Clear();
    return false;
  }
  if (AccountLevel.load() <= 0) {
    const int result = ValidateName2(name.c_str(), true);
    if (result != 1) {
      // Starts with the text for a result not listed below: -4 ends as 100020, while 2 keeps
      // 1022058.
      int32_t text = 1022058;
      if (result == 0) text = 1022052;
      if (result == -1) text = 1022042;
      if (result == -2) text = 1022021;
      if (result == -3) text = 1022022;
      if (result == -4) text = 100020;
      Message(text);
      return false;
    }
  }
  // Also decides how OnCreateAnswer reads the next answer: with the flag set, it enters the new
  // character in the list instead of changing the page.
  create_pending_ = 1;
  CreateCharacterFields f;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), name);
  f.name = narrow;
  f.gender = static_cast<uint8_t>(gender_);
  f.eye_id = eye_id_;
  f.hair_id = hair_id_;
  f.weapon_id = weapon_id_;
  f.costume_id = costume_id_;
  f.job_code = job_code_;
  const auto m = BuildCreateRequest(f, SendSerial.load());
  GetCharSelServer().Send56(m.data());
  ChapterPhase = 2;
  SelectScene* scene = Scene();
  for (int32_t id : {select_ids::kStart, select_ids::kPrevPage, select_ids::kNextPage}) {
    if (jObject* o = FindSceneObject(scene, id)) {
      o->active = 0;
      break;
    }
  }
  return true;
}

void MyCharSelect::OnCreateRefused() {
  // Allows another attempt, and brings back the slot that was selected before the setup screen set
  // the selection to -1.
  create_pending_ = 0;
  selected_slot_ = saved_selected_slot_;
}

// Serves two kinds of answer, told apart by create_pending_. Without a pending create it is a page
// answer, which may also open the setup screen; with one, it confirms the new character, which is
// then written into the local list. The buffer comes without a length, so it must hold at least
// the 20 bytes up to the end of the page number.
void MyCharSelect::OnCreateAnswer(const uint8_t* message) {
  if (message == nullptr) return;
  SelectScene* scene = Scene();
  const int32_t page = static_cast<int32_t>(GetLe32(message + 16));
  if (create_pending_ == 0) {
    if (page <= 0) {
      Message(1150100);
      return;
    }
    // The list has four pages: an answer of 6 shows page 4, while zero or less was refused above.
    const int32_t shown = std::min(page, 4);
    ShowCharacterPage(shown);
    character_page_ = shown;
    if (begin_create_ != 0 && scene != nullptr) {
      screen_mode_ = 3;
      name_checked_ = 0;
      // Must be saved before the next line overwrites it, since OnCreateRefused restores from
      // here.
      saved_selected_slot_ = selected_slot_;
      selected_slot_ = -1;
      creation_preview_ = -1;
      // The preview borrows a player object that is in use, inactive and has server id -1; if
      // several match, the last one is taken. Players in motion 9 go back to motion 0 on the way.
      for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
        jObject_Player* p = scene->Player(i);
        if (p == nullptr) continue;
        if (p->active != 0 && p->GetMotion() == 9) p->SetMotion(0);
        if (p->inUse != 0 && p->active == 0 && p->GetServerId() == -1) creation_preview_ = i;
      }
      // Needs its own pass, because the preview index is final only after the first loop has seen
      // all players.
      for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
        jObject_Player* p = scene->Player(i);
        if (p != nullptr && i != creation_preview_) p->visible = 0;
      }
      if (jObject_Player* preview = scene->Player(creation_preview_)) {
        preview->active = 1;
        preview->SetMotion(0);
        gender_ = 1;
        preview->m_sex = 1;
        preview->name.Clear();
        preview->m_stageRecord.secondName.clear();
        preview->m_jobGrowth.fill(255);
        preview->m_attributeExtra = 255;
        preview->SetServerId(-1);
        // ShowJobPanel and JobPanelClick set these ids to the male defaults of the chosen job,
        // which agrees with the gender 1 set above.
        for (uint32_t id : {hair_id_, eye_id_, weapon_id_, costume_id_})
          DressPreviewCharacter(preview, static_cast<int32_t>(id));
      }
      if (CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(kNameBoxEditId)) {
        edit->buffer.Clear();
        name_box_.RequestFocus(edit);
      }
      if (SceneParticles != nullptr) SceneParticles->Clear();
      // Cleared so that later page answers change the page without opening the setup again.
      begin_create_ = 0;
    }
  }
  // The page arrows follow the page; the start button waits for a selection.
  SetSceneObjectVisible(scene, select_ids::kPrevPage, character_page_ > 1);
  SetSceneObjectVisible(scene, select_ids::kNextPage, character_page_ < 4);
  if (jObject* start = FindSceneObject(scene, select_ids::kStart)) start->active = 0;

  if (create_pending_ != 0 && CharacterCount() < 12) {
    // Page 2 covers slots 3 to 5, as (2 - 1) * 3 = 3. The new character goes into the first slot
    // on the shown page that is open and has gender 0, which marks an entry without a character.
    const int32_t first = (std::clamp(character_page_, 1, 4) - 1) * 3;
    for (int32_t s = first; s < first + 3; ++s) {
      const CharListEntry& old = Entry(s);
      if (old.gender != 0 || old.slot_open != 1) continue;
      // The entry is built from the choices made on the setup screen, as nothing but the page
      // number is read from the answer. Fields not set below stay zero, except body_id, which is
      // carried over from the old entry.
      CharListEntry e{};
      CGUIIMEEditBox* edit = name_box_.GetIMEEditBox(kNameBoxEditId);
      const std::string narrow = WideToMultiByte(
          ServiceCodePage(), edit != nullptr ? std::u16string_view(edit->buffer.text) : u"");
      // The typed name keeps to its 20 bytes with the terminator.
      std::memcpy(e.name, narrow.data(), std::min<size_t>(narrow.size(), sizeof e.name - 1));
      e.slot_open = 1;
      e.gender = static_cast<uint8_t>(gender_);
      e.shown = 1;
      e.job = 0;
      e.appearance[0] = e.appearance[1] = e.appearance[2] = 255;
      e.appearance48 = 255;
      e.counters[2] = 200;
      e.counters[3] = 500;
      e.worn_items[0] = weapon_id_;
      e.worn_items[1] = costume_id_;
      e.worn_items[5] = eye_id_;
      e.worn_items[8] = hair_id_;
      e.body_id = old.body_id;
      e.slot_number = static_cast<uint32_t>(s + 1);
      // The entries follow a 16-byte header, so slot 4 starts at 16 + 4 * sizeof e. Bytes 12 to 15
      // of that header hold the character count, raised on the next line.
      std::memcpy(list_block_.data() + 16 + s * static_cast<int32_t>(sizeof e), &e, sizeof e);
      PutLe32(list_block_.data() + 12, static_cast<uint32_t>(CharacterCount() + 1));
      jObject_Player* preview = scene != nullptr ? scene->Player(creation_preview_) : nullptr;
      if (preview != nullptr) {
        const Point at = CharacterSlotStandPoint(s);
        // The preview turns into the figure of the new slot; with a server id other than -1, the
        // next creation no longer picks it as its preview.
        preview->SetServerId(s);
        preview->SetDirection(1);
        // Rounds the position to one decimal: 123.46 becomes 1235 / 10 = 123.5.
        preview->SetPos(std::round(at.x * 10.0) / 10.0, std::round(at.y * 10.0) / 10.0);
        preview->inUse = 1;
        preview->active = 1;
      }
      break;
    }
  }
  // Cleared even when no slot was filled, or the next create would be blocked.
  create_pending_ = 0;
  RecountCharSlots();
}

// True means the click was used. Each scroll and pick method tests the object's id itself, and the
// first that accepts it ends the chain; a create click whose request was not sent gives false.
bool MyCharSelect::SetupPanelClick(jObject* object) {
  if (object == nullptr) return false;
  if (object->typeId == select_ids::kCreate2) {
    PlaySound2D(547, kClickSound, 0, 0);
    if (!SendCreateCharacter()) return false;
    // The panel fades out into the list, which is asked for again.
    setup_fade_.leaving = 1;
    return true;
  }
  return ScrollEyeRow(object) || ScrollHairRow(object) || PickGender(object) ||
         PickWeapon(object) || PickHair(object) || PickEyes(object);
}

void MyCharSelect::ShowJobPanel(bool show) {
  SelectScene* scene = Scene();
  for (int32_t id : {select_ids::kPrevJob, select_ids::kNextJob, select_ids::kSelectJob})
    SetSceneObjectVisible(scene, id, show);
  job_fade_.active = show ? 1 : 0;
  job_fade_.leaving = 0;
  // Hiding ends here and leaves the chosen job and looks alone, so the setup screen can go on with
  // them.
  if (!show) return;
  // The group's range of jobs: its start, the job shown first, its end.
  if (chosen_group_ == 1) {
    // The end is exclusive: this group runs through indexes 6 to 10 and opens on 10.
    job_start_ = 6;
    job_index_ = 10;
    job_end_ = 11;
  } else if (chosen_group_ == 0) {
    job_start_ = 0;
    job_index_ = 5;
    job_end_ = 6;
  } else {
    job_start_ = 0;
    job_index_ = 0;
    job_end_ = 6;
  }
  const JobRow& row = JobTableRow(job_index_);
  costume_id_ = row.maleCostume;
  job_code_ = row.jobCode;
  weapon_id_ = row.weapon1;
  hair_id_ = kMaleHair[0];
  eye_id_ = kMaleEyes[0];
  gender_ = 1;
  if (jObject* figure = job_previews_[static_cast<size_t>(job_index_)].object.get())
    figure->RewindMotion();
}

// Returns false for every object, including the arrows it has handled, so the result does not tell
// whether the job changed.
bool MyCharSelect::JobPanelClick(jObject* object) {
  if (object == nullptr) return false;
  const bool prev = object->typeId == select_ids::kPrevJob;
  if (prev || object->typeId == select_ids::kNextJob) {
    // The new job's figure and illustrations slide in from the start.
    if (jObject* old =
            job_previews_[static_cast<size_t>(std::clamp(job_index_, 0, 10))].object.get())
      old->RewindMotion();
    // Wraps inside the group's range: with start 0 and end 6, going back from 0 gives 5 and going
    // on from 5 gives 0.
    if (prev)
      job_index_ = job_index_ <= job_start_ ? job_end_ - 1 : job_index_ - 1;
    else
      job_index_ = job_index_ >= job_end_ - 1 ? job_start_ : job_index_ + 1;
    job_slides_ = {0, 0};
    job_preview_shown_ = 0;
    PlaySound2D(550, kGroupSound, 0, 0);
  }
  // Runs for any non-null object, arrow or not, and puts the choices back to the male defaults of
  // the job now shown.
  const JobRow& row = JobTableRow(job_index_);
  costume_id_ = row.maleCostume;
  job_code_ = row.jobCode;
  weapon_id_ = row.weapon1;
  hair_id_ = kMaleHair[0];
  eye_id_ = kMaleEyes[0];
  gender_ = 1;
  SelectScene* scene = Scene();
  // Motion 1 marks the chosen button. Index 1 owns buttons 1531532 and 1531533, and the first is
  // marked to match weapon_id_ above.
  if (job_index_ == 1) {
    SetSceneObjectMotion(scene, 1531532, 1);
    SetSceneObjectMotion(scene, 1531533, 0);
  }
  if (job_index_ == 5) SetSceneObjectMotion(scene, 1531540, 1);
  return false;
}

// The eight ids are four male buttons followed by four female ones, of which three show at a time.
// The offset must be 0 or 1 to stay in the gender's half: female with offset 1 shows kHair0 + 5 to
// kHair0 + 7.
void MyCharSelect::ShowHairRow(int32_t offset) {
  SelectScene* scene = Scene();
  for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
    SetSceneObjectVisible(scene, id, false);
  const int32_t first = gender_ == 2 ? select_ids::kHair0 + 4 : select_ids::kHair0;
  for (int32_t k = 0; k < 3; ++k) {
    SetSceneObjectVisible(scene, first + offset + k, true);
    // Shown buttons are also moved, because a button's column depends on the offset: the second
    // male button stands at x 886 with offset 0 and at 826 with offset 1.
    if (jObject* b = FindSceneObject(scene, first + offset + k))
      b->SetPos(kSetupOriginX + 826 + 60 * k, kSetupOriginY + 350);
  }
}

// Works like ShowHairRow with five buttons per gender, so the offset may be 0 to 2: male with
// offset 2 shows kEye0 + 2 to kEye0 + 4.
void MyCharSelect::ShowEyeRow(int32_t offset) {
  SelectScene* scene = Scene();
  for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
    SetSceneObjectVisible(scene, id, false);
  const int32_t first = gender_ == 2 ? select_ids::kEye0 + 5 : select_ids::kEye0;
  for (int32_t k = 0; k < 3; ++k) {
    SetSceneObjectVisible(scene, first + offset + k, true);
    if (jObject* b = FindSceneObject(scene, first + offset + k))
      b->SetPos(kSetupOriginX + 826 + 60 * k, kSetupOriginY + 410);
  }
}

void MyCharSelect::RedressCreationPreview() {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  jObject_Player* preview = nullptr;
  // Looks for the first active player with server id -1 and does not rely on creation_preview_.
  for (int32_t i = 0; i < scene->PlayerCount() && preview == nullptr; ++i) {
    jObject_Player* p = scene->Player(i);
    if (p != nullptr && p->GetServerId() == -1 && p->active != 0) preview = p;
  }
  if (preview == nullptr) return;
  const bool female = gender_ == 2;
  jSprite* body = female ? GirlSprite.get() : BoySprite.get();
  jMotionSet* motions = female ? GirlMotionSet.get() : BoyMotionSet.get();
  // The start-up loads both bodies or ends the client; without them the figure keeps its own.
  if (body != nullptr && motions != nullptr) {
    preview->sprite = body;
    preview->motionSet = motions;
  }
  // Dressing comes after the body change, so the looks are applied to the figure with its final
  // sprite and motions.
  for (uint32_t id : {eye_id_, hair_id_, weapon_id_, costume_id_, job_code_})
    DressPreviewCharacter(preview, static_cast<int32_t>(id));
}

bool MyCharSelect::PickGender(jObject* object) {
  if (object == nullptr) return false;
  if (object->typeId != select_ids::kMale && object->typeId != select_ids::kFemale) return false;
  PlaySound2D(547, kClickSound, 0, 0);
  SelectScene* scene = Scene();
  jObject_Player* preview = scene != nullptr ? scene->Player(creation_preview_) : nullptr;
  // The click still counts as used, but without a preview the gender and the chosen looks stay as
  // they were.
  if (preview == nullptr) return true;
  const bool female = object->typeId == select_ids::kFemale;
  gender_ = female ? 2 : 1;
  preview->m_sex = static_cast<uint8_t>(gender_);
  SetSceneObjectMotion(scene, select_ids::kMale, female ? 0 : 1);
  SetSceneObjectMotion(scene, select_ids::kFemale, female ? 1 : 0);
  const JobRow& row = JobTableRow(job_index_);
  // Job codes 6, 9 and 10 start on their second weapon.
  const int32_t first = FirstWeaponButton(job_index_);
  // For these jobs the buttons list the two weapons in the opposite order to the job table. Index
  // 9 has code 6 and starts at button 1531547; the second button, 1531548, gives 18020601, the
  // weapon ShowJobPanel also starts with.
  const bool second = row.jobCode == 6 || row.jobCode == 9 || row.jobCode == 10;
  const int32_t button = second ? first + 1 : first;
  SetSceneObjectMotion(scene, first, second ? 0 : 1);
  // Button 1531540 is the only one of its job, so the next id belongs to another job and must not
  // change.
  if (first != 1531540) SetSceneObjectMotion(scene, first + 1, second ? 1 : 0);
  weapon_id_ = kButtonWeapons[button - select_ids::kWeapon0];
  // The rows go back to their start only after gender_ has changed, because ShowHairRow and
  // ShowEyeRow choose the male or female half from it.
  hair_offset_ = 0;
  eye_offset_ = 0;
  ShowHairRow(0);
  ShowEyeRow(0);
  SelectFirstLooks();
  costume_id_ = female ? row.femaleCostume : row.maleCostume;
  hair_id_ = female ? kFemaleHair[0] : kMaleHair[0];
  eye_id_ = female ? kFemaleEyes[0] : kMaleEyes[0];
  for (uint32_t id : {costume_id_, hair_id_, eye_id_, weapon_id_})
    DressPreviewCharacter(preview, static_cast<int32_t>(id));
  return true;
}

bool MyCharSelect::PickWeapon(jObject* object) {
  if (object == nullptr) return false;
  const int32_t id = object->typeId;
  if (id < select_ids::kWeapon0 || id > select_ids::kWeapon0 + 20) return false;
  // The weapon depends on the button alone: 1531532 is entry 2 and gives 8010012, whatever job is
  // shown.
  weapon_id_ = kButtonWeapons[id - select_ids::kWeapon0];
  const int32_t first = FirstWeaponButton(job_index_);
  // Marks the picked button and unmarks the other one of the current job's pair; the single-button
  // job has no second one to update.
  SetSceneObjectMotion(Scene(), first, id == first ? 1 : 0);
  if (first != 1531540) SetSceneObjectMotion(Scene(), first + 1, id == first + 1 ? 1 : 0);
  SelectScene* scene = Scene();
  DressPreviewCharacter(scene != nullptr ? scene->Player(creation_preview_) : nullptr,
                        static_cast<int32_t>(weapon_id_));
  return true;
}

bool MyCharSelect::PickHair(jObject* object) {
  return PickLook(object, select_ids::kHair0, kMaleHair, kFemaleHair, hair_id_);
}

bool MyCharSelect::PickEyes(jObject* object) {
  return PickLook(object, select_ids::kEye0, kMaleEyes, kFemaleEyes, eye_id_);
}

// Shared by hair and eyes. Button ids from `first` on run through all male looks and then all
// female ones, so both spans must have the same length. `chosen` is the member that keeps the
// picked id and changes only for a button in that range.
bool MyCharSelect::PickLook(jObject* object, int32_t first, std::span<const uint32_t> male,
                            std::span<const uint32_t> female, uint32_t& chosen) {
  if (object == nullptr) return false;
  const int32_t id = object->typeId;
  const auto per_row = static_cast<int32_t>(male.size());
  if (id < first || id > first + 2 * per_row - 1) return false;
  PlaySound2D(401, kClickSound, 0, 0);
  const int32_t k = id - first;
  // For eyes, with five per gender, button first + 7 gives k = 7 and so female[2], which is
  // 9150950; its row then starts at first + 5.
  chosen = k < per_row ? male[static_cast<size_t>(k)] : female[static_cast<size_t>(k - per_row)];
  const int32_t row = k < per_row ? first : first + per_row;
  // Only the picked gender's row is updated, leaving exactly one of its buttons on motion 1.
  for (int32_t b = row; b < row + per_row; ++b) SetSceneObjectMotion(Scene(), b, b == id ? 1 : 0);
  SelectScene* scene = Scene();
  DressPreviewCharacter(scene != nullptr ? scene->Player(creation_preview_) : nullptr,
                        static_cast<int32_t>(chosen));
  return true;
}

bool MyCharSelect::ScrollHairRow(jObject* object) {
  if (object == nullptr) return false;
  if (object->typeId != 20047 && object->typeId != 20048) return false;
  // Four looks with three in view leave only offsets 0 and 1; a further step at either end changes
  // nothing but still plays the sound.
  hair_offset_ = std::clamp(hair_offset_ + (object->typeId == 20047 ? -1 : 1), 0, 1);
  PlaySound2D(547, kClickSound, 0, 0);
  ShowHairRow(hair_offset_);
  return true;
}

bool MyCharSelect::ScrollEyeRow(jObject* object) {
  if (object == nullptr) return false;
  if (object->typeId != 20049 && object->typeId != 20050) return false;
  // Five looks with three in view allow offsets 0 to 2.
  eye_offset_ = std::clamp(eye_offset_ + (object->typeId == 20049 ? -1 : 1), 0, 2);
  PlaySound2D(547, kClickSound, 0, 0);
  ShowEyeRow(eye_offset_);
  return true;
}

}  // namespace vaelmoor

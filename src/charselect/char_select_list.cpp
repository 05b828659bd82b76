// The character list of chapter 3: the chapter's copy of the account's characters, the preview
// characters of the shown page, panel 4's buttons and the delete dialog.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "charselect/char_select_settings.h"
#include "charselect/my_char_select.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "device/sound_front_ends.h"
#include "gamedata/shared_lookups.h"
#include "gamedata/text_routines.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "net/char_sel_server.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

// Number of slots whose slot_open is 1, refreshed by RecountCharSlots. The create button compares
// it with CharacterCount, so a stale value would wrongly allow or refuse a new character.
int32_t CharSlotCount = 0;
// Filled just before ChapterPhase becomes 6, so whatever acts on that phase finds the name ready.
std::u16string ChosenCharacterName;

namespace {

constexpr char kClickSound[] = "sound/Ui_Effect/UI_buttonselect.wav";
constexpr char kStartSound[] = "sound/Ui_Effect/Ui_Effect_GameStart.wav";
// Slot s starts at byte 16 + s times the entry size, right after the character count at byte 12.
// The same offset serves the full list and the three-entry page message.
constexpr int32_t kEntriesAt = 16;
// Slots that RecountCharSlots looks at. Entry accepts one index more, 12, because the block is
// read as 13 entries.
constexpr int32_t kSlots = 12;
// The two float settings of a preview figure.
constexpr std::array<float, 2> kPreviewFloats = {5.0f, 20.0f};

// A name field of an entry: at most 20 bytes, up to its first NUL.
std::u16string EntryName(const char (&field)[20]) {
  // strnlen stops at the field's end, so a name that fills all 20 bytes without a NUL is still
  // read correctly.
  return MultiByteToWide(ServiceCodePage(), std::string_view(field, strnlen(field, sizeof field)));
}

// Makes the preview of one slot at its standing point from an entry.
void BuildPreview(MyCharSelect& chapter, SelectScene& scene, int32_t slot, const CharListEntry& e) {
  // Gender 0 marks a slot without a character; it gets the body from the settings instead of the
  // entry's own.
  const int32_t body =
      e.gender != 0 ? static_cast<int32_t>(e.body_id) : GetCharSelectSettings().empty_slot_body_id;
  // Only gender 1 gives 1001; gender 2 and the empty slot's 0 both give 1002.
  const int32_t type = e.gender == 1 ? 1001 : 1002;
  const Point at = CharacterSlotStandPoint(slot);
  jObject_Player* p =
      scene.CreatePlayer(LoadAvatarPart(body), GetAvatarPart(body), type, at.x, at.y);
  if (p == nullptr) return;
  if (e.gender != 0) {
    // The server id holds the zero-based slot, which the double click and the deletion use to get
    // from a figure back to its entry. Empty slots get -1 and active 0, so those searches pass
    // them by and ResetCreationPreview does not take them for the creation figure.
    p->SetServerId(slot);
    p->inUse = 1;
    p->active = 1;
  } else {
    p->SetServerId(-1);
    p->inUse = 1;
    p->active = 0;
  }
  p->SetAction(0);
  // The entry's own bytes: the gender, the job class with its three growth steps and the byte
  // after the carried one (the record byte of that group).
  p->m_sex = e.gender;
  p->m_jobClass = e.job;
  // The loop is bounded by the player's growth array, so the entry's appearance bytes must be at
  // least as many.
  for (size_t i = 0; i < p->m_jobGrowth.size(); ++i) p->m_jobGrowth[i] = e.appearance[i];
  p->m_attributeExtra = e.appearance48;
  p->name.Assign(EntryName(e.name).substr(0, 63));
  p->m_stageRecord.secondName.clear();
  p->m_floatSettings = kPreviewFloats;
  p->SetDirection(1);
  const uint32_t* w = e.worn_items;
  for (int32_t i = 0; i < 6; ++i) chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[i]));
  // Item 6 takes the place of items 8 and 9: those two are worn only when it is zero or, read as
  // signed, negative. Zero ids are turned away by DressPreviewCharacter, so empty places need no
  // test here.
  if (static_cast<int32_t>(w[6]) >= 1) {
    chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[6]));
  } else {
    chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[8]));
    chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[9]));
  }
  chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[10]));
  chapter.DressPreviewCharacter(p, static_cast<int32_t>(w[7]));
}

// Both ends belong to the range.
bool In(int32_t id, int32_t low, int32_t high) {
  return id >= low && id <= high;
}

}  // namespace

// Gives a view into list_block_, not a copy, so its contents change when the next message is
// stored. Outside 0..12 it returns a shared entry of zeros; callers can therefore ask for slot -1
// and simply see shown, lock and slot_open as 0.
const CharListEntry& MyCharSelect::Entry(int32_t slot) const {
  static const CharListEntry kNone{};
  if (slot < 0 || slot >= 13) return kNone;
  return *reinterpret_cast<const CharListEntry*>(
      list_block_.data() + kEntriesAt + slot * static_cast<int32_t>(sizeof(CharListEntry)));
}

// The count is read from the stored message itself at byte 12, so OnCharacterDeleted has to write
// its lowered count back there.
int32_t MyCharSelect::CharacterCount() const {
  return static_cast<int32_t>(GetLe32(list_block_.data() + 12));
}

// Counts only slot_open equal to 1; any other value leaves the slot out of CharSlotCount.
void MyCharSelect::RecountCharSlots() {
  int32_t open = 0;
  for (int32_t s = 0; s < kSlots; ++s) open += Entry(s).slot_open == 1 ? 1 : 0;
  CharSlotCount = open;
}

// Stores the whole list message and shows a page of it. What else happens depends on the panel:
// coming from the channel panel the message also decides the selection and page, otherwise the
// page held so far is shown again.
void MyCharSelect::OnCharacterList(const uint8_t* message) {
  if (message == nullptr) return;
  const int32_t count = static_cast<int32_t>(GetLe32(message + 12));
  // Counts 0 to 13 pass. The test stands before the copy, so a refused message leaves the old list
  // untouched.
  if (count < 0 || count >= 14) return;
  // The copy takes the full size of list_block_, so the message has to be at least that long.
  std::memcpy(list_block_.data(), message, list_block_.size());
  // Kept now because character_page_ may change below, while a list that did not come from the
  // channel panel must redraw the page that was showing.
  const int32_t held_page = character_page_;
  int32_t shown_page = held_page;
  const bool from_channels = current_panel_ == kPanelChannel;
  if (from_channels) {
    // Only a slot of the list counts as last played, only pages 1..4 as a page.
    const uint32_t last = GetLe32(message + 1576);
    const uint32_t page = GetLe32(message + 1580);
    // The message counts slots from 1 and the chapter from 0: a value of 5 selects slot 4, while 0
    // or 13 selects nothing.
    selected_slot_ = last >= 1 && last <= 12 ? static_cast<int32_t>(last) - 1 : -1;
    shown_page = page >= 1 && page <= 4 ? static_cast<int32_t>(page) : 1;
    character_page_ = shown_page;
    list_received_ = 1;
  }
  // Three slots make a page, so slot 7 lies on page 7 / 3 + 1 = 3. No selection gives page 1,
  // since -1 / 3 is 0 in integer division.
  if (current_panel_ != kPanelCharList && current_panel_ != kPanelSetup)
    character_page_ = selected_slot_ / 3 + 1;
  ShowCharacterPage(from_channels ? shown_page : held_page);
}

// Rebuilds the scene's figures from the stored entries; page 2, for example, builds slots 3, 4 and
// 5. A page outside 1..4 leaves the scene without previews but still recounts the slots and marks
// the list as loaded. Without a scene nothing happens at all, and list_loaded_ keeps its value.
void MyCharSelect::ShowCharacterPage(int32_t page) {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  scene->ResetPlayers();
  if (page >= 1 && page <= 4) {
    for (int32_t s = 3 * page - 3; s <= 3 * page - 1; ++s) {
      const CharListEntry& e = Entry(s);
      BuildPreview(*this, *scene, s, e);
      // The selection is checked against the 1-based slot_number: slot 4 matches number 5. It is
      // dropped when that entry has shown 0. With nothing selected the sum is 0, which matches an
      // empty entry's number 0, and the selection stays -1.
      if (selected_slot_ + 1 == static_cast<int32_t>(e.slot_number))
        selected_slot_ = e.shown != 0 ? s : -1;
    }
  }
  RecountCharSlots();
  list_loaded_ = 1;
}

// Replaces the three entries of the current page and rebuilds their figures. The entries are
// stored even when there is no scene; the character count and the selection are not touched.
void MyCharSelect::OnCharacterPage(const uint8_t* message) {
  if (message == nullptr) return;
  SelectScene* scene = Scene();
  // The clamp keeps the writes below within slots 0 to 11. Page 2 gives first = 3, so the
  // message's entries 0, 1 and 2 become slots 3, 4 and 5.
  const int32_t first = (std::clamp(character_page_, 1, 4) - 1) * 3;
  if (scene != nullptr) scene->ResetPlayers();
  for (int32_t k = 0; k < 3; ++k) {
    CharListEntry e;
    // The entry is copied out because nothing guarantees that the message bytes are aligned for a
    // CharListEntry.
    std::memcpy(&e, message + kEntriesAt + k * static_cast<int32_t>(sizeof e), sizeof e);
    if (scene != nullptr) BuildPreview(*this, *scene, first + k, e);
    std::memcpy(list_block_.data() + kEntriesAt + (first + k) * static_cast<int32_t>(sizeof e), &e,
                sizeof e);
  }
  RecountCharSlots();
}

// Takes the deleted character out of the stored list without asking for a new one, then redraws
// its page. The selection is dropped before the redraw, so the emptied slot cannot stay selected.
void MyCharSelect::OnCharacterDeleted(const uint8_t* message) {
  if (message == nullptr) return;
  const int32_t result = message[12];
  // The byte is the 1-based slot on success; any value outside 1..12 changes nothing.
  if (result < 1 || result > 12) return;
  const int32_t s = result - 1;
  uint8_t* entry =
      list_block_.data() + kEntriesAt + s * static_cast<int32_t>(sizeof(CharListEntry));
  std::memset(entry, 0, sizeof(CharListEntry));
  // Set after the memset, which would otherwise wipe it.
  entry[40] = 1;
  // The count in the block goes down by one but not below 0, so the create button sees the freed
  // place.
  PutLe32(list_block_.data() + 12, static_cast<uint32_t>(std::max(CharacterCount() - 1, 0)));
  selected_slot_ = -1;
  if (SelectScene* scene = Scene()) {
    for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
      jObject_Player* p = scene->Player(i);
      if (p == nullptr || p->active == 0 || p->GetServerId() != s) continue;
      for (auto layer :
           {jObject_Player::kDressLayer, jObject_Player::kDress2Layer, jObject_Player::kEyeLayer,
            jObject_Player::kFaceLayer, jObject_Player::kFace2Layer, jObject_Player::kHairLayer,
            jObject_Player::kWeaponLayer})
        p->ResetLayer(layer);
      p->SetServerId(-1);
      p->SetDirection(1);
      p->SetSpeed(-20.0f);
      p->SetAction(0);
      break;
    }
    if (jObject* start = FindSceneObject(scene, select_ids::kStart)) start->active = 0;
  }
  RecountCharSlots();
  // The arrows must be hidden here: UpdateCharListPanel handles them only while a slot is
  // selected, and would leave them standing now.
  ShowSlotMoveButtons(false);
  // The page of the deleted slot is shown again.
  character_page_ = s / 3 + 1;
  ShowCharacterPage(character_page_);
}

// Puts one worn item on the figure, with the layer chosen by the item id alone. The ranges do not
// overlap, so the order of the tests does not matter; 9450000, for example, lies in
// 9410000..9509999 and goes to the second face layer. False means no player or no item.
bool MyCharSelect::DressPreviewCharacter(jObject_Player* player, int32_t itemId) {
  if (player == nullptr || itemId == 0) return false;
  jSprite* sprite = LoadAvatarPart(itemId);
  jMotionSet* motions = GetAvatarPart(itemId);
  jObject_Player::LayerIndex layer;
  const int32_t id = itemId;
  if (In(id, 8110000, 8209999) || In(id, 18110000, 18209999)) {
    player->SetDressLayer(sprite, motions);
    layer = jObject_Player::kDressLayer;
  } else if (In(id, 9510000, 9609999)) {
    player->SetDress2Layer(sprite, motions);
    layer = jObject_Player::kDress2Layer;
  } else if (In(id, 9110000, 9209999)) {
    player->SetEyeLayer(sprite, motions);
    layer = jObject_Player::kEyeLayer;
  } else if (In(id, 8710000, 8799999)) {
    player->SetFaceLayer(sprite, motions);
    layer = jObject_Player::kFaceLayer;
  } else if (In(id, 9410000, 9509999)) {
    player->SetFace2Layer(sprite, motions);
    layer = jObject_Player::kFace2Layer;
  } else if (In(id, 9010000, 9109999) || In(id, 8610000, 8689999)) {
    player->SetHairLayer(sprite, motions);
    layer = jObject_Player::kHairLayer;
  } else if (In(id, 8410000, 8509999)) {
    player->SetMantleLayer(sprite, motions);
    layer = jObject_Player::kMantleLayer;
  } else if (In(id, 8010000, 8099999) || In(id, 9300000, 9399999) || In(id, 7910000, 7949999) ||
             In(id, 8000001, 8009999) || In(id, 18010000, 18089999) || In(id, 17930000, 17959999)) {
    player->SetWeaponLayer(sprite, motions, 1);
    layer = jObject_Player::kWeaponLayer;
  } else if (In(id, 7300001, 7399999)) {
    player->SetHairAccessoryLayer(sprite, motions);
    layer = jObject_Player::kHairAccessoryLayer;
  } else if (In(id, 7410000, 7419999)) {
    player->SetWeaponAccLayer(sprite, motions);
    layer = jObject_Player::kWeaponAccLayer;
  } else {
    // An id outside the ranges dresses nothing yet still counts as handled.
    return true;
  }
  // The layer has its own position, so it is moved to where the player stands; its value records
  // which item it shows.
  CSpriteInstance& worn = player->Layer(layer);
  worn.setPosition(player->x, player->y);
  worn.value = static_cast<uint32_t>(itemId);
  return true;
}

void MyCharSelect::StartGame() {
  // While another server than the remembered one is selected, the press is ignored, sound
  // included.
  if (selected_server_ != remembered_server_) return;
  PlaySound2D(548, kStartSound, 0, 0);
  // The sound has already played; the start itself counts only in phase 4 of this chapter.
  if (ChapterIndex.load() != kChapterCharacterList || ChapterPhase.load() != 4) return;
  if (selected_slot_ < 0) {
    Message(1150076);
    return;
  }
  // Name and flag are set before the phase, because the phase change is what hands control on.
  ChosenCharacterName = EntryName(Entry(selected_slot_).name);
  EnteringGame = 1;
  ChapterPhase = 6;
}

void MyCharSelect::ShowSlotMoveButtons(bool show) {
  SetSceneObjectVisible(Scene(), select_ids::kSlotMoveLeft, show);
  SetSceneObjectVisible(Scene(), select_ids::kSlotMoveRight, show);
}

void MyCharSelect::ShowCharListPanel(bool show) {
  SelectScene* scene = Scene();
  for (int32_t id : {select_ids::kCreate, select_ids::kDelete, select_ids::kStart,
                     select_ids::kPrevPage, select_ids::kNextPage, select_ids::kDecoration})
    SetSceneObjectVisible(scene, id, show);
  ShowSlotMoveButtons(show);
  // With active at 0, UpdateCharListPanel returns at once, so a hidden panel neither fades nor
  // animates.
  list_fade_.active = show ? 1 : 0;
  list_fade_.leaving = show ? 0 : 1;
}

// Returns true only when a click leads on, to the delete dialog or to character creation; refusals
// and plain clicks return false.
bool MyCharSelect::CharListPanelClick(jObject* object) {
  if (object == nullptr) return false;
  switch (object->typeId) {
    case select_ids::kDelete:
      return DeleteButtonClick(object);
    case select_ids::kCreate:
      PlaySound2D(547, kClickSound, 0, 0);
      // Four open slots and three characters let creation begin; four and four bring the message
      // instead.
      if (CharSlotCount > CharacterCount()) {
        // The fade-out opens the group panel; the job figures load under the wait box.
        list_fade_.leaving = 1;
        list_fade_.back = 0;
        chosen_group_ = -1;
        StartWaitBox();
        LoadJobPreviews();
        Stop();
        return true;
      }
      Message(1150100);
      return false;
    case 20054:
      PlaySound2D(547, kClickSound, 0, 0);
      return false;
    default:
      return false;
  }
}

// Starts the game from a double click on any occupied figure, going by the stored click position
// and not by the object passed in. The list must be fully faded in.
bool MyCharSelect::CharListPanelDoubleClick(jObject*) {
  if (ChapterIndex.load() != kChapterCharacterList || panel_alpha_ != 255.0f) return false;
  if (selected_slot_ < 0) return false;
  SelectScene* scene = Scene();
  if (scene == nullptr) return false;
  for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
    jObject_Player* p = scene->Player(i);
    // Figures with id -1 belong to no character and cannot be hit.
    if (p == nullptr || p->inUse == 0 || p->GetServerId() == -1) continue;
    if (!PointInRectInclusive(click_x_, click_y_, CharacterSlotHitRect(p->GetServerId()))) continue;
    // lock holds the Unix time shown as the deletion date, and 0 means none. A locked character
    // gets a question box instead of starting.
    if (Entry(selected_slot_).lock < 1) {
      PlaySound2D(548, kStartSound, 0, 0);
      ChosenCharacterName = EntryName(Entry(selected_slot_).name);
      EnteringGame = 1;
      ChapterPhase = 6;
      return true;
    }
    Message(109017, kStartGameQuestionKind);
    return false;
  }
  return false;
}

// Checks in turn for a selection, for a deletion already under way and for an open dialog, and
// returns true only when the dialog opens.
bool MyCharSelect::DeleteButtonClick(jObject* object) {
  if (object == nullptr) return false;
  PlaySound2D(401, kClickSound, 0, 0);
  if (selected_slot_ < 0) {
    Message(1022044);
    return false;
  }
  if (Entry(selected_slot_).lock > 0) {
    Message(109018);
    return false;
  }
  if (delete_dialog_open_ != 0) return false;
  OpenDeleteDialog();
  return true;
}

void MyCharSelect::OpenDeleteDialog() {
  CGUIDialog& d = delete_dialog_;
  if (CGUIStatic* caption = d.GetStatic(kSmallInputPrompt))
    caption->SetText(IsCode1012() ? u"닉네임을 입력하세요." : Text(100212).c_str());
  // The slot to delete is fixed now, 1-based, and the confirmation uses this value even if the
  // selection changes meanwhile. If the entry's own number is unusable, selected slot 4 becomes 5.
  pending_delete_slot_ = static_cast<int32_t>(Entry(selected_slot_).slot_number);
  if (pending_delete_slot_ < 1 || pending_delete_slot_ > 12)
    pending_delete_slot_ = selected_slot_ + 1;
  delete_dialog_open_ = 1;
  d.SetVisible(1);
  CGUIDialog::ClearFocus();
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(kDeleteDialogEditId)) {
    edit->maxBytes = 20;
    edit->maxWidth = 230;
    // Emptied so that text from an earlier opening cannot confirm this one.
    edit->buffer.Clear();
    d.RequestFocus(edit);
  }
}

// Carries the deletion through its steps: a matching id closes the dialog and opens a question
// box, whose answer comes back here and sends the request. The list is not changed here;
// OnCharacterDeleted does that when the server answers.
bool MyCharSelect::OnDeleteDialogEvent(uint32_t controlId) {
  CGUIDialog& d = delete_dialog_;
  CGUIIMEEditBox* edit = d.GetIMEEditBox(kDeleteDialogEditId);
  auto hide = [&] {
    CGUIDialog::ClearFocus();
    d.SetVisible(0);
    delete_dialog_open_ = 0;
  };
  switch (controlId) {
    case kDeleteDialogOkId: {
      // The account's login id, in any letter case, confirms the deletion.
      const std::u16string typed = edit != nullptr ? edit->buffer.text.substr(0, 48) : u"";
      // Only A to Z are folded, so "AbC1" equals "abc1" while other letters must match exactly.
      auto lower = [](std::u16string t) {
        for (char16_t& c : t)
          if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        return t;
      };
      if (lower(typed) != lower(LoginAccountId)) {
        // A mismatch leaves the dialog open with its text, ready for another try.
        Message(1010192);
        return true;
      }
      if (edit != nullptr) edit->buffer.Clear();
      hide();
      Message(1022094, kDeleteQuestionKind);
      return true;
    }
    case kDeleteDialogCancelId:
      if (edit != nullptr) edit->buffer.Clear();
      hide();
      return true;
    case kDeleteConfirmId:
    case kCancelDeletionConfirmId: {
      // Both question boxes end here, with pending_delete_slot_ already set. They differ only in
      // the request's flag: 0 deletes, 1 cancels a deletion.
      SystemMessageDialog.SetVisible(0);
      CurrentMessageBoxKind = -1;
      const auto m = BuildDeleteRequest(static_cast<uint32_t>(pending_delete_slot_),
                                        controlId == kDeleteConfirmId ? 0u : 1u, SendSerial.load());
      GetCharSelServer().SendDelete(m.data());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vaelmoor

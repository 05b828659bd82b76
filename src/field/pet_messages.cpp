/*
 * Applies the server's pet and carried-object messages to the client. Each handler takes a local
 * record of its message's fixed size, reads the fields at fixed offsets and acts through
 * PetMessagesPort. Comparing the character id with MyCharacterId picks out the own character,
 * which gets extra notices, sounds or record updates. Pet records and scene objects are tested
 * separately, because one can be present without the other.
 */
#include "field/pet_messages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "field/pet_messages_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/code_page.h"

namespace vaelmoor {

namespace {

// Does no range check: at + 4 must not exceed the record size, as with offset 40 in the 44-byte
// rename record.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

void HideRenameDialog() {
  if (CGUIDialog* dialog = FindDialog(kSmallInputDialogId)) dialog->SetVisible(0);
}

// The carry sounds play from the own player towards the spot it faces.
void PlayCarrySound(int32_t id, std::string_view path) {
  const auto own = GetFieldOwnPlayerPort().OwnPlayer();
  if (!own) return;
  // The signed cast turns a byte of 255 into -1: with x at 300 the sound then heads for 250, and
  // with direction 1 for 350.
  const float facing = static_cast<float>(static_cast<int8_t>(own->direction));
  PlaySound3D(id, path, own->x, own->y, own->x + 50.0f * facing, own->y + 5.0f, 0);
}

}  // namespace

void OnPetRename(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(258, 44, message, available);
  const int32_t owner = I32(r, 12);
  const int32_t slot = I32(r, 40);
  PetMessagesPort& pets = GetPetMessagesPort();
  const bool pet_a = pets.OwnersPet(owner, 1).exists;
  const bool pet_b = pets.OwnersPet(owner, 2).exists;
  // Without a pet object for this owner the whole message is dropped, the refusal notice included.
  if (!pet_a && !pet_b) return;
  const bool own = owner == MyCharacterId;
  // A zero byte here means the rename was refused, which concerns only the player who asked.
  if (r[16] == 0) {
    if (!own) return;
    const std::u16string text = NetString(1113081);
    ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    HideRenameDialog();
    return;
  }
  // The name field holds 23 bytes; one without its terminator stays inside it.
  const auto* start = reinterpret_cast<const char*>(r.data() + 17);
  // Bytes 17 to 39 are the name and the slot number starts at 40, so the bound keeps an
  // unterminated name from running into it.
  const std::string narrow(start, strnlen(start, 23));
  std::u16string wide = MultiByteToWide(ClientCodePage, narrow);
  if (wide.size() > 256) wide.resize(256);
  // The slot must name a pet that is present: slot 2 with only pet A gives false, and no display
  // name changes.
  const bool slot_pet = (slot == 1 && pet_a) || (slot == 2 && pet_b);
  if (own) {
    // For the own character the stored record comes first; without one the name over the pet stays
    // as it was too.
    if ((slot == 1 || slot == 2) && pets.OwnPetRecordExists(slot)) {
      pets.SetOwnPetRecordName(slot, narrow, wide);
      if (slot_pet) pets.SetPetDisplayName(owner, slot, wide);
    }
    // The dialog closes whether or not a record took the name.
    HideRenameDialog();
    return;
  }
  if (slot_pet) pets.SetPetDisplayName(owner, slot, wide);
}

void OnPetGrowthMessage(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(259, 20, message, available);
  // The record is a local copy, so the pointer is good only during this call.
  GetPetMessagesPort().OnPetGrowth(r.data());
}

void OnPetLeaves(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(261, 16, message, available);
  const int32_t owner = I32(r, 12);
  PetMessagesPort& pets = GetPetMessagesPort();
  // Runs before the scene test, so the own player gets the notice and the record changes even when
  // the pet is not shown.
  if (owner == MyCharacterId) {
    MainNoticeLines.AddLine(NetString(1113079), 255, 50, 50, 1600);
    pets.SetOwnPetRecordStatus(0);
  }
  const FieldPetObject pet = pets.OwnersPet(owner, 1);
  if (!pet.exists || !pet.shown) return;
  pets.SetPetStatusValue(owner, 0);
  // State 2 means already leaving; starting again would set its fade back to the beginning.
  if (pet.state != 2) pets.StartPetLeaving(owner);
}

void OnOwnPetStatus(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(262, 16, message, available);
  const int32_t value = I32(r, 12);
  PetMessagesPort& pets = GetPetMessagesPort();
  const FieldPetObject pet = pets.OwnPetObject();
  // A leaving pet keeps its object status, while the record below takes the new value regardless.
  if (pet.exists && pet.shown && pet.state != 2) pets.SetOwnPetObjectStatus(value);
  if (pets.OwnPetRecordExists(1)) pets.SetOwnPetRecordStatus(value);
}

void OnPetStops(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(264, 16, message, available);
  const int32_t owner = I32(r, 12);
  PetMessagesPort& pets = GetPetMessagesPort();
  if (owner == MyCharacterId) {
    MainNoticeLines.AddLine(NetString(1113076), 255, 50, 50, 1600);
    // The record is cleared even if the pet has no shown object, since the scene test comes later.
    if (pets.OwnPetRecordExists(1)) pets.ClearOwnPetRecordSecondValue();
  }
  const FieldPetObject pet = pets.OwnersPet(owner, 1);
  if (!pet.exists || !pet.shown) return;
  pets.SetPetModeValue(owner, 0);
  if (pet.state != 2) pets.StartPetLeaving(owner);
}

void OnCarriedPickedUp(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(321, 16, message, available);
  const int32_t carrier = I32(r, 12);
  PetMessagesPort& pets = GetPetMessagesPort();
  // With nothing to carry, neither the follow call nor the sound happens.
  if (!pets.CarriedObjectExists()) return;
  if (carrier == MyCharacterId) {
    pets.CarriedObjectFollowsOwnPlayer();
    PlayCarrySound(492, "sound/ETC/getting2.wav");
    return;
  }
  pets.CarriedObjectFollowsPlayer(carrier);
}

void OnCarriedLost(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(322, 24, message, available);
  PetMessagesPort& pets = GetPetMessagesPort();
  // The own loss is heard even when no carried object exists; only the drop depends on one.
  if (I32(r, 12) == MyCharacterId) PlayCarrySound(493, "sound/ETC/lost.wav");
  if (pets.CarriedObjectExists()) pets.CarriedObjectDropsAt(I32(r, 16), I32(r, 20));
}

void OnCarriedTakenOver(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(323, 20, message, available);
  const int32_t old_carrier = I32(r, 12);
  const int32_t new_carrier = I32(r, 16);
  // A hand-over from the own player to itself changes nothing and plays no sound.
  if (old_carrier == MyCharacterId && new_carrier == MyCharacterId) return;
  PetMessagesPort& pets = GetPetMessagesPort();
  if (new_carrier == MyCharacterId) {
    // Gaining the object needs it to exist before the sound plays, unlike losing it below.
    if (!pets.CarriedObjectExists()) return;
    pets.CarriedObjectFollowsOwnPlayer();
    PlayCarrySound(491, "sound/ETC/getting1.wav");
    return;
  }
  if (old_carrier == MyCharacterId) PlayCarrySound(493, "sound/ETC/lost.wav");
  if (pets.CarriedObjectExists()) pets.CarriedObjectFollowsPlayer(new_carrier);
}

}  // namespace vaelmoor

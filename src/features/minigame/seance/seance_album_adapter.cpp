/*
 * Forwards the port's calls to the one album that GetSeanceCardAlbum returns and keeps no state of
 * its own. Two integer flags on the album, QuickReady and CardUseBusy, are turned into bool
 * answers here. The mouse entry does real work: it unpacks the coordinates and may swap the
 * control id before the album handles the message.
 */
#include "features/minigame/seance/seance_album_adapter.h"

#include "features/minigame/seance/seance_card_album.h"
#include "gui/gui_static.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {

bool SeanceAlbumAdapter::IsEnabled() {
  return GetSeanceCardAlbum().QuickReady != 0;
}

bool SeanceAlbumAdapter::IsCardApplied() {
  return GetSeanceCardAlbum().CardUseBusy != 0;
}

void SeanceAlbumAdapter::MarkCardApplied() {
  // This class only ever sets the flag; IsCardApplied answers true until other code clears it.
  GetSeanceCardAlbum().CardUseBusy = 1;
}

int32_t SeanceAlbumAdapter::GetEquippedCard(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCard(slot);
}

void SeanceAlbumAdapter::PlaceButtons() {
  GetSeanceCardAlbum().PlaceButtons();
}

void SeanceAlbumAdapter::UsePrevQuickCard() {
  GetSeanceCardAlbum().UsePrevQuickCard();
}

void SeanceAlbumAdapter::UseNextQuickCard() {
  GetSeanceCardAlbum().UseNextQuickCard();
}

bool SeanceAlbumAdapter::CardAlbumShown() {
  return GetSeanceCardAlbum().IsShown();
}

bool SeanceAlbumAdapter::CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t,
                                        int64_t lParam) {
  // The halves of lParam are signed. 0xFFFF must become -1, a point left of the origin, and not
  // 65535, so the cast goes through int16_t.
  const auto x = static_cast<int16_t>(lParam & 0xFFFF);
  const auto y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  // The HUD reports its own id after its control's handling: the album's control under the
  // mouse takes the message, the rest of the HUD counts as any other control.
  if (controlId == kCharacterInfoDialogId)
    if (const uint32_t hud = album.HudControlAt(x, y); hud != 0) controlId = hud;
  album.HandleMouse(controlId, message, x, y);
  // The result is fixed and does not tell the caller whether the album acted on the message.
  return true;
}

void SeanceAlbumAdapter::EquippedCardValues(int32_t* first, int32_t* second) {
  const SeanceCardAlbum& album = GetSeanceCardAlbum();
  *first = album.GetEquippedCardValue(0);
  *second = album.GetEquippedCardValue(1);
}

void SeanceAlbumAdapter::DrawHudStrip(CGUIStatic& control) {
  GetSeanceCardAlbum().DrawQuickList(control);
}

bool SeanceAlbumAdapter::DrawHotkeyLabel() {
  return GetSeanceCardAlbum().DrawHotkeyLabel();
}

void SeanceAlbumAdapter::DrawCooldown(bool active, int32_t total, int32_t left) {
  GetSeanceCardAlbum().DrawCooldown(active, total, left);
}

void SeanceAlbumAdapter::OnInventoryChanged() {
  GetSeanceCardAlbum().OnInventoryChanged();
}

}  // namespace vaelmoor

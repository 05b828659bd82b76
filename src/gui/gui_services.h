#pragma once

#include <cstdint>

namespace vaelmoor {

class CTextRenderer;
class jSprite;

// The sound sliders' thumb file, loaded by the dialogs' build; the sample world draws it.
inline constexpr const char* kSoundThumbSpriteFile = "soundslider_thumb.spr";

// The two objects the toolkit draws with, made elsewhere and set by their owners on the main
// thread. The other things the toolkit asks of later subsystems go through its ports
// (`*_port.h`).
struct GuiServices {
  // The one text renderer, owned by the shell; null before it exists: texts measure as 0 and
  // nothing is queued.
  CTextRenderer* textRenderer = nullptr;
  // The white fill sprite ("white.spr"), owned by the device layer's start-up; null or without
  // frames means nothing is stretched over the screen and no underline is drawn.
  jSprite* fillSprite = nullptr;
  // The resource loading's preloaded sprites ("helper_char.spr", "helper_title.spr",
  // "img_DonateStone_EF_ON.spr"); null until they exist: what they draw is left out.
  jSprite* helperCharSprite = nullptr;
  jSprite* helperTitleSprite = nullptr;
  jSprite* donateStoneEffectSprite = nullptr;
  // The shop window's row background and the shared marker sprite (sale marks, badges, item
  // marks), set by the dialogs that own them; null: what they draw is left out.
  jSprite* shopRowSprite = nullptr;
  jSprite* markerSprite = nullptr;
  // The enchant marks of the item icon set (frame = enchant level - 1); null: not drawn.
  jSprite* enchantSprite = nullptr;
  // The skill window's blinking frame around the selected toggle skill; null: not drawn.
  jSprite* toggleSprite = nullptr;
  // The dark cover over a Musa cell whose step is not reached; null: not drawn.
  jSprite* darkCoverSprite = nullptr;
  // The channel list's panel and its load marks (frame 1 open and below 0.9, else frame 0).
  jSprite* channelPanelSprite = nullptr;
  jSprite* channelLoadSprite = nullptr;
  // The sliders' thumbs: the sound sliders' own sprite and the shared control sprite of every
  // other slider, set by the dialogs' build; null: no thumb is drawn. Kept out of the numbered
  // dialog slots, whose numbers the dialogs' own files already hold.
  jSprite* soundThumbSprite = nullptr;
  jSprite* sliderControlSprite = nullptr;
};

GuiServices& GetGuiServices();

// Selects the font of one of the ten font slots on the text renderer; nothing without one.
void SelectGuiFontSlot(int slot);

// The mouse position of the current and of the previous mouse message, in client pixels. The
// window procedure calls NoteMousePosition with each mouse message's lParam before routing it,
// so a drag step is current minus previous. The wheel's lParam holds screen coordinates and is
// not noted.
struct GuiMousePosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t previousX = 0;
  int32_t previousY = 0;
};
extern GuiMousePosition& GuiMouse;
void NoteMousePosition(int32_t x, int32_t y);

// Puts every toolkit-wide value (services, ports, mouse, focus and hover, drag and snap state,
// message popup state) back to its process-start state. Tests.
void ResetGuiState();

}  // namespace vaelmoor

#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class jSprite;

// The Yangyak and instance-dungeon event icon at the screen's right edge, its tooltip and the
// petals of the two flower maps. Plain per-frame functions; the only state is the icon sprite.
// Main thread.

// The icon's holder; "yangyak_icon.spr" after LoadYangyakIcon.
std::unique_ptr<jSprite>& YangyakIconSprite();
bool LoadYangyakIcon();
// The (title, description) positions in the Yangyak text table for the icon kind on the map; a
// value the table does not name is left as the caller set it (-1 for none).
void GetYangyakTooltipTexts(int32_t kind, int32_t theme, int32_t stage, int32_t& title,
                            int32_t& description);
// The kind shown: the argument when 1 to 3, else the stage's second event kind when 1 to 3, else 0.
int32_t YangyakIconKind(int32_t kind);
// The icon's top left: lower while the faction war is on.
int32_t YangyakIconY();
void DrawYangyakIcon(int32_t kind, int32_t theme, int32_t stage);
void DrawYangyakIconTooltip(int32_t kind, int32_t theme, int32_t stage);
// One frame of falling petals over the view (the C library sequence decides them).
void EmitYangyakPetals();
// Whether the stage's event bytes ask for petals on the current map.
bool YangyakPetalsWanted();
// Tests: the sprite dropped.
void ResetYangyakIcon();

}  // namespace vaelmoor

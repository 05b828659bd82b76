/*
 * Creates, once each, the objects behind several windows' static controls and connects them. Three
 * are given by address to port setters; the other five register themselves in the case table
 * passed in.
 */
#include "ui/static/window_text_wiring.h"

#include "ui/static/appearance_change_previews.h"
#include "ui/static/caption_window_cases.h"
#include "ui/static/guild_window_texts.h"
#include "ui/static/inspect_avatar_adapter.h"
#include "ui/static/inspect_preview_figure.h"
#include "ui/static/inventory_preview_figure.h"
#include "ui/static/parcel_shop_skill_texts.h"
#include "ui/static/static_case_table.h"
#include "ui/static/user_info_cases.h"

namespace vaelmoor {

void InstallWindowTextCases(StaticCaseTable& statics) {
  // Each object is a function-local static because the setters receive a bare address: a kept
  // pointer to an automatic object would dangle as soon as this function returned.
  static InspectAvatarAdapter inspect_avatar;
  SetMessengerScenePort(&inspect_avatar);
  static InspectPreviewFigure preview_figure;
  SetPreviewFigurePort(&preview_figure);
  static InventoryPreviewFigure inventory_preview;
  SetInventoryPreviewPort(&inventory_preview);
  static CaptionWindowCases caption_window;
  caption_window.Register(statics);
  static UserInfoCases user_info;
  user_info.Register(statics);
  static AppearanceChangePreviews appearance_previews;
  appearance_previews.Register(statics);
  static GuildWindowTexts guild_window_texts;
  guild_window_texts.Register(statics);
  static ParcelShopSkillTexts parcel_shop_skill_texts;
  parcel_shop_skill_texts.Register(statics);
}

}  // namespace vaelmoor

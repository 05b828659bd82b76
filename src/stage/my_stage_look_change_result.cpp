// Message 595: the look change's result.
#include "stage/my_stage_look_change_result.h"

#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/preview_players.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

struct ResultText {
  int32_t result;
  int32_t text;
};
// Codes need not be in order, since the whole table is searched, but each must appear once: a
// later duplicate would win.
constexpr ResultText kTexts[] = {{0, 1010112},  {1, 1074222},  {-1, 210002},  {-2, 210003},
                                 {-3, 1010107}, {-4, 210004},  {-5, 210005},  {-6, 210007},
                                 {-7, 210009},  {-8, 1073018}, {-9, 1120011}, {-10, 1074215},
                                 {-11, 210012}};
constexpr int32_t kOtherResultText = 210008;

}  // namespace

// The notice is shown for every result, even without a local player. A code with no row keeps the
// fallback text: -6 gives 210007, while 2 or -12 gives 210008.
void OnLookChangeResult(MyStage& stage, int32_t result) {
  int32_t text = kOtherResultText;
  for (const ResultText& t : kTexts)
    if (t.result == result) text = t.text;
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  if ((result != 0 && result != 1) || stage.LocalPlayer == nullptr) return;
  // The own body item is the one the own appearance gave the local player; the windows' two own
  // figures take it too.
  const int32_t look = stage.LocalPlayer->m_bodyAvatarId;
  for (jObject* body :
       {static_cast<jObject*>(stage.LocalPlayer),
        static_cast<jObject*>(GetPreviewPlayers().Get(PreviewPlayers::kOwnFigure)),
        static_cast<jObject*>(GetPreviewPlayers().Get(PreviewPlayers::kOwnSecondFigure))}) {
    // Either preview figure may be absent; the local player was tested above.
    if (body == nullptr) continue;
    body->sprite = LoadAvatarPart(look);
    body->motionSet = GetAvatarPart(look);
  }
}

// The result occupies bytes 12 to 15, hence the minimum of 16. It is read as signed: 0xFFFFFFFF
// becomes -1 and shows text 210002.
void OnLookChangeResultMessage(MyStage& stage, const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16) return;
  OnLookChangeResult(stage, static_cast<int32_t>(GetLe32(message + 12)));
}

// Uses none of its arguments; the port call does all the work.
void RefreshBeautyShopPreview(MyStage&, const uint8_t*, size_t) {
  GetGuiDispatchPort().RefreshBeautyShopLooks();
}

}  // namespace vaelmoor

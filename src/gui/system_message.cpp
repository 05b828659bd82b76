/*
 * Shows one shared popup whose kind number selects the frame, the text width and the buttons.
 * ShowSystemMessage records the call, then either shows it at once on the GUI thread or queues it;
 * a message pump later drains the queue through DeliverPostedSystemMessages. The queue, the
 * history and the recorded thread share one mutex in PostBox, while the dialog itself is touched
 * without it and so belongs to the GUI thread. BuildSystemMessageDialog has to run before the
 * first message, because it gives the dialog its sprite, size and text static.
 */
#include "gui/system_message.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/app_globals.h"
#include "core/client_log.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/key_config_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_dialog_ids.h"
#include "platform/clock.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

// One instance serves every kind. Each new message strips the controls of the last one and builds
// its own, so nothing may hold on to a button of this dialog across two messages.
CGUIDialog SystemMessageDialog;

namespace {

constexpr uint32_t kTextStaticId = kSystemMessageText;
// The tallest text the short frames (styles 0 and 3) hold; a taller one takes styles 4 and 7.
constexpr int32_t kShortFrameTextHeight = 48;

enum class Face { kOk, kCancel, kCashShop, kOk3, kYes, kNo };

int32_t SlotOf(Face f) {
  switch (f) {
    case Face::kOk:
      return kOkButtonSlot;
    case Face::kCancel:
      return kCancelButtonSlot;
    case Face::kCashShop:
      return kCashShopButtonSlot;
    case Face::kOk3:
      return kOk3ButtonSlot;
    case Face::kYes:
      return kYesButtonSlot;
    case Face::kNo:
      return kNoButtonSlot;
  }
  // Reached for a value outside the enumerators, so that there is a result on every path.
  return kOkButtonSlot;
}

// The y of a layout's first button has a second use: ShowOnGuiThread takes it as the lowest point
// the text may reach in the short frames.
struct ButtonSpec {
  uint32_t id;
  int32_t x, y;
  Face face;
};

// What one kind shows: static width (0 keeps 140), frame style and up to two buttons.
struct KindLayout {
  int32_t staticWidth = 0;
  // Frame index in the popup's sprite, used both to look up the frame's height for the measure and
  // to set the frame itself.
  int32_t style = 0;
  // Must stay within the two entries of buttons, since ShowOnGuiThread indexes the array up to
  // this count. Zero gives a popup without buttons, as for 19042 and 36029.
  int32_t buttonCount = 0;
  ButtonSpec buttons[2] = {};
  bool inputBox = false;
};

bool In(int32_t kind, std::initializer_list<int32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The single button stands at x 150, where Question puts its second one. A caller that needs
// another frame changes the returned copy.
KindLayout Notice(uint32_t buttonId, int32_t y = 59) {
  KindLayout k;
  k.style = 0;
  k.buttonCount = 1;
  k.buttons[0] = {buttonId, 150, y, Face::kOk};
  return k;
}

// The affirmative id goes first: ConfirmSystemMessageByKey presses the control before the last, so
// swapping the two would make Enter choose the refusal.
KindLayout Question(uint32_t first, uint32_t second, int32_t y = 59) {
  KindLayout k;
  k.style = 3;
  k.buttonCount = 2;
  k.buttons[0] = {first, 108, y, Face::kOk};
  k.buttons[1] = {second, 150, y, Face::kCancel};
  return k;
}

struct Pair {
  int32_t kind;
  uint32_t first, second;
};

// For kinds whose ids follow no rule. Kind 37528, for example, pairs 37037 with the lower id
// 37036, and 49141 uses its own number as the first button's id. The list is searched from the top
// and the first row with the kind wins.
constexpr Pair kExplicitPairs[] = {
    {kInventoryConvenienceFirstOffer, kInventoryConvenienceBuyAnswer, kSystemMessageNoButton},
    {11067, kInventoryConvenienceBuyAnswer, kSystemMessageNoButton},
    {11068, kInventoryConvenienceBuyAnswer, kSystemMessageNoButton},
    {17024, 17014, kSystemMessageNoButton},
    {kQuitQuestionKind, kSystemMessageQuitButton, 37003},
    {kEmoticonResetQuestionKind, kSystemMessageEmoticonResetYesButton, kSystemMessageNoButton},
    {kStartGameQuestionKind, kSystemMessageStartGameYesButton, kSystemMessageNoButton},
    {kCancelDeletionQuestionKind, kSystemMessageCancelDeletionYesButton, kSystemMessageNoButton},
    {kServerQuestionKind, kSystemMessageServerQuestionYesButton, kSystemMessageNoButton},
    {37501, 37002, 37003},
    {37502, 37004, 37005},
    {37503, 37006, 37007},
    {37504, 37008, 37009},
    {37505, 37010, 37011},
    {37506, 37012, 37013},
    {37507, 37014, 37015},
    {37508, 37016, 37017},
    {37521, 37022, 37023},
    {37522, 37024, 37025},
    {37523, 37026, 37027},
    {37524, 37028, 37029},
    {37525, 37030, 37031},
    {37526, 37032, 37033},
    {37527, 37034, 37035},
    {37528, 37037, 37036},
    {37529, 37038, 37036},
    {37530, 37039, 37036},
    {37531, 37040, 37036},
    {37532, 37041, 37036},
    {37533, 37042, 37046},
    {37534, 37043, 37046},
    {37535, 37044, 37046},
    {37536, 37045, 37046},
    {37537, 37047, 37048},
    {37538, 37049, 37050},
    {37539, 37051, 37036},
    {37540, 37052, 37036},
    {37541, 37053, 37036},
    {37542, 37054, 37036},
    {37543, 37055, 37056},
    {37544, 37546, 37547},
    {37545, 37548, 37549},
    {37550, 37057, 37058},
    {37551, 37059, 37060},
    {37552, 37061, 37062},
    {37553, 37555, 37036},
    {37556, 37558, 37036},
    {37557, 37559, 37036},
    {37604, 37605, 70582},
    {37607, 37609, 37611},
    {37608, 37610, 37611},
    {37612, 37063, 37046},
    {37613, 37064, 37046},
    {37614, 37615, 37611},
    {37616, 37068, kSystemMessageNoButton},
    {37619, 37069, kSystemMessageNoButton},
    {37623, 37070, kSystemMessageNoButton},
    {37635, 37071, 37036},
    {37636, 37072, 37036},
    {37690, 37073, 37046},
    {37691, 37074, 37046},
    {37692, 37075, 37046},
    {37699, 37701, 37702},
    {37791, 37030, 37031},
    {37861, 37863, 37036},
    {37862, 37864, 37036},
    {38057, 38056, kSystemMessageNoButton},
    {38059, 38058, kSystemMessageNoButton},
    {49068, 49067, kSystemMessageNoButton},
    {49137, 49136, 37036},
    {49141, 49141, 37036},
    {49142, 49142, 37036},
    {49248, 49247, 37036},
    {50413, 50414, 29514},
    {70208, 70202, 37036},
    {70209, 70205, 37036},
    {70217, 70212, 37036},
    {70218, 70215, 37036},
    {70330, 70332, kSystemMessageNoButton},
    {70331, 70333, 70334},
    {70336, 70338, kSystemMessageNoButton},
    {70337, 70339, kSystemMessageNoButton},
    {70441, 70436, 37036},
    {70442, 70439, 37036},
    {70449, 70445, 37036},
    {70584, 70583, 70582},
    {70684, 70686, kSystemMessageNoButton},
    {70685, 70687, kSystemMessageNoButton},
    {70881, 70883, kSystemMessageNoButton},
    {70882, 70884, kSystemMessageNoButton},
    {70901, 70903, kSystemMessageNoButton},
    {70902, 70904, kSystemMessageNoButton},
};

// Questions whose first button is kind + 1; the second is named per list.
constexpr int32_t kSecond31003[] = {
    11037, 11049, 11069, 15221, 16039, 16041, 18045, 18047, 18517, 18519, 18522, 19040, 24310,
    24315, 28008, 28029, 28031, 28033, 29218, 29308, 37585, 37587, 37589, 37600, 37602, 37621,
    37624, 37637, 37705, 37724, 37758, 37760, 37778, 37799, 37808, 37851, 37937, 37939, 37946,
    37948, 37950, 37952, 38062, 49077, 50001, 50003, 50101, 70340, 70511, 70516, 70567, 70573,
    70622, 70656, 70658, 70670, 70678, 70682, 70751, 70753, 70771, 70791, 70793, 70795, 70807,
    70809, 70834, 70879, 70885, 70887, 70889, 70899, 70905, 70907, 70924, 70976, 71068, 71074,
    71098, 71100, 71361, 71363, 71424, 71426, 71516, 71522, 71537, 72010, 75038};
// Questions with kind + 1 as the first button and 37036 as the second: 14425 gives 14426 and
// 37036.
constexpr int32_t kSecond37036[] = {10115,
                                    14425,
                                    16020,
                                    16022,
                                    24018,
                                    29233,
                                    29239,
                                    29244,
                                    29247,
                                    29284,
                                    30044,
                                    30047,
                                    30060,
                                    30063,
                                    37076,
                                    37563,
                                    37570,
                                    37572,
                                    37574,
                                    37656,
                                    37658,
                                    37694,
                                    37697,
                                    37703,
                                    37707,
                                    37727,
                                    37730,
                                    37733,
                                    37734,
                                    37737,
                                    37740,
                                    37743,
                                    37747,
                                    37750,
                                    37753,
                                    37756,
                                    37763,
                                    37768,
                                    37810,
                                    37813,
                                    37816,
                                    37819,
                                    37822,
                                    37825,
                                    37827,
                                    37830,
                                    37832,
                                    37834,
                                    37837,
                                    37840,
                                    37843,
                                    37846,
                                    37849,
                                    37866,
                                    37869,
                                    37872,
                                    37875,
                                    37878,
                                    37881,
                                    37884,
                                    37897,
                                    37943,
                                    37967,
                                    37970,
                                    37973,
                                    37976,
                                    37979,
                                    37982,
                                    37985,
                                    49046,
                                    49058,
                                    49120,
                                    49123,
                                    49138,
                                    49254,
                                    49256,
                                    49262,
                                    49280,
                                    70349,
                                    70364,
                                    70371,
                                    70383,
                                    70565,
                                    70569,
                                    70571,
                                    70604,
                                    70612,
                                    70614,
                                    70625,
                                    70627,
                                    70629,
                                    70631,
                                    70633,
                                    70926,
                                    70938,
                                    71096,
                                    71144,
                                    kGuildDonateQuestion,
                                    kMessengerFollowerLeaveQuestion,
                                    71617,
                                    71737,
                                    71912,
                                    72003,
                                    72006,
                                    73944,
                                    73947,
                                    800141};
// The same rule with 37046 as the second button: 37709 gives 37710 and 37046.
constexpr int32_t kSecond37046[] = {37709, 37711, 37713, 37715, 37717, 37745, 37765, 37886,
                                    37888, 37890, 37892, 37894, 37954, 37956, 37958, 37960};
// Both ids derive from the kind, as kind + 1 and kind + 2. Kind 11039 gives 11040 and 11041, so
// such a kind takes up three numbers in a row and the next entry can start at 11042.
constexpr int32_t kSecondPlus2[] = {
    11039, 11042, 24334, 24343, 29212, 29215, 29220, 29236, 29316, 29512, 30027, 36015,
    36024, 37560, 37576, 37591, 37594, 37597, 37626, 37629, 37632, 37650, 37653, 37660,
    37663, 37666, 37669, 37672, 37675, 37678, 37681, 37684, 37687, 37719, 37964, 61007,
    61010, 61023, 70465, 70505, 70606, 70609, 70831, 71146, 71539, 71697};

// The array comes by reference so that its length is deduced, and a table can grow without a count
// to update. The search is linear, so the entries need no order.
template <size_t N>
bool InTable(const int32_t (&table)[N], int32_t kind) {
  return std::find(std::begin(table), std::end(table), kind) != std::end(table);
}

// The tests run from top to bottom and the first match returns, so a kind listed twice takes the
// earlier rule. An empty result means the kind has no layout: its text is still shown, but without
// buttons and with the frame style left as it was. The single flag matters for
// kMoveBackQuestionKind alone.
std::optional<KindLayout> LayoutOf(int32_t kind, uint8_t single) {
  const uint32_t k1 = static_cast<uint32_t>(kind) + 1;
  // Notices with one affirmative button.
  if (In(kind, {11051, 11052, kPlainNoticeKind, kNoticeKind31107, kNoticeKind31108}))
    return Notice(kSystemMessageOkButton);
  if (kind == kQuitNoticeKind) return Notice(kSystemMessageQuitButton);
  if (kind == kCloseNoticeKind) return Notice(kSystemMessageCloseButton);
  if (kind == kEventMapNoticeKind) return Notice(kSystemMessageEventMapButton);
  if (kind == kMoveBackNoticeKind) return Notice(kSystemMessageMoveBackButton);
  // The button sits at y 100 instead of 59, which also lets the text reach further down before it
  // counts as too tall for the short frame.
  if (kind == kLowNoticeKind) return Notice(kSystemMessageOkButton, 100);
  if (In(kind, {36027, 70335})) return Notice(36028);
  if (kind == 37641) return Notice(37642);
  if (kind == 38068) return Notice(38069);
  if (kind == 70585) return Notice(70582);
  if (kind == 70596) return Notice(70597);
  // Questions.
  if (InTable(kSecond31003, kind)) return Question(k1, kSystemMessageNoButton);
  if (InTable(kSecond37036, kind)) return Question(k1, 37036);
  if (InTable(kSecond37046, kind)) return Question(k1, 37046);
  if (InTable(kSecondPlus2, kind)) return Question(k1, k1 + 1);
  for (const Pair& p : kExplicitPairs)
    if (p.kind == kind) return Question(p.first, p.second);
  if (kind == kMoveBackQuestionKind) {
    // With single set, the 70582 button is dropped but the question's frame 3 stays, so the one
    // remaining button stands at x 150.
    if (!single) return Question(kSystemMessageMoveBackButton, 70582);
    KindLayout k = Notice(kSystemMessageMoveBackButton);
    k.style = 3;
    return k;
  }
  if (In(kind, {38060, 49258, 49260})) return Question(k1, 37036, 100);
  if (kind == 50531) {
    KindLayout k = Question(50530, kSystemMessageNoButton);
    k.staticWidth = 160;
    return k;
  }
  if (In(kind, {kGuildBenefitsRankBuyQuestion, kGuildBenefitsMemberBuyQuestion,
                kGuildBenefitsGreaterBuyQuestion, kGuildBenefitsBuffBuyQuestion, 71239})) {
    KindLayout k = Question(k1, 37036);
    k.staticWidth = 160;
    return k;
  }
  if (In(kind, {70616, 70619})) {
    // Question supplies the frame and the count; both buttons are then replaced for their yes and
    // no faces and slightly different places. Kind 70616 gives the ids 70617 and 70618.
    KindLayout k = Question(k1, k1 + 1);
    k.buttons[0] = {k1, 106, 57, Face::kYes};
    k.buttons[1] = {k1 + 1, 148, 57, Face::kNo};
    return k;
  }
  if (kind == 70897) return Question(70898, kSystemMessageNoButton);
  if (kind == kMessengerFollowerConfirmQuestion)
    return Question(kMessengerFollowerConfirmYes, kSystemMessageNoButton);
  // Kinds with their own frame.
  KindLayout k;
  // The styles set here are all other than 0 and 3, so the short-frame check in ShowOnGuiThread
  // does not apply to these kinds.
  switch (kind) {
    case kDeleteQuestionKind:
    case 70876:
      // The two kinds share frame and button places and differ in the text width and the first
      // button's id.
      k.staticWidth = kind == kDeleteQuestionKind ? 210 : 220;
      k.style = 12;
      k.buttonCount = 2;
      k.buttons[0] = {
          kind == kDeleteQuestionKind ? uint32_t{kSystemMessageDeleteYesButton} : 70877u, 168, 110,
          Face::kOk};
      k.buttons[1] = {kSystemMessageNoButton, 210, 110, Face::kCancel};
      return k;
    case 75020:
      k.staticWidth = 220;
      k.style = 14;
      k.buttonCount = 1;
      k.buttons[0] = {kSystemMessageQuitButton, 210, 110, Face::kOk};
      return k;
    case 37617:
      k.style = 6;
      k.buttonCount = 1;
      k.buttons[0] = {37618, 202, 407, Face::kCashShop};
      return k;
    case 37857:
      k.style = 10;
      k.buttonCount = 1;
      k.buttons[0] = {37858, 202, 410, Face::kCashShop};
      return k;
    case 29296:
      k.style = 9;
      k.buttonCount = 1;
      k.buttons[0] = {37036, 302, 369, Face::kOk3};
      return k;
    case 19042:
    case 36029:
      // No button can close these. While 19042 is current, ShowOnGuiThread also refuses any other
      // message, so the code that opened it has to call CloseSystemMessage.
      k.style = 11;
      return k;
    case 37620:
      k.style = 1;
      // The one layout with an edit box; its first button confirms the name typed there.
      k.inputBox = true;
      k.buttonCount = 2;
      k.buttons[0] = {kSystemMessageWhisperNameOkButton, 108, 59, Face::kOk};
      k.buttons[1] = {37067, 150, 59, Face::kCancel};
      return k;
    default:
      return std::nullopt;
  }
}

void WriteLog(std::u16string_view line) {
  // The line goes in as an argument rather than as the format, so a percent sign in it is not read
  // as a conversion.
  g_ClientLog.WriteLineW(u"%s", line);
}

// Calls from other threads, shown by the main thread in order.
struct PostedMessage {
  // Owns a copy of the text, because the caller's pointer may be gone by the time the main thread
  // gets to the message.
  std::u16string text;
  int32_t kind;
  uint8_t centre;
  int32_t x, y;
  uint8_t mode, single;
  float floatA, floatB;
  uint32_t colour;
};

// The mutex guards all the other fields. Hold it briefly and do no dialog work under it, since
// showing a message can come back to functions here that lock it again.
struct PostBox {
  std::mutex mutex;
  std::deque<PostedMessage> pending;
  // Empty until BuildSystemMessageDialog has run and again after ResetSystemMessageState;
  // OnGuiThread then relies on the message queue's own test.
  std::optional<std::thread::id> guiThread;
  bool pumpInstalled = false;
  std::deque<SystemMessageRecord> recent;
};

// The oldest record goes first: the 65th message pushes out the first.
constexpr size_t kRecentMessages = 64;

// A local static is constructed on first use, and the language makes that safe when several
// threads arrive together, so a message may be posted before any setup.
PostBox& Box() {
  static PostBox box;
  return box;
}

// Either test is enough: being the thread of the message queue, or being the one that built the
// dialog. The mutex is not recursive, so a caller must have released it first.
bool OnGuiThread() {
  if (OnMessageQueueThread()) return true;
  PostBox& box = Box();
  std::lock_guard lock(box.mutex);
  return box.guiThread && *box.guiThread == std::this_thread::get_id();
}

void ShowOnGuiThread(const char16_t* text, int32_t kind, uint8_t centre, int32_t px, int32_t py,
                     uint8_t mode, uint8_t single, uint32_t colour);

}  // namespace

// Run this on the thread that is to own the popup, as the calling thread is recorded as the GUI
// thread. Calling it again starts over, since the old controls are removed first.
void BuildSystemMessageDialog(GUIEventCallback callback) {
  {
    PostBox& box = Box();
    std::lock_guard lock(box.mutex);
    box.guiThread = std::this_thread::get_id();
  }
  CGUIDialog& d = SystemMessageDialog;
  d.RemoveAllControls();
  d.id = kSystemMessageDialogId;
  d.callback = callback;
  d.sprite = &GlobalSpriteTable()[kMessageBackgroundSlot];
  // Frame 0 sets the starting size. If it has no image the dialog keeps the size it had.
  if (jSpriteFrame* f = SpriteSet::GetFrame(d.sprite, 0); f != nullptr && f->image) {
    d.width = f->image->width;
    d.height = f->image->height;
  }
  d.CenterOnScreen(0, 0);
  CGUIStatic* text = nullptr;
  // This static has to survive RemoveNonFixedControls, because ShowOnGuiThread looks it up by id
  // after that call and puts each message's text in it.
  if (d.AddStatic(kTextStaticId, 30, 16, nullptr, 0, 1, &text)) text->width = 140;
  d.visible = 0;
}

// May be called from other threads. The record is made before anything is shown, so the history
// also holds messages that ShowOnGuiThread then refuses because a blocking kind is open. A null
// text is recorded as an empty string.
void ShowSystemMessage(const char16_t* text, int32_t kind, uint8_t centre, int32_t px, int32_t py,
                       uint8_t mode, uint8_t single, float floatA, float floatB, uint32_t colour) {
  {
    PostBox& box = Box();
    // The inner block ends this lock before OnGuiThread runs, which may take the same mutex and
    // would otherwise deadlock.
    std::lock_guard lock(box.mutex);
    box.recent.push_back({text != nullptr ? std::u16string(text) : std::u16string(), kind, centre});
    if (box.recent.size() > kRecentMessages) box.recent.pop_front();
  }
  if (OnGuiThread()) {
    ShowOnGuiThread(text, kind, centre, px, py, mode, single, colour);
    return;
  }
  // Another thread (the connection or resource-loading thread): the popup and its controls are
  // the main thread's, so the call is handed over and shown at the main thread's next peek.
  PostBox& box = Box();
  {
    std::lock_guard lock(box.mutex);
    box.pending.push_back(PostedMessage{text != nullptr ? std::u16string(text) : std::u16string(),
                                        kind, centre, px, py, mode, single, floatA, floatB,
                                        colour});
    // Tested and set under the lock, so two threads posting at the same moment add one pump
    // between them.
    if (!box.pumpInstalled) {
      box.pumpInstalled = true;
      // Its work comes with the post below, which wakes any wait: no descriptor to watch.
      AddMessagePump([] { DeliverPostedSystemMessages(); }, [](std::vector<MessageWaitFd>&) {});
    }
  }
  // Posted after the lock is released, so a main thread that wakes at once need not wait for this
  // thread to give up the mutex.
  PostWindowMessage(WM_NULL);
}

// Takes one message per lock and shows it unlocked, so other threads can go on posting and the
// showing code can use the mutex itself. Messages replace one another: of two queued notices the
// second is left on screen, unless the first is a blocking kind, in which case the second is
// dropped.
void DeliverPostedSystemMessages() {
  for (;;) {
    PostedMessage m;
    {
      PostBox& box = Box();
      std::lock_guard lock(box.mutex);
      if (box.pending.empty()) return;
      m = std::move(box.pending.front());
      box.pending.pop_front();
    }
    ShowOnGuiThread(m.text.c_str(), m.kind, m.centre, m.x, m.y, m.mode, m.single, m.colour);
  }
}

// Setting the kind to -1 is what lifts the block of 19042 and kMoveBackNoticeKind; hiding the
// dialog alone would leave new messages refused. The focus is cleared before the controls go, so
// that it does not stay on a removed one.
void CloseSystemMessage() {
  CGUIDialog& popup = SystemMessageDialog;
  CGUIDialog::ClearFocus();
  popup.SetVisible(0);
  popup.RemoveNonFixedControls();
  CurrentMessageBoxKind = -1;
}

// True means the id was dealt with here. Any other button returns false with the popup still open,
// and whoever handles its answer has to close it.
bool AnswerSystemMessageButton(uint32_t controlId) {
  switch (controlId) {
    case kSystemMessageOkButton:
      CloseSystemMessage();
      return true;
    case kSystemMessageQuitButton:
    // The button of notice 37641, which ends the game just as the quit button does.
    case 37642: {
      // Read before CloseSystemMessage hides the dialog; read afterwards it would say hidden and
      // the quit flag would not be set. An event that comes in while the popup is already hidden
      // therefore does not quit.
      const bool shown = SystemMessageDialog.visible != 0;
      CloseSystemMessage();
      if (shown) SetQuitFlag(true);
      return true;
    }
    default:
      return false;
  }
}

// Returns true when a click was sent. A popup with the plain OK button gets that click with no
// time limit; the others go through the 500-tick guard below.
bool ConfirmSystemMessageByKey() {
  CGUIDialog& popup = SystemMessageDialog;
  if (!popup.visible) return false;
  if (CGUIControl* ok = popup.GetControlById(kSystemMessageOkButton)) {
    popup.SendEvent(kGuiEventClicked, 1, ok);
    return true;
  }
  const int32_t count = popup.controls.GetSize();
  const uint32_t now = TickCount();
  // Fewer than two controls would make the index count - 2 negative. The unsigned difference stays
  // right when the tick counter wraps: a stamp of 4294967196 and a now of 100 give 200, which is
  // still too soon.
  if (count < 2 || now - PopupKeyConfirmTime < 500) return false;
  // Stamped before the event is sent, so a question that the handler opens in reply is already
  // under the guard and the same Enter, repeating, does not answer it too.
  PopupKeyConfirmTime = now;
  // Counts on the two answers being the controls added last. The text static and two buttons make
  // three, so index 1 is the first answer; with the edit box there are four, and index 2 is again
  // the affirmative button.
  popup.SendEvent(kGuiEventClicked, 1, popup.controls.GetAt(count - 2));
  return true;
}

// A key press counts as taken even when the confirmation was refused, so Enter does not pass
// through to what lies behind the popup. The same comparison serves WM_CHAR because the carriage
// return character has the value of VK_RETURN.
bool SystemMessageTakesEnter(uint32_t message, uint64_t wParam) {
  if (!SystemMessageDialog.visible || wParam != VK_RETURN) return false;
  if (message == WM_KEYDOWN) {
    ConfirmSystemMessageByKey();
    return true;
  }
  return message == WM_CHAR;
}

int32_t PendingPostedSystemMessages() {
  PostBox& box = Box();
  std::lock_guard lock(box.mutex);
  return static_cast<int32_t>(box.pending.size());
}

// Returns a copy, oldest first, which the caller can read without the lock.
std::vector<SystemMessageRecord> RecentSystemMessages() {
  PostBox& box = Box();
  std::lock_guard lock(box.mutex);
  return {box.recent.begin(), box.recent.end()};
}

// Empties the history alone; messages still waiting in the queue are shown as before.
void ClearRecentSystemMessages() {
  PostBox& box = Box();
  std::lock_guard lock(box.mutex);
  box.recent.clear();
}

// Queued messages are dropped unshown. The dialog is not hidden here, and the GUI thread stays
// unrecorded until the dialog is built again.
void ResetSystemMessageState() {
  PostBox& box = Box();
  std::lock_guard lock(box.mutex);
  box.pending.clear();
  box.recent.clear();
  box.guiThread.reset();
  box.pumpInstalled = false;
  CurrentMessageBoxKind = -1;
  PopupKeyConfirmTime = 0;
}

namespace {

// Has to run on the GUI thread. The order matters: other windows give way first, then the layout
// sets the static's width, the text is measured at that width, the frame and buttons follow, and
// the placement uses the resulting size.
void ShowOnGuiThread(const char16_t* text, int32_t kind, uint8_t centre, int32_t px, int32_t py,
                     uint8_t mode, uint8_t single, uint32_t colour) {
  CGUIDialog& popup = SystemMessageDialog;
  // 1. The two blocking kinds stay until their owner closes them.
  if (CurrentMessageBoxKind == 19042 || CurrentMessageBoxKind == kMoveBackNoticeKind) return;
  if (kind == kQuitNoticeKind) {
    WriteLog(u"DsMsg EXIT");
    WriteLog(u"[END]");
  }
  // 2. to 6.
  CurrentMessageBoxKind = kind;
  // An open message is replaced, not stacked, so its question goes away without an answer from the
  // player.
  if (popup.visible) {
    popup.SetVisible(0);
    CGUIDialog::ClearFocus();
    popup.RemoveNonFixedControls();
  }
  // The count box gives way to the popup. Its entry is cleared along with the value on its OK
  // button, so that the abandoned request leaves nothing behind.
  if (CGUIDialog* input = FindDialog(kCountBoxDialogId); input != nullptr && input->visible) {
    input->SetVisible(0);
    CGUIDialog::ClearFocus();
    if (CGUIIMEEditBox* edit = input->GetIMEEditBox(kCountBoxEntry)) edit->buffer.Clear();
    if (CGUIButton* confirm = input->GetButton(kCountBoxOkButton)) confirm->userValue1 = 0;
  }
  if (CGUIDialog* twoBoxes = FindDialog(kPersonalShopPriceDialogId);
      twoBoxes != nullptr && twoBoxes->visible) {
    twoBoxes->SetVisible(0);
    CGUIDialog::ClearFocus();
  }
  // Needed for a hidden popup too: if it was hidden without CloseSystemMessage its old buttons are
  // still there, and the new ones would be added to them.
  popup.RemoveNonFixedControls();
  // 7. A positive context value a caller stored before asking stays.
  if (popup.gameValues[0] <= 0) popup.gameValues[0] = mode;
  // 9. (before the measure, which wraps at the static's box).
  const std::optional<KindLayout> layout = LayoutOf(kind, single);
  CGUIStatic* textStatic = popup.GetStatic(kTextStaticId);
  if (textStatic != nullptr) {
    // The static is reused, so the default comes back first; otherwise the 220 of kind 70876 would
    // carry over to the next plain notice.
    textStatic->width = 140;
    if (layout && layout->staticWidth != 0) textStatic->width = layout->staticWidth;
    textStatic->textColour = colour;
  }
  // 8. The text's height as the static will draw it: its lines wrapped by words at the static's
  // width, 16 pixels each. A text whose last line would reach the buttons of a
  // short notice or question counts as taller than the short frame holds (the font can be
  // taller than the 12 pixels the frames are laid out for).
  int32_t textHeight = 0;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer != nullptr && textStatic != nullptr) {
    renderer->SelectFont(FontSlotText(FontFiles[0]));
    char narrow[256];
    WideToAnsi(narrow, text != nullptr ? text : u"", ClientCodePage, sizeof(narrow));
    // The height is looked up from the new frame because SetFrameStyle has not run yet, and
    // popup.height may still be that of the previous message. It serves as the fallback when the
    // frame has no image.
    int32_t boxHeight = popup.height;
    if (layout)
      if (jSpriteFrame* f = SpriteSet::GetFrame(popup.sprite, layout->style); f && f->image)
        boxHeight = f->image->height;
    const int32_t lines = static_cast<int32_t>(
        WrapMessageLines(*renderer, narrow, MessageWrapWidth(*textStatic)).size());
    textHeight = lines * 16;
    const bool shortFrame = layout && (layout->style == 0 || layout->style == 3);
    if (shortFrame && layout->buttonCount > 0 && textHeight <= kShortFrameTextHeight) {
      // The drawing's own centring in the band 12 .. height - 33 and its line step.
      const int32_t fh = renderer->GetFontHeight();
      const int32_t top = 12 + (boxHeight - 33 - 12) / 2 - lines * fh / 2;
      const int32_t bottom = top + (lines - 1) * (fh + 1) + fh;
      // Take a frame 90 high, three lines and a button at y 59. A 12-pixel font gives top 12 + 22
      // - 18 = 16 and bottom 16 + 26 + 12 = 54, which fits. A 16-pixel font gives top 10 and
      // bottom 10 + 34 + 16 = 60, past the button, so the height becomes 49 although three lines
      // count as 48.
      if (bottom > layout->buttons[0].y) textHeight = kShortFrameTextHeight + 1;
    }
    renderer->SelectFont(FontSlotText(FontFiles[1]));
  }
  // Passed on through the dialog; a value above kShortFrameTextHeight marks the text as too tall
  // for the short frames.
  popup.moreValues[1] = textHeight;
  // 10. The kind's frame and buttons.
  if (layout) {
    popup.SetFrameStyle(layout->style);
    if (layout->inputBox) {
      // The edit box is added before the buttons so that they stay the last two controls, as
      // ConfirmSystemMessageByKey expects.
      CGUIIMEEditBox* edit = nullptr;
      if (popup.AddIMEEditBox(kSystemMessageWhisperNameBox, nullptr, 12, 108, 20, 62, 110, 20, 0,
                              &edit))
        edit->lineSpacing = 10;
    }
    for (int32_t i = 0; i < layout->buttonCount; ++i) {
      const ButtonSpec& b = layout->buttons[i];
      popup.AddButton(b.id, b.x, b.y, &GlobalSpriteTable()[SlotOf(b.face)], 0, 0, nullptr);
    }
    if (layout->inputBox) {
      if (CGUIIMEEditBox* edit = popup.GetIMEEditBox(kSystemMessageWhisperNameBox)) {
        edit->buffer.Clear();
        popup.RequestFocus(edit);
        edit->OnFocusIn();
      }
    }
    // Starts the Enter guard when this question opens, so a key press meant for something else in
    // the first 500 ticks does not accept it. For the other kinds the guard runs from the last
    // confirmation by key.
    if (kind == 70897) PopupKeyConfirmTime = TickCount();
  }
  // 11. Placement.
  const int32_t W = GetScreenWidth(), H = GetScreenHeight();
  // Read after SetFrameStyle, so that the placement and the text band follow the frame just
  // chosen.
  const int32_t w = popup.width, h = popup.height;
  // While the key configuration window is open the popup goes to the bottom middle, and both the
  // caller's position and centre are ignored.
  if (GetKeyConfigPort().KeyConfigWindowOpen()) {
    popup.SetLocation(W / 2 - w / 2, H - h);
  } else if (px == 0 && py == 0) {
    // A position of 0, 0 means that none was given. On a 1024 by 768 screen a popup of 200 by 100
    // goes to x 412, with y 334 when centred and 668 otherwise.
    popup.SetLocation(W / 2 - w / 2, centre ? H / 2 - h / 2 : H - h);
  } else {
    popup.SetLocation(px, py);
  }
  // 12. to 14.
  if (textStatic != nullptr) textStatic->SetTextInBand(12, h - 33, text);
  // Done before the popup becomes visible, because afterwards the top dialog could be the popup
  // itself and the window behind would keep its focus.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  popup.SetVisible(1);
  popup.Refresh();
  popup.OnFocusIn();
}

}  // namespace

}  // namespace vaelmoor

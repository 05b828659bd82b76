/*
 * Builds the item service window and a list of records that pair a mode id with one of thirteen
 * layout kinds. BuildCaptionsDialog creates the controls and then feeds the first table to
 * InitCaptionsMode; BuildCaptionsModesSecondRun appends the second table to the same list later.
 * InitCaptionsMode moves the one shared set of controls to the places of its kind and pushes a
 * record, so the window is left as the last rows put it. From a mode id, CaptionsModeKind gives
 * the kind and CaptionsLayoutOf the places, which are made once and only read afterwards.
 */
#include "ui/dialogs/captions_dialog.h"

#include <initializer_list>
#include <span>

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// One call of InitCaptionsMode. A kind outside 1 to 13 would still be listed, but would move no
// control.
struct ModeRow {
  uint32_t id;
  int32_t kind;
};

// Built right after the window, in list order.
constexpr ModeRow kFirstRun[] = {
    {500030, 1}, {500001, 1},  {500002, 1},  {500017, 1}, {500003, 1},  {500004, 1},  {500005, 2},
    {500006, 2}, {500007, 3},  {500008, 3},  {500009, 3}, {500061, 3},  {500010, 3},  {500011, 3},
    {500012, 2}, {500013, 13}, {500067, 1},  {500068, 1}, {500018, 1},  {500019, 1},  {500020, 1},
    {500024, 1}, {500025, 1},  {500033, 1},  {500034, 7}, {500062, 9},  {500035, 1},  {500036, 1},
    {500047, 1}, {500037, 1},  {500038, 1},  {500058, 1}, {500039, 1},  {500040, 8},  {500041, 1},
    {500042, 1}, {500072, 1},  {500043, 10}, {500045, 1}, {500046, 1},  {500048, 1},  {500049, 1},
    {500050, 1}, {500059, 1},  {500060, 1},  {500064, 1}, {500065, 11}, {500070, 11}, {500074, 1},
    {500075, 1}, {500076, 1},  {500080, 1},  {500081, 1}, {500082, 1},  {500083, 1},  {500084, 1},
    {500085, 1}, {500086, 1}};
// An edit that changes the number of rows stops the build here. It does not notice a repeated id,
// of which FindCaptionsMode would return only the first record.
static_assert(std::size(kFirstRun) == 58);

// Built after the cash storage window.
constexpr ModeRow kSecondRun[] = {
    {500014, 6}, {500021, 6},  {500022, 1}, {500023, 1}, {500015, 4}, {500016, 6}, {500026, 1},
    {500027, 3}, {500028, 1},  {500029, 1}, {500031, 1}, {500051, 1}, {500032, 1}, {500044, 3},
    {500052, 1}, {500053, 1},  {500054, 1}, {500055, 1}, {500056, 1}, {500057, 3}, {500063, 1},
    {500066, 1}, {500069, 12}, {500071, 1}, {500077, 1}, {500078, 3}, {500079, 1}, {500087, 3}};
// Guards the row count as above; together the two runs append 86 records.
static_assert(std::size(kSecondRun) == 28);

// A button the kind leaves where it stands.
constexpr CaptionsPoint kNone{-1, -1};

// One caption entry of a layout. k indexes CaptionsLayout::captions and its placed bit, so it must
// stay below 7; InitCaptionsMode moves only k 0 to 3.
struct Caption {
  int32_t k;  // 0 for 800009
  int32_t x, y;
  // When set, y is an offset from the window's y and may be negative.
  bool fromY = false;
};

// A caption whose y counts from the window's y.
constexpr Caption FromY(int32_t k, int32_t x, int32_t dy) {
  return {k, x, dy, true};
}

// Turns the short lists of Layouts into a record with placed bits. Slots are numbered by their
// position in the list, so a kind can't skip a slot in the middle, while captions carry their own
// index. The lists are not checked against the arrays: at most seven slots fit.
CaptionsLayout MakeLayout(std::initializer_list<CaptionsPoint> slots,
                          std::initializer_list<Caption> captions, CaptionsPoint start,
                          CaptionsPoint cancel, CaptionsPoint close, bool combo) {
  CaptionsLayout l;
  int32_t n = 0;
  for (CaptionsPoint p : slots) {
    l.slots[static_cast<size_t>(n)] = p;
    // Three points set bits 0, 1 and 2, giving 7; the seven points of kind 8 give 127.
    l.slotsPlaced |= static_cast<uint8_t>(1u << n);
    ++n;
  }
  const CaptionsPoint buttons[] = {start, cancel, close};
  for (int32_t b = 0; b < 3; ++b) {
    // A negative x, as in kNone, leaves the bit clear. Kind 1 passes start and close but no
    // cancel, so buttonsPlaced becomes 1 | 4 = 5.
    if (buttons[b].x < 0) continue;
    l.buttons[static_cast<size_t>(b)] = buttons[b];
    l.buttonsPlaced |= static_cast<uint8_t>(1u << b);
  }
  for (const Caption& c : captions) {
    l.captions[static_cast<size_t>(c.k)] = {c.x, c.y, c.fromY};
    l.captionsPlaced |= static_cast<uint8_t>(1u << c.k);
  }
  // A caption the kind leaves keeps the record's first point (0, 0).
  if (combo) {
    // The combo has a single place, shared by any kind that asks for it.
    l.combo = {5, 288};
    l.comboPlaced = true;
  }
  return l;
}

// The table of kinds, filled on the first call and indexed by the kind itself. Element 0 stays
// default and places nothing, hence 14 elements for 13 kinds.
const std::array<CaptionsLayout, 14>& Layouts() {
  static const std::array<CaptionsLayout, 14> layouts = [] {
    std::array<CaptionsLayout, 14> l{};
    // The button rows: a and b hold start and close where there are two buttons; s, c and e hold
    // start, cancel and close where there are three.
    const CaptionsPoint a{69, 344}, b{135, 344}, s{43, 344}, c{101, 344}, e{158, 344};
    l[1] = MakeLayout({{110, 210}}, {{0, 125, 263}}, a, kNone, b, false);
    l[2] = MakeLayout({{47, 209}, {172, 209}}, {{0, 60, 255}, {1, 190, 255}}, s, c, e, false);
    l[3] = MakeLayout({{45, 193}, {175, 193}, {110, 263}}, {{0, 60, 167}, {1, 188, 167}}, s, c, e,
                      false);
    l[4] = MakeLayout({{50, 207}, {108, 150}, {164, 207}, {109, 272}},
                      {FromY(0, 66, 38), FromY(1, 125, -19), FromY(2, 181, 38), FromY(3, 125, 107)},
                      s, c, e, false);
    // Slots are fixed while these captions follow the window's y. With the window at y 150,
    // caption 0 lands at 150 - 17 = 133, just above its slot at 151, and caption 2 at 210, above
    // the slot at 227. Another window y shifts the captions but not the slots.
    l[5] = MakeLayout({{50, 151}, {167, 151}, {50, 227}, {167, 226}, {110, 295}},
                      {FromY(0, 66, -17), FromY(1, 184, -17), FromY(2, 66, 60), FromY(3, 184, 60)},
                      s, c, e, false);
    l[6] = MakeLayout({{110, 210}}, {{0, 125, 263}}, s, c, e, false);
    l[7] = MakeLayout({{60, 166}, {158, 166}, {60, 251}, {158, 251}, {110, 209}},
                      {FromY(0, 66, -17), FromY(1, 184, -17), FromY(2, 66, 60), FromY(3, 184, 60)},
                      s, c, e, false);
    l[8] = MakeLayout(
        {{110, 160}, {21, 287}, {56, 287}, {93, 287}, {129, 287}, {165, 287}, {201, 287}},
        {{0, 124, 206}}, a, kNone, b, false);
    l[9] = MakeLayout({{60, 140}, {158, 140}, {60, 225}, {158, 225}, {110, 183}, {110, 261}},
                      {FromY(0, 66, -17), FromY(1, 184, -17), FromY(2, 66, 60), FromY(3, 184, 60)},
                      s, c, e, false);
    l[10] = MakeLayout({{111, 257}, {41, 193}, {180, 193}, {111, 127}},
                       {FromY(0, 124, 149), FromY(1, 59, 85), FromY(2, 193, 85), FromY(3, 126, 18)},
                       s, c, e, false);
    // The one kind that places the combo box; otherwise it equals kind 6.
    l[11] = MakeLayout({{110, 210}}, {{0, 125, 263}}, s, c, e, true);
    l[12] = MakeLayout({{110, 210}}, {{0, 125, 263}, {1, 70, 165}}, a, kNone, b, false);
    l[13] = MakeLayout({{45, 193}, {175, 193}, {110, 263}},
                       {{0, 60, 167}, {1, 188, 167}, {2, 110, 250}}, s, c, e, false);
    return l;
  }();
  return layouts;
}

// Checks that the window has the whole set of controls, each under its expected type. It walks
// consecutive ids, so the cells, the statics from title to help line and the buttons must each
// keep an unbroken run. One missing control makes InitCaptionsMode skip the moves altogether.
bool HasEveryControl(const CGUIDialog& d) {
  for (uint32_t k = 0; k < 7; ++k)
    if (d.GetControl(kCaptionsCell1 + k, kGuiSlot) == nullptr) return false;
  for (uint32_t id = kCaptionsTitle; id <= kCaptionsHelpLine; ++id)
    if (d.GetControl(id, kGuiStatic) == nullptr) return false;
  for (uint32_t k = 0; k < 3; ++k)
    if (d.GetControl(kCaptionsStartButton + k, kGuiButton) == nullptr) return false;
  return d.GetControl(kCaptionsCombo, kGuiComboBox) != nullptr;
}

// A control that is not found is passed over.
void Move(CGUIDialog& d, uint32_t id, uint32_t type, CaptionsPoint p) {
  if (CGUIControl* c = d.GetControl(id, type)) c->SetLocation(p.x, p.y);
}

// Row order matters twice: it is the order of the list, and a control that a kind doesn't place
// stays where an earlier row put it.
void RunModes(std::span<const ModeRow> rows) {
  for (const ModeRow& row : rows) InitCaptionsMode(row.id, row.kind);
}

}  // namespace

const CaptionsLayout& CaptionsLayoutOf(int32_t kind) {
  // Kinds out of range share this empty layout, so the returned reference stays valid and callers
  // need no null check.
  static const CaptionsLayout none{};
  if (kind < 1 || kind > 13) return none;
  return Layouts()[static_cast<size_t>(kind)];
}

int32_t CaptionsCaptionY(const CaptionsLayout& layout, int32_t k, int32_t windowY) {
  // k is not checked and must be 0 to 6.
  const CaptionsCaptionPoint& p = layout.captions[static_cast<size_t>(k)];
  return p.fromWindowY ? windowY + p.y : p.y;
}

int32_t CaptionsModeKind(uint32_t modeId) {
  const CaptionsMode* mode = FindCaptionsMode(modeId);
  // 0 is itself outside the valid kinds, so the result can go straight to CaptionsLayoutOf, which
  // then places nothing.
  return mode != nullptr ? mode->layoutKind : 0;
}

// A linear search where the first match wins. The pointer leads into the list itself, so it must
// not be kept across BuildCaptionsDialog, which clears the list. A record left unbuilt carries
// kUnbuiltCaptionsMode and is not found under the id it was meant for.
CaptionsMode* FindCaptionsMode(uint32_t modeId) {
  for (CaptionsMode& mode : CaptionEntryList)
    if (mode.id == modeId) return &mode;
  return nullptr;
}

CGUIDialog& CaptionsDialog() {
  return ProcessOwned<CGUIDialog, struct CaptionsDialogSlot>();
}

void InitCaptionsMode(uint32_t modeId, int32_t kind) {
  CGUIDialog& d = CaptionsDialog();
  // Starts as unbuilt; the id and kind are filled in only once the window proves complete.
  CaptionsMode mode{kUnbuiltCaptionsMode, 0};
  if (HasEveryControl(d)) {
    mode.id = modeId;
    mode.layoutKind = kind;
    mode.active = d.visible;
    const CaptionsLayout& l = CaptionsLayoutOf(kind);
    for (uint32_t k = 0; k < 7; ++k)
      if ((l.slotsPlaced & (1u << k)) != 0) Move(d, kCaptionsCell1 + k, kGuiSlot, l.slots[k]);
    for (uint32_t k = 0; k < 3; ++k)
      if ((l.buttonsPlaced & (1u << k)) != 0)
        Move(d, kCaptionsStartButton + k, kGuiButton, l.buttons[k]);
    for (int32_t k = 0; k < 4; ++k)
      if ((l.captionsPlaced & (1u << k)) != 0)
        Move(d, kCaptionsText1 + static_cast<uint32_t>(k), kGuiStatic,
             {l.captions[static_cast<size_t>(k)].x, CaptionsCaptionY(l, k, d.y)});
    if (l.comboPlaced) Move(d, kCaptionsCombo, kGuiComboBox, l.combo);
    // Keeps the window y that the captions were just placed with, which CaptionsCaptionY needs to
    // give the same result after the window has moved.
    mode.layoutY = d.y;
    d.Refresh();
  }
  // Stands outside the check so that each row yields a record, built or not, and list positions
  // match the tables.
  CaptionEntryList.push_back(mode);
}

void BuildCaptionsDialog() {
  CGUIDialog& d = CaptionsDialog();
  // A build after the dialogs' release starts the list anew.
  CaptionEntryList.clear();
  jSprite* background = GuiSprite(u"Dialog_Captions.spr");
  BeginDialog(d, 0, background);
  d.captionHeight = 20;
  // Must come before the help line and the mode runs, since both read d.y.
  PlaceDialog(d, 250, 150);
  const int32_t w = d.width;
  AddCloseButton(d);
  d.id = kCaptionsDialogId;
  const char16_t* buttons[] = {u"btn_dialog_start.spr", u"btn_Dialog_Cancel.spr",
                               u"btn_dialog_close.spr"};
  // The three sprites follow the order of the button ids: start, cancel, close. The buttons are
  // created at 0, 0 and hidden; the mode runs move them but don't show them.
  for (uint32_t k = 0; k < 3; ++k) {
    jSprite* sprite = GuiSprite(buttons[k]);
    d.AddButton(kCaptionsStartButton + k, 0, 0, sprite, 0, 1, nullptr);
    ResizeControl(d, kCaptionsStartButton + k, kGuiButton, GuiFrameWidth(sprite, 0),
                  GuiFrameHeight(sprite, 0));
    HideControl(d, kCaptionsStartButton + k, kGuiButton);
  }
  d.AddComboBox(kCaptionsCombo, 0, 0, 230, 15, nullptr, 0, 0, nullptr);
  HideControl(d, kCaptionsCombo, kGuiComboBox);
  // Cell 4 is added first. Moves and checks go by id, so this creation order does not affect them.
  for (uint32_t id : {kCaptionsCell4, kCaptionsCell1, kCaptionsCell2, kCaptionsCell3,
                      kCaptionsCell5, kCaptionsCell6, kCaptionsCell7}) {
    d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    HideControl(d, id, kGuiSlot);
  }
  CGUIStatic* title = nullptr;
  d.AddStatic(kCaptionsTitle, 18, 43, nullptr, 0, 0, &title);
  if (title != nullptr) {
    title->SetTextNoResize(nullptr);
    title->width = 300;
    title->fixed = 1;
    // The title is the one static here left visible; the help line and the four captions start
    // hidden.
    title->visible = 1;
  }
  // The help line's y follows the window's y at build time, not a later place of the window.
  const uint32_t texts[] = {kCaptionsHelpLine, kCaptionsText1, kCaptionsText2, kCaptionsText3,
                            kCaptionsText4};
  for (uint32_t id : texts) {
    CGUIStatic* s = nullptr;
    const bool help = id == kCaptionsHelpLine;
    // With the window at y 150 the help line gets y 314, and its x is half the window's width. The
    // captions begin at 0, 0 and wait for a layout.
    d.AddStatic(id, help ? static_cast<int32_t>(w * 0.5) : 0, help ? d.y + 164 : 0, nullptr, 0, 1,
                &s);
    if (s == nullptr) continue;
    s->SetTextNoResize(nullptr);
    s->width = help ? 240 : 220;
    s->visible = 0;
  }
  FinishDialog(d);
  PumpOneMessage();
  // Needs the controls created above; run any earlier, the rows would be listed as unbuilt.
  RunModes(kFirstRun);
}

// Has to follow BuildCaptionsDialog. Before it, on a window without controls, these rows would
// become unbuilt records and then be dropped when that build clears the list.
void BuildCaptionsModesSecondRun() {
  RunModes(kSecondRun);
  PumpOneMessage();
}

}  // namespace vaelmoor

// The war result and join windows, the look-change windows and the panic group, built headless
// with the game dialogs at 1024 x 768.
#include "ui/dialogs/war_result_panic_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dialog_build_fixture.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/look_change_ids.h"
#include "gui/war_result_panic_ids.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

class WarResultPanicDialogsTest : public GameDialogBuildTest {
 protected:
  static WarResultPanicDialogs& W() { return GetWarResultPanicDialogs(); }
  // The type belongs to the row because a control is looked up by id and type together, so a
  // control of the right id but the wrong kind counts as missing.
  struct Row {
    uint32_t id, type;
    int32_t x, y;
    const char16_t* file;  // none: a 0 x 0 static
  };
  // A missing control ends this helper at once, so the rows after it go unchecked, while the
  // calling test carries on. Only the listed controls are compared; others in the dialog do not
  // matter here.
  static void Expect(const CGUIDialog& d, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      const CGUIControl* c = d.GetControl(r.id, r.type);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->x, r.x);
      EXPECT_EQ(c->y, r.y);
      EXPECT_EQ(c->fixed, 1);
      EXPECT_EQ(c->visible, 1);
      // Rows without a file have only their place and flags compared. Statics that do have a size,
      // such as the 98 x 117 preview, are measured by the tests themselves.
      if (r.file != nullptr) {
        EXPECT_EQ(c->sprite, GuiSprite(r.file));
        EXPECT_EQ(c->width, GuiFileWidth(r.file));
        // Two widths of 0 would satisfy the comparison above, so this makes sure that the picture
        // really has a size.
        EXPECT_NE(c->width, 0);
      }
    }
  }
  // Finds the dialog's place in the global list by address. An unregistered dialog gives -1, a
  // value the order test depends on.
  static int32_t Index(const CGUIDialog& d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == &d) return i;
    return -1;
  }
  // The left edge that centres a picture in the dialog. Each half is rounded down on its own: a
  // width of 300 and a picture of 51 give 150 - 25 = 125, where halving the difference would give
  // 124.
  static int32_t Mid(const CGUIDialog& d, const char16_t* file) {
    return d.width / 2 - GuiFileWidth(file) / 2;
  }
};

TEST_F(WarResultPanicDialogsTest, AllElevenAreRegisteredHiddenInTheirOrder) {
  Build();
  // This array and the ids below run in parallel, so an entry added to one needs its partner at
  // the same position in the other.
  const CGUIDialog* order[] = {&W().ChaosWarResultDialog,      &W().FactionWarResultDialog,
                               &W().FactionWarJoinDialog,      &W().FRResultDialog,
                               &W().EyeChangeDialog,           &W().HairChangeDialog,
                               &W().SexChangeDialog,           &W().PanicDialog,
                               &W().YangyakResurrectionDialog, &W().PanicEffectDialog,
                               &W().PanicMessageDialog};
  const uint32_t ids[] = {kChaosWarResultDialogId,      kFactionWarResultDialogId,
                          kFactionWarJoinDialogId,      kFRResultDialogId,
                          kEyeChangeDialogId,           kHairChangeDialogId,
                          kSexChangeDialogId,           kPanicDialogId,
                          kYangyakResurrectionDialogId, kPanicEffectDialogId,
                          kPanicMessageDialogId};
  // Starting at -1 makes even the first dialog fail when it is unregistered, since -1 is not
  // greater than -1. Only the relative order counts; other dialogs may stand in between.
  int32_t last = -1;
  for (size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(order[i]->id, ids[i]);
    EXPECT_EQ(order[i]->visible, 0);
    EXPECT_NE(order[i]->width, 0);
    EXPECT_GT(Index(*order[i]), last);
    last = Index(*order[i]);
  }
}

TEST_F(WarResultPanicDialogsTest, TheResultWindowsAreCentredWithTheirOkAtTheBottom) {
  Build();
  const CGUIDialog& chaos = W().ChaosWarResultDialog;
  EXPECT_EQ(chaos.captionHeight, 20);
  // 512 and 384 are the middle of the 1024 x 768 stage. Half the window is rounded down, so a
  // width of 301 would give 512 - 150 = 362.
  EXPECT_EQ(chaos.x, 512 - chaos.width / 2);
  EXPECT_EQ(chaos.y, 384 - chaos.height / 2);
  // The numbers and the rank share the place 109, 369. The close button is measured from the
  // background picture's width, the OK button from the dialog's own width and height.
  Expect(chaos, {{kChaosWarResultMark, kGuiStatic, 16, 44, nullptr},
                 {kChaosWarResultShare, kGuiStatic, 205, 311, nullptr},
                 {kChaosWarResultNumbers, kGuiStatic, 109, 369, nullptr},
                 {kChaosWarResultRank, kGuiStatic, 109, 369, nullptr},
                 {1, kGuiButton, GuiFileWidth(u"Dialog_ChaosWar_Result.spr") - 30, 7,
                  u"btn_CloseDialog.spr"},
                 {kChaosWarResultOkButton, kGuiButton, Mid(chaos, u"BTN_FB_ResultOk.spr"),
                  chaos.height - 35, u"BTN_FB_ResultOk.spr"}});
  const CGUIDialog& faction = W().FactionWarResultDialog;
  // The totals constant is the first of a run of ids, so adding 1 addresses the second static of
  // that run.
  Expect(faction, {{kFactionWarResultFirstScores, kGuiStatic, 125, 192, nullptr},
                   {kFactionWarResultTotals + 1, kGuiStatic, 215, 232, nullptr},
                   {kFactionWarResultBonus2, kGuiStatic, 245, 311, nullptr},
                   {kFactionWarResultNote, kGuiStatic, 109, 369, nullptr},
                   {kFactionWarResultOkButton, kGuiButton, Mid(faction, u"BTN_FB_ResultOk.spr"),
                    faction.height - 35, u"BTN_FB_ResultOk.spr"}});
  // The same id asked for as a static must find nothing, which shows that the OK control exists as
  // a button only.
  EXPECT_EQ(faction.GetControl(kFactionWarResultOkButton, kGuiStatic), nullptr);
}

TEST_F(WarResultPanicDialogsTest, TheJoinWindowsChannelMoveAndJoinShareOnePlace) {
  Build();
  const CGUIDialog& d = W().FactionWarJoinDialog;
  const int32_t h = d.height;
  // Channel move and join are each centred and then moved 35 to the left, cancel 35 to the right,
  // so about 70 pixels lie between their centres. All are expected visible, so the build itself
  // does not choose between channel move and join. The time has no picture to centre, so its left
  // edge stands at the middle.
  Expect(d, {{kFactionWarJoinMessage, kGuiStatic, 14, 44, nullptr},
             {kFactionWarJoinTimePicture, kGuiStatic, Mid(d, u"Static_FB_Time.spr"), h - 90,
              u"Static_FB_Time.spr"},
             {kFactionWarJoinTime, kGuiStatic, d.width / 2, h - 90, nullptr},
             {kFactionWarJoinChannelButton, kGuiButton, Mid(d, u"BTN_FB_ChannelMove.spr") - 35,
              h - 35, u"BTN_FB_ChannelMove.spr"},
             {kFactionWarJoinButton, kGuiButton, Mid(d, u"BTN_FB_JOin.spr") - 35, h - 35,
              u"BTN_FB_JOin.spr"},
             {kFactionWarJoinCancelButton, kGuiButton, Mid(d, u"BTN_FB_Cancel.spr") + 35, h - 35,
              u"BTN_FB_Cancel.spr"}});
}

TEST_F(WarResultPanicDialogsTest, TheFrResultWindowStaysAtTheCornerUntilPlaced) {
  Build();
  const CGUIDialog& d = W().FRResultDialog;
  // Unlike the centred result windows, this one keeps the position 0, 0 from the build.
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.captionHeight, 0);
  Expect(d, {{kFRResultRanking, kGuiStatic, 58, 97, nullptr},
             {kFRResultFigures, kGuiStatic, 116, 330, nullptr},
             {kFRResultOkButton, kGuiButton, 120, 426, u"btn_ok2.spr"}});
  const CGUIControl* ok = d.GetControl(kFRResultOkButton, kGuiButton);
  // The dialog stands at 0, so the screen rectangle's left edge equals the button's own x of 120.
  EXPECT_EQ(ok->rcScreen.left, 120) << "its rectangles are relative to the corner";
}

TEST_F(WarResultPanicDialogsTest, TheLookChangeWindowsShareALayout) {
  Build();
  // first is the id of the window's preview; its other five controls are addressed by counting on
  // from it.
  struct Window {
    const CGUIDialog* d;
    uint32_t first;
    const char16_t* background;
  };
  for (const Window& w :
       {Window{&W().EyeChangeDialog, kEyeChangePreview, u"dialog_eyetrans.spr"},
        Window{&W().HairChangeDialog, kHairChangePreview, u"dialog_hairtrans.spr"}}) {
    SCOPED_TRACE(w.first);
    const CGUIDialog& d = *w.d;
    EXPECT_EQ(d.sprite, GuiSprite(w.background));
    EXPECT_EQ(d.captionHeight, 0);
    EXPECT_EQ(d.x, 512 - d.width / 2);
    // The ids must stay consecutive in both windows: +1 and +2 are the arrows, +3 a static, +4
    // start and +5 cancel. An id inserted into one group would shift every row behind it.
    Expect(d, {{w.first, kGuiStatic, 132, 151, nullptr},
               {w.first + 1, kGuiButton, 104, 221, u"CCharOtnL.spr"},
               {w.first + 2, kGuiButton, 224, 221, u"CCharOtnR.spr"},
               {w.first + 3, kGuiStatic, 170, 182, nullptr},
               {w.first + 4, kGuiButton, 72, 279, u"btn_dialog_start.spr"},
               {w.first + 5, kGuiButton, 139, 279, u"btn_Dialog_Cancel.spr"}});
    const CGUIControl* preview = d.GetControl(w.first, kGuiStatic);
    EXPECT_EQ(preview->width, 98);
    EXPECT_EQ(preview->height, 117);
  }
  const CGUIDialog& sex = W().SexChangeDialog;
  // This window has three pairs of arrows, and they are not quite level: 181 and 182, 207 and 206,
  // then 233 for both. Start and cancel stand at 73 and 137 instead of 72 and 139, so the places
  // cannot be derived from the two windows above.
  Expect(sex, {{kSexChangePreview, kGuiStatic, 132, 151, nullptr},
               {kSexChangeFacePrevButton, kGuiButton, 104, 181, u"CCharOtnL.spr"},
               {kSexChangeFaceNextButton, kGuiButton, 224, 182, u"CCharOtnR.spr"},
               {kSexChangeHairPrevButton, kGuiButton, 104, 207, u"CCharOtnL.spr"},
               {kSexChangeHairNextButton, kGuiButton, 224, 206, u"CCharOtnR.spr"},
               {kSexChangeBodyPrevButton, kGuiButton, 104, 233, u"CCharOtnL.spr"},
               {kSexChangeBodyNextButton, kGuiButton, 224, 233, u"CCharOtnR.spr"},
               {kSexChangeItemNames, kGuiStatic, 170, 182, nullptr},
               {kSexChangeStartButton, kGuiButton, 73, 279, u"btn_dialog_start.spr"},
               {kSexChangeCancelButton, kGuiButton, 137, 279, u"btn_Dialog_Cancel.spr"}});
  EXPECT_EQ(sex.GetControl(kSexChangePreview, kGuiStatic)->height, 117);
}

TEST_F(WarResultPanicDialogsTest, ThePanicGroupStandsAtItsFixedPlaces) {
  Build();
  const CGUIDialog& panic = W().PanicDialog;
  EXPECT_EQ(panic.x, 250);
  EXPECT_EQ(panic.y, 150);
  EXPECT_EQ(panic.captionHeight, 20);
  // The rectangle is stored apart from x and y, so this shows that it was worked out for the final
  // place and not left at the origin.
  EXPECT_EQ(panic.rect.left, 250);
  // The listed buttons are 123 pixels apart (36, 159, 282), and so are the check boxes (255, 378).
  // The third help text starts at the same x as the fourth button.
  Expect(panic, {{kPanicFirstButton, kGuiButton, 36, 61, u"btn_panic1.spr"},
                 {kPanicThirdButton, kGuiButton, 159, 61, u"btn_panic3.spr"},
                 {kPanicFourthButton, kGuiButton, 282, 61, u"btn_panic4.spr"},
                 {kPanicFirstCheckBox, kGuiCheckBox, 255, 191, u"check_1.spr"},
                 {kPanicSecondCheckBox, kGuiCheckBox, 378, 191, u"check_1.spr"},
                 {kPanicThirdHelp, kGuiStatic, 282, 112, nullptr}});
  // The lookup by check box type is what the cast to CGUICheckBox rests on. Both boxes must start
  // unchecked.
  for (uint32_t id : {kPanicFirstCheckBox, kPanicSecondCheckBox})
    EXPECT_EQ(static_cast<const CGUICheckBox*>(panic.GetControl(id, kGuiCheckBox))->checked, 0);

  const CGUIDialog& rise = W().YangyakResurrectionDialog;
  EXPECT_EQ(rise.x, 250);
  EXPECT_EQ(rise.captionHeight, 0);
  Expect(rise, {{kYangyakResurrectionButton, kGuiButton, 41, 61, u"btn_Yangyak_Resurrection.spr"},
                {kYangyakResurrectionHelp, kGuiStatic, 45, 112, nullptr},
                {kYangyakResurrectionCount, kGuiStatic, 150, 195, nullptr}});
  const auto* count =
      static_cast<const CGUIStatic*>(rise.GetControl(kYangyakResurrectionCount, kGuiStatic));
  // The count has a text from the build on, so it reads 0 before anything updates it.
  EXPECT_EQ(std::u16string(count->text), u"0");
  EXPECT_EQ(count->width, 0) << "the text does not size it";
}

TEST_F(WarResultPanicDialogsTest, TheEffectWindowHasOneCheckedRadioOfFour) {
  Build();
  const CGUIDialog& d = W().PanicEffectDialog;
  EXPECT_EQ(d.x, 250);
  EXPECT_EQ(d.y, 150);
  // The radios are 23 pixels apart, from 42 to 111. The purchase button uses a fixed 24 left of
  // the middle instead of half its picture's width, so a dialog 300 wide would put it at 126.
  Expect(d, {{kPanicEffectPurchaseButton, kGuiButton, d.width / 2 - 24, d.height - 30,
              u"btn_panic_effect.spr"},
             {kPanicEffectFirstRadio, kGuiRadioButton, 22, 42, u"btn_panic_effect_lock.spr"},
             {kPanicEffectSecondRadio, kGuiRadioButton, 22, 65, u"btn_panic_effect_lock.spr"},
             {kPanicEffectThirdRadio, kGuiRadioButton, 22, 88, u"btn_panic_effect_lock.spr"},
             {kPanicEffectFourthRadio, kGuiRadioButton, 22, 111, u"btn_panic_effect_lock.spr"},
             {kPanicEffectCloseButton, kGuiButton, GuiFileWidth(u"dialog_panic_effect.spr") - 30, 7,
              u"btn_CloseDialog.spr"},
             {kPanicEffectAmounts, kGuiStatic, 30, 142, nullptr}});
  EXPECT_EQ(d.GetControl(kPanicEffectText, kGuiStatic)->width, 168);
  EXPECT_EQ(d.GetControl(1, kGuiButton), nullptr) << "its close has an id of its own";
  for (uint32_t id : {kPanicEffectFirstRadio, kPanicEffectSecondRadio, kPanicEffectThirdRadio,
                      kPanicEffectFourthRadio}) {
    // Group 1 ties the four radios into one choice, so the build must leave exactly one of them
    // checked, and that is the first.
    const auto* r = static_cast<const CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton));
    EXPECT_EQ(r->group, 1);
    EXPECT_EQ(r->checked, id == kPanicEffectFirstRadio ? 1 : 0) << id;
  }
}

TEST_F(WarResultPanicDialogsTest, ThePromptIsDrawnAndSizedByFrameFiveOfTheMessagePicture) {
  // Give frame 5 a size of its own, so a size from frame 0 shows.
  auto made = FramesOfSize({{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {190, 95}});
  // The dialog takes its size from the picture while it is built, so the frames have to be
  // replaced before Build. Frame 5 is the last of the six, and the only one that is not a small
  // square.
  jSprite& box = *GuiSprite(u"Dialog_Message.spr");
  box.frames = std::move(made->frames);
  box.frameCount = made->frameCount;
  Build();
  const CGUIDialog& d = W().PanicMessageDialog;
  // The index and the size must agree: frame 5 gives 190 x 95, while a size taken from frame 0
  // would be 10 x 10.
  EXPECT_EQ(d.frameIndex, 5u);
  EXPECT_EQ(d.width, 190);
  EXPECT_EQ(d.height, 95);
  EXPECT_EQ(d.x, 350);
  EXPECT_EQ(d.y, 300);
  EXPECT_EQ(d.captionHeight, 0);
  Expect(d, {{kPanicMessagePrompt, kGuiStatic, 10, 10, nullptr},
             {kPanicMessageEdit, kGuiIMEEditBox, 28, 41, nullptr},
             {kPanicMessageOkButton, kGuiButton, 108, 59, u"btn_ok.spr"},
             {1, kGuiButton, 150, 59, u"btn_Cancel.spr"}});
  EXPECT_EQ(d.GetControl(kPanicMessagePrompt, kGuiStatic)->width, 134);
  // The control must be found as an IME edit box. It starts at x 28 and is 147 wide, so it ends at
  // 175, inside the 190 of the frame.
  const CGUIControl* edit = d.GetControl(kPanicMessageEdit, kGuiIMEEditBox);
  EXPECT_EQ(edit->width, 147);
  EXPECT_EQ(edit->height, 13);
}

}  // namespace
}  // namespace vaelmoor::test

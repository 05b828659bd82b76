// The NPC dialog's name, portrait, time limit and words, the texts of the dialogs that share the
// words' drawing, and the jewel exchange dialog's fixed text.
#include "ui/static/npc_dialog_cases.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/dialogs/npc_quest_dialogs.h"

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gui/gui_button.h"
#include "objects/game_object.h"
#include "platform/gl_recording_graphics.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/own_quests.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The depth states and the quad depth under which a frame image was drawn.
struct DepthAtDraw {
  bool test = false;
  CompareFunc func = CompareFunc::kLessEqual;
  float quadDepth = 1.0f;
};

// A sprite image that notes the depth states at the moment it is drawn, then records the draw as
// its base class does. The states are restored before the portrait's drawing ends, so they can
// only be seen from inside a draw.
class DepthProbeImage final : public RecordingSpriteImage {
 public:
  DepthProbeImage(std::vector<ImageDrawCall>* calls, int* releases, std::vector<DepthAtDraw>* seen)
      : RecordingSpriteImage(calls, releases), seen_(seen) {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override {
    // Reads the states through the global device, so a probe may only be drawn while one is set.
    const PipelineState& s = g_pRenderDevice->graphics()->state();
    seen_->push_back({s.depth_test, s.depth_func, UnitQuad[2]});
    RecordingSpriteImage::DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
  }

 private:
  std::vector<DepthAtDraw>* seen_;
};

// An NPC whose draw notes the depth states and where it stood.
class DepthProbeNpc final : public jObject {
 public:
  explicit DepthProbeNpc(std::vector<DepthAtDraw>* seen) : seen_(seen) {}
  void Draw(const Rect&, int32_t) override {
    const PipelineState& s = g_pRenderDevice->graphics()->state();
    seen_->push_back({s.depth_test, s.depth_func, UnitQuad[2]});
    // The portrait moves the NPC for its drawing and puts it back afterwards, so the place has to
    // be noted here.
    GetPos(&drawnX, &drawnY);
  }
  double drawnX = 0.0;
  double drawnY = 0.0;

 private:
  std::vector<DepthAtDraw>* seen_;
};

class NpcDialogTest : public StaticTest {
 protected:
  // Opens a script state, from which the portrait learns the NPC's id, and a render device on
  // recording graphics, whose depth states the probes read. The device is published only after it
  // was created successfully.
  void SetUp() override {
    StaticTest::SetUp();
    ScriptState = OpenSandboxedState();
    npc_dialog_ = &Dialog(kNpcDialogId, 200, 300, 400, 300);
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
  }
  // The device pointer goes first, since the device is a member of this fixture. NpcIndex holds
  // plain pointers to NPCs that lived on the test's stack and are already gone, so its entries are
  // dropped without being used.
  void TearDown() override {
    g_pRenderDevice = nullptr;
    SetQuadDepth(1.0f);
    NpcIndex.clear();
    ResetScriptingState();
    StaticTest::TearDown();
  }
  // A one-frame sprite whose draws note the depth states.
  void MakeProbe(jSprite& sprite, int w, int h) {
    MakeSprite(sprite, {{w, h}}, &calls_, &releases_);
    // MakeSprite sets up the frame with an ordinary image, which is then replaced by the probe.
    // The sizes must be set on the new image by hand, because they lived in the old one.
    auto image = std::make_unique<DepthProbeImage>(&calls_, &releases_, &depths_);
    image->width = image->displayWidth = static_cast<uint16_t>(w);
    image->height = image->displayHeight = static_cast<uint16_t>(h);
    sprite.frames[0].image = std::move(image);
  }
  CRenderDevice device_;
  std::vector<DepthAtDraw> depths_;
  // Makes the scripts name this NPC: the chunk is loaded, then run, which defines getNPCid as a
  // global function. A later call replaces the function, so one test can switch between NPCs.
  void SayNpc(int32_t id) {
    const std::string code = "function getNPCid() return " + std::to_string(id) + " end";
    ASSERT_EQ(LoadSourceChunk(ScriptState, code, "=test"), 0);
    ASSERT_EQ(ProtectedScriptCall(ScriptState, 0, 0, 0), 0);
  }
  CGUIDialog* npc_dialog_ = nullptr;
  // Each of these text ids reads as a T followed by its number, such as T1140335, so a test can
  // tell which one was used.
  StringTableFixture texts_{{1140335, 1030077, 1140067}};
};

TEST_F(NpcDialogTest, ATooTallNpcShowsThePlainBackgroundAndAnotherIsPutBackAfterItsPortrait) {
  jSprite& background = GlobalSpriteTable()[455];
  MakeSprite(background, {{100, 100}, {100, 100}}, &calls_, &releases_);
  jSprite tall, fits;
  // One pixel decides: a height of 201 is too tall and 200 still fits. The width of 500 shows that
  // only the height is tested.
  MakeSprite(tall, {{40, 201}}, &calls_, &releases_);
  MakeSprite(fits, {{500, 200}}, &calls_, &releases_);
  jObject npc;
  npc.sprite = &tall;
  npc.SetPos(1234.5, 678.9);
  NpcIndex[4300001] = &npc;
  SayNpc(4300001);
  CGUIStatic& portrait = Static(*npc_dialog_, kNpcSayPortrait, 100, 150, nullptr);
  Draw(portrait);
  auto drawn = DrawsOf(background);
  ASSERT_EQ(drawn.size(), 1u);
  // Frame 0 is the plain background; frame 1 is the one drawn when an NPC goes in front of it.
  EXPECT_EQ(drawn[0].first, 0);
  npc.sprite = &fits;
  calls_.clear();
  Draw(portrait);
  drawn = DrawsOf(background);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  double x = 0, y = 0;
  // The portrait shares the scene's own object, so its place in the world must come out unchanged.
  npc.GetPos(&x, &y);
  EXPECT_DOUBLE_EQ(x, 1234.5);
  EXPECT_DOUBLE_EQ(y, 678.9);
  // An NPC that is never drawn, and one the scene does not hold.
  NpcIndex[4901018] = &npc;
  SayNpc(4901018);
  calls_.clear();
  Draw(portrait);
  ASSERT_EQ(DrawsOf(background).size(), 1u);
  // It is the same NPC with the sprite that fitted before, so the id alone brings back the plain
  // background.
  EXPECT_EQ(DrawsOf(background)[0].first, 0);
  SayNpc(4300777);
  calls_.clear();
  Draw(portrait);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(NpcIndex.count(4300777), 0u) << "the lookup adds no entry";
}

TEST_F(NpcDialogTest, TheNpcShowsOnlyInsideTheBackgroundsDepthMarkAndTheStatesAreRestored) {
  jSprite& background = GlobalSpriteTable()[455];
  MakeSprite(background, {{100, 100}, {100, 100}}, &calls_, &releases_);
  jSprite mask, body;
  MakeProbe(mask, 100, 100);
  // Frame 1 is the background that marks the NPC's window, so the probe's image is moved there and
  // mask is left without one.
  background.frames[1].image = std::move(mask.frames[0].image);
  MakeSprite(body, {{60, 120}}, &calls_, &releases_);
  DepthProbeNpc npc(&depths_);
  npc.sprite = &body;
  npc.SetPos(5.0, 6.0);
  NpcIndex[4300001] = &npc;
  SayNpc(4300001);
  CGUIStatic& portrait = Static(*npc_dialog_, kNpcSayPortrait, 100, 150, nullptr);
  Draw(portrait);
  // Both probes write to one list, so its order is the drawing order: the mask has to come first
  // for the NPC to have marked pixels to match.
  ASSERT_EQ(depths_.size(), 2u) << "the mask and the NPC";
  EXPECT_TRUE(depths_[0].test);
  EXPECT_EQ(depths_[0].func, CompareFunc::kAlways) << "the mask marks every pixel it covers";
  // Drawing with the test on, set to let everything pass, writes depth 0 wherever the mask covers.
  // The NPC is drawn at the same depth under an equal test, so it appears just there.
  EXPECT_EQ(depths_[0].quadDepth, 0.0f);
  EXPECT_TRUE(depths_[1].test);
  EXPECT_EQ(depths_[1].func, CompareFunc::kEqual) << "the NPC only on the marked pixels";
  EXPECT_EQ(depths_[1].quadDepth, 0.0f);
  EXPECT_DOUBLE_EQ(npc.drawnX, 302.0);
  // The portrait's corner is 300, 450. The NPC stands 2 pixels to the right of it and is raised by
  // half of what its 120 leaves of 220, which is 50, to 400.
  EXPECT_DOUBLE_EQ(npc.drawnY, 450.0 - (220 - 120) / 2.0);
  const PipelineState& after = device_.graphics()->state();
  // Anything drawn after the portrait relies on these defaults; a leftover equal test or depth of
  // 0 would make later sprites vanish or overlap wrongly.
  EXPECT_FALSE(after.depth_test);
  EXPECT_EQ(after.depth_func, CompareFunc::kLessEqual);
  EXPECT_EQ(UnitQuad[2], 1.0f);
  // Without a device only the checks run: nothing of the portrait is drawn.
  g_pRenderDevice = nullptr;
  depths_.clear();
  calls_.clear();
  Draw(portrait);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(NpcDialogTest, TheTimeLimitReadsHoursMinutesAndSecondsOfTheRewardQuest) {
  CGUIStatic& limit = Static(*npc_dialog_, kNpcSayTimeLimit, 10, 20, nullptr);
  Draw(limit);
  EXPECT_TRUE(Texts().empty()) << "no reward quest";
  GetScriptingState().RewardQuestId = 77;
  // The quest id is set now but has no record yet, which is a case of its own beside having no
  // quest at all.
  Draw(limit);
  EXPECT_TRUE(Texts().empty()) << "no record";
  EXPECT_EQ(Own().Quests().m_QuestData.count(77), 0u) << "the lookup adds no record";
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as two digits each: 01 : 02 : 05.
  Own().Quests().m_QuestData[77].limitTime = 3725;
  Draw(limit);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"[ T1140335 ]  01 : 02 : 05"}));
  ClearDrawn();
  // A limit of 0 means there is none, so nothing is drawn rather than a row of zeros.
  Own().Quests().m_QuestData[77].limitTime = 0;
  Draw(limit);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(NpcDialogTest, TheWordsWrapAtPAndMoveForTheirSpecialCases) {
  CGUIStatic& words = Static(*npc_dialog_, kNpcTextStaticId, 10, 20, nullptr);
  words.SetSize(400, 60);
  Draw(words);
  EXPECT_TRUE(Texts().empty());
  words.SetTextNoResize(u"Hello");
  Draw(words);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "Hello");
  // Ordinary words start at the static's own corner, 200 + 10 and 300 + 20.
  EXPECT_EQ(Texts()[0].x, 210);
  EXPECT_EQ(Texts()[0].y, 320);
  ClearDrawn();
  // Words equal to this table text are a special case and move 8 pixels left and 8 up, to 202 and
  // 312.
  words.SetTextNoResize(u"T1030077");
  Draw(words);
  EXPECT_EQ(Texts()[0].x, 202);
  EXPECT_EQ(Texts()[0].y, 312);
  ClearDrawn();
  CGUIDialog& entry = Dialog(kCountBoxDialogId, 0, 0, 200, 100);
  CGUIButton* ok = nullptr;
  entry.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, &ok);
  CGUIStatic& prompt = Static(entry, kCountBoxPrompt, 10, 10, nullptr);
  prompt.SetTextNoResize(u"How much");
  // The count box's prompt shifts by the mode kept in its OK button's userValue1: 15 moves it to
  // 30, 13 leaves it at 10 and 12 moves it to 4.
  for (auto [mode, dx] : {std::pair{15, 20}, std::pair{13, 0}, std::pair{12, -6}}) {
    ok->userValue1 = mode;
    Draw(prompt);
    EXPECT_EQ(Texts().at(0).x, 10 + dx) << mode;
    ClearDrawn();
  }
}

TEST_F(NpcDialogTest, TheJewelExchangeStaticsShowTheirFixedTextTwoPixelsLower) {
  CGUIDialog& jewels = Dialog(kJewelExchangeDialogId, 50, 60, 300, 200);
  // Runs over the whole id range. The offset from the dialog's id gives each static a row of its
  // own, 20 pixels apart, so a text drawn at another one's place would be noticed.
  for (uint32_t id = kJewelExchangeFirstText; id <= kJewelExchangeLastText; ++id) {
    CGUIStatic& s =
        Static(jewels, id, 5, static_cast<int32_t>(id - kJewelExchangeDialogId) * 20, nullptr);
    Draw(s);
    ASSERT_EQ(Texts().size(), 1u) << id;
    // The statics were given no text, so what appears comes from the string table.
    EXPECT_EQ(Texts()[0].text, "T1140067");
    EXPECT_EQ(Texts()[0].y, 60 + static_cast<int32_t>(id - kJewelExchangeDialogId) * 20 + 2);
    ClearDrawn();
  }
}

}  // namespace
}  // namespace vaelmoor::test

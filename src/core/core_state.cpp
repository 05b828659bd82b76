#include "core/core_state.h"

#include "core/client_log.h"
#include "core/debug_timers.h"
#include "core/display_modes.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "core/startup_timeline.h"
#include "platform/constinit.h"

namespace vaelmoor {

// Constant-initialised, so it is whole before any other file's start-up code reads it.
VAELMOOR_CONSTINIT CoreState g_CoreState;

std::atomic<bool>& QuitFlag = g_CoreState.app.quitFlag;
std::u16string& WorkingDirectory = g_CoreState.app.workingDirectory;
bool& PresentOnMainThread = g_CoreState.app.presentOnMainThread;
std::atomic<bool>& ScreenshotRequested = g_CoreState.app.screenshotRequested;
uint32_t& LastScreenshotTick = g_CoreState.app.lastScreenshotTick;
uint8_t& EnteringGame = g_CoreState.app.enteringGame;
EventSetting& EventItemSetting = g_CoreState.app.eventItemSetting;
EventSetting& EventMonsterSetting = g_CoreState.app.eventMonsterSetting;
float& UpdatePeriod = g_CoreState.app.updatePeriod;
float& SecondPeriod = g_CoreState.app.secondPeriod;
Rect& FeatureScreenRect = g_CoreState.app.featureScreenRect;
int32_t& MainWindowLeft = g_CoreState.app.mainWindowLeft;
int32_t& MainWindowTop = g_CoreState.app.mainWindowTop;
std::vector<DisplayMode>& DisplayModes = g_CoreState.app.displayModeValues.displayModes;
DisplayMode& CurrentDisplayMode = g_CoreState.app.displayModeValues.currentDisplayMode;
std::atomic<int32_t>& AccountLevel = g_CoreState.accountLevel;
int32_t& RenderFps = g_CoreState.frame.renderFps;
int32_t& UpdateFrameCounter = g_CoreState.frame.updateFrameCounter;
std::atomic<int32_t>& MouseX = g_CoreState.mouse.mouseX;
std::atomic<int32_t>& MouseY = g_CoreState.mouse.mouseY;
std::atomic<uint8_t>& ResourceLoadState = g_CoreState.resourceLoadState;

std::string& LaunchLine = g_CoreState.launch.launchLine;
int& ServiceArea = g_CoreState.launch.serviceArea;
int& ClientVersionNumber = g_CoreState.launch.clientVersionNumber;
std::string& LoginServerAddress = g_CoreState.launch.loginServerAddress;
std::string& LoginServerPort = g_CoreState.launch.loginServerPort;
std::string& LoginKind = g_CoreState.launch.loginKind;
std::u16string& LoginAccountId = g_CoreState.launch.loginAccountId;
std::u16string& LoginPassword = g_CoreState.launch.loginPassword;
std::string& PartnerCode = g_CoreState.launch.partnerCode;
std::string& LoginWebText = g_CoreState.launch.loginWebText;
std::string& LoginWebTicket = g_CoreState.launch.loginWebTicket;
int& TestServerMode = g_CoreState.launch.testServerMode;
uint8_t& LoginScreenFirst = g_CoreState.launch.loginScreenFirst;
int32_t& LaunchStartChapter = g_CoreState.launch.launchStartChapter;
uint8_t& PartnerLaunch = g_CoreState.launch.partnerLaunch;
std::string& LaunchPasswordOverride = g_CoreState.launch.launchPasswordOverride;
std::array<std::u16string, 2>& PartnerLaunchExtras = g_CoreState.launch.partnerLaunchExtras;

std::array<CMyChapter*, kChapterCount>& ChapterTable = g_CoreState.chapterTable;
std::atomic<int>& ChapterIndex = g_CoreState.chapterIndex;
std::atomic<int>& ChapterPhase = g_CoreState.chapterPhase;
std::atomic<int>& ScreenFadeAlpha = g_CoreState.screenFadeAlpha;
std::atomic<int>& WaitOverlayAlpha = g_CoreState.waitOverlayAlpha;
std::atomic<int>& WaitOverlayTicks = g_CoreState.waitOverlayTicks;
std::atomic<uint8_t>& ServerMoveRequested = g_CoreState.serverMoveRequested;
std::atomic<uint8_t>& ServerMoveStep = g_CoreState.serverMoveStep;
std::atomic<uint8_t>& ServerMoveSelectSent = g_CoreState.serverMoveSelectSent;

int32_t& ResolutionIndex = g_CoreState.resolutionIndex;
uint8_t& DesktopSizedFlag = g_CoreState.desktopSizedFlag;
Rect& ScreenRect = g_CoreState.screenRect;
Rect& DrawClipRect = g_CoreState.drawClipRect;

uint8_t& ClientCharset = g_CoreState.clientCharset;
uint32_t& ClientCodePage = g_CoreState.clientCodePage;
std::array<FontNameSlot, kFontSlotCount>& FontFiles = g_CoreState.fontFiles;
std::array<FontNameSlot, kFontSlotCount>& FontFaceNames = g_CoreState.fontFaceNames;
std::array<int32_t, kFontSlotCount>& FontSizes = g_CoreState.fontSizes;
uint8_t& UseSystemFonts = g_CoreState.useSystemFonts;

void ResetAppGlobals() {
  g_CoreState.app = {};
}

void ResetDisplayModes() {
  g_CoreState.app.displayModeValues = {};
}

void ResetLaunchGlobals() {
  g_CoreState.launch = {};
}

void ResetCoreState() {
  g_CoreState = {};
  // As at process start: Vael.log is written only once a login request has enabled it, so a
  // later test cannot write it into whatever folder it runs in.
  g_ClientLog.Disable();
  ResetTimerSections();
  ResetStartupTimeline();
}

}  // namespace vaelmoor

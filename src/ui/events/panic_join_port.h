#pragma once

namespace vaelmoor {

// The handlers of the panic window with its effect and message windows, the fate-war join
// window and the level-band question. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class PanicJoinPort {
 public:
  virtual ~PanicJoinPort() = default;
  virtual void OnPanicButton1() = 0;
  virtual void OnPanicButton3() = 0;
  virtual void OnPanicButton4() = 0;
  virtual void OnPanicBoxOk() = 0;
  virtual void OnPanicBoxBack() = 0;
  virtual void OnEffectPurchaseButton() = 0;
  virtual void OnPanicEffectClose() = 0;
  virtual void OnPanicMessageOk() = 0;
  virtual void OnPanicMessageConfirm() = 0;
  virtual void OnFateWarChannelButton() = 0;
  virtual void OnFateWarJoinButton() = 0;
  virtual void OnLevelBandConfirm() = 0;
};

// No handlers yet: nothing is asked, shown or sent.
class NullPanicJoinPort final : public PanicJoinPort {
 public:
  void OnPanicButton1() override {}
  void OnPanicButton3() override {}
  void OnPanicButton4() override {}
  void OnPanicBoxOk() override {}
  void OnPanicBoxBack() override {}
  void OnEffectPurchaseButton() override {}
  void OnPanicEffectClose() override {}
  void OnPanicMessageOk() override {}
  void OnPanicMessageConfirm() override {}
  void OnFateWarChannelButton() override {}
  void OnFateWarJoinButton() override {}
  void OnLevelBandConfirm() override {}
};

// Not owned; null restores the null port.
void SetPanicJoinPort(PanicJoinPort* port);
PanicJoinPort& GetPanicJoinPort();

}  // namespace vaelmoor

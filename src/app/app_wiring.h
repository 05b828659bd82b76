#pragma once

namespace vaelmoor {

// Installs the shell's implementations of the lower folders' ports. Once at start-up, after the
// other folders' installers; main thread.
void InstallApp();

// The login chapter's side of the toolkit's and the network layer's ports: the login answers,
// the login screen, the window's input and the message popup. Part of InstallApp (tests).
void InstallLoginScreenPorts();

// Puts the toolkit's login screen behind the login chapter, with the caret's sprite. Part of
// the installer list, after the login services (tests).
void InstallLoginScreen();

// The client version the network layer reads; WinMain runs it first.
void InstallShellPorts();

}  // namespace vaelmoor

// The IDE's start-up: the splash, the long-lived windows in their order, the start-up check
// and the message loop.
#pragma once

// Creates the nine windows that live for the whole run, the main window first.
void CreateIdeWindows();
// Acts on the start-up check's code: 1 opens the product configuration dialog; 2 and 3 show
// the bare number in a box; 0 does nothing.
void ActOnStartupCode(int code);
// The whole start of the program up to the end of its message loop; returns 0.
int RunIde();

// The Run menu's build commands: Compile, Link and Make take their program and arguments from
// the current assembler's section of compilers.ini and put them into the command-line window;
// Command Line shows that window as the last build command left it.
#pragma once

#include "engines/settings/CompilersIni.h"

class SettingsRecords;

// Run > Compile, Link, Make: capture on, the first editor window's message pane shown when
// hidden, the program and arguments read from compilers.ini in the settings' install folder for
// their current assembler and put into the window's edits (also when it is already shown, so
// Run starts the command chosen last), the window shown.
void RunBuildCommand(const SettingsRecords& settings, BuildCommand command);

// Run > Command Line: CaptureOutput 0, the window shown. A hidden window gets the last build
// command's program and arguments, a shown one keeps what the user typed.
void RunCommandLine();

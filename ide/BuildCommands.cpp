// The Run menu's build commands.
#include "BuildCommands.h"

#include "CmdLineForm.h"
#include "engines/settings/AppSettingsFile.h"
#include "engines/settings/SettingsRecords.h"
#include "ui/TApplication.h"
#include "Unit2.h"

void RunBuildCommand(const SettingsRecords& settings, BuildCommand command) {
  // Set before the window shows, so the window can tell that a build command opened it.
  ExecutableCmdForm->CaptureOutput = 1;
  // The pane is shown only when hidden; a pane already up is left as it is.
  if (!Form2->MessageEdit->Visible()) Form2->ShowMessagePane();
  BuildCommandLine line = ReadBuildCommand(
      settings.SettingsFile(SettingsFolder::Install, ProgramFolder(Application->ExeName()), kCompilersIni),
      settings.AssemblerInfo.AssemblerName, command);
  ExecutableCmdForm->ProgramFile = line.program;
  ExecutableCmdForm->ProgramArgs = line.arguments;
  // A hidden window fills its edits as it is shown.
  if (ExecutableCmdForm->Visible()) ExecutableCmdForm->FillEdits();
  ExecutableCmdForm->Show();
}

void RunCommandLine() {
  // ProgramFile and ProgramArgs are left alone, so a hidden window shows the last build command
  // again.
  ExecutableCmdForm->CaptureOutput = 0;
  ExecutableCmdForm->Show();
}

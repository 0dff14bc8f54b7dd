// The Run menu's build commands.
#include "BuildCommands.h"

#include "CmdLineForm.h"
#include "SettingsRecords.h"
#include "Unit2.h"
#include "rtl/TIniFile.h"

namespace {

struct BuildCommandKeys {
  const char* program;
  const char* arguments;
};

BuildCommandKeys KeysOf(BuildCommand command) {
  switch (command) {
    case BuildCommand::Compile:
      return {"CompilePath", "CompileArgs"};
    case BuildCommand::Link:
      return {"LinkPath", "LinkArgs"};
    case BuildCommand::Make:
      break;
  }
  return {"MakePath", "MakeArgs"};
}

}  // namespace

BuildCommandLine ReadBuildCommand(const AnsiString& compilersIni, const AnsiString& assembler, BuildCommand command) {
  const BuildCommandKeys keys = KeysOf(command);
  TIniFile ini(compilersIni);
  BuildCommandLine line;
  line.program = ini.ReadString(assembler, keys.program, "");
  line.arguments = ini.ReadString(assembler, keys.arguments, "");
  return line;
}

void RunBuildCommand(const SettingsRecords& settings, BuildCommand command) {
  ExecutableCmdForm->CaptureOutput = 1;
  if (!Form2->MessageEdit->Visible()) Form2->ShowMessagePane();
  BuildCommandLine line = ReadBuildCommand(settings.DirInfo.InstallDir + "Compilers.ini",
                                           settings.AssemblerInfo.AssemblerName, command);
  ExecutableCmdForm->ProgramFile = line.program;
  ExecutableCmdForm->ProgramArgs = line.arguments;
  // A hidden window fills its edits as it is shown.
  if (ExecutableCmdForm->Visible()) ExecutableCmdForm->FillEdits();
  ExecutableCmdForm->Show();
}

void RunCommandLine() {
  ExecutableCmdForm->CaptureOutput = 0;
  ExecutableCmdForm->Show();
}

// The build commands' keys of compilers.ini.
#include "engines/settings/CompilersIni.h"

#include "rtl/TIniFile.h"

namespace {

struct BuildCommandKeys {
  const char* program;
  const char* arguments;
};

// Make breaks out of the switch to the final return. Any value other than Compile or Link
// therefore reads the Make keys.
BuildCommandKeys KeysOf(BuildCommand command) {
  switch (command) {
    case BuildCommand::Compile: return {CompilersIniKey::CompilePath, CompilersIniKey::CompileArgs};
    case BuildCommand::Link: return {CompilersIniKey::LinkPath, CompilersIniKey::LinkArgs};
    case BuildCommand::Make: break;
  }
  return {CompilersIniKey::MakePath, CompilersIniKey::MakeArgs};
}

}  // namespace

BuildCommandLine ReadBuildCommand(const AnsiString& compilersIni, const AnsiString& assembler, BuildCommand command) {
  const BuildCommandKeys keys = KeysOf(command);
  // The file is opened on each call, so each read sees its current contents.
  TIniFile ini(compilersIni);
  BuildCommandLine line;
  line.program = ini.ReadString(assembler, keys.program, "");
  line.arguments = ini.ReadString(assembler, keys.arguments, "");
  return line;
}

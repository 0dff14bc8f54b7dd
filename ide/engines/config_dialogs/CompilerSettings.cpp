// The assemblers' sections of compilers.ini and the assembler defaults.
#include "engines/config_dialogs/CompilerSettings.h"

#include <algorithm>
#include <utility>

#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

struct EditedKey {
  const char* key;
  AnsiString CompilerSettings::*field;
};

constexpr EditedKey kEditedKeys[] = {
    {"CompilePath", &CompilerSettings::CompilePath},
    {"LinkPath", &CompilerSettings::LinkPath},
    {"MakePath", &CompilerSettings::MakePath},
    {"CompileArgs", &CompilerSettings::CompileArgs},
    {"LinkArgs", &CompilerSettings::LinkArgs},
    {"ResourceCompiler", &CompilerSettings::ResourceCompiler},
    {"CompilerDebug", &CompilerSettings::CompilerDebug},
    {"CompilerError", &CompilerSettings::CompilerError},
    {"CompilerInclude", &CompilerSettings::CompilerInclude},
    {"CompilerLineNum", &CompilerSettings::CompilerLineNum},
    {"LinkerDebug", &CompilerSettings::LinkerDebug},
    {"LinkerError", &CompilerSettings::LinkerError},
    {"LinkerLib", &CompilerSettings::LinkerLib},
    {"LinkerNoLib", &CompilerSettings::LinkerNoLib},
};

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A read takes one pair of enclosing quotes off a value, so switches such as "a b.asm" -o "a b.o"
// would come back cut apart: such a value goes into the file inside one more pair of quotes,
// which the read takes off again. Other values are written as they are.
AnsiString AsReadBack(const AnsiString& value) {
  const AnsiString trimmed = Trim(value);
  const bool enclosed = trimmed.size() >= 2 && IsQuote(trimmed.front()) && trimmed.back() == trimmed.front();
  return enclosed ? "\"" + value + "\"" : value;
}

}  // namespace

CompilerSettings ReadCompilerSettings(const TIniFile& compilers, std::string_view assembler) {
  CompilerSettings settings;
  for (const EditedKey& edited : kEditedKeys) settings.*edited.field = compilers.ReadString(assembler, edited.key, "");
  return settings;
}

void WriteCompilerSettings(TIniFile& compilers, std::string_view assembler, const CompilerSettings& s) {
  // A new section gets its keys in this order; an existing one keeps its own. The program paths
  // are written as typed: a read that takes the quotes off a quoted path gives the exact file.
  const std::pair<const char*, AnsiString> keys[] = {
      {"CompilePath", s.CompilePath},
      {"CompileArgs", AsReadBack(s.CompileArgs)},
      {"Compile", AsReadBack(s.CompilePath + " " + s.CompileArgs)},
      {"LinkPath", s.LinkPath},
      {"LinkArgs", AsReadBack(s.LinkArgs)},
      {"Link", AsReadBack(s.LinkPath + " " + s.LinkArgs)},
      {"ResourceCompiler", s.ResourceCompiler},
      {"MakePath", s.MakePath},
      {"Name", AnsiString(assembler)},
      {"CompilerDebug", AsReadBack(s.CompilerDebug)},
      {"CompilerError", AsReadBack(s.CompilerError)},
      {"CompilerInclude", AsReadBack(s.CompilerInclude)},
      {"CompilerLineNum", AsReadBack(s.CompilerLineNum)},
      {"LinkerDebug", AsReadBack(s.LinkerDebug)},
      {"LinkerError", AsReadBack(s.LinkerError)},
      {"LinkerLib", AsReadBack(s.LinkerLib)},
      {"LinkerNoLib", AsReadBack(s.LinkerNoLib)},
  };
  for (const auto& [key, value] : keys) compilers.WriteString(assembler, key, value);
}

bool IsAssemblerName(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

void WriteAssemblerDefaults(TIniFile& appIni, const SettingsRecords::AssemblerInfoStruct& defaults) {
  appIni.WriteString("Defaults", "Assembler", defaults.AssemblerName);
  appIni.WriteString("Defaults", "CPU", defaults.CpuName);
  appIni.WriteString("Defaults", "Platform", defaults.PlatformName);
}

void ReadSectionNames(const AnsiString& fileName, TStringList& names) {
  TIniFile ini(fileName);
  ini.ReadSections(&names);
}

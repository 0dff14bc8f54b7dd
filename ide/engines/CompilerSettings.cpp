// The assemblers' sections of compilers.ini and the assembler defaults.
#include "engines/CompilerSettings.h"

#include <algorithm>
#include <utility>

#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

// Pairs an INI key with the CompilerSettings member it fills, so reading walks one table instead
// of naming each member.
struct EditedKey {
  const char* key;
  AnsiString CompilerSettings::*field;
};

// These are only the keys that are read back. The Compile, Link and Name keys that writing derives
// are not among them.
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

}  // namespace

// A key that is missing from the assembler's section reads as an empty string.
CompilerSettings ReadCompilerSettings(const TIniFile& compilers, std::string_view assembler) {
  CompilerSettings settings;
  for (const EditedKey& edited : kEditedKeys) settings.*edited.field = compilers.ReadString(assembler, edited.key, "");
  return settings;
}

// Each edited field is written, plus the joined command lines and the section's own name. With
// CompilePath "asm" and CompileArgs "/c", Compile becomes "asm /c". An empty argument string still
// leaves the trailing blank, as in "asm ".
void WriteCompilerSettings(TIniFile& compilers, std::string_view assembler, const CompilerSettings& s) {
  // A new section gets its keys in this order; an existing one keeps its own.
  const std::pair<const char*, AnsiString> keys[] = {
      {"CompilePath", s.CompilePath},
      {"CompileArgs", s.CompileArgs},
      {"Compile", s.CompilePath + " " + s.CompileArgs},
      {"LinkPath", s.LinkPath},
      {"LinkArgs", s.LinkArgs},
      {"Link", s.LinkPath + " " + s.LinkArgs},
      {"ResourceCompiler", s.ResourceCompiler},
      {"MakePath", s.MakePath},
      {"Name", AnsiString(assembler)},
      {"CompilerDebug", s.CompilerDebug},
      {"CompilerError", s.CompilerError},
      {"CompilerInclude", s.CompilerInclude},
      {"CompilerLineNum", s.CompilerLineNum},
      {"LinkerDebug", s.LinkerDebug},
      {"LinkerError", s.LinkerError},
      {"LinkerLib", s.LinkerLib},
      {"LinkerNoLib", s.LinkerNoLib},
  };
  for (const auto& [key, value] : keys) compilers.WriteString(assembler, key, value);
}

// A name counts only when it holds at least one byte above the space code. An empty name, or one
// made only of blanks and control characters, is rejected.
bool IsAssemblerName(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// The defaults go to the Defaults section of the given INI, one key each for the assembler, the
// CPU and the platform.
void WriteAssemblerDefaults(TIniFile& appIni, const SettingsRecords::AssemblerInfoStruct& defaults) {
  appIni.WriteString("Defaults", "Assembler", defaults.AssemblerName);
  appIni.WriteString("Defaults", "CPU", defaults.CpuName);
  appIni.WriteString("Defaults", "Platform", defaults.PlatformName);
}

// Opens the file as an INI and fills names with its section names; whether names is emptied first
// is up to ReadSections.
void ReadSectionNames(const AnsiString& fileName, TStringList& names) {
  TIniFile ini(fileName);
  ini.ReadSections(&names);
}

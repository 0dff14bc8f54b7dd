// The assemblers' sections of compilers.ini and the assembler defaults.
#include "engines/config_dialogs/CompilerSettings.h"

#include <algorithm>
#include <utility>

#include "engines/settings/CompilersIni.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

struct EditedKey {
  const char* key;
  AnsiString CompilerSettings::*field;
};

constexpr EditedKey kEditedKeys[] = {
    {CompilersIniKey::CompilePath, &CompilerSettings::CompilePath},
    {CompilersIniKey::LinkPath, &CompilerSettings::LinkPath},
    {CompilersIniKey::MakePath, &CompilerSettings::MakePath},
    {CompilersIniKey::CompileArgs, &CompilerSettings::CompileArgs},
    {CompilersIniKey::LinkArgs, &CompilerSettings::LinkArgs},
    {CompilersIniKey::ResourceCompiler, &CompilerSettings::ResourceCompiler},
    {CompilersIniKey::CompilerDebug, &CompilerSettings::CompilerDebug},
    {CompilersIniKey::CompilerError, &CompilerSettings::CompilerError},
    {CompilersIniKey::CompilerInclude, &CompilerSettings::CompilerInclude},
    {CompilersIniKey::CompilerLineNum, &CompilerSettings::CompilerLineNum},
    {CompilersIniKey::LinkerDebug, &CompilerSettings::LinkerDebug},
    {CompilersIniKey::LinkerError, &CompilerSettings::LinkerError},
    {CompilersIniKey::LinkerLib, &CompilerSettings::LinkerLib},
    {CompilersIniKey::LinkerNoLib, &CompilerSettings::LinkerNoLib},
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
      {CompilersIniKey::CompilePath, s.CompilePath},
      {CompilersIniKey::CompileArgs, AsReadBack(s.CompileArgs)},
      {CompilersIniKey::Compile, AsReadBack(s.CompilePath + " " + s.CompileArgs)},
      {CompilersIniKey::LinkPath, s.LinkPath},
      {CompilersIniKey::LinkArgs, AsReadBack(s.LinkArgs)},
      {CompilersIniKey::Link, AsReadBack(s.LinkPath + " " + s.LinkArgs)},
      {CompilersIniKey::ResourceCompiler, s.ResourceCompiler},
      {CompilersIniKey::MakePath, s.MakePath},
      {CompilersIniKey::Name, AnsiString(assembler)},
      {CompilersIniKey::CompilerDebug, AsReadBack(s.CompilerDebug)},
      {CompilersIniKey::CompilerError, AsReadBack(s.CompilerError)},
      {CompilersIniKey::CompilerInclude, AsReadBack(s.CompilerInclude)},
      {CompilersIniKey::CompilerLineNum, AsReadBack(s.CompilerLineNum)},
      {CompilersIniKey::LinkerDebug, AsReadBack(s.LinkerDebug)},
      {CompilersIniKey::LinkerError, AsReadBack(s.LinkerError)},
      {CompilersIniKey::LinkerLib, AsReadBack(s.LinkerLib)},
      {CompilersIniKey::LinkerNoLib, AsReadBack(s.LinkerNoLib)},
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

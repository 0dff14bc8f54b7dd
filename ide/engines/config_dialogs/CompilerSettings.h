// One assembler's section of compilers.ini (its programs, switches and error strings), the
// defaults of the application INI, and the name lists of cpu.ini and platform.ini.
#pragma once

#include <string_view>

#include "engines/settings/SettingsRecords.h"
#include "rtl/AnsiString.h"

class TIniFile;
class TStringList;

// The values of a section that the Compiler Setup dialog edits, one per edit.
struct CompilerSettings {
  AnsiString CompilePath;
  AnsiString CompileArgs;
  AnsiString LinkPath;
  AnsiString LinkArgs;
  AnsiString MakePath;
  AnsiString ResourceCompiler;
  AnsiString CompilerDebug;
  AnsiString CompilerError;
  AnsiString CompilerInclude;
  AnsiString CompilerLineNum;
  AnsiString LinkerDebug;
  AnsiString LinkerError;
  AnsiString LinkerLib;
  AnsiString LinkerNoLib;
  bool operator==(const CompilerSettings&) const = default;
};

// The edited keys of the assembler's section; a missing key or section reads as "".
CompilerSettings ReadCompilerSettings(const TIniFile& compilers, std::string_view assembler);

// Writes all seventeen keys of the section, changed or not, creating it when needed: the edited
// ones, "Compile" and "Link" (program, one blank, arguments) and "Name". "MakeArgs" is kept by
// hand in the file and stays as it is.
void WriteCompilerSettings(TIniFile& compilers, std::string_view assembler, const CompilerSettings& settings);

// Whether the name can head a section: something other than blanks.
bool IsAssemblerName(std::string_view name);

// [Defaults] "Assembler", "CPU" and "Platform" of the application INI.
void WriteAssemblerDefaults(TIniFile& appIni, const SettingsRecords::AssemblerInfoStruct& defaults);

// The section names of a settings file in file order; none for a missing file.
void ReadSectionNames(const AnsiString& fileName, TStringList& names);

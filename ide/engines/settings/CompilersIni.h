// compilers.ini: one section per assembler with the programs, switches and error strings of its
// build commands. Every key name of a section is spelled here and nowhere else: the Configure
// Assembler dialog, the Run menu's build commands and the new-project wizard use these.
#pragma once

#include "rtl/AnsiString.h"

// The file's name in the program folder.
inline constexpr const char* kCompilersIni = "compilers.ini";

namespace CompilersIniKey {
inline constexpr const char* CompilePath = "CompilePath";
inline constexpr const char* CompileArgs = "CompileArgs";
inline constexpr const char* Compile = "Compile";  // program, one blank, arguments
inline constexpr const char* LinkPath = "LinkPath";
inline constexpr const char* LinkArgs = "LinkArgs";
inline constexpr const char* Link = "Link";  // program, one blank, arguments
inline constexpr const char* MakePath = "MakePath";
inline constexpr const char* MakeArgs = "MakeArgs";
inline constexpr const char* ResourceCompiler = "ResourceCompiler";
inline constexpr const char* Name = "Name";
inline constexpr const char* CompilerDebug = "CompilerDebug";
inline constexpr const char* CompilerError = "CompilerError";
inline constexpr const char* CompilerInclude = "CompilerInclude";
inline constexpr const char* CompilerLineNum = "CompilerLineNum";
inline constexpr const char* LinkerDebug = "LinkerDebug";
inline constexpr const char* LinkerError = "LinkerError";
inline constexpr const char* LinkerLib = "LinkerLib";
inline constexpr const char* LinkerNoLib = "LinkerNoLib";
}  // namespace CompilersIniKey

enum class BuildCommand { Compile, Link, Make };

struct BuildCommandLine {
  AnsiString program;
  AnsiString arguments;
};

// The build command's two keys (CompilePath and CompileArgs, ...) in the assembler's section of
// that compilers.ini; a missing file, section or key gives "".
BuildCommandLine ReadBuildCommand(const AnsiString& compilersIni, const AnsiString& assembler, BuildCommand command);

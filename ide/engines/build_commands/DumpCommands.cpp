// The Tools > Dumpbin commands.
#include "engines/build_commands/DumpCommands.h"

#include "os/ProcessCommandLine.h"
#include "rtl/SysUtils.h"

// Every switch text ends with "/OUT:dump_out.txt " so that the dump tool writes its report to
// dump_out.txt in its working folder, and the file to dump can follow the switch text with no
// separator.
const std::array<DumpCommandInfo, 18> kDumpCommands{{
    {"Tools_Dumpbin_All", "All", "/ALL /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Summary", "Summary", "/SUMMARY /OUT:dump_out.txt "},
    {"Tools_Dumpbin_data", ".data", "/SECTION:.data /OUT:dump_out.txt "},
    {"Tools_Dumpbin_rsrc", ".rsrc", "/SECTION:.rsrc /OUT:dump_out.txt "},
    {"Tools_Dumpbin_text", ".text", "/SECTION:.text /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Imports", "Imports", "/IMPORTS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Exports", "Exports", "/EXPORTS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_ArchiveMembers", "Archive Members", "/ARCHIVEMEMBERS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Directives", "Directives", "/DIRECTIVES /OUT:dump_out.txt "},
    {"Tools_Dumpbin_FPO", "FPO", "/FPO /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Headers", "Headers", "/HEADERS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_LineNumbers", "Line Numbers", "/LINENUMBERS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_LinkerMembers", "Linker Members", "/LINKERMEMBER /OUT:dump_out.txt "},
    {"Tools_Dumpbin_PData", "PData", "/PDATA /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Relocations", "Relocations", "/RELOCATIONS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Symbols", "Symbols", "/SYMBOLS /OUT:dump_out.txt "},
    {"Tools_Dumpbin_Disassembly", "Disassembly", "/DISASM /OUT:dump_out.txt "},
    {"Tools_Dumpbin_RawData", "Raw Data", "/RAWDATA /OUT:dump_out.txt "},
}};

// Joined by JoinFilePath, unlike DumpOutputFile, which appends "/dump_out.txt" to the folder as it
// is given.
AnsiString DumpFolder(const AnsiString& installDir) { return JoinFilePath(installDir, "Tools/Dump"); }

AnsiString DumpOutputFile(const AnsiString& dumpFolder) { return dumpFolder + "/dump_out.txt"; }

// This is the quoting DumpParameters applies, so a file name holding blanks or quotes reaches the
// dump tool as one argument.
AnsiString QuoteArgument(const AnsiString& argument) { return QuoteCommandLineArgument(argument); }

// No blank is added here, because each switch text already ends in one. The Summary entry with a
// file name gives "/SUMMARY /OUT:dump_out.txt " followed by the name, quoted when it needs it.
AnsiString DumpParameters(const DumpCommandInfo& command, const AnsiString& fileName) {
  return command.switchText + QuoteArgument(fileName);
}

// The Tools and Help menus' outside programs: the five configured tools, the help files, the
// configured debuggers and disassemblers with their submenus, and the dump commands, whose
// report opens in the text editor once the dump tool has ended. A program that cannot be
// started, or that ends with a failure at once, is named in the first editor window's message
// pane with the reason; the windows never wait for it.
#pragma once

#include <chrono>
#include <functional>

#include "os/ShellOpen.h"
#include "rtl/AnsiString.h"

struct DumpCommandInfo;
class TForm1;
class TMenuItem;
class TObject;

// The desktop "open" of a program, document or folder; the real one is ShellOpen. Tests put a
// recording one in place, which may give back no process.
using ShellStarter =
    std::function<Result<ShellStarted>(const AnsiString& file, const AnsiString& parameters, const AnsiString& folder)>;
// Replaces the starter (an empty one brings back ShellOpen) and returns the one it replaced.
ShellStarter SetShellStarter(ShellStarter starter);

// How long a started program is watched: one that fails within this time has failed to open
// what it was given (a desktop opener without a handler ends at once); later it is the user's.
inline constexpr std::chrono::milliseconds kFailsAtOnceWithin{5000};

// Opens `file` with `parameters` in `folder` through the starter. When it cannot be started, or
// the started program ends with a failure within kFailsAtOnceWithin, the message pane (shown if
// hidden) says "Could not open <subject>[ with <file>]: <reason>." `subject` is what the user
// asked to see: the program itself, or the report, module or folder it is given.
void OpenAndReport(const AnsiString& file, const AnsiString& parameters, const AnsiString& folder,
                   const AnsiString& subject);

enum class OutsideTool { Calculator, HexEditor, TextEditor, ResourceEditor, ProcedureBrowser };
enum class HelpFile { AsciiTable, Opcodes, Win32Api };

// Opens the tool named by the main window's tool paths, without parameters and in the IDE's
// current folder; an empty or wrong path is reported.
void StartOutsideTool(const TForm1& form, OutsideTool tool);
// Opens Docs/ascii.hlp (or opcodes.hlp, win32api.hlp) below the install folder with the
// desktop's program; a missing file is reported.
void OpenHelpFile(const TForm1& form, HelpFile file);

// Starts the program that key of that section of the application INI names, without parameters;
// a missing key or an empty value starts nothing (the menu no longer offers it), a program that
// does not start is reported.
void RunIniTool(const AnsiString& appIni, const AnsiString& section, const AnsiString& key);
// A Debug or Disassemble item's click: the item's caption is the key of `section`.
void RunToolOfItem(const AnsiString& appIni, const AnsiString& section, TObject* sender);

// Fills the Debug and Disassemble submenus from [External Tools Debuggers] and [External Tools
// Disassemblers] of the application INI: key p with a value gives item p its caption and makes
// it enabled and visible; nothing is ever hidden or cleared. Returns 1.
int FillToolMenus(TMenuItem& debugMenu, TMenuItem& disassembleMenu, const AnsiString& appIni);
// One submenu by the same rule.
void FillToolMenu(TMenuItem& submenu, const AnsiString& appIni, const AnsiString& section);

// Adds the eighteen dump commands to the Dumpbin submenu, each one running RunDumpCommand.
void AddDumpMenuItems(TForm1& form, TMenuItem& dumpMenu);
// One dump command: the shared open dialog picks the file (a Cancel ends the command), the old
// report is deleted, the dump tool runs hidden in the dump folder, and when it has ended its
// report is opened in the text editor. The windows keep running meanwhile; the Dumpbin submenu
// is disabled until the dump has ended, so one dump runs at a time. A dump tool or text editor
// that does not start, or a text editor that fails at once, is reported.
void RunDumpCommand(TForm1& form, const DumpCommandInfo& command);

// The Tools and Help menus' outside programs.
#include "OutsideTools.h"

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "engines/build_commands/DumpCommands.h"
#include "engines/build_commands/ToolMenuEntries.h"
#include "os/ShellOpen.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/MenuTable.h"
#include "ui/ProcessWatcher.h"
#include "ui/TMenuItem.h"
#include "ui/TOpenDialog.h"

namespace {

// A function-local static: one starter for the whole process, created empty on first use and
// replaced only through SetShellStarter.
ShellStarter& CurrentStarter() {
  static ShellStarter starter;
  return starter;
}

Result<ShellStarted> Start(const AnsiString& file, const AnsiString& parameters, const AnsiString& folder) {
  // When a starter is installed it handles every open; otherwise ShellOpen does.
  if (const ShellStarter& starter = CurrentStarter()) return starter(file, parameters, folder);
  return ShellOpen(file, parameters, folder);
}

// The IDE's one output pane, shown first when it is hidden, as the build commands show it.
void ReportInMessagePane(const AnsiString& line) {
  // Before Form2 exists reports are dropped.
  if (Form2 == nullptr) return;
  if (!Form2->MessageEdit->Visible()) Form2->ShowMessagePane();
  Form2->MessageEdit->Lines()->Add(line);
}

// "Could not open <subject>[ with <program>]: <reason>." in the message pane.
void ReportNotOpened(const AnsiString& subject, const AnsiString& program, const AnsiString& reason) {
  AnsiString text = "Could not open " + subject;
  // The program is named only when it differs from the subject; subject "the calculator" with an
  // empty program gives "Could not open the calculator: no program is set for it (Tools >
  // Configure Tools)."
  if (!program.empty() && program != subject) text += " with " + program;
  ReportInMessagePane(text + ": " + reason + ".");
}

const char* const kNoProgramSet = "no program is set for it (Tools > Configure Tools)";

AnsiString ReasonOf(const Failure& failure) {
  // Reason by preference: the failure's message, then the error code's text, then a fixed phrase.
  if (!failure.message.empty()) return failure.message;
  return failure.code ? AnsiString(failure.code.message()) : AnsiString("it did not start");
}

// The tool as the user knows it, for a path that is not set.
const char* ToolName(OutsideTool tool) {
  switch (tool) {
    case OutsideTool::Calculator: return "the calculator";
    case OutsideTool::HexEditor: return "the hex editor";
    case OutsideTool::TextEditor: return "the text editor";
    case OutsideTool::ResourceEditor: return "the resource editor";
    // The last case breaks out so the function ends in a return after the switch; a value outside
    // the listed ones also gets the procedure browser's name, as in ToolPath and HelpFileName.
    case OutsideTool::ProcedureBrowser: break;
  }
  return "the procedure browser";
}

const AnsiString& ToolPath(const TForm1& form, OutsideTool tool) {
  const auto& paths = form.ToolPaths;
  switch (tool) {
    case OutsideTool::Calculator: return paths.CalculatorPath;
    case OutsideTool::HexEditor: return paths.HexEditorPath;
    case OutsideTool::TextEditor: return paths.TextEditorPath;
    case OutsideTool::ResourceEditor: return paths.ResEditorPath;
    case OutsideTool::ProcedureBrowser: break;
  }
  return paths.BrowserPath;
}

const char* HelpFileName(HelpFile file) {
  switch (file) {
    case HelpFile::AsciiTable: return "Docs/ascii.hlp";
    case HelpFile::Opcodes: return "Docs/opcodes.hlp";
    case HelpFile::Win32Api: break;
  }
  return "Docs/win32api.hlp";
}

// The component name lets RunDumpCommand find a live DumpRun with FindComponent, so one dump runs
// at a time.
constexpr const char* kDumpRunName = "DumpRun";

// A dump tool that has been started and not yet ended: a component of the main window, so it
// goes with the window; the dump tool itself runs on if the IDE ends first.
class DumpRun : public TComponent {
public:
  DumpRun(TForm1& form, std::unique_ptr<Process> dumpTool, AnsiString report)
      : TComponent(&form), m_form(form), m_report(std::move(report)) {
    SetName(kDumpRunName);
    // The Dump menu item stays disabled while this run exists.
    m_form.Tools_Dumpbin_->SetEnabled(false);
    // The watcher owns the dump process and calls Ended when it ends.
    m_watcher = std::make_unique<ProcessWatcher>(std::move(dumpTool), [this](int) { Ended(); });
  }
  ~DumpRun() override {
    // The item is re-enabled only while the main window is not being destroyed.
    if (!m_form.Destroying()) m_form.Tools_Dumpbin_->SetEnabled(true);
  }

private:
  void Ended() {
    // Editor and report are copied to locals because the members are gone after delete this; the
    // report is then opened in the text editor.
    const AnsiString editor = m_form.ToolPaths.TextEditorPath;
    const AnsiString report = m_report;
    delete this;
    OpenAndReport(editor, QuoteArgument(report), "", report);
  }

  TForm1& m_form;
  AnsiString m_report;
  std::unique_ptr<ProcessWatcher> m_watcher;
};

}  // namespace

ShellStarter SetShellStarter(ShellStarter starter) {
  // The previous starter is returned so the caller can put it back.
  ShellStarter previous = std::move(CurrentStarter());
  CurrentStarter() = std::move(starter);
  return previous;
}

void OpenAndReport(const AnsiString& file, const AnsiString& parameters, const AnsiString& folder,
                   const AnsiString& subject) {
  // An empty program is reported as not set and nothing is started.
  if (file.empty()) {
    ReportNotOpened(subject, file, kNoProgramSet);
    return;
  }
  Result<ShellStarted> started = Start(file, parameters, folder);
  if (!started) {
    ReportNotOpened(subject, file, ReasonOf(started.error()));
    return;
  }
  // A start that returns no process leaves nothing to watch.
  if (started->process == nullptr) return;
  // The lambda captures by value because it runs after this call; a nonzero exit within
  // kFailsAtOnceWithin is reported as a failed open.
  WatchForAWhile(std::move(started->process), kFailsAtOnceWithin,
                 [subject, file, program = started->program](int exitCode) {
                   if (exitCode != 0)
                     ReportNotOpened(subject, file, program + " ended at once with exit code " + IntToStr(exitCode));
                 });
}

void StartOutsideTool(const TForm1& form, OutsideTool tool) {
  const AnsiString& path = ToolPath(form, tool);
  // With no path set, the message names the tool instead, e.g. "the hex editor".
  OpenAndReport(path, "", "", path.empty() ? AnsiString(ToolName(tool)) : path);
}

void OpenHelpFile(const TForm1& form, HelpFile file) {
  // Help files are looked up under the install folder, e.g. Docs/opcodes.hlp.
  const AnsiString help = JoinFilePath(form.InstallFolder(form.ProgramFolder()), HelpFileName(file));
  OpenAndReport(help, "", "", help);
}

// ---- Debuggers and disassemblers --------------------------------------------------------------

void RunIniTool(const AnsiString& appIni, const AnsiString& section, const AnsiString& key) {
  TIniFile ini(appIni);
  const AnsiString program = ini.ReadString(section, key, "");
  // An empty or missing key starts nothing and reports nothing.
  if (!program.empty()) OpenAndReport(program, "", "", program);
}

void RunToolOfItem(const AnsiString& appIni, const AnsiString& section, TObject* sender) {
  // The clicked item's caption is the key read in the section; a sender that is not a menu item is
  // ignored.
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) RunIniTool(appIni, section, item->Caption());
}

void FillToolMenu(TMenuItem& submenu, const AnsiString& appIni, const AnsiString& section) {
  TIniFile ini(appIni);
  for (const ToolMenuEntry& entry : ToolMenuEntries(ini, section)) {
    // The first entry whose position lies past the submenu's last item ends the loop, so entries
    // after it are not placed even when their position fits.
    if (entry.position >= submenu.Count()) break;
    TMenuItem* item = submenu.Items(entry.position);
    item->SetCaption(entry.caption);
    item->SetEnabled(true);
    item->SetVisible(true);
  }
}

int FillToolMenus(TMenuItem& debugMenu, TMenuItem& disassembleMenu, const AnsiString& appIni) {
  FillToolMenu(debugMenu, appIni, "External Tools Debuggers");
  FillToolMenu(disassembleMenu, appIni, "External Tools Disassemblers");
  // Returns 1 in every case.
  return 1;
}

// ---- Dump commands ----------------------------------------------------------------------------

void AddDumpMenuItems(TForm1& form, TMenuItem& dumpMenu) {
  for (const DumpCommandInfo& command : kDumpCommands) {
    // The lambda refers to the table's entry and to the form, not to copies.
    AddMenuItem(form, dumpMenu, command.itemName, command.caption,
                [&form, &command](TObject*) { RunDumpCommand(form, command); });
  }
}

void RunDumpCommand(TForm1& form, const DumpCommandInfo& command) {
  // While a DumpRun exists a second dump is refused.
  if (form.FindComponent(kDumpRunName)) return;
  // A cancelled file dialog ends the command.
  if (!form.FileOpenDlg->Execute()) return;
  const AnsiString folder = DumpFolder(form.InstallFolder(form.ProgramFolder()));
  const AnsiString report = DumpOutputFile(folder);
  // An old report is deleted so the editor later shows only this run's output.
  DeleteFile(report);

  ProcessOptions options;
  options.program = form.ToolPaths.DumpPath;
  options.arguments = DumpParameters(command, form.FileOpenDlg->FileName());
  options.folder = folder;
  Result<std::unique_ptr<Process>> dumpTool = Process::Start(options);
  if (!dumpTool) {
    // An empty dump path gets the not-set reason; otherwise the start failure's reason names the
    // program.
    const bool set = !options.program.empty();
    ReportNotOpened(set ? AnsiString(options.program) : AnsiString("the dump tool"), "",
                    set ? ReasonOf(dumpTool.error()) : AnsiString(kNoProgramSet));
    return;
  }
  // The form owns the new DumpRun as a component, and Ended deletes it when the dump tool ends.
  new DumpRun(form, std::move(*dumpTool), report);
}

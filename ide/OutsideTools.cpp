// The Tools and Help menus' outside programs.
#include "OutsideTools.h"

#include <memory>

#include "Unit1.h"
#include "engines/build_commands/DumpCommands.h"
#include "engines/build_commands/ToolMenuEntries.h"
#include "os/ShellOpen.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "ui/MenuTable.h"
#include "ui/ProcessWatcher.h"
#include "ui/TMenuItem.h"
#include "ui/TOpenDialog.h"

namespace {

ShellStarter& CurrentStarter() {
  static ShellStarter starter;
  return starter;
}

bool Open(const AnsiString& file, const AnsiString& parameters, const AnsiString& folder) {
  if (const ShellStarter& starter = CurrentStarter()) return starter(file, parameters, folder);
  return ShellOpen(file, parameters, folder).has_value();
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

constexpr const char* kDumpRunName = "DumpRun";

// A dump tool that has been started and not yet ended: a component of the main window, so it
// goes with the window; the dump tool itself runs on if the IDE ends first.
class DumpRun : public TComponent {
public:
  DumpRun(TForm1& form, std::unique_ptr<Process> dumpTool, AnsiString report)
      : TComponent(&form), m_form(form), m_report(std::move(report)) {
    SetName(kDumpRunName);
    m_form.Tools_Dumpbin_->SetEnabled(false);
    m_watcher = std::make_unique<ProcessWatcher>(std::move(dumpTool), [this](int) { Ended(); });
  }
  ~DumpRun() override {
    if (!m_form.Destroying()) m_form.Tools_Dumpbin_->SetEnabled(true);
  }

private:
  void Ended() {
    const AnsiString editor = m_form.ToolPaths.TextEditorPath;
    const AnsiString report = m_report;
    delete this;
    Open(editor, QuoteArgument(report), "");
  }

  TForm1& m_form;
  AnsiString m_report;
  std::unique_ptr<ProcessWatcher> m_watcher;
};

}  // namespace

ShellStarter SetShellStarter(ShellStarter starter) {
  ShellStarter previous = std::move(CurrentStarter());
  CurrentStarter() = std::move(starter);
  return previous;
}

void StartOutsideTool(const TForm1& form, OutsideTool tool) { Open(ToolPath(form, tool), "", ""); }

void OpenHelpFile(const TForm1& form, HelpFile file) {
  Open(JoinFilePath(form.InstallFolder(form.ProgramFolder()), HelpFileName(file)), "", "");
}

// ---- Debuggers and disassemblers --------------------------------------------------------------

void RunIniTool(const AnsiString& appIni, const AnsiString& section, const AnsiString& key) {
  TIniFile ini(appIni);
  const AnsiString program = ini.ReadString(section, key, "");
  if (!program.empty()) Open(program, "", "");
}

void RunToolOfItem(const AnsiString& appIni, const AnsiString& section, TObject* sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) RunIniTool(appIni, section, item->Caption());
}

void FillToolMenu(TMenuItem& submenu, const AnsiString& appIni, const AnsiString& section) {
  TIniFile ini(appIni);
  for (const ToolMenuEntry& entry : ToolMenuEntries(ini, section)) {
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
  return 1;
}

// ---- Dump commands ----------------------------------------------------------------------------

void AddDumpMenuItems(TForm1& form, TMenuItem& dumpMenu) {
  for (const DumpCommandInfo& command : kDumpCommands) {
    AddMenuItem(form, dumpMenu, command.itemName, command.caption,
                [&form, &command](TObject*) { RunDumpCommand(form, command); });
  }
}

void RunDumpCommand(TForm1& form, const DumpCommandInfo& command) {
  if (form.FindComponent(kDumpRunName)) return;
  if (!form.FileOpenDlg->Execute()) return;
  const AnsiString folder = DumpFolder(form.InstallFolder(form.ProgramFolder()));
  const AnsiString report = DumpOutputFile(folder);
  DeleteFile(report);

  ProcessOptions options;
  options.program = form.ToolPaths.DumpPath;
  options.arguments = DumpParameters(command, form.FileOpenDlg->FileName());
  options.folder = folder;
  Result<std::unique_ptr<Process>> dumpTool = Process::Start(options);
  // As with every outside tool, a dump tool that does not start says nothing.
  if (!dumpTool) return;
  new DumpRun(form, std::move(*dumpTool), report);
}

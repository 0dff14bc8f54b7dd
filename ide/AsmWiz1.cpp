// The new-project wizard: the window over the wizard's plan.
#include "AsmWiz1.h"

#include "ProjectOpening.h"
#include "Unit1.h"
#include "Unit2.h"
#include "engines/settings/CompilersIni.h"
#include "projman.h"
#include "engines/code_window/CodeInsertLibrary.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/Vcl.h"

// The one wizard window, null until something creates it and sets it here.
TAsmWiz* AsmWiz = nullptr;

namespace {

// The files' names without their folders, joined by ListedInText into one phrase for the
// confirmation question.
AnsiString FileNames(const std::vector<AnsiString>& files) {
  std::vector<AnsiString> names;
  for (const auto& file : files) names.push_back(ExtractFileName(file));
  return ListedInText(names);
}

// True without asking when the plan finds none of its files already present; otherwise the user is
// asked, and only Yes gives true. With two existing files the question ends "Replace them?", with
// one "Replace it?".
bool MayReplace(const AsmWizPlan& plan) {
  std::vector<AnsiString> existing = plan.ExistingFiles();
  if (existing.empty()) return true;
  AnsiString text = plan.ProjectPath() + " already holds " + FileNames(existing) + ". Replace " +
                    (existing.size() == 1 ? "it" : "them") + "?";
  return Application->MessageBox(text, "Confirmation", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A project without its main code module is still written; the message pane says which module
// is missing and why. Like the wizard's other lines, it goes in whether or not the pane shows.
void SayNotWritten(const AnsiString& module, const AnsiString& why) {
  Form2->MessageEdit->Lines()->Add(module + " was not written: " + why);
}

}  // namespace

Result<std::vector<AnsiString>> ReadSetupBlock(const AnsiString& scrFile, const AnsiString& blockName) {
  // The code library reads a missing file as an empty one, which holds no block either.
  if (!FileExists(scrFile)) return Fail(FailureKind::Missing, "the code library " + scrFile + " does not exist.");
  std::unique_ptr<TSourceCode> library = OpenCodeLibrary(scrFile, "AsmCode");
  // Block is handed the characters of this local copy of the name.
  AnsiString name = blockName;
  TCodeElement* block = library->Block(name.data());
  if (block == nullptr) {
    return Fail(FailureKind::Missing, "the code library " + scrFile + " holds no block \"" + blockName + "\".");
  }
  // Only the block's code lines are returned, not its data lines.
  return CodeLinesOf(*block);
}

// Every control is placed at fixed pixel bounds, and each handler is a lambda that calls the
// matching member function.
TAsmWiz::TAsmWiz(TComponent* AOwner) : TForm(AOwner) {
  SetName("AsmWiz");
  SetCaption("Basic Assembly Program");
  SetBorderStyle(bsSizeable);
  SetBounds(378, 103, 404, 303);
  Font()->SetName("MS Sans Serif");

  Label4 = PlaceCaptioned<TLabel>(this, this, "Label4", 8, 8, 185, 16, "Project Name:");
  Edit1 = PlaceControl<TEdit>(this, this, "Edit1", 8, 24, 185, 21);
  Label5 = PlaceCaptioned<TLabel>(this, this, "Label5", 200, 8, 188, 16, "Location:");
  Edit2 = PlaceControl<TEdit>(this, this, "Edit2", 200, 24, 188, 21);

  Panel1 = PlaceControl<TPanel>(this, this, "Panel1", 8, 56, 185, 184);
  Label1 = PlaceCaptioned<TLabel>(this, Panel1, "Label1", 8, 6, 169, 16, "Modules:");
  ListBox1 = PlaceControl<TListBox>(this, Panel1, "ListBox1", 8, 22, 169, 122);
  Button1 = PlaceCaptioned<TButton>(this, Panel1, "Button1", 8, 152, 75, 25, "Add File");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  // The target frame is built after the module panel and before the OK and Cancel buttons.
  BuildTargetFrame();

  Button2 = PlaceCaptioned<TButton>(this, this, "Button2", 232, 248, 75, 25, "OK");
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Button3 = PlaceCaptioned<TButton>(this, this, "Button3", 313, 248, 75, 25, "Cancel");
  Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };

  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TAsmWiz::BuildTargetFrame() {
  Bevel1 = PlaceControl<TBevel>(this, this, "Bevel1", 200, 56, 188, 184);
  Label3 = PlaceCaptioned<TLabel>(this, this, "Label3", 208, 64, 172, 16, "Target Assembler:");
  ComboBox1 = PlaceControl<TComboBox>(this, this, "ComboBox1", 208, 80, 172, 21);
  Label2 = PlaceCaptioned<TLabel>(this, this, "Label2", 208, 116, 172, 16, "Target File Type:");
  // On screen: Win32 EXE, Win32 DLL, Console.
  RadioButton1 = PlaceCaptioned<TRadioButton>(this, this, "RadioButton1", 216, 136, 160, 17, "Win32 EXE");
  RadioButton3 = PlaceCaptioned<TRadioButton>(this, this, "RadioButton3", 216, 160, 160, 17, "Win32 DLL");
  RadioButton2 = PlaceCaptioned<TRadioButton>(this, this, "RadioButton2", 216, 184, 160, 17, "Console");
  // With Win32 EXE checked from the start, a fresh window yields Win32Exe rather than falling
  // through to Console.
  RadioButton1->SetChecked(true);
}

// Events ----------------------------------------------------------------------------------------

void TAsmWiz::FormShow(TObject*) {
  // Each show resets the location to the projects folder and refills the assembler list, so what
  // was typed there before is replaced.
  Edit2->SetText(Form1->DirInfo.ProjectsDir);
  TIniFile compilers(Form1->SettingsFile(SettingsFolder::Program, Form1->ProgramFolder(), kCompilersIni));
  TStringList sections;
  compilers.ReadSections(&sections);
  // One entry per section of compilers.ini in the program settings folder; the combo's text is
  // then set to the current assembler whether or not that name is among the sections.
  ComboBox1->Items()->Assign(sections);
  ComboBox1->SetText(Form1->AssemblerInfo.AssemblerName);
}

void TAsmWiz::Button1Click(TObject*) {
  TOpenDialog* dialog = Form1->FileOpenDlg;
  dialog->SetFilter("ASM  source files (*.asm)|*.ASM");
  dialog->SetInitialDir(Form1->DirInfo.InstallDir + "Templates");
  // The chosen full path is appended as it is; choosing the same file twice lists it twice.
  if (dialog->Execute()) ListBox1->Items()->Add(dialog->FileName());
}

void TAsmWiz::Button2Click(TObject*) {
  // On false the wizard stays open with its choices, so the user can change them and press OK
  // again.
  if (!CreateProject()) return;
  // Opens the project whose file CreateProject has just stored in the main window's record.
  OpenProject(*Form1, Form1->ProjectInfo.ProjectFile);
  Close();
}

void TAsmWiz::Button3Click(TObject*) { Close(); }

// Creating the project ---------------------------------------------------------------------------

AsmWizTarget TAsmWiz::Target() const {
  // RadioButton2 is never read: Console results whenever neither EXE nor DLL is checked.
  if (RadioButton1->Checked()) return AsmWizTarget::Win32Exe;
  if (RadioButton3->Checked()) return AsmWizTarget::Win32Dll;
  return AsmWizTarget::Console;
}

AsmWizChoices TAsmWiz::Choices() const {
  AsmWizChoices choices;
  choices.Location = Edit2->Text();
  choices.ProjectName = Edit1->Text();
  choices.Assembler = ComboBox1->Text();
  choices.Target = Target();
  // Modules keep the list's order.
  for (int i = 0; i < ListBox1->Items()->Count(); ++i) choices.Modules.push_back(ListBox1->Items()->Strings(i));
  return choices;
}

bool TAsmWiz::CreateProject() {
  AsmWizPlan plan(Choices());
  // The setup block is read before any question, and a failure here does not stop creation; it
  // only decides whether main code is written.
  Result<std::vector<AnsiString>> setupBlock =
      ReadSetupBlock(JoinFilePath(Form1->DirInfo.ModulesDir, "asmcode.scr"), plan.SetupBlockName());
  if (!MayReplace(plan)) return false;
  // Asked before anything is written, so that Cancel leaves nothing created and the open project
  // as it was.
  if (!ProjectMgr->AskToSaveGlobalData()) return false;
  std::optional<std::vector<AnsiString>> mainCode;
  // mainCode stays empty when the block is missing, and Create then writes no main code module.
  if (setupBlock) mainCode = std::move(*setupBlock);
  ProjectRecord created =
      plan.Create(mainCode, Form1->SettingsFile(SettingsFolder::Install, Form1->ProgramFolder(), kCompilersIni));
  // The record changes only after Create has returned; if Create throws, the record keeps its old
  // contents.
  ProjectRecordFields::StoreCreated(created, Form1->ProjectInfo);
  // The note goes in after the record is stored, naming the module and the reason ReadSetupBlock
  // gave.
  if (!setupBlock) SayNotWritten(plan.MainAsmFile(), setupBlock.error().message);
  return true;
}

// TOpenDialog: the file open dialog (Qt's own, not the desktop's, so state and tests behave).
// Filter "desc|pattern;pattern|desc|pattern" (patterns match without regard to case),
// FilterIndex counts from 1. The object keeps FileName, Filter, FilterIndex and InitialDir
// between uses, so a caller that sets nothing sees what the previous one left. When a file is
// chosen its folder becomes the current folder (unless ofNoChangeDir).
#pragma once

#include <QStringList>

#include "rtl/TStringList.h"
#include "ui/TComponent.h"

// Options as bit flags.
enum TOpenOption : unsigned {
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,
  ofHideReadOnly = 1u << 2,
  ofNoChangeDir = 1u << 3,
  ofAllowMultiSelect = 1u << 4,
  ofPathMustExist = 1u << 5,
  ofFileMustExist = 1u << 6,
  ofCreatePrompt = 1u << 7,
  ofNoReadOnlyReturn = 1u << 8,
  ofEnableSizing = 1u << 9,
};
using TOpenOptions = unsigned;

class QFileDialog;
struct FileDialogRequest;

class TOpenDialog : public TComponent {
public:
  explicit TOpenDialog(TComponent* AOwner);

  // Shows the dialog; true when a file was chosen (FileName then holds its full path).
  virtual bool Execute();

  const AnsiString& FileName() const { return m_fileName; }
  void SetFileName(const AnsiString& name) { m_fileName = name; }
  // The chosen files (one unless ofAllowMultiSelect).
  const TStringList& Files() const { return m_files; }
  const AnsiString& Filter() const { return m_filter; }
  void SetFilter(const AnsiString& filter) { m_filter = filter; }
  int FilterIndex() const { return m_filterIndex; }
  void SetFilterIndex(int index) { m_filterIndex = index; }
  const AnsiString& InitialDir() const { return m_initialDir; }
  void SetInitialDir(const AnsiString& dir) { m_initialDir = dir; }
  // With or without the leading ".".
  const AnsiString& DefaultExt() const { return m_defaultExt; }
  void SetDefaultExt(const AnsiString& ext) { m_defaultExt = ext; }
  const AnsiString& Title() const { return m_title; }
  void SetTitle(const AnsiString& title) { m_title = title; }
  TOpenOptions Options() const { return m_options; }
  void SetOptions(TOpenOptions options) { m_options = options; }

protected:
  virtual bool SaveMode() const { return false; }

private:
  bool RunQtDialog(const FileDialogRequest& request, TStringList& chosen, int& filterIndex);
  AnsiString WithDefaultExt(const AnsiString& name) const;

  AnsiString m_fileName;
  TStringList m_files;
  AnsiString m_filter;
  int m_filterIndex = 1;
  AnsiString m_initialDir;
  AnsiString m_defaultExt;
  AnsiString m_title;
  TOpenOptions m_options = ofHideReadOnly | ofEnableSizing;
};

// "desc|pattern;pattern|..." as Qt name filters "desc (pattern pattern)".
QStringList QtNameFilters(const AnsiString& filter);

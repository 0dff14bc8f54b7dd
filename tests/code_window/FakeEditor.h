// An editor window stand-in for the code windows' tests: pages as line lists, a caret with a
// selection in the active page, a message pane, and a record of inserted files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engines/code_window/CodeInsertTarget.h"
#include "rtl/Exception.h"
#include "ui/TStrings.h"

class LineList : public TStrings {
public:
  LineList() = default;
  explicit LineList(std::vector<AnsiString> lines) : Lines(std::move(lines)) {}
  int Count() const override { return static_cast<int>(Lines.size()); }
  AnsiString Strings(int index) const override {
    CheckIndex(index);
    return Lines[static_cast<size_t>(index)];
  }
  void SetString(int index, const AnsiString& s) override {
    CheckIndex(index);
    Lines[static_cast<size_t>(index)] = s;
  }
  void Insert(int index, const AnsiString& s) override {
    CheckInsertIndex(index);
    Lines.insert(Lines.begin() + index, s);
    Modified = true;
  }
  void Delete(int index) override {
    CheckIndex(index);
    Lines.erase(Lines.begin() + index);
  }
  void Clear() override { Lines.clear(); }

  std::vector<AnsiString> Lines;
  bool Modified = false;
};

class FakeEditor : public CodeInsertTarget {
public:
  TStrings* ActivePageLines() override { return HasPage ? &Page : nullptr; }
  void ReplaceSelection(const AnsiString& text) override {
    if (!HasPage) return;
    if (FailReplace) throw Exception("the page refused the text");
    Text.replace(SelStart, SelLength, text);
    SelStart += text.size();
    SelLength = 0;
  }
  void InsertFileAtCaret(const AnsiString& fileName) override { InsertedFiles.push_back(fileName); }
  void AddMessage(const AnsiString& line) override { Messages.push_back(line); }
  TStrings* OpenPageLines(const AnsiString& fileName) override {
    auto found = OpenPages.find(fileName);
    return found == OpenPages.end() ? nullptr : &found->second;
  }
  AnsiString HiddenPagePlace(const AnsiString& fileName) override {
    auto found = HiddenPlaces.find(fileName);
    return found == HiddenPlaces.end() ? AnsiString() : found->second;
  }

  bool HasPage = true;
  bool FailReplace = false;
  LineList Page;
  // The active page's text as the caret sees it.
  std::string Text;
  size_t SelStart = 0;
  size_t SelLength = 0;
  std::vector<AnsiString> Messages;
  std::vector<AnsiString> InsertedFiles;
  std::map<AnsiString, LineList> OpenPages;
  // Where the open page of a file stands when it is not in front.
  std::map<AnsiString, AnsiString> HiddenPlaces;
};

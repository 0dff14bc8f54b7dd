// Where a code block's lines go in an editor page: its data lines just above the page's ".code"
// line (with ".data" and ".code" added when the page lacks them), its code lines at the end.
#pragma once

#include <vector>

#include "rtl/AnsiString.h"

// One change to the page's lines, made in order: insert Text at Index (Index == the number of
// lines appends).
struct CodeBlockEdit {
  int Index;
  AnsiString Text;
};

// The edits that put the block into a page holding pageLines. Only a line whose whole text is
// ".code" or ".data" (any letter case) counts as a section line. A block without data lines
// only appends its code lines.
std::vector<CodeBlockEdit> PlanCodeBlock(const std::vector<AnsiString>& pageLines,
                                         const std::vector<AnsiString>& dataLines,
                                         const std::vector<AnsiString>& codeLines);

// The page's lines after the edits.
std::vector<AnsiString> ApplyCodeBlockEdits(std::vector<AnsiString> lines, const std::vector<CodeBlockEdit>& edits);

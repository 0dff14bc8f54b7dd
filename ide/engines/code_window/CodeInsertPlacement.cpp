// Where a code block's lines go in an editor page.
#include "engines/code_window/CodeInsertPlacement.h"

#include <algorithm>

namespace {

// Only a whole line equal to the section name, ignoring letter case, matches, so "  .code" with
// leading blanks is not found; -1 when no line matches.
int IndexOfSection(const std::vector<AnsiString>& lines, const char* section) {
  auto found =
      std::find_if(lines.begin(), lines.end(), [&](const AnsiString& line) { return SameText(line, section); });
  return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

}  // namespace

std::vector<CodeBlockEdit> PlanCodeBlock(const std::vector<AnsiString>& pageLines,
                                         const std::vector<AnsiString>& dataLines,
                                         const std::vector<AnsiString>& codeLines) {
  std::vector<CodeBlockEdit> edits;
  // count follows the page's length as the planned inserts grow it, because each edit's Index
  // applies to the page already changed by the earlier edits.
  int count = static_cast<int>(pageLines.size());
  if (!dataLines.empty()) {
    int code = IndexOfSection(pageLines, ".code");
    // Without a .code line, one is appended. For a 3-line page: .code goes at 3, .data at 3 pushes
    // it to 4, and each data line then lands just above it.
    if (code < 0) {
      code = count;
      edits.push_back({code, ".code"});
      ++count;
    }
    // The test looks at the original pageLines; .data is inserted at the .code index, so it sits
    // directly above .code.
    if (IndexOfSection(pageLines, ".data") < 0) {
      edits.push_back({code, ".data"});
      ++code;
      ++count;
    }
    for (const AnsiString& line : dataLines) {
      edits.push_back({code, line});
      ++code;
      ++count;
    }
  }
  // Code lines always follow everything, including any data inserted above .code.
  for (const AnsiString& line : codeLines) {
    edits.push_back({count, line});
    ++count;
  }
  return edits;
}

std::vector<AnsiString> ApplyCodeBlockEdits(std::vector<AnsiString> lines, const std::vector<CodeBlockEdit>& edits) {
  for (const CodeBlockEdit& edit : edits) {
    // Clamping turns a too-large Index into an append and a negative one into a prepend.
    lines.insert(lines.begin() + std::clamp(edit.Index, 0, static_cast<int>(lines.size())), edit.Text);
  }
  return lines;
}

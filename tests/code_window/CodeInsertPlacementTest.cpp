// Where a code block's lines go in a page.
#include <gtest/gtest.h>

#include "engines/code_window/CodeInsertPlacement.h"

namespace {

using Lines = std::vector<AnsiString>;

// Data lines go above the first line that is exactly ".code" in any case, even when a ".data" line
// sits below it. Code lines always go at the end. A missing header is added, but no headers are
// added when there are no data lines.
TEST(CodeInsertPlacement, DataAboveTheCodeLineAndCodeAtTheEnd) {
  const Lines data{"d1", "d2"};
  const Lines code{"c1", "c2"};
  struct Case {
    const char* name;
    Lines page;
    Lines data;
    Lines expected;
  };
  // In "only whole lines count", a leading blank, a trailing comment or a trailing tab stops a
  // line from matching, so both headers are appended.
  const Case cases[] = {
      {"neither section", {"; top", "x"}, data, {"; top", "x", ".data", "d1", "d2", ".code", "c1", "c2"}},
      {"empty page", {}, data, {".data", "d1", "d2", ".code", "c1", "c2"}},
      {".code only", {"a", ".code", "b"}, data, {"a", ".data", "d1", "d2", ".code", "b", "c1", "c2"}},
      {"sections in any case, data line further down",
       {".Code", "main:", ".DATA", "v dd 0"},
       data,
       {"d1", "d2", ".Code", "main:", ".DATA", "v dd 0", "c1", "c2"}},
      {"only whole lines count",
       {" .code", ".code ; main", ".data\t", "x"},
       data,
       {" .code", ".code ; main", ".data\t", "x", ".data", "d1", "d2", ".code", "c1", "c2"}},
      {"first .code line counts",
       {".data", ".code", "m", ".code"},
       data,
       {".data", "d1", "d2", ".code", "m", ".code", "c1", "c2"}},
      {"no data lines", {"a", "b"}, {}, {"a", "b", "c1", "c2"}},
      {"page ending in an empty line", {".code", ""}, data, {".data", "d1", "d2", ".code", "", "c1", "c2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The edits are planned against the page and then replayed on a copy, so the result shows the
    // plan's order as well as its content.
    EXPECT_EQ(ApplyCodeBlockEdits(c.page, PlanCodeBlock(c.page, c.data, code)), c.expected);
  }
}

TEST(CodeInsertPlacement, EditsInsertInOrderSoAnEditorCanReplayThem) {
  // An editor applies the edits one by one with its own insert: every index is valid at its turn.
  Lines page{"a", ".code", "b"};
  // Assumes each edit inserts one line, so the page grows by one per edit.
  size_t count = page.size();
  for (const CodeBlockEdit& edit : PlanCodeBlock(page, {"d"}, {"c"})) {
    // An index equal to the current size appends at the end, so it is still valid.
    ASSERT_LE(static_cast<size_t>(edit.Index), count);
    ++count;
  }
}

}  // namespace

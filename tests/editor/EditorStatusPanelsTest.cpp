// The status bar's texts: the caret's line and column, the Modified panel, the typing mode.
#include <gtest/gtest.h>

#include "engines/editor/EditorStatusPanels.h"

namespace {

TEST(EditorStatusPanels, TheCaretsLineAndColumnCountFromOne) {
  struct Case {
    const char* name;
    int caret, line, lineStart;
    const char* text;
  };
  const Case cases[] = {
      {"the start of the page", 0, 0, 0, "1:1"},
      {"the end of a first line of three characters", 3, 0, 0, "1:4"},
      {"the second character of the second line", 5, 1, 4, "2:2"},
      {"line 12, column 5", 104, 11, 100, "12:5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CaretPositionText(c.caret, c.line, c.lineStart), c.text);
  }
}

// Modified shows only for a page with unsaved changes and is blank otherwise. The typing mode
// reads Insert or Overwrite.
TEST(EditorStatusPanels, ModifiedAndTypingModeTexts) {
  EXPECT_EQ(ModifiedPanelText(true), "Modified");
  EXPECT_EQ(ModifiedPanelText(false), "");
  EXPECT_EQ(TypingModePanelText(true), "Insert");
  EXPECT_EQ(TypingModePanelText(false), "Overwrite");
}

}  // namespace

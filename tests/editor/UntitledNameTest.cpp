// The untitled name a new page takes: the first "Unit" number no open page shows.
#include <gtest/gtest.h>

#include "engines/editor/UntitledName.h"

namespace {

// Builds "Unit1" through "Unit{last}" in order, and an empty list when last is 0. For 9 the list
// ends at "Unit9", so the expected "Unit10" checks that the number can grow past one digit.
std::vector<AnsiString> UnitsUpTo(int last) {
  std::vector<AnsiString> names;
  for (int i = 1; i <= last; ++i) names.push_back("Unit" + IntToStr(i));
  return names;
}

TEST(UntitledName, IsTheFirstNumberNoCaptionShows) {
  struct Case {
    const char* name;
    std::vector<AnsiString> captions;
    const char* expected;
  };
  // An empty caption is the page being made and takes no number. Names match only when exactly
  // equal, so "unit1", "Unit01" and "Unit1.asm" leave "Unit1" free.
  const Case cases[] = {
      {"no page", {}, "Unit1"},
      {"only the page being made, which has no caption yet", {""}, "Unit1"},
      {"after two untitled pages", {"Unit1", "Unit2", ""}, "Unit3"},
      {"the gap a closed middle page left", {"Unit1", "Unit3", ""}, "Unit2"},
      {"captions in any order", {"Unit3", "Unit1", "Unit2"}, "Unit4"},
      {"a file named like an untitled page takes its name too", {"Unit1", ""}, "Unit2"},
      {"after nine pages", UnitsUpTo(9), "Unit10"},
      {"another letter case is another name", {"unit1", "UNIT1"}, "Unit1"},
      {"a name with an extension or a leading zero is another name", {"Unit1.asm", "Unit01"}, "Unit1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstFreeUntitledName(c.captions), c.expected);
  }
}

}  // namespace

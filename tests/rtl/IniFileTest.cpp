// TIniFile: the profile rules for reading, where writes land in the file, name lists, and the
// writes that must be refused rather than corrupt the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "rtl/Exception.h"
#include "rtl/FileFaults.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
  std::string PathOf(const char* name) const { return m_temp / name; }
  void Put(const char* name, const std::string& bytes) const { m_temp.Put(name, bytes); }
  std::string Get(const char* name) const { return m_temp.Get(name); }
  // Copies the list into a vector so that EXPECT_EQ can compare the whole list and print it on
  // failure.
  static std::vector<std::string> Names(const TStringList& list) { return {list.begin(), list.end()}; }

  // m_temp must stay declared before m_dir, which is a reference bound to its Path().
  TempFolder m_temp{"ini"};
  const fs::path& m_dir = m_temp.Path();
};

TEST_F(IniFileTest, ReadsByTheProfileRules) {
  // 1500 characters is longer than the 1023 a value can return, so the cut is visible.
  const std::string longValue(1500, 'v');
  // clang-format off
  Put("r.ini",
      "top=before any section\r\n"
      "[Main]\r\n"
      "  Path =  C:\\Orrery\\  \r\n"
      "Quoted=\"  kept inside  \"\r\n"
      "Single='x'\r\n"
      "Mismatched=\"x'\r\n"
      "Twice=\"\"x\"\"\r\n"
      "Bare\r\n"
      "; Path=commented out\r\n"
      "Equals=a=b\r\n"
      "Dup=first\r\n"
      "dup=second\r\n"
      "Long=" + longValue + "\r\n"
      "[ Other ]\n"
      "Lf=unix line\n"
      "[main]\r\n"
      "Later=hidden by the first [Main]\r\n");
  // clang-format on
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"section and key without regard to case", "MAIN", "path", "C:\\Orrery\\"},
      {"one pair of double quotes stripped", "Main", "Quoted", "  kept inside  "},
      {"single quotes too", "Main", "Single", "x"},
      {"mismatched quotes kept", "Main", "Mismatched", "\"x'"},
      {"only one pair stripped", "Main", "Twice", "\"x\""},
      {"a key without = reads empty", "Main", "Bare", ""},
      {"comments are not keys", "Main", "; Path", "default"},
      {"value keeps later equals signs", "Main", "Equals", "a=b"},
      {"first of two equal keys", "Main", "DUP", "first"},
      {"value cut at 1023 characters", "Main", "Long", longValue.substr(0, 1023)},
      {"section name trimmed, LF line ends", "other", "LF", "unix line"},
      {"keys before any section belong to none", "", "top", "default"},
      {"a later duplicate section is not read", "Main", "Later", "default"},
      {"missing key gives the default", "Main", "Nothing", "default"},
      {"missing section gives the default", "None", "Path", "default"},
  };
  // One TIniFile serves every case, so reads must not depend on an earlier lookup's position.
  TIniFile ini(PathOf("r.ini"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected);
  }
  TIniFile missing(PathOf("none.ini"));
  EXPECT_EQ(missing.ReadString("Main", "Path", "fallback"), "fallback");
  // Reading a missing file must not create it.
  EXPECT_FALSE(fs::exists(m_dir / "none.ini"));
}

TEST_F(IniFileTest, WritesLandWhereTheProfileRulesPutThem) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file yet
    // The cases hold captureless lambdas, which convert to this plain function pointer.
    void (*write)(TIniFile&);
    const char* after;
  } cases[] = {
      {"first write creates the file", nullptr, [](TIniFile& i) { i.WriteString("Main", "Key", "v"); },
       "[Main]\r\nKey=v\r\n"},
      {"existing key replaced where it stands, its spelling kept", "[Main]\r\nA=1\r\nKey=old\r\nB=2\r\n",
       [](TIniFile& i) { i.WriteString("MAIN", "key", "new"); }, "[Main]\r\nA=1\r\nKey=new\r\nB=2\r\n"},
      {"new key at the end of its section, before the blank line", "[One]\r\nA=1\r\n\r\n[Two]\r\nB=2\r\n",
       [](TIniFile& i) { i.WriteString("one", "C", "3"); }, "[One]\r\nA=1\r\nC=3\r\n\r\n[Two]\r\nB=2\r\n"},
      {"new section at the end of the file", "[One]\r\nA=1", [](TIniFile& i) { i.WriteInteger("Two", "B", -7); },
       "[One]\r\nA=1\r\n[Two]\r\nB=-7\r\n"},
      {"LF file comes back with CR LF, comments kept", "; note\n[S]\nA=1\n",
       [](TIniFile& i) { i.WriteBool("S", "A", false); }, "; note\r\n[S]\r\nA=0\r\n"},
      {"key deleted", "[S]\r\nA=1\r\nB=2\r\n", [](TIniFile& i) { i.DeleteKey("s", "a"); }, "[S]\r\nB=2\r\n"},
      {"section erased with every duplicate", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n[s]\r\nC=3\r\n",
       [](TIniFile& i) { i.EraseSection("S"); }, "[T]\r\nB=2\r\n"},
      {"the same value again leaves the file untouched", "[S]\nA=1\n",
       [](TIniFile& i) { i.WriteString("S", "a", "1"); }, "[S]\nA=1\n"},
      {"names trimmed, value written as given", nullptr, [](TIniFile& i) { i.WriteString(" Main ", " Key ", " v "); },
       "[Main]\r\nKey= v \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no file, so cases with nullptr truly create it and earlier cases leave
    // nothing behind.
    fs::remove(m_dir / "w.ini");
    if (c.before) Put("w.ini", c.before);
    TIniFile ini(PathOf("w.ini"));
    c.write(ini);
    EXPECT_EQ(Get("w.ini"), c.after);
  }
}

TEST_F(IniFileTest, AMalformedFileReadsAndAWriteKeepsEveryOtherLine) {
  const std::string lines[] = {
      std::string("bin\0ary=\x01\xff", 10), "[Unclosed", "=no key", "[]", "  [S]  ", "k=v", "]=odd"};
  std::string file;
  for (const auto& line : lines) file += line + "\n";
  Put("bad.ini", file);
  TIniFile ini(PathOf("bad.ini"));
  EXPECT_EQ(ini.ReadString("Unclosed", "=no key", "d"), "d");
  EXPECT_EQ(ini.ReadString("S", "k", "d"), "v");
  EXPECT_EQ(ini.ReadString("S", "]", "d"), "odd");
  ini.WriteString("S", "New", "1");
  std::string expected;
  // Every line must come back byte for byte with CR LF ends. New=1 goes after "]=odd", the last
  // line of section S.
  for (const auto& line : lines) expected += line + (line == "]=odd" ? "\r\nNew=1\r\n" : "\r\n");
  EXPECT_EQ(Get("bad.ini"), expected);
}

// In "mixed", "\r\r\n" is a lone CR followed by CR LF, which gives the blank line before [Other].
// D=4 lands before that blank line, and the unterminated "C=3" gains CR LF.
TEST_F(IniFileTest, LinesEndAtCrLfALoneCrOrALoneLfAndAWriteEndsThemWithCrLf) {
  struct Case {
    const char* name;
    const char* before;
  } cases[] = {
      {"CR only", "[Main]\rA=1\rB=two\r\r[Other]\rC=3\r"},
      {"mixed", "[Main]\r\nA=1\nB=two\r\r\n[Other]\rC=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put("e.ini", c.before);
    TIniFile ini(PathOf("e.ini"));
    EXPECT_EQ(ini.ReadString("Main", "A", "default"), "1");
    EXPECT_EQ(ini.ReadString("Main", "B", "default"), "two");
    EXPECT_EQ(ini.ReadString("Other", "C", "default"), "3");
    ini.WriteString("Main", "D", "4");
    EXPECT_EQ(Get("e.ini"), "[Main]\r\nA=1\r\nB=two\r\nD=4\r\n\r\n[Other]\r\nC=3\r\n");
  }
}

TEST_F(IniFileTest, AByteOrderMarkBeforeTheFirstSectionIsKeptAndSkipped) {
  Put("bom.ini", "\xEF\xBB\xBF[NASM]\r\nCompile=nasm\r\n");
  TIniFile ini(PathOf("bom.ini"));
  EXPECT_EQ(ini.ReadString("NASM", "Compile", "d"), "nasm");
  ini.WriteString("NASM", "Link", "ld");
  // The mark is written back ahead of [NASM] and was not taken as part of the section name.
  EXPECT_EQ(Get("bom.ini"), "\xEF\xBB\xBF[NASM]\r\nCompile=nasm\r\nLink=ld\r\n");
}

// Neither a delete nor an erase on a missing file may create one.
TEST_F(IniFileTest, DeletingFromAMissingFileCreatesNothing) {
  TIniFile ini(PathOf("none.ini"));
  ini.DeleteKey("S", "A");
  ini.EraseSection("S");
  EXPECT_FALSE(fs::exists(m_dir / "none.ini"));
}

TEST_F(IniFileTest, NameListsKeepFileOrderAndTheirRoom) {
  Put("n.ini", "[Zeta]\r\nb=\r\n;c=comment\r\nA=1\r\nFlag\r\nB=again\r\n[alpha]\r\n[ZETA]\r\nq=1\r\n");
  TIniFile ini(PathOf("n.ini"));
  TStringList list;
  list.Add("stale");
  // ReadSection clears "stale" first. It skips the comment, lists Flag although it has no '=',
  // drops B as a duplicate of b, and ignores q in the later [ZETA].
  ini.ReadSection("zeta", &list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "A", "Flag"}));
  // Duplicate section names are listed once, in the spelling first met.
  ini.ReadSections(&list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Zeta", "alpha"}));
  EXPECT_TRUE(ini.SectionExists("ZETA"));
  EXPECT_FALSE(ini.SectionExists("alpha"));  // holds no key
  EXPECT_TRUE(ini.ValueExists("Zeta", "b"));
  EXPECT_FALSE(ini.ValueExists("Zeta", "c"));

  // 1000 names of 10 characters take 11 bytes each: 744 fit whole, the 745th is cut to 6.
  std::string many = "[Many]\r\n";
  for (int i = 0; i < 1000; ++i) {
    std::string number = std::to_string(i);
    // Each number is zero-padded to nine digits, so every name is ten characters; for example, i =
    // 743 gives "k000000743".
    many += "k" + std::string(9 - number.size(), '0') + number + "=\r\n";
  }
  Put("many.ini", many);
  TIniFile big(PathOf("many.ini"));
  big.ReadSection("Many", &list);
  ASSERT_EQ(list.Count(), 745);
  EXPECT_EQ(list[743], "k000000743");
  EXPECT_EQ(list[744], "k00000");
}

TEST_F(IniFileTest, NumbersAndBooleans) {
  // Blanks around " 42 " are ignored, and a 0x prefix reads as hex. A trailing non-digit in "12a"
  // and an empty value both fall back to the default 99.
  Put("i.ini", "[N]\r\nDec= 42 \r\nHex=0x1F\r\nNeg=-3\r\nBad=12a\r\nEmpty=\r\nOne=1\r\nZero=0\r\n");
  TIniFile ini(PathOf("i.ini"));
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"Dec", 42}, {"Hex", 31}, {"Neg", -3}, {"Bad", 99}, {"Empty", 99}, {"Missing", 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ini.ReadInteger("N", c.key, 99), c.expected);
  }
  EXPECT_TRUE(ini.ReadBool("N", "One", false));
  EXPECT_FALSE(ini.ReadBool("N", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("N", "Bad", true));
  // Any nonzero number is true, so Hex (31) reads true. Bad is not a number and returns its
  // default.
  EXPECT_TRUE(ini.ReadBool("N", "Hex", false));
}

// Each case names a section, key or value that would break the line structure if written. The
// write must throw before touching the file, and the file is compared byte for byte afterwards.
TEST_F(IniFileTest, WhatALineCannotHoldIsRefusedAndTheFileStaysAsItWas) {
  const std::string before = "[S]\r\nA=1\r\n";
  struct Case {
    const char* name;
    std::string section, key, value;
  } cases[] = {
      {"key with =", "S", "a=b", "v"},
      {"key starting with ;", "S", ";k", "v"},
      {"key starting with [", "S", "[k", "v"},
      {"empty key", "S", "  ", "v"},
      {"key with a line break", "S", "k\nB", "v"},
      {"value with a line break", "S", "A", "1\r\n[Evil]"},
      {"value with a NUL", "S", "A", std::string("1\0x", 3)},
      {"section with ]", "S]x", "A", "v"},
      {"empty section", "", "A", "v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put("e.ini", before);
    TIniFile ini(PathOf("e.ini"));
    EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EIniFileException);
    EXPECT_EQ(Get("e.ini"), before);
  }
}

TEST_F(IniFileTest, WriteFailuresNameTheFile) {
  const std::string inMissingFolder = PathOf("no such folder/x.ini");
  TIniFile ini(inMissingFolder);
  try {
    ini.WriteString("S", "A", "1");
    FAIL() << "no exception";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message, "Unable to write to " + inMissingFolder);
  }
  // The failed write must not create the missing folder.
  EXPECT_FALSE(fs::exists(m_dir / "no such folder"));

  // A folder named folder.ini reads as empty, but writing over it must fail.
  fs::create_directories(m_dir / "folder.ini");
  TIniFile folder(PathOf("folder.ini"));
  EXPECT_EQ(folder.ReadString("S", "A", "default"), "default");
  EXPECT_THROW(folder.WriteString("S", "A", "1"), EWriteError);

  Put("locked.ini", "[S]\r\nA=1\r\n");
  {
    // kEveryTime fails every open. The fault ends at the closing brace, so the final Get reads the
    // real file.
    ScopedFileFault unreadable(FileStep::Open, PathOf("locked.ini"), EACCES, ScopedFileFault::kEveryTime);
    TIniFile locked(PathOf("locked.ini"));
    EXPECT_EQ(locked.ReadString("S", "A", "default"), "default");
    EXPECT_THROW(locked.WriteString("S", "B", "2"), EWriteError);  // would lose A
  }
  EXPECT_EQ(Get("locked.ini"), "[S]\r\nA=1\r\n");

  // A write that fails on its way to the disk keeps the file as it was.
  ScopedFileFault fullDisk(FileStep::Write, PathOf("locked.ini"), ENOSPC);
  TIniFile full(PathOf("locked.ini"));
  EXPECT_THROW(full.WriteString("S", "B", "2"), EWriteError);
  EXPECT_EQ(Get("locked.ini"), "[S]\r\nA=1\r\n");
  // The refused value must not be returned, so the object holds no copy of what failed to reach
  // the disk.
  EXPECT_EQ(full.ReadString("S", "B", "none"), "none");
}

// Two objects share one file. Each write reaches the disk at once, and each read takes the file as
// it now is, so the longer content written from outside is seen. The next write keeps that content
// and turns its LF endings into CR LF.
TEST_F(IniFileTest, WritesGoThroughAndOutsideChangesAreSeen) {
  fs::create_directories(m_dir / "Sub");
  TIniFile writer(PathOf("Sub/Shared.ini"));
  TIniFile reader((m_dir / "SUB\\shared.INI").string());  // system spelling, found without regard to case
  EXPECT_EQ(reader.ReadString("S", "A", "none"), "none");
  writer.WriteString("S", "A", "1");
  EXPECT_EQ(reader.ReadString("S", "A", "none"), "1");
  std::ofstream(m_dir / "Sub" / "Shared.ini", std::ios::binary) << "[S]\nA=changed outside, longer\n";
  EXPECT_EQ(reader.ReadString("S", "A", "none"), "changed outside, longer");
  writer.WriteString("S", "B", "2");
  EXPECT_EQ(Get("Sub/Shared.ini"), "[S]\r\nA=changed outside, longer\r\nB=2\r\n");
}

}  // namespace

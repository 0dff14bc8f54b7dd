// The keyword tables and the lists each editor window builds from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "AsmKeywords.h"

namespace {

// A keyword table paired with its expected entry count, so a table that grows or shrinks fails.
struct Table {
  const char* name;
  std::span<const char* const> words;
  size_t expectedCount;
};

// The order must match the indexes ListOf uses: mnemonics, registers, directives, reserved.
const Table kTables[] = {
    {"mnemonics", MnemonicWords, 487},
    {"registers", RegisterWords, 63},
    {"directives", DirectiveWords, 388},
    {"reserved", ReservedWords, 1},
};

// Maps table index 0 to 3 onto the matching list; no other index is valid.
const TStringList& ListOf(const KeywordLists& lists, int table) {
  const std::unique_ptr<TStringList>* members[] = {&lists.MnemonicList, &lists.RegisterList, &lists.DirectiveList,
                                                   &lists.ReservedList};
  return **members[table];
}

class AsmKeywordsTest : public ::testing::Test {
protected:
  // Every test starts from freshly created lists.
  void SetUp() override { CreateKeywordLists(lists); }
  KeywordLists lists;
};

TEST_F(AsmKeywordsTest, TablesAreStrictlySortedAndEveryEntryIsFoundInItsList) {
  for (int t = 0; t < 4; ++t) {
    const Table& table = kTables[t];
    SCOPED_TRACE(table.name);
    ASSERT_EQ(table.words.size(), table.expectedCount);
    const TStringList& list = ListOf(lists, t);
    ASSERT_EQ(static_cast<size_t>(list.Count()), table.expectedCount);
    for (size_t i = 0; i < table.words.size(); ++i) {
      SCOPED_TRACE(table.words[i]);
      EXPECT_FALSE(std::string_view(table.words[i]).empty());
      if (i > 0) {
        // Entries must increase strictly under KeywordCompare, so a misordered pair fails, and so
        // does a pair differing only in case, since it compares equal.
        EXPECT_LT(KeywordCompare(table.words[i - 1], table.words[i]), 0);
      }
      // Each list holds the table's entries at the same positions.
      EXPECT_EQ(list[static_cast<int>(i)], table.words[i]);
      EXPECT_TRUE(FindKeyword(table.words[i], list));
    }
  }
}

TEST_F(AsmKeywordsTest, LookupFollowsTheListOrderAndIgnoresCase) {
  // clang-format off
  struct Case {
    const char* word;
    std::optional<TColor> colour;
  } cases[] = {
      {"StillReserved", ReservedColour}, {"stillreserved", ReservedColour},
      {"MOV", MnemonicColour},           {"Mov", MnemonicColour},
      {"mov", MnemonicColour},           {"c", DirectiveColour},
      {"C", DirectiveColour},            {"@32bit", DirectiveColour},
      {"@@", DirectiveColour},           {"??date", DirectiveColour},
      {".data?", DirectiveColour},       {"%out", DirectiveColour},
      {"_bss", DirectiveColour},         {"far_bss", DirectiveColour},
      {"eax", RegisterColour},           {"MM7", RegisterColour},
      {"nop", MnemonicColour},           {"fnop", MnemonicColour},
      {"hlt", MnemonicColour},           {"in", MnemonicColour},
      {"imul", MnemonicColour},          {"fyl2xp1", MnemonicColour},
      {"", std::nullopt},                {"mov ", std::nullopt},
      {"movv", std::nullopt},            {"mo", std::nullopt},
      {"\xe4x", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // "c" and "C" are directives and "StillReserved" is reserved. A trailing blank, a prefix, an
    // extra letter or a byte above ASCII finds nothing.
    EXPECT_EQ(KeywordColour(c.word, lists), c.colour);
  }
}

// The colour of a word is the colour of the first table, in the order reserved, register,
// directive, mnemonic, that holds it with ASCII letters in any case: here found by reading the
// tables one entry after the other. Every entry is looked up, so the shortest and the longest
// of each table too.
TEST_F(AsmKeywordsTest, LookupAgreesWithReadingTheTablesInOrder) {
  auto sameIgnoringAsciiCase = [](std::string_view a, std::string_view b) {
    // Only a to z are folded, so bytes above ASCII must match exactly, as in KeywordCompare.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
  };
  // The order of precedence: a word held by two tables takes the colour of the first.
  const std::pair<std::span<const char* const>, TColor> order[] = {{ReservedWords, ReservedColour},
                                                                   {RegisterWords, RegisterColour},
                                                                   {DirectiveWords, DirectiveColour},
                                                                   {MnemonicWords, MnemonicColour}};
  auto expected = [&](std::string_view word) -> std::optional<TColor> {
    for (const auto& [table, colour] : order)
      for (const char* entry : table)
        if (sameIgnoringAsciiCase(word, entry)) return colour;
    return std::nullopt;
  };
  // Edge words: empty, a single letter, near misses, bytes above ASCII and lone symbols.
  std::vector<std::string> words = {"", "x", "eax1", "\xe4", "MOV\xe4", "_BSS", "@", "?"};
  for (const auto& [table, colour] : order)
    for (const std::string word : table) {
      words.push_back(word);
      words.push_back(UpperCase(word));
      words.push_back(LowerCase(word));
      words.push_back(word + "x");
      // Each entry is also tried one letter longer and one shorter; for a one-character entry the
      // shorter form is empty.
      words.push_back(word.substr(0, word.size() - 1));
    }
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(KeywordColour(word, lists), expected(word));
  }
}

TEST_F(AsmKeywordsTest, EachWindowOwnsItsLists) {
  KeywordLists second;
  CreateKeywordLists(second);
  EXPECT_NE(second.MnemonicList.get(), lists.MnemonicList.get());
  // Freeing one set nulls its pointers and leaves the other set whole and searchable.
  FreeKeywordLists(second);
  EXPECT_EQ(second.MnemonicList, nullptr);
  EXPECT_EQ(second.ReservedList, nullptr);
  EXPECT_EQ(lists.MnemonicList->Count(), 487);
  EXPECT_TRUE(FindKeyword("xor", *lists.MnemonicList));
}

TEST(KeywordCompareTest, FoldsOnlyAsciiLettersAndSortsPrefixesFirst) {
  EXPECT_EQ(KeywordCompare("abc", "ABC"), 0);
  // A prefix sorts before every word that extends it.
  EXPECT_LT(KeywordCompare("ab", "abc"), 0);
  // Symbols compare by byte value: '%' comes before '.' in ASCII.
  EXPECT_LT(KeywordCompare("%z", ".a"), 0);
  EXPECT_GT(KeywordCompare("_a", "z"), 0);       // '_' lies above 'Z' once letters are folded
  EXPECT_NE(KeywordCompare("\xe4", "\xc4"), 0);  // bytes above ASCII compare by value
}

}  // namespace

// The layer's result type: a value or a failure, as std::expected holds them.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <type_traits>

#include "rtl/Result.h"

namespace {

// Only an explicit test tells success: a result is never taken for a bool by accident.
static_assert(!std::is_convertible_v<Result<int>, bool>);
static_assert(!std::is_convertible_v<Result<void>, bool>);
// Explicit conversion still works, which is what if (result) and static_cast<bool> use.
static_assert(std::is_constructible_v<bool, Result<int>>);

// A default-made Result<std::string> holds an empty string as its value, not a failure, so an
// empty value and success go together.
TEST(Result, HoldsAValueOrAFailure) {
  struct Case {
    const char* name;
    Result<std::string> result;
    bool hasValue;
    std::string valueOr;  // with "otherwise" as the stand-in
  };
  const Case cases[] = {
      {"value", std::string("bytes"), true, "bytes"},
      {"empty value", std::string(), true, ""},
      {"default made", {}, true, ""},
      {"failure", Fail(FailureKind::Missing, "gone"), false, "otherwise"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // has_value, the explicit bool conversion and value_or must all agree for each case.
    EXPECT_EQ(c.result.has_value(), c.hasValue);
    EXPECT_EQ(static_cast<bool>(c.result), c.hasValue);
    EXPECT_EQ(c.result.value_or("otherwise"), c.valueOr);
    if (c.hasValue) {
      EXPECT_EQ(*c.result, c.valueOr);
      EXPECT_EQ(c.result.value(), c.valueOr);
      EXPECT_EQ(c.result->size(), c.valueOr.size());
    } else {
      // Failure equality covers the kind, the message and a third member. Fail leaves that third
      // member value-initialised, so {} matches it.
      EXPECT_EQ(c.result.error(), (Failure{FailureKind::Missing, "gone", {}}));
      // value() on a failure throws BadExpectedAccess<Failure>, and the exception carries the
      // failure, as the Result<void> test reads back.
      EXPECT_THROW((void)c.result.value(), BadExpectedAccess<Failure>);
    }
  }
}

// A default-made Result<void> counts as success, and value() on it returns without throwing.
TEST(Result, VoidHoldsOnlyWhetherItFailed) {
  const Result<void> done;
  EXPECT_TRUE(done.has_value());
  EXPECT_NO_THROW(done.value());

  Result<void> failed = Fail(FailureKind::Refused, "Please select two different files.");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "Please select two different files.");
  try {
    failed.value();
    ADD_FAILURE() << "value() of a failure must throw";
  } catch (const BadExpectedAccess<Failure>& access) {
    EXPECT_EQ(access.error().kind, FailureKind::Refused);
  }
  // Assigning {} turns a failed Result<void> back into a success.
  failed = {};
  EXPECT_TRUE(failed);
}

// An rvalue Result lets a move-only value leave through value() or operator*, and lets a failure
// leave through error(). value_or on an rvalue accepts nullptr as the fallback.
TEST(Result, MovesAMoveOnlyValueOrFailureOut) {
  Result<std::unique_ptr<int>> held = std::make_unique<int>(7);
  ASSERT_TRUE(held);
  EXPECT_EQ(**held, 7);
  std::unique_ptr<int> taken = std::move(held).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 7);

  Result<std::unique_ptr<int>> moved = Result<std::unique_ptr<int>>(std::make_unique<int>(8));
  std::unique_ptr<int> viaStar = *std::move(moved);
  EXPECT_EQ(*viaStar, 8);

  Result<std::unique_ptr<int>> failed = Fail(FailureKind::NotStarted, "Process did not start!");
  EXPECT_EQ(std::move(failed).value_or(nullptr), nullptr);
  Result<std::unique_ptr<int>> failedAgain = Fail(FailureKind::NotStarted, "Process did not start!");
  const Failure failure = std::move(failedAgain).error();
  EXPECT_EQ(failure.message, "Process did not start!");
}

// Comparing with a plain value is true only for a held, equal value. Comparing with Fail(...) is
// true only for a failure with the same kind and message. A success never equals a failure, and
// this holds for Result<void> too.
TEST(Result, ComparesWithAValueOrAnUnexpected) {
  const Result<int> seven = 7;
  const Result<int> failed = Fail(FailureKind::Busy, "");
  EXPECT_TRUE(seven == 7);
  EXPECT_FALSE(seven == 8);
  EXPECT_FALSE(failed == 7);
  EXPECT_TRUE(failed == Fail(FailureKind::Busy, ""));
  EXPECT_FALSE(failed == Fail(FailureKind::Refused, ""));
  EXPECT_FALSE(seven == Fail(FailureKind::Busy, ""));
  EXPECT_TRUE(Result<void>(Fail(FailureKind::Busy, "")) == Fail(FailureKind::Busy, ""));
  EXPECT_FALSE(Result<void>() == Fail(FailureKind::Busy, ""));
}

// Wrapping the error in Unexpected keeps it apart from the value even when both have the same
// type, so neither can be taken for the other.
TEST(Result, ValueAndErrorOfTheSameTypeStayApart) {
  const Expected<std::string, std::string> value = std::string("value");
  const Expected<std::string, std::string> error = Unexpected(std::string("error"));
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, "value");
  ASSERT_FALSE(error);
  EXPECT_EQ(error.error(), "error");
}

// FailWithErrno keeps the errno as a code that compares equal to the matching std::errc, and uses
// the generic category's text for that number as the message.
TEST(Result, AFailedSystemCallKeepsItsErrorNumberAndWords) {
  const Result<int> failed = FailWithErrno(FailureKind::Missing, ENOENT);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, FailureKind::Missing);
  EXPECT_EQ(failed.error().code, std::errc::no_such_file_or_directory);
  EXPECT_EQ(failed.error().message, std::generic_category().message(ENOENT));
}

}  // namespace

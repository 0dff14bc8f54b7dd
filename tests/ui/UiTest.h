// Fixture of the window suites: one application object for the whole test binary.
#pragma once

#include <gtest/gtest.h>

#include "ui/Vcl.h"
#include "ui/testing/UiTestDriver.h"

class UiTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }
};

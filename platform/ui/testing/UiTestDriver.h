// The test driver of the window class library: one include for window tests.
//   UserInput::EnsureApplication();            // once, e.g. in SetUpTestSuite
//   MessageBoxRecorder boxes; boxes.Answer(IDNO);
//   ModalFormAnswers modal; modal.NextResult(mrOk);
//   FileDialogAnswers files; files.Choose("/tmp/x/a.asm");
//   ScreenMetricsOverride screen({1024, 768, 1024, 725, 19});
//   UserInput::SetProgramPath(folder + "/Orreryide");
//   UserInput::RunUntil([&] { return done; }, 2000);
// Tests run with QT_QPA_PLATFORM=offscreen (orrery_add_test ... GUI).
#pragma once

#include "FileDialogAnswers.h"
#include "MessageBoxRecorder.h"
#include "ModalFormAnswers.h"
#include "ScreenMetricsOverride.h"
#include "UserInput.h"

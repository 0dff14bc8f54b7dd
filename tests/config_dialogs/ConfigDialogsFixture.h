// Fixture of the configuration dialog suites: the IDE's windows over a fresh program folder,
// and each dialog opened through its menu command with an answer that works it while shown.
#pragma once

#include <functional>

#include "engines/settings/AppSettingsFile.h"
#include "rtl/SysUtils.h"
#include "support/ScopedCurrentFolder.h"
#include "support/windows/IdeTest.h"

class ConfigDialogsFixture : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    ShipModuleFolders();
    Ship("Splitter.ini");
    Ship("Buttons.ini");
    CreateWindows();
  }

  // Queues the answer of the dialog that the menu item opens, then chooses the item; the answer
  // must end the dialog (or it ends with Cancel when the answer returns).
  template <class Dialog>
  void RunDialog(TMenuItem* item, const std::function<void(Dialog&)>& answer) {
    m_modal.Next([&](TForm& form) { answer(dynamic_cast<Dialog&>(form)); });
    item->Click();
  }

  // Queues the answer of a dialog that a running one opens.
  template <class Dialog>
  void AnswerNested(const std::function<void(Dialog&)>& answer) {
    m_modal.Next([answer](TForm& form) { answer(dynamic_cast<Dialog&>(form)); });
  }

  std::string AppIni() const { return "Orreryide.INI"; }
};

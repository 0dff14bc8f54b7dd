// Every window and dialog of the program, opened as a user opens it, shows each caption whole in
// the font used here: no label, check box, radio button, button, tab or status panel caption is
// cut, and none of them shares a pixel with a neighbour.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CompilerConfig.h"
#include "support/windows/IdeTest.h"
#include "ToolConfigAddDebuggerForm1.h"
#include "ToolConfigAddDisassemberForm1.h"
#include "ToolConfigForm1.h"
#include "ui/TBevel.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "ui/TFindDialog.h"
#include "ui/TMenuItem.h"
#include "ui/TPageControl.h"
#include "ui/TReplaceDialog.h"
#include "ui/TStatusBar.h"
#include "ui/ToolbarEditor.h"

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

std::string Describe(const QWidget* widget) {
  QString text = widget->property("text").toString();
  return std::string(widget->metaObject()->className()) + " \"" + Text(text) + "\"";
}

// Where the widget lies on a tab page, that page is made the shown one (outermost first).
void ShowPagesOf(QWidget* widget, QWidget* window) {
  std::vector<std::pair<QTabWidget*, QWidget*>> pages;
  for (QWidget* child = widget; child && child != window; child = child->parentWidget()) {
    QWidget* parent = child->parentWidget();
    auto* tabs = parent ? qobject_cast<QTabWidget*>(parent->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(child) >= 0) pages.emplace_back(tabs, child);
  }
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) it->first->setCurrentWidget(it->second);
  UserInput::ProcessEvents();
}

// Why the caption of the widget does not show whole; empty when it does.
std::string CutCaption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) {
      int needed = label->heightForWidth(label->width());
      return needed > label->height()
                 ? "wraps to " + std::to_string(needed) + " px in " + std::to_string(label->height())
                 : "";
    }
    QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
      return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
             std::to_string(label->width()) + "x" + std::to_string(label->height());
    return {};
  }
  if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
    // The whole width of box and caption; in height the caption's line.
    QSize needed(widget->sizeHint().width(), widget->fontMetrics().height());
    if (needed.width() > widget->width() || needed.height() > widget->height())
      return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
             std::to_string(widget->width()) + "x" + std::to_string(widget->height());
    return {};
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needed.width() > room.width() || needed.height() > room.height())
      return "needs " + std::to_string(needed.width()) + " px, has " + std::to_string(room.width());
    return {};
  }
  return {};
}

// The same for the tabs of a page control (one row or several).
std::string CutTabs(const TPageControl* pages) {
  QTabBar* bar = pages->TabWidget()->tabBar();
  for (QToolButton* arrow : bar->findChildren<QToolButton*>())
    if (arrow->isVisible()) return "tabs behind scroll arrows";
  for (int i = 0; i < bar->count(); ++i) {
    TRect drawn = pages->TabRect(i);
    QRect tab(drawn.Left, drawn.Top, drawn.Width(), drawn.Height());
    int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width() +
                 bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    if (!bar->rect().contains(tab) || tab.width() < needed) return "tab \"" + Text(bar->tabText(i)) + "\" cut";
  }
  return {};
}

bool HasCaption(const QWidget* widget) {
  bool captioned = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
  return captioned && !widget->property("text").toString().isEmpty();
}

// The controls that matter here besides the captioned widgets: bevels and pictures, drawn behind
// the controls so that nothing overlaps them, and the page controls with their tabs.
struct WindowParts {
  std::set<const QWidget*> decorations;
  std::vector<const TPageControl*> pageControls;
};

void CollectParts(const TComponent* owner, WindowParts& parts) {
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* component = owner->Components(i);
    if (dynamic_cast<TBevel*>(component) || dynamic_cast<TImage*>(component))
      parts.decorations.insert(static_cast<TControl*>(component)->Widget());
    if (auto* pages = dynamic_cast<TPageControl*>(component)) parts.pageControls.push_back(pages);
    CollectParts(component, parts);
  }
}

bool IsDecoration(const QWidget* widget, const WindowParts& parts) {
  // An empty label holds no caption (a panel's empty caption).
  auto* label = qobject_cast<const QLabel*>(widget);
  return parts.decorations.count(widget) > 0 || (label && label->text().isEmpty() && label->pixmap().isNull());
}

// Every fault of the window's captions, one line each.
std::vector<std::string> CaptionFaults(TForm* form) {
  QWidget* window = form->Widget();
  WindowParts parts;
  CollectParts(form, parts);
  std::vector<std::string> faults;
  const std::string where = Text(window->windowTitle().isEmpty() ? QString("(untitled)") : window->windowTitle());
  for (const TPageControl* pages : parts.pageControls) {
    if (!pages->Widget()->isVisibleTo(window)) continue;
    if (std::string cut = CutTabs(pages); !cut.empty()) faults.push_back(where + ": " + cut);
  }
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!HasCaption(widget) || qobject_cast<QToolButton*>(widget)) continue;
    ShowPagesOf(widget, window);
    if (!widget->isVisibleTo(window)) continue;
    if (std::string cut = CutCaption(widget); !cut.empty())
      faults.push_back(where + ": " + Describe(widget) + " " + cut);
    for (QObject* object : widget->parentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(object);
      if (!sibling || sibling == widget || sibling->isWindow() || !sibling->isVisibleTo(window) ||
          IsDecoration(sibling, parts))
        continue;
      if (sibling->geometry().intersects(widget->geometry()))
        faults.push_back(where + ": " + Describe(widget) + " overlaps " + Describe(sibling));
    }
  }
  return faults;
}

class CaptionsTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    StartShippedIde();
  }

  void Check(TForm& form) {
    UserInput::ProcessEvents();
    std::vector<std::string> faults = CaptionFaults(&form);
    m_faults.insert(m_faults.end(), faults.begin(), faults.end());
    m_checked.push_back(form.Caption());
  }
  // A window shown without waiting.
  void CheckShown(TForm* form) {
    form->Show();
    Check(*form);
    form->Hide();
  }
  // A dialog that the item opens modally; inside answers opens what the dialog itself opens.
  void CheckModal(TMenuItem* item, const std::function<void(TForm&)>& inside = {}) {
    m_modal.Next([this, inside](TForm& form) {
      Check(form);
      if (inside) inside(form);
    });
    item->Click();
  }

  std::vector<std::string> m_faults;
  std::vector<AnsiString> m_checked;
};

}  // namespace

TEST_F(CaptionsTest, EveryWindowShowsItsCaptionsWhole) {
  // The status bar's widest texts: a long position, a modified page in overwrite mode.
  Form2->StatusBar->Panels()->Items(0)->SetText("99999:999");
  Form2->StatusBar->Panels()->Items(1)->SetText("Modified");
  Form2->StatusBar->Panels()->Items(2)->SetText("Overwrite");
  for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) Check(*form);
  for (TForm* form :
       {static_cast<TForm*>(FileFindForm), static_cast<TForm*>(ExecutableCmdForm), static_cast<TForm*>(ProjectMgr),
        static_cast<TForm*>(AddDataForm), static_cast<TForm*>(FileCompareForm), static_cast<TForm*>(AsmWiz)})
    CheckShown(form);
  Form2->FindDlg->Execute();
  Check(*Form2->FindDlg->Form());
  Form2->FindDlg->CloseDialog();
  Form2->ReplaceDlg->Execute();
  Check(*Form2->ReplaceDlg->Form());
  Form2->ReplaceDlg->CloseDialog();
  Form1->Properties1->Click();
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Caption() == "Toolbar Editor") Check(*Screen->Forms(i));
  Form1->TBE->EndCustomize();

  CheckModal(Form1->File_New);
  CheckModal(Form1->Help_Contributors);
  CheckModal(Form1->Options_ConfigureAssembler);
  CheckModal(Form1->Options_ConfigureOrrixon);
  CheckModal(Form1->Tools_ConfigureTools, [this](TForm& form) {
    auto& tools = dynamic_cast<TToolConfigForm&>(form);
    m_modal.Next([this](TForm& added) { Check(added); });
    UserInput::ClickButton(tools.AddDebugger);
    m_modal.Next([this](TForm& added) { Check(added); });
    UserInput::ClickButton(tools.AddDisassembler);
  });
  TSplash splash(nullptr);
  splash.Show();
  Check(splash);

  std::string checked;
  for (const AnsiString& caption : m_checked) checked += "\n  " + caption;
  EXPECT_EQ(m_checked.size(), 20u) << checked;
  std::string faults;
  for (const std::string& fault : m_faults) faults += "\n  " + fault;
  EXPECT_TRUE(m_faults.empty()) << faults;
}

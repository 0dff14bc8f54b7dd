// TStatusBar: a bar of text panels at the bottom of a form (aligned alBottom from the start).
// Panels have fixed widths, laid out from the left.
#pragma once

#include <memory>
#include <vector>

#include "ui/TWinControl.h"

class QLabel;
class QWidget;
class TStatusBar;

class TStatusPanel {
public:
  const AnsiString& Text() const { return m_text; }
  void SetText(const AnsiString& text);
  int Width() const { return m_width; }
  void SetWidth(int width);
  int Index() const { return m_index; }

private:
  friend class TStatusBar;
  TStatusPanel(TStatusBar* bar, QLabel* label, int index) : m_bar(bar), m_label(label), m_index(index) {}
  TStatusBar* m_bar;
  QLabel* m_label;
  int m_index;
  AnsiString m_text;
  int m_width = 50;
};

class TStatusBar : public TWinControl {
public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  // Panels()->Count(), Items(i), Add().
  class Collection {
  public:
    int Count() const { return static_cast<int>(m_panels.size()); }
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    TStatusPanel* Add();
    void Clear();

  private:
    friend class TStatusBar;
    explicit Collection(TStatusBar* bar) : m_bar(bar) {}
    TStatusBar* m_bar;
    std::vector<std::unique_ptr<TStatusPanel>> m_panels;
  };
  Collection* Panels() { return &m_panels; }
  // The width a panel needs to show the text whole in the bar's font.
  int PanelWidthFor(const AnsiString& text) const;

  // Simple mode shows one text over the whole bar instead of the panels.
  bool SimplePanel() const { return m_simplePanel; }
  void SetSimplePanel(bool simple);
  const AnsiString& SimpleText() const { return m_simpleText; }
  void SetSimpleText(const AnsiString& text);

private:
  friend class TStatusPanel;
  static QLabel* MakePanelLabel(QWidget* parent);
  void LayOutPanels();

  Collection m_panels;
  QLabel* m_simpleLabel;
  bool m_simplePanel = false;
  AnsiString m_simpleText;
};

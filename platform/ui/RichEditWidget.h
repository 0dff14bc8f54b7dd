// RichEditWidget: the Qt editing widget behind TRichEdit, a QPlainTextEdit that keeps its line
// breaks ordinary and exchanges only plain text and RTF with the clipboard.
#pragma once

#include <QPlainTextEdit>

class RichEditWidget : public QPlainTextEdit {
public:
  explicit RichEditWidget(QWidget* parent = nullptr);

  // Lets the control run a key through the widget inside its own undo step.
  void ProcessKey(QKeyEvent* event) { keyPressEvent(event); }
  void SetMargins(const QMargins& margins) { setViewportMargins(margins); }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
};

// The clipboard formats a rich edit can paste: plain text, or RTF (never HTML).
bool MimeDataHasPastableText(const QMimeData* data);

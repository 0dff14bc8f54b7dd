// Progress: the window TWorking that shows how far the writing of an SCR file has got.
#pragma once

#include <QWidget>

class QProgressBar;

class TWorking : public QWidget {
public:
  explicit TWorking(QWidget* owner = nullptr);

  // Moves the bar on by its step, starting again from the bottom once it passes the top.
  void StepIt();

  QProgressBar* ProgressBar;
};

// The one progress window, while a compression shows it; null otherwise.
extern TWorking* Working;

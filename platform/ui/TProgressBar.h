// TProgressBar: Min..Max with Position; StepIt advances by Step.
#pragma once

#include "ui/TWinControl.h"

class QProgressBar;

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const;
  void SetMin(int min);
  int Max() const;
  void SetMax(int max);
  int Position() const;
  void SetPosition(int position);
  int Step() const { return m_step; }
  void SetStep(int step) { m_step = step; }
  void StepIt();
  void StepBy(int delta);

private:
  // Min, Max and Position live only in this QProgressBar, the widget the base class holds.
  QProgressBar* m_bar;
  // Step is kept only here, defaults to 10 and is used by StepIt.
  int m_step = 10;
};

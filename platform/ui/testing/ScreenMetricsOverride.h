// ScreenMetricsOverride: fixed screen metrics for the lifetime of the object.
#pragma once

#include "ui/TScreen.h"

class ScreenMetricsOverride {
public:
  explicit ScreenMetricsOverride(const ScreenMetrics& metrics) { Screen->SetMetrics(metrics); }
  ~ScreenMetricsOverride() { Screen->ResetMetrics(); }
  ScreenMetricsOverride(const ScreenMetricsOverride&) = delete;
  ScreenMetricsOverride& operator=(const ScreenMetricsOverride&) = delete;
};

// Untitled page names.
#include "engines/editor/UntitledName.h"

#include <algorithm>

AnsiString FirstFreeUntitledName(const std::vector<AnsiString>& captions) {
  auto shown = [&](const AnsiString& name) { return std::ranges::find(captions, name) != captions.end(); };
  // The loop always ends: captions holds finitely many names, so some number up to captions.size()
  // + 1 is free.
  for (long long number = 1;; ++number) {
    AnsiString name = "Unit" + IntToStr(number);
    if (!shown(name)) return name;
  }
}

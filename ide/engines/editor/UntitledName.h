// The name a new editor page takes before it is saved: "Unit" and a number, the first one no
// open page of the window shows as its caption.
#pragma once

#include <vector>

#include "rtl/AnsiString.h"

// The first of "Unit1", "Unit2", ... that equals none of captions (compared exactly, letter case
// included). A file opened under such a name takes it away as an untitled page does; a page
// being made has an empty caption and takes none.
AnsiString FirstFreeUntitledName(const std::vector<AnsiString>& captions);

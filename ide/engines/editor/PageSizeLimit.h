// How large a file the editor opens into a page. A page holds its text about five times over
// while it is read (the bytes, the decoded text, the page's own text and its layout), and its
// positions are Qt's int: a larger file would take the memory the other pages live in, or more
// positions than a page has, so it is refused before a byte of it is read.
#pragma once

#include <cstdint>

#include "rtl/AnsiString.h"

// The most bytes a file opened into a page may hold on a machine with physicalMemory bytes of
// memory: a fixed share of it, and never more than the page's positions can count.
std::uint64_t LargestPageFile(std::uint64_t physicalMemory);
// The memory of this machine (0 when the system does not say).
std::uint64_t PhysicalMemory();

// The refusal, naming the file and its size: "Cannot open file NAME: it holds 2.0 GB (2147483648
// bytes), more than the 1.5 GB a page can hold safely on this machine."
AnsiString TooLargeToOpenText(const AnsiString& fileName, std::uint64_t size, std::uint64_t largest);

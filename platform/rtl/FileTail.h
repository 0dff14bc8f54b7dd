// The end of a file that another program may still be writing, such as a build's capture file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rtl/AnsiString.h"
#include "rtl/Result.h"

struct FileTail {
  // The file's size when it was read; it may have grown since.
  std::uint64_t Size = 0;
  // Its last bytes up to that size, at most as many as were asked for.
  AnsiString Bytes;
};

// Reads the last `maxBytes` of `fileName` (a system path, mapped through HostPath). Only a
// regular file is read, and it is opened without blocking, so a FIFO in its place cannot hang the
// caller: anything else is Unreadable. Missing means the file or a folder on its way is not there.
Result<FileTail> ReadFileTail(const AnsiString& fileName, std::size_t maxBytes);

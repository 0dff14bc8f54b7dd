// FileStamp: what tells one version of a file on disk from another (which file it is, its size
// and when it was last changed), so a reader can see that another program changed it.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string_view>

struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  // The stamp of the file a system path names now; `exists` is false when there is none.
  static FileStamp Of(std::string_view fileName);
  bool operator==(const FileStamp& other) const;
};

// DirectoryStream: an open directory stream (opendir) that is closed with its owner.
#pragma once

#include <dirent.h>

#include <memory>

struct DirectoryCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Null when opendir failed.
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

// TempFolder: made with mkdtemp, emptied and removed without following links out of it.
#include "TempFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "FileBytes.h"

namespace fs = std::filesystem;

namespace {

// Gives the owner every right on the folder and on each folder below it, so that removing can
// list and empty them after a test took those rights away (as root this changes nothing). Links
// are neither followed nor changed: they may point anywhere outside the folder.
void OpenEveryFolder(const fs::path& root) {
  std::error_code ignored;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
  std::error_code error;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // Rights given before the iterator steps into the folder let it read the folder.
    if (it->symlink_status(ignored).type() == fs::file_type::directory) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
}

}  // namespace

TempFolder::TempFolder(std::string_view tag) : TempFolder(tag, fs::temp_directory_path()) {}

TempFolder::TempFolder(std::string_view tag, const fs::path& under) {
  const std::string name = "orrery_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_XXXXXX";
  std::string pattern = (under / name).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make the temporary folder " + pattern);
  }
  m_path = pattern;
}

TempFolder::~TempFolder() {
  OpenEveryFolder(m_path);
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

void TempFolder::Put(std::string_view name, std::string_view bytes) const {
  const fs::path file = m_path / name;
  fs::create_directories(file.parent_path());
  WriteBytes(file, bytes);
}

std::string TempFolder::Get(std::string_view name) const { return ReadBytes(m_path / name); }

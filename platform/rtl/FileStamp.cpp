// FileStamp.
#include "rtl/FileStamp.h"

#include <sys/stat.h>

#include "rtl/HostPath.h"

FileStamp FileStamp::Of(std::string_view fileName) {
  FileStamp stamp;
  struct stat st;
  // When stat fails the stamp keeps its zeroed fields, so any two stamps of missing files compare
  // equal.
  if (::stat(HostPath(fileName).c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
  // Nanoseconds are compared too, so a change within the same second still tells the versions
  // apart.
  return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

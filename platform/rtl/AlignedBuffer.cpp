// AlignedBuffer: page-aligned blocks from the aligned form of operator new.
#include "rtl/AlignedBuffer.h"

#include <unistd.h>

#include <new>

// Asked of sysconf once and cached; 4096 when sysconf gives no positive size.
std::size_t AlignedBuffer::Alignment() {
  static const std::size_t pageSize = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
  }();
  return pageSize;
}

AlignedBuffer::AlignedBuffer(std::size_t size)
    : m_bytes(static_cast<char*>(::operator new[](size, std::align_val_t{Alignment()}))), m_size(size) {}

// Frees with the same cached alignment the block was allocated with, as aligned new and delete
// must match.
void AlignedBuffer::Release::operator()(char* bytes) const {
  ::operator delete[](bytes, std::align_val_t{Alignment()});
}

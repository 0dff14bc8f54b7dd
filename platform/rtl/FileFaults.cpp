// The file layer's seam for failures chosen by tests.
#include "rtl/FileFaults.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "rtl/HostPath.h"

namespace {

// The lock is a function-local static, so it exists on first use whatever order the program's
// static objects are set up in.
std::mutex& FaultsLock() {
  static std::mutex lock;
  return lock;
}

// Armed faults in the order they were made; both lookups below take the first one that matches, so
// an older fault on the same step and file goes first.
std::vector<ScopedFileFault*>& ArmedFaults() {
  static std::vector<ScopedFileFault*> faults;
  return faults;
}

// Read without the lock on every file step, so the layer pays nothing while no test arms a fault.
std::atomic<int> g_armedCount{0};

}  // namespace

ScopedFileFault::ScopedFileFault(FileStep step, const AnsiString& fileName, int error, int times, size_t afterBytes)
    : m_step(step), m_hostPath(HostPath(fileName)), m_error(error), m_left(times), m_bytesBefore(afterBytes) {
  std::lock_guard<std::mutex> hold(FaultsLock());
  ArmedFaults().push_back(this);
  // The count is raised only once the fault is in the list, and under the lock, so a step that
  // sees it nonzero and then takes the lock finds the fault.
  ++g_armedCount;
}

ScopedFileFault::~ScopedFileFault() {
  std::lock_guard<std::mutex> hold(FaultsLock());
  auto& faults = ArmedFaults();
  // Removal happens under the lock, so no step can still be looking at a fault while it is being
  // destroyed.
  faults.erase(std::remove(faults.begin(), faults.end(), this), faults.end());
  --g_armedCount;
}

int ScopedFileFault::Hits() const {
  std::lock_guard<std::mutex> hold(FaultsLock());
  return m_hits;
}

bool FileStepFails(FileStep step, const std::string& hostPath) {
  if (g_armedCount.load(std::memory_order_relaxed) == 0) return false;
  std::lock_guard<std::mutex> hold(FaultsLock());
  for (ScopedFileFault* fault : ArmedFaults()) {
    // A spent fault has m_left at zero; kEveryTime starts negative and never reaches zero, so it
    // fails every matching step.
    if (fault->m_step != step || fault->m_left == 0 || fault->m_hostPath != hostPath) continue;
    // A fault with bytes still to let through is left to FileStepAllowance until they run out;
    // with afterBytes 100, the first write moves 100 bytes and the next step fails here.
    if (fault->m_bytesBefore > 0) continue;
    if (fault->m_left > 0) --fault->m_left;
    ++fault->m_hits;
    errno = fault->m_error;
    return true;
  }
  return false;
}

size_t FileStepAllowance(FileStep step, const std::string& hostPath, size_t wanted) {
  if (g_armedCount.load(std::memory_order_relaxed) == 0) return wanted;
  std::lock_guard<std::mutex> hold(FaultsLock());
  for (ScopedFileFault* fault : ArmedFaults()) {
    if (fault->m_step != step || fault->m_left == 0 || fault->m_bytesBefore == 0 || fault->m_hostPath != hostPath) {
      continue;
    }
    // Letting bytes through uses up neither `times` nor the hit count.
    const size_t allowed = std::min(wanted, fault->m_bytesBefore);
    fault->m_bytesBefore -= allowed;
    return allowed;
  }
  return wanted;
}

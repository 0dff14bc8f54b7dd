// The library's one export. While the library is loaded its messages go through the host's Qt
// application when there is one.
#include "Framewright.h"
#include "HostMessageSink.h"
#include "SkeletonBuilder.h"

namespace {

struct DefaultMessageSink {
  framewright::HostMessageSink sink;
  DefaultMessageSink() { orrery::os::InstallMessageSink(&sink); }
  ~DefaultMessageSink() { orrery::os::InstallMessageSink(nullptr); }
  DefaultMessageSink(const DefaultMessageSink&) = delete;
  DefaultMessageSink& operator=(const DefaultMessageSink&) = delete;
};

DefaultMessageSink defaultMessageSink;

}  // namespace

extern "C" int BuildSkeleton(const TSkeletonParams* params) {
  try {
    framewright::SkeletonBuilder builder;
    return builder.BuildSkeleton(params);
  } catch (...) {
    return 0;  // nothing may unwind into a C caller
  }
}

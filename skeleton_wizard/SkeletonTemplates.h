// The six templates of a new project, carried inside the library as resources of one type.
#pragma once

#include <span>

#include "os/Resource.h"

namespace framewright {

inline constexpr unsigned kTemplateType = 300;

enum TemplateId : unsigned {
  kMainAsmTemplate = 201,
  kWinMainTemplate = 202,
  kMainDataTemplate = 203,
  kDefFileTemplate = 204,
  kMakefileTemplate = 205,
  kDoBatTemplate = 206,
};

// Each template's text ends every line with CR LF; "%s" marks a place for an argument.
std::span<const orrery::os::Resource> SkeletonTemplates();

}  // namespace framewright

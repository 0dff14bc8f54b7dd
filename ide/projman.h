// The project manager: the open project's modules, global data, resources and message tables.
#pragma once

#include "ui/TForm.h"

class TProjectMgr : public TForm {
public:
  explicit TProjectMgr(TComponent* AOwner);
};

extern TProjectMgr* ProjectMgr;

// The add-data window: appends one data definition to the project's global data.
#pragma once

#include "ui/TForm.h"

class TAddDataForm : public TForm {
public:
  explicit TAddDataForm(TComponent* AOwner);
};

extern TAddDataForm* AddDataForm;

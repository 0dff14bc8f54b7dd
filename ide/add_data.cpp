// The add-data window: appends one data definition to the project's global data.
#include "add_data.h"

TAddDataForm* AddDataForm = nullptr;

TAddDataForm::TAddDataForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("AddDataForm");
  SetCaption("Add Data Type");
}

// The new-project wizard: writes the main modules of a new assembler project.
#include "AsmWiz1.h"

TAsmWiz* AsmWiz = nullptr;

TAsmWiz::TAsmWiz(TComponent* AOwner) : TForm(AOwner) {
  SetName("AsmWiz");
  SetCaption("Basic Assembly Program");
}

// The "New Items" dialog.
#include "NewItems.h"

#include "Unit2.h"
#include "ui/Vcl.h"

TNewItemsForm::TNewItemsForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("NewItemsForm");
  SetCaption("New Items");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(427);
  SetClientHeight(273);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(41);
  Button1 = new TButton(this);
  Button1->SetName("Button1");
  Button1->SetParent(Panel1);
  Button1->SetBounds(256, 8, 75, 25);
  Button1->SetCaption("OK");
  Button1->SetEnabled(false);
  Button1->SetModalResult(mrOk);
  Button1->OnClick = [this](TObject* sender) { ListView1DblClick(sender); };
  Cancel = new TButton(this);
  Cancel->SetName("Cancel");
  Cancel->SetParent(Panel1);
  Cancel->SetBounds(344, 8, 75, 25);
  Cancel->SetCaption("Cancel");
  Cancel->SetModalResult(mrCancel);
  Cancel->OnClick = [this](TObject* sender) { CancelClick(sender); };

  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  NewTabSheet = new TTabSheet(this);
  NewTabSheet->SetCaption("New");
  NewTabSheet->SetPageControl(PageControl1);
  WizardsTabSheet = new TTabSheet(this);
  WizardsTabSheet->SetCaption("Wizards");
  WizardsTabSheet->SetPageControl(PageControl1);
  PageControl1->SetActivePage(NewTabSheet);

  ListView1 = new TListBox(this);
  ListView1->SetName("ListView1");
  ListView1->SetParent(NewTabSheet);
  ListView1->SetAlign(alClient);
  for (const char* kind : {"Text File", "Unit File", "Test File", "Resource File"}) ListView1->Items()->Add(kind);
  ListView1->OnClick = [this](TObject* sender) { ListView1Click(sender); };
  ListView1->OnDblClick = [this](TObject* sender) { ListView1DblClick(sender); };
  ListView2 = new TListBox(this);
  ListView2->SetParent(WizardsTabSheet);
  ListView2->SetAlign(alClient);
}

void TNewItemsForm::ListView1Click(TObject*) { Button1->SetEnabled(ListView1->ItemIndex() >= 0); }

void TNewItemsForm::ListView1DblClick(TObject*) {
  int index = ListView1->ItemIndex();
  if (index < 0) return;
  Panel1->SetCaption(ListView1->Items()->Strings(index));
  if (index <= 1) {
    Form2->NewPage();
    Close();
  }
}

void TNewItemsForm::CancelClick(TObject*) { Close(); }

// TTabSheet: one page of a page control; its caption is the tab's text, shown literally ("&"
// is no accelerator there, file names may hold it).
#pragma once

#include "ui/TWinControl.h"

class TPageControl;

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return m_pageControl; }
  void SetPageControl(TPageControl* pageControl);
  // Setting a page control as the parent makes the sheet one of its pages.
  void SetParent(TWinControl* parent) override;
  int PageIndex() const;
  AnsiString Caption() const override { return m_caption; }
  void SetCaption(const AnsiString& caption) override;
  bool TabVisible() const { return m_tabVisible; }
  void SetTabVisible(bool visible);

private:
  friend class TPageControl;
  TPageControl* m_pageControl = nullptr;
  AnsiString m_caption;
  bool m_tabVisible = true;
};

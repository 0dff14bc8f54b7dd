// The layer's own Align layout.
#include "UiTest.h"

namespace {

class AlignLayoutTest : public UiTest {
protected:
  // The parent is passed both as owner and as parent. The size is set before the alignment: the
  // width counts for alLeft and alRight, the height for alTop and alBottom.
  TPanel* Add(TWinControl* parent, TAlign align, int width, int height) {
    auto* panel = new TPanel(parent);
    panel->SetParent(parent);
    panel->SetBounds(0, 0, width, height);
    panel->SetAlign(align);
    return panel;
  }
};

TEST_F(AlignLayoutTest, ControlsStackInCreationOrder) {
  TPanel host(nullptr);
  host.SetBevelOuter(bvNone);
  host.SetBounds(0, 0, 400, 300);
  TPanel* top1 = Add(&host, alTop, 10, 20);
  TPanel* top2 = Add(&host, alTop, 10, 30);
  TPanel* client = Add(&host, alClient, 10, 10);
  TPanel* bottomUpper = Add(&host, alBottom, 10, 40);
  TPanel* bottomLower = Add(&host, alBottom, 10, 15);
  TPanel* left = Add(&host, alLeft, 50, 10);
  TPanel* right = Add(&host, alRight, 60, 10);

  struct Case {
    const char* name;
    TControl* control;
    TRect bounds;
  };
  // Tops stack in creation order: 0-20, then 20-50. Bottoms also stack in creation order, and the
  // later one lies lower: 300-15=285, then 285-40=245. Left (50 wide) and right (400-60=340) fill
  // the band from 50 to 245, and the client gets 50..340 by 50..245.
  const Case cases[] = {
      {"first top", top1, {0, 0, 400, 20}},
      {"second top below it", top2, {0, 20, 400, 50}},
      {"last bottom at the very bottom", bottomLower, {0, 285, 400, 300}},
      {"earlier bottom above it", bottomUpper, {0, 245, 400, 285}},
      {"left between tops and bottoms", left, {0, 50, 50, 245}},
      {"right", right, {340, 50, 400, 245}},
      {"client takes the rest", client, {50, 50, 340, 245}},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE names the case, so a failing bound says which control it belongs to.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->BoundsRect(), c.bounds);
  }

  // Hiding a control gives its room to the others; resizing the parent re-aligns.
  top2->Hide();
  // The hidden second top's 30 pixels go to the client, whose top moves up from 50 to 20.
  EXPECT_EQ(client->BoundsRect(), (TRect{50, 20, 340, 245}));
  host.SetBounds(0, 0, 500, 300);
  // Widening the host by 100 moves the right panel from 340 to 440, and the client's right edge
  // moves with it.
  EXPECT_EQ(client->BoundsRect(), (TRect{50, 20, 440, 245}));
  EXPECT_EQ(right->Left(), 440);
}

TEST_F(AlignLayoutTest, ReAligningAfterADragKeepsTheOrder) {
  // The editor's message pane: pages, splitter bar, pane, status bar from top to bottom.
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  TPanel* pages = Add(&form, alClient, 10, 10);
  TPanel* bar = Add(&form, alBottom, 10, 3);
  TPanel* pane = Add(&form, alBottom, 10, 49);
  TPanel* status = Add(&form, alBottom, 10, 19);
  int height = form.ClientHeight();
  EXPECT_EQ(status->Top(), height - 19);
  EXPECT_EQ(pane->Top(), height - 19 - 49);
  EXPECT_EQ(bar->Top(), height - 19 - 49 - 3);

  // Every control goes to alNone first, so that moving the bar and resizing the pane by hand are
  // not undone by a re-align partway through.
  for (TControl* c : {(TControl*)pages, (TControl*)bar, (TControl*)pane, (TControl*)status}) c->SetAlign(alNone);
  bar->SetTop(bar->Top() - 30);  // dragged up by 30 pixels
  pane->SetTop(bar->Top() + bar->Height());
  // The pane now fills from the bar's new bottom down to the status bar: 49 + 30 = 79 pixels.
  pane->SetHeight(status->Top() - bar->Top() - bar->Height());
  // Alignments come back in the reverse of creation order; the checks below show the stack still
  // runs bar, pane, status from top to bottom at the new heights.
  status->SetAlign(alBottom);
  pane->SetAlign(alBottom);
  bar->SetAlign(alBottom);
  pages->SetAlign(alClient);

  EXPECT_EQ(pane->Height(), 79);
  EXPECT_EQ(status->Top(), height - 19);
  EXPECT_EQ(pane->Top(), height - 19 - 79);
  EXPECT_EQ(bar->Top(), height - 19 - 79 - 3);
  // The pages, aligned to the client, fill from the top of the client area down to the bar.
  EXPECT_EQ(pages->Height(), bar->Top());
}

TEST_F(AlignLayoutTest, MenuBarIsNotPartOfTheClientArea) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  form.SetMenu(menu);
  form.SetBounds(0, 0, 300, 200);
  TPanel* strip = Add(&form, alTop, 10, 73);
  // The menu bar takes the difference between the form's height and its client height, and the
  // alTop strip starts at client 0, under the menu bar rather than behind it.
  EXPECT_GT(form.Height() - form.ClientHeight(), 0);
  EXPECT_EQ(strip->Top(), 0);
  // SetClientHeight sizes the client area alone, so the menu bar's height is added to the form
  // instead of being taken from the 100.
  form.SetClientHeight(100);
  EXPECT_EQ(form.ClientHeight(), 100);
  EXPECT_EQ(strip->Width(), form.ClientWidth());
}

}  // namespace

// Where a modal window (a message box, a modal form) comes up: above the window it belongs to,
// in front and with the keyboard, under a window manager as well as without one.
#pragma once

class QWidget;

// The window a modal window opened now belongs to: the modal window the user answers, else the
// program's active window, else its main window while that shows; null when there is none.
QWidget* ModalOwner(const QWidget& modal);

// Before `modal` is shown: makes it transient for its owner (the window manager then keeps it
// above that window and lets it take the keyboard from it) and, once it is on the screen, raises
// and activates it. EndModalOwnership undoes the tie, for a form that may later show on its own.
void OpenAboveOwner(QWidget& modal);
void EndModalOwnership(QWidget& modal);

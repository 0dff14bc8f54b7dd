// The start-up benchmark's reference: a bare Qt main window with a menu and a label, titled as
// the IDE's main window so that it is found on the screen the same way.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Orrery+");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("E&xit", &application, &QApplication::quit);
  window.menuBar()->addMenu("&Help")->addAction("&About");
  window.setCentralWidget(new QLabel("Orrery+"));
  window.resize(800, 600);
  window.show();
  return application.exec();
}

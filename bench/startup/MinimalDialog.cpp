// The baseline of the start-up benchmark: the least a Qt program does to show
// a dialog of the main window's size and answer the window system.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(773, 255);
    return dialog.exec();
}

// Floor of the start-up benchmark: a window that shows one line of text, the yardstick the name
// prompt is held to. Like the prompt, it takes its size from its text, so the font is loaded before
// the window maps.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Please Enter Your Name:"));
    window.setWindowTitle(QStringLiteral("Bexo's Math"));
    window.show();
    return app.exec();
}

// Floor of the start-up benchmark: the standard input box as a program's first window, with the
// name prompt's title and text and nothing else of the practice program.

#include <QApplication>
#include <QInputDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QInputDialog::getText(nullptr, QStringLiteral("Bexo's Math"),
                          QStringLiteral("Please Enter Your Name:"));
    return 0;
}

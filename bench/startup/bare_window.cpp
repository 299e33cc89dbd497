// The yardsticks of the start-up benchmark: a Qt main window of the program's size and nothing else, or
// (--text N) the same window showing a list of N lines, as much text as the program's first window shows.
#include "StartupProbe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.resize(1076, 574);
    if (argc > 2 && std::string(argv[1]) == "--text") {
        auto* List = new QListWidget(&Window);
        for (int Line = 0, Lines = std::atoi(argv[2]); Line < Lines; ++Line)
            List->addItem(QStringLiteral("Line %1 of the yardstick's text").arg(Line + 1));
        Window.setCentralWidget(List);
    }
    Window.show();
    revizu::bench::WaitUntilShown(Window);
    revizu::bench::ReportShown();
    return 0;
}

// The main of every Qt Test program: `gui_<area> Class [Qt Test options]` runs one registered class,
// `gui_<area>` all of them. Offscreen, the Fusion style, a fixed font and locale, so that what a test sees
// does not depend on the machine.
#include "QtTestSupport.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Numbers follow the C library's locale, which the formatter and Qt's start-up read from the
    // environment: the neutral one, before anything reads it (with UTF-8 characters, which Qt wants).
    qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::unique_ptr<QApplication> App = revizu::test::CreateTestApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(
        QFont(QString::fromLatin1(revizu::test::TestFontFamily), revizu::test::TestFontPoints));

    auto& Classes = revizu::test::TestClasses();
    std::vector<char*> Args(argv, argv + argc);
    std::vector<std::string> Chosen;
    if (argc > 1 && argv[1][0] != '-') {
        if (!Classes.count(argv[1])) {
            std::fprintf(stderr, "No test class %s in this program\n", argv[1]);
            return 2;
        }
        Chosen.push_back(argv[1]);
        Args.erase(Args.begin() + 1);
    } else {
        for (const auto& [Name, Factory] : Classes)
            Chosen.push_back(Name);
    }

    int Failures = 0;
    for (const std::string& Name : Chosen) {
        std::unique_ptr<QObject> Test = Classes.at(Name)();
        Failures += QTest::qExec(Test.get(), static_cast<int>(Args.size()), Args.data());
    }
    return Failures == 0 ? 0 : 1;
}

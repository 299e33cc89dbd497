// The main of every Qt Test program: `gui_<area> Class [Qt Test options]` runs one registered class,
// `gui_<area>` all of them. Offscreen, the Fusion style, a fixed font and locale, so that what a test sees
// does not depend on the machine.
//
// A test function named renders... only draws pictures for a person to look at. `--no-renders` leaves
// those out and `--renders` runs only those (CTest runs them apart, labelled render).
#include "QtTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QMetaMethod>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class TRenders { All, Without, Only };

// The class's test functions that Renders asks for, as Qt Test names them.
std::vector<std::string> TestFunctions(const QObject& Test, TRenders Renders) {
    std::vector<std::string> Names;
    const QMetaObject* Meta = Test.metaObject();
    for (int I = Meta->methodOffset(); I < Meta->methodCount(); ++I) {
        const QMetaMethod Method = Meta->method(I);
        const QByteArray Name = Method.name();
        if (Method.methodType() != QMetaMethod::Slot || Method.access() != QMetaMethod::Private ||
            Method.parameterCount() != 0 || Name.endsWith("_data") || Name == "initTestCase" ||
            Name == "cleanupTestCase" || Name == "init" || Name == "cleanup")
            continue;
        if (Name.startsWith("renders") == (Renders == TRenders::Only))
            Names.push_back(Name.toStdString());
    }
    return Names;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Numbers follow the C library's locale, which the formatter and Qt's start-up read from the
    // environment: the neutral one, before anything reads it (with UTF-8 characters, which Qt wants).
    qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // What Qt keeps per user (the file dialog's history) goes to a folder of the run's own, never to the
    // user's configuration, however the program is started.
    const QTemporaryDir Configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Configuration.path()));
    // Likewise the cache the exchange rates are kept in: a run starts without rates.
    const QTemporaryDir Cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(Cache.path()));
    const std::unique_ptr<QApplication> App = revizu::test::CreateTestApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(
        QFont(QString::fromLatin1(revizu::test::TestFontFamily), revizu::test::TestFontPoints));

    auto& Classes = revizu::test::TestClasses();
    std::vector<char*> Args;
    TRenders Renders = TRenders::All;
    for (int I = 0; I < argc; ++I) {
        if (std::strcmp(argv[I], "--renders") == 0)
            Renders = TRenders::Only;
        else if (std::strcmp(argv[I], "--no-renders") == 0)
            Renders = TRenders::Without;
        else
            Args.push_back(argv[I]);
    }
    std::vector<std::string> Chosen;
    if (Args.size() > 1 && Args[1][0] != '-') {
        if (!Classes.count(Args[1])) {
            std::fprintf(stderr, "No test class %s in this program\n", Args[1]);
            return 2;
        }
        Chosen.push_back(Args[1]);
        Args.erase(Args.begin() + 1);
    } else {
        for (const auto& [Name, Factory] : Classes)
            Chosen.push_back(Name);
    }

    int Failures = 0;
    for (const std::string& Name : Chosen) {
        std::unique_ptr<QObject> Test = Classes.at(Name)();
        std::vector<std::string> Functions;
        if (Renders != TRenders::All) {
            Functions = TestFunctions(*Test, Renders);
            // Without a function named, Qt Test would run them all.
            if (Functions.empty())
                continue;
        }
        std::vector<char*> TestArgs = Args;
        for (std::string& Function : Functions)
            TestArgs.push_back(Function.data());
        Failures += QTest::qExec(Test.get(), static_cast<int>(TestArgs.size()), TestArgs.data());
    }
    return Failures == 0 ? 0 : 1;
}

// The program stops through the shutdown that saves, however it is asked to stop: a request to stop
// (SIGTERM, SIGINT, SIGHUP) at any moment, from the very start on, and a display that goes away (a desktop
// logging out), after which Qt ends the process at once. Each run is the program itself on a store of its
// own; the display's is a virtual X server the test starts.
#include "ProgramRun.h"
#include "QtTestSupport.h"

#include "QOR.VCL.StoreCtrls.Ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using namespace revizu;
using namespace revizu::test;

namespace {

// What the program finds in its store, and a key of it the test reads back.
constexpr char StoredText[] = "[Defaults]\nMeasurements Index=5\n";

bool WriteStore(const QTemporaryDir& Folder) {
    QDir().mkpath(QFileInfo(ProgramStoreFile(Folder)).path());
    QFile File(ProgramStoreFile(Folder));
    return File.open(QIODevice::WriteOnly) && File.write(StoredText) == qint64(sizeof StoredText - 1);
}

// Whether the process has a handler of its own for Signal (the caught signals of /proc/PID/status).
bool Catches(qint64 Pid, int Signal) {
    QFile Status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!Status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith("SigCgt:"))
            return (Line.mid(7).trimmed().toULongLong(nullptr, 16) >> (Signal - 1)) & 1U;
    }
    return false;
}

// Whether the store holds every key a shutdown writes, and still the one it found.
bool SavedByTheShutdown(const QTemporaryDir& Folder) {
    const qor::TQORMemIniFile Store(ProgramStoreFile(Folder).toStdString());
    return Store.ValueExists("Defaults", "Window Width") &&
           Store.ReadString("Defaults", "Measurements Index", "") == "5";
}

// A virtual X server on a display nobody uses, for one test.
class TVirtualDisplay {
public:
    TVirtualDisplay() {
        int Pipe[2];
        if (::pipe2(Pipe, O_CLOEXEC) != 0)
            return;
        FServer.setProgram(QStringLiteral("Xvfb"));
        FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1280x1024x24")});
        FServer.setChildProcessModifier([Write = Pipe[1]] { ::dup2(Write, 3); });
        FServer.start();
        ::close(Pipe[1]);
        // The server writes its display number once it takes connections.
        QByteArray Number;
        char Byte = 0;
        while (FServer.waitForStarted(10000) && ::read(Pipe[0], &Byte, 1) == 1 && Byte != '\n')
            Number += Byte;
        ::close(Pipe[0]);
        if (!Number.isEmpty())
            FName = QStringLiteral(":") + QString::fromLatin1(Number);
    }
    ~TVirtualDisplay() { Stop(); }

    // Empty when the server did not start.
    QString Name() const { return FName; }
    void Stop() {
        if (FServer.state() != QProcess::NotRunning) {
            FServer.terminate();
            FServer.waitForFinished(10000);
        }
    }

private:
    QProcess FServer;
    QString FName;
};

} // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRequestToStopFromTheVeryStartSaves_data();
    void aRequestToStopFromTheVeryStartSaves();
    void aDisplayThatGoesAwaySaves();
};

void ShutdownTest::aRequestToStopFromTheVeryStartSaves_data() {
    QTest::addColumn<int>("Signal");
    QTest::newRow("SIGTERM, as a desktop logging out") << int(SIGTERM);
    QTest::newRow("SIGINT, as Ctrl+C in a terminal") << int(SIGINT);
    QTest::newRow("SIGHUP, as a closed terminal") << int(SIGHUP);
}

void ShutdownTest::aRequestToStopFromTheVeryStartSaves() {
    QFETCH(int, Signal);
    QTemporaryDir Folder;
    QVERIFY(WriteStore(Folder));
    QProcess Program;
    Program.setProcessEnvironment(ProgramEnvironment(Folder));
    Program.start(QStringLiteral(REVIZU_PROGRAM), QStringList());
    QVERIFY(Program.waitForStarted(10000));
    // The signal comes as soon as the program takes it: before its window or preferences exist.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(Program.processId(), Signal), 20000);
    QCOMPARE(::kill(pid_t(Program.processId()), Signal), 0);
    QVERIFY(Program.waitForFinished(60000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 0);
    QVERIFY2(SavedByTheShutdown(Folder), Program.readAllStandardError().constData());
}

void ShutdownTest::aDisplayThatGoesAwaySaves() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    TVirtualDisplay Display;
    QVERIFY2(!Display.Name().isEmpty(), "the virtual X server did not start");
    QTemporaryDir Folder;
    QVERIFY(WriteStore(Folder));
    QProcessEnvironment Environment = ProgramEnvironment(Folder);
    Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Environment.insert(QStringLiteral("DISPLAY"), Display.Name());
    QProcess Program;
    Program.setProcessEnvironment(Environment);
    Program.start(QStringLiteral(REVIZU_PROGRAM), QStringList());
    QVERIFY(Program.waitForStarted(10000));
    // Its window on the screen: the program is talking to the display.
    QProcess Search;
    Search.setProcessEnvironment(Environment);
    Search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(Program.processId())});
    QVERIFY(Search.waitForFinished(60000));
    QVERIFY2(!Search.readAllStandardOutput().trimmed().isEmpty(), "the window did not come up");
    Display.Stop();
    QVERIFY(Program.waitForFinished(60000));
    QVERIFY2(SavedByTheShutdown(Folder), Program.readAllStandardError().constData());
}

REVIZU_TEST_CLASS(ShutdownTest);
#include "ShutdownTest.moc"

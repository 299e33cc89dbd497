// The desktop program run as its own process, as a user starts it, but on a configuration folder of the
// test's own and in the neutral locale: its exit, its messages and the pictures it writes.
#pragma once

#include "General.Locations.h"
#include "QOR.VCL.StoreCtrls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace revizu::test {

struct TProgramRun {
    int Code = -1;
    QProcess::ExitStatus Status = QProcess::CrashExit;
    QString Errors;
};

// The test's environment with the configuration in Folder, the neutral locale and no display.
inline QProcessEnvironment ProgramEnvironment(const QTemporaryDir& Folder) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder.path());
    Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Environment;
}

inline TProgramRun RunProgram(const QStringList& Arguments, const QProcessEnvironment& Environment) {
    QProcess Program;
    Program.setProcessEnvironment(Environment);
    Program.start(QStringLiteral(REVIZU_PROGRAM), Arguments);
    if (!Program.waitForFinished(60000))
        return {};
    return {Program.exitCode(), Program.exitStatus(), QString::fromUtf8(Program.readAllStandardError())};
}

// The store file the program reads with its configuration in Folder.
inline QString ProgramStoreFile(const QTemporaryDir& Folder) {
    return QString::fromStdString(
        RevizuLocations({}, Folder.path().toStdString(), qor::StoreUserName(), false).StoreFile);
}

// The picture `--screenshot FILE Extra...` writes on a first run, or on a store holding Store; null when
// the program failed.
inline QImage ProgramScreenshot(const QStringList& Extra, const QByteArray& Store = {}) {
    QTemporaryDir Folder;
    if (!Store.isEmpty()) {
        QFile File(ProgramStoreFile(Folder));
        if (!QDir().mkpath(QFileInfo(File).path()) || !File.open(QIODevice::WriteOnly) ||
            File.write(Store) != Store.size())
            return {};
    }
    const QString Shot = Folder.filePath(QStringLiteral("window.png"));
    const TProgramRun Run =
        RunProgram(QStringList{QStringLiteral("--screenshot"), Shot} + Extra, ProgramEnvironment(Folder));
    if (Run.Status != QProcess::NormalExit || Run.Code != 0)
        return {};
    return QImage(Shot);
}

} // namespace revizu::test

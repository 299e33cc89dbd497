// The desktop program started as it starts for a user, on a configuration folder of its own: the data
// module, the main window and its first activation, the warnings it gives, and its shutdown with the
// store file it leaves.
#pragma once

#include "General.DM.h"
#include "General.Locations.h"
#include "Main.MeasurementList.h"
#include "Main.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace revizu::test {

class TShellFixture {
public:
    explicit TShellFixture(bool Portable = false)
        : Locations(RevizuLocations(Folder.filePath(QStringLiteral("prog")).toStdString(),
                                    Folder.filePath(QStringLiteral("config")).toStdString(), "tester",
                                    Portable)) {
        QDir().mkpath(Folder.filePath(QStringLiteral("prog")));
        QDir().mkpath(Folder.filePath(QStringLiteral("config")));
        DM = std::make_unique<TGeneralDM>(Locations);
        SetFactoryFont(DM->Preferences, TestFontFamily, TestFontPoints);
        DM->OnWarning = [this](const QString& Text) { Warnings << Text; };
    }
    ~TShellFixture() {
        Main.reset();
        DM.reset();
    }

    QString StorePath() const { return QString::fromStdString(Locations.StoreFile); }
    void StoreHolds(const QByteArray& Text) const {
        QFile File(StorePath());
        QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Text);
    }
    QByteArray StoreText() const {
        QFile File(StorePath());
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    // The window after its first activation; Shown puts it on the (offscreen) screen and waits for it.
    TMainForm& Start(bool Shown = true) {
        Main = std::make_unique<TMainForm>();
        Main->FormActivate();
        if (Shown) {
            Main->show();
            if (!QTest::qWaitForWindowActive(Main.get()))
                qWarning("the main window did not become active");
        }
        return *Main;
    }

    // Closes the window and writes the store file, as the program's shutdown does.
    void Stop() {
        Main.reset();
        DM->CloseStore();
    }

    QTemporaryDir Folder;
    TRevizuLocations Locations;
    std::unique_ptr<TGeneralDM> DM;
    std::unique_ptr<TMainForm> Main;
    QStringList Warnings;
};

// A test class whose every test function starts from a fresh fixture.
class TShellTestCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { F = std::make_unique<TShellFixture>(); }
    void cleanup() { F.reset(); }

protected:
    std::unique_ptr<TShellFixture> F;
};

} // namespace revizu::test

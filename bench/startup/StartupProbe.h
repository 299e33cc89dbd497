// What both programs of the start-up benchmark do once their window is up: wait until it is on the
// (offscreen) screen and painted, then report the memory in use.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

namespace revizu::bench {

// The resident memory of this process, in KiB.
inline long ResidentKiB() {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::stol(Line.substr(6));
    }
    return -1;
}

// Returns once Window is exposed and its first paint has run.
inline void WaitUntilShown(QWidget& Window) {
    while (Window.windowHandle() == nullptr || !Window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The line the benchmark's driver reads: "shown <KiB>".
inline void ReportShown() {
    std::printf("shown %ld\n", ResidentKiB());
    std::fflush(stdout);
}

} // namespace revizu::bench

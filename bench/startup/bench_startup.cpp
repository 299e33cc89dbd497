// Start-up of the desktop program against a bare Qt main window, each started afresh as its own process,
// offscreen, in turns: the time from starting the process to its first window on screen, and the memory in
// use at that point; then, in the program, the time to switch the measurement in the list. A second
// yardstick, the bare window showing as many lines of text as the program's first window, tells what the
// text alone costs (fonts, shaping, drawing), which an empty window never pays.
//
//   bench_startup [ROUNDS]      runs both ROUNDS times (default 15) and prints the medians
//   bench_startup --app         one start of the program (what the driver runs), then the switching
//   bench_startup --app --start-only   one start of the program, ending once its window is up (for
//                               timing the whole process from outside, against bench_bare_window)
#include "General.AppStart.h"
#include "Main.MeasurementList.h"
#include "Main.h"
#include "StartupProbe.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct TStart {
    double Milliseconds = 0;
    long KiB = 0;
};

// Starts Program with Arguments and waits for its "shown" line; the time is from just before the start.
TStart RunOnce(const std::string& Program, const std::vector<std::string>& Arguments, std::string* Rest) {
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        std::exit(1);
    const Clock::time_point Begin = Clock::now();
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::dup2(Pipe[1], STDOUT_FILENO);
        ::close(Pipe[0]);
        // The platform's notes ("This plugin does not support...") are not the benchmark's output.
        const int Null = ::open("/dev/null", O_WRONLY);
        ::dup2(Null, STDERR_FILENO);
        std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
        for (const std::string& Argument : Arguments)
            Argv.push_back(const_cast<char*>(Argument.c_str()));
        Argv.push_back(nullptr);
        ::execv(Program.c_str(), Argv.data());
        std::_Exit(127);
    }
    ::close(Pipe[1]);
    FILE* Output = ::fdopen(Pipe[0], "r");
    TStart Start;
    char Line[256];
    bool Shown = false;
    while (std::fgets(Line, sizeof Line, Output) != nullptr) {
        if (!Shown && std::sscanf(Line, "shown %ld", &Start.KiB) == 1) {
            Start.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - Begin).count();
            Shown = true;
        } else if (Rest != nullptr) {
            *Rest += Line;
        }
    }
    std::fclose(Output);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    if (!Shown || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        std::fprintf(stderr, "%s did not start\n", Program.c_str());
        std::exit(1);
    }
    return Start;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

int ReportStart(revizu::TMainForm& Main) {
    revizu::bench::WaitUntilShown(Main);
    revizu::bench::ReportShown();
    return 0;
}

// In the program: every measurement of the list chosen in turn, as a click does, several times over.
int MeasureSwitching(revizu::TMainForm& Main) {
    ReportStart(Main);
    QListWidget* List = Main.MeasurementsLB;
    constexpr int Passes = 20;
    const Clock::time_point Begin = Clock::now();
    for (int Pass = 0; Pass < Passes; ++Pass) {
        for (int Row = 0; Row < List->count(); ++Row) {
            List->setCurrentRow(Row);
            QCoreApplication::processEvents();
        }
    }
    const double Each =
        std::chrono::duration<double, std::milli>(Clock::now() - Begin).count() / (Passes * List->count());
    std::printf("switch %.3f\n", Each);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--app") {
        char* Argv[] = {argv[0], nullptr};
        int Argc = 1;
        const bool StartOnly = argc > 2 && std::string(argv[2]) == "--start-only";
        return revizu::TAppStartup::Run(Argc, Argv, StartOnly ? ReportStart : MeasureSwitching);
    }
    const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path Self = std::filesystem::canonical("/proc/self/exe");
    const std::string Bare = (Self.parent_path() / "bench_bare_window").string();

    // Offscreen, and a configuration folder of its own so that the user's preferences stay out of it.
    char Folder[] = "/tmp/bench-startup-XXXXXX";
    if (::mkdtemp(Folder) == nullptr)
        return 1;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", Folder, 1);
    ::setenv("XDG_RUNTIME_DIR", Folder, 1);

    // One start of each first, so that both find the libraries in the page cache.
    const std::vector<std::string> TextLines = {"--text", "80"};
    RunOnce(Bare, {}, nullptr);
    RunOnce(Bare, TextLines, nullptr);
    RunOnce(Self.string(), {"--app"}, nullptr);
    std::vector<double> BareTimes, TextTimes, AppTimes, BareMemory, TextMemory, AppMemory, Switches;
    for (int Round = 0; Round < Rounds; ++Round) {
        const TStart BareStart = RunOnce(Bare, {}, nullptr);
        const TStart TextStart = RunOnce(Bare, TextLines, nullptr);
        TextTimes.push_back(TextStart.Milliseconds);
        TextMemory.push_back(TextStart.KiB / 1024.0);
        std::string Rest;
        const TStart AppStart = RunOnce(Self.string(), {"--app"}, &Rest);
        BareTimes.push_back(BareStart.Milliseconds);
        AppTimes.push_back(AppStart.Milliseconds);
        BareMemory.push_back(BareStart.KiB / 1024.0);
        AppMemory.push_back(AppStart.KiB / 1024.0);
        double Switch = 0;
        if (std::sscanf(Rest.c_str(), "switch %lf", &Switch) == 1)
            Switches.push_back(Switch);
    }
    std::filesystem::remove_all(Folder);

    const double Ratio = Median(AppTimes) / Median(BareTimes);
    const double Extra = Median(AppMemory) - Median(BareMemory);
    std::printf("start-up to the first window, median of %d (offscreen)\n", Rounds);
    std::printf("  bare Qt main window            %7.1f ms  %6.1f MiB\n", Median(BareTimes),
                Median(BareMemory));
    std::printf("  bare window with 80 text lines %7.1f ms  %6.1f MiB\n", Median(TextTimes),
                Median(TextMemory));
    std::printf("  ridezuri-ror                   %7.1f ms  %6.1f MiB\n", Median(AppTimes),
                Median(AppMemory));
    std::printf("  ratio %.2f to the bare window (aim at most 1.25), %.2f to the window with text\n", Ratio,
                Median(AppTimes) / Median(TextTimes));
    std::printf("  memory +%.1f MiB over the bare window (aim at most +15)\n", Extra);
    std::printf("switching measurement in the list: %.3f ms (aim under 5)\n", Median(Switches));
    return 0;
}

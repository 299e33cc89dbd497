// The conversions page as the user meets it, offscreen: a digit typed into the from field until the to
// field shows the new result (evaluation, conversion, formatting and both fields' updates), and the 105
// units of Distance loaded into both grids and drawn.
#include "General.DM.h"
#include "General.Locations.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.VCL.Edits.Labeled.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace revizu;

TConversionsForm* Page = nullptr;

void Key(QWidget* Target, int Key, const QString& Text) {
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Release);
}

void BM_KeystrokeToResult(benchmark::State& State) {
    Page->LoadUnits(qor::ectDistance);
    Page->SelectUnits(qor::edtFeet, qor::edtMetres);
    Page->FromValue->setFocus();
    Page->FromValue->SetText(QStringLiteral("12*3.5+"));
    Page->FromValue->setCursorPosition(static_cast<int>(Page->FromValue->text().size()));
    for (auto _ : State) {
        Key(Page->FromValue, Qt::Key_7, QStringLiteral("7"));
        benchmark::DoNotOptimize(Page->ToValue->text());
        State.PauseTiming();
        Key(Page->FromValue, Qt::Key_Backspace, QString());
        State.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeToResult)->Unit(benchmark::kMicrosecond);

void BM_LoadDistanceIntoBothGrids(benchmark::State& State) {
    for (auto _ : State) {
        Page->LoadUnits(qor::ectDistance);
        // Drawn into pictures, so that the rows are really laid out and painted.
        benchmark::DoNotOptimize(Page->FromGrid->grab());
        benchmark::DoNotOptimize(Page->ToGrid->grab());
    }
    State.counters["rows"] = Page->FromRowCount();
}
BENCHMARK(BM_LoadDistanceIntoBothGrids)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir Folder;
    const TRevizuLocations Locations =
        RevizuLocations(Folder.filePath(QStringLiteral("prog")).toStdString(),
                        Folder.filePath(QStringLiteral("config")).toStdString(), "bench", false);
    TGeneralDM DM(Locations);
    auto Form = std::make_unique<TConversionsForm>(nullptr);
    Form->resize(860, 540);
    Form->show();
    Page = Form.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

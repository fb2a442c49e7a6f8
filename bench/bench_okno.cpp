// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's speed, in an X server (bench/okno.sh starts one):
//  - with --start: starts as the program does (the application, the three
//    windows, the main one shown) and exits once the main window is on the
//    screen; timed from outside, start-up as a whole;
//  - otherwise: a click on "Vyhledat odpory" to the result painted, for a full
//    search over all decades with its progress display, in E12 (every
//    combination reported) and in E96 (the fast search), side by side.
#include "Spusteni.h"
#include "UOdpory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<trivalo::OknaProgramu> okna;

void KliknutiNaVyhledat(benchmark::State& state) {
    TForm1* okno = okna->Form1();
    auto* edit = okno->findChild<QLineEdit*>(QStringLiteral("OdporEdit"));
    auto* tlacitko = okno->findChild<QPushButton*>(QStringLiteral("VypocetButton"));
    auto* rada = okno->findChild<QComboBox*>(QStringLiteral("ExxComboBox"));
    rada->setCurrentIndex(static_cast<int>(state.range(0)));
    edit->setText(QStringLiteral("123.45"));  // no question comes for it in any series
    for (auto _ : state) {
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QCoreApplication::processEvents();  // the result painted
    }
    if (okno->findChild<QLabel*>(QStringLiteral("OdporVysLabel"))->text() != QStringLiteral("  123.45"))
        state.SkipWithError("the search did not run");
    state.SetLabel(state.range(0) == 1 ? "E12, 321048 combinations, each reported"
                                       : "E96, 153312768 combinations, fast search, progress in thousandths");
}
BENCHMARK(KliknutiNaVyhledat)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const bool jenStart = argc > 1 && std::strcmp(argv[1], "--start") == 0;
    const auto aplikace = trivalo::VytvorAplikaci(argc, argv);
    okna = std::make_unique<trivalo::OknaProgramu>();
    okna->Ukaz();
    if (!QTest::qWaitForWindowExposed(okna->Form1())) return 1;
    QCoreApplication::processEvents();
    if (jenStart) {
        okna.reset();
        return 0;
    }

    if (!QTest::qWaitForWindowActive(okna->Form1())) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    okna.reset();
    return 0;
}

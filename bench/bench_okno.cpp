// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's speed, in an X server (bench/okno.sh starts one):
//  - with --start: creates and shows the main window as the program does and
//    exits once it is on the screen; timed from outside, start-up as a whole;
//  - otherwise: a click on "Vyhledat odpory" to the result painted, for a full
//    search over all decades with its progress display.
#include "Platforma.h"
#include "UOdpory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<TForm1> okno;

void KliknutiNaVyhledat(benchmark::State& state) {
    auto* edit = okno->findChild<QLineEdit*>(QStringLiteral("OdporEdit"));
    auto* tlacitko = okno->findChild<QPushButton*>(QStringLiteral("VypocetButton"));
    edit->setText(QStringLiteral("123.45"));  // no question comes for it
    for (auto _ : state) {
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QCoreApplication::processEvents();  // the result painted
    }
    if (okno->findChild<QLabel*>(QStringLiteral("OdporVysLabel"))->text() != QStringLiteral("  123.45"))
        state.SkipWithError("the search did not run");
    state.SetLabel("full search, 321048 combinations, progress shown");
}
BENCHMARK(KliknutiNaVyhledat)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const bool jenStart = argc > 1 && std::strcmp(argv[1], "--start") == 0;
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dodidu"));
    trivalo::platforma::PripravAplikaci(aplikace);
    okno = std::make_unique<TForm1>();
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get())) return 1;
    QCoreApplication::processEvents();
    if (jenStart) {
        okno.reset();
        return 0;
    }

    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno.get())) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    okno.reset();
    return 0;
}

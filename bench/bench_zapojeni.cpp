// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's speed, in an X server (bench/zapojeni.sh starts
// one): from the last keystroke of a value to its results painted, the pause
// in typing excluded (timed from the moment the search starts, which is when
// the pause ends, to the moment the results have been painted). Each
// iteration types another value, as a user does, over the series' values
// kept from the iteration before; the first search after choosing a series,
// which also builds the table of its groups, is timed on its own. And how
// soon a long search ends once it is no longer wanted: from a newer
// keystroke, from closing the designer, and from closing the main window to
// the windows gone (when the program could end).
#include "OknoZapojeni.h"
#include "Spusteni.h"
#include "UOdpory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

std::unique_ptr<trivalo::OknaProgramu> okna;

constexpr std::array<const char*, 8> kHodnoty{"1k234", "3k57", "47k51", "820R3", "12k34", "5M55", "2R71", "99k9"};

// Types the value over the old one and waits for its results: the time from
// the search's start to the results painted, in seconds (negative if none came).
double Napis(OknoZapojeni& okno, const QString& hodnota) {
    auto* edit = okno.findChild<QLineEdit*>(QStringLiteral("HodnotaEdit"));
    QElapsedTimer cas;
    qint64 zacatek = -1, konec = -1;
    const auto a = QObject::connect(&okno, &OknoZapojeni::HledaniZacalo, [&] { zacatek = cas.nsecsElapsed(); });
    const auto b = QObject::connect(&okno, &OknoZapojeni::VysledkyZobrazeny, [&] { konec = cas.nsecsElapsed(); });
    edit->selectAll();
    QTest::keyClicks(edit, hodnota);
    cas.start();
    if (!QTest::qWaitFor([&] { return konec >= 0 && !okno.Zaneprazdneno(); }, 60000)) return -1;
    QObject::disconnect(a);
    QObject::disconnect(b);
    if (zacatek < 0 || konec < 0) return -1;
    return static_cast<double>(konec - zacatek) / 1e9;
}

OknoZapojeni& Priprav(int rada, int odporu) {
    OknoZapojeni& okno = *okna->Zapojeni();
    okno.findChild<QSpinBox*>(QStringLiteral("OdporuSpinBox"))->setValue(odporu);
    okno.findChild<QComboBox*>(QStringLiteral("RadaComboBox"))->setCurrentIndex(rada);
    return okno;
}

// A value typed, the series' table kept.
void HodnotaNapsana(benchmark::State& state) {
    OknoZapojeni& okno = Priprav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Napis(okno, QStringLiteral("100R"));  // the table built
    std::size_t i = 0;
    for (auto _ : state) {
        const double s = Napis(okno, QString::fromLatin1(kHodnoty[i++ % kHodnoty.size()]));
        if (s < 0 || okno.Vysledky().empty()) {
            state.SkipWithError("no results");
            break;
        }
        state.SetIterationTime(s);
    }
    state.SetLabel(okno.findChild<QComboBox*>(QStringLiteral("RadaComboBox"))->currentText().toStdString() + ", " +
                   std::to_string(state.range(1)) + " resistors");
}
// The list's places: 5 is E96, 6 is E192.
BENCHMARK(HodnotaNapsana)
    ->Args({5, 4})
    ->Args({6, 4})
    ->Args({6, 3})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

// The first value after the series was chosen: its table is built too.
void PrvniVRade(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        OknoZapojeni& okno = Priprav(0, static_cast<int>(state.range(1)));  // E3 in between, another set
        Napis(okno, QStringLiteral("100R"));
        Priprav(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        state.ResumeTiming();
        const double s = Napis(okno, QString::fromLatin1(kHodnoty[1]));
        if (s < 0) {
            state.SkipWithError("no results");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(PrvniVRade)->Args({5, 4})->Args({6, 4})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The stock whose search of four resistors for 0,4 Ω is the longest of
// bench/zasoby.sh: 150 values 18 digits long, one unit of the last apart.
QString PomalaZasoba() {
    QString zasoba;
    for (int i = 1; i <= 150; ++i) zasoba += QStringLiteral("0.1%1\n").arg(i, 17, 10, QLatin1Char('0'));
    return zasoba;
}

// The designer opened and started on the long search; true once it is past
// its first `ms` milliseconds and still running.
bool PomaleHledani(int ms) {
    if (!okna) {
        okna = std::make_unique<trivalo::OknaProgramu>();
        okna->Ukaz();
    }
    okna->Form1()->ZapojeniButtonClick();
    OknoZapojeni& okno = *okna->Zapojeni();
    if (!QTest::qWaitForWindowExposed(&okno)) return false;
    okno.findChild<QComboBox*>(QStringLiteral("RadaComboBox"))->setCurrentIndex(7);  // the stock
    auto* zasoba = okno.findChild<QPlainTextEdit*>(QStringLiteral("ZasobaEdit"));
    if (zasoba->toPlainText() != PomalaZasoba()) zasoba->setPlainText(PomalaZasoba());
    okno.findChild<QSpinBox*>(QStringLiteral("OdporuSpinBox"))->setValue(4);
    okno.findChild<QLineEdit*>(QStringLiteral("HodnotaEdit"))->setText(QStringLiteral("0,4"));
    const int zahajeno = okno.Zahajeno();
    okno.Hledej();
    if (!QTest::qWaitFor([&] { return okno.Zahajeno() > zahajeno; }, 30000)) return false;
    QTest::qWait(ms);
    return okno.Zaneprazdneno();
}

// Waits without the event loop (the search needs none) for the designer's
// search to end; the time since `cas` started, in seconds.
double KonecHledani(const OknoZapojeni& okno, int dokonceno, const QElapsedTimer& cas) {
    while (okno.Dokonceno() == dokonceno) QThread::usleep(100);
    return static_cast<double>(cas.nsecsElapsed()) / 1e9;
}

// The long search left to run to its end, once: what a search no longer
// wanted cost before it could be stopped.
void CeleDlouheHledani(benchmark::State& state) {
    for (auto _ : state) {
        if (!PomaleHledani(0)) {
            state.SkipWithError("the search did not start");
            break;
        }
        OknoZapojeni& okno = *okna->Zapojeni();
        QElapsedTimer cas;
        cas.start();
        if (!QTest::qWaitFor([&] { return !okno.Zaneprazdneno(); }, 120000)) {
            state.SkipWithError("no results");
            break;
        }
        state.SetIterationTime(static_cast<double>(cas.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(CeleDlouheHledani)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// 0: a newer keystroke in the value; 1: the designer closed; 2: the main
// window closed (the program's end: the event loop ended and the windows
// destroyed). Each stops the long search half a second after it began.
void ZastaveniHledani(benchmark::State& state) {
    const auto cim = state.range(0);
    double nejdele = 0;
    for (auto _ : state) {
        if (!PomaleHledani(500)) {
            state.SkipWithError("the search was not running after 500 ms");
            break;
        }
        OknoZapojeni& okno = *okna->Zapojeni();
        const int dokonceno = okno.Dokonceno();
        QElapsedTimer cas;
        double s = 0;
        if (cim == 0) {
            auto* hodnota = okno.findChild<QLineEdit*>(QStringLiteral("HodnotaEdit"));
            hodnota->setFocus();
            hodnota->end(false);
            cas.start();
            QTest::keyClick(hodnota, Qt::Key_5);
            s = KonecHledani(okno, dokonceno, cas);
        } else if (cim == 1) {
            cas.start();
            okno.close();
            s = KonecHledani(okno, dokonceno, cas);
        } else {
            QTimer::singleShot(0, okna->Form1(), [&] {
                cas.start();
                okna->Form1()->close();
            });
            QApplication::exec();
            okna.reset();
            s = static_cast<double>(cas.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(s);
        nejdele = std::max(nejdele, s);
    }
    state.counters["longest_ms"] = nejdele * 1e3;
    state.SetLabel(cim == 0 ? "newer keystroke" : cim == 1 ? "designer closed" : "main window closed, windows gone");
}
BENCHMARK(ZastaveniHledani)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Settings of the run's own, not the user's.
    QTemporaryDir nastaveni;
    if (nastaveni.isValid()) qputenv("XDG_CONFIG_HOME", nastaveni.path().toLocal8Bit());
    const auto aplikace = trivalo::VytvorAplikaci(argc, argv);
    okna = std::make_unique<trivalo::OknaProgramu>();
    okna->Ukaz();
    if (!QTest::qWaitForWindowExposed(okna->Form1())) return 1;
    okna->Form1()->ZapojeniButtonClick();
    if (!QTest::qWaitForWindowExposed(okna->Zapojeni())) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    okna.reset();
    return 0;
}

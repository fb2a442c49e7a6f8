// SPDX-License-Identifier: GPL-3.0-or-later
// The platform that the program's windows run on. Started with the argument
// --jako-program it starts as the program does (the platform chosen from the
// environment, then the application object) and prints the platform that Qt
// took.
#include "Platforma.h"
#include "Spusteni.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {

// Gives an environment variable back its value (or its absence) when the
// scope ends, so that a test that changes it leaves the tests after it the
// environment they started with.
class ZachovejPromennou {
public:
    explicit ZachovejPromennou(const char* jmeno)
        : jmeno_(jmeno), bylaNastavena_(qEnvironmentVariableIsSet(jmeno)), hodnota_(qgetenv(jmeno)) {}
    ~ZachovejPromennou() {
        if (bylaNastavena_)
            qputenv(jmeno_, hodnota_);
        else
            qunsetenv(jmeno_);
    }
    ZachovejPromennou(const ZachovejPromennou&) = delete;
    ZachovejPromennou& operator=(const ZachovejPromennou&) = delete;

private:
    const char* jmeno_;
    bool bylaNastavena_;
    QByteArray hodnota_;
};

}  // namespace

class TestPlatforma : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choiceByTheDisplays_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("zvolena");
        QTest::addColumn<QByteArray>("platforma");
        QTest::newRow("an X display, XWayland's or not") << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("no X display: Wayland") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("the user's choice") << QByteArray(":0") << QByteArray("wayland") << QByteArray();
    }

    void choiceByTheDisplays() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, zvolena);
        QFETCH(QByteArray, platforma);
        QCOMPARE(trivalo::platforma::PlatformaOken(display, zvolena), platforma);
    }

    // On a Wayland desktop with XWayland the program runs on X11.
    void theProgramTakesX11BesideWayland() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X display");
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.remove(QStringLiteral("QT_QPA_PLATFORM"));
        prostredi.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-trivalo-test"));
        prostredi.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        QProcess program;
        program.setProcessEnvironment(prostredi);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--jako-program")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray("xcb"));
    }

    void theUsersChoiceStands() {
        const ZachovejPromennou display("DISPLAY");
        const ZachovejPromennou platforma("QT_QPA_PLATFORM");
        qputenv("DISPLAY", ":5");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        trivalo::platforma::NastavPlatformu();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        qunsetenv("QT_QPA_PLATFORM");
        trivalo::platforma::NastavPlatformu();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    }

    // The test above leaves DISPLAY and QT_QPA_PLATFORM as they were: the
    // process's own platform is not changed behind the later tests' backs.
    void theEnvironmentIsGivenBack() {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray zvolena = qgetenv("QT_QPA_PLATFORM");
        const bool bylaZvolena = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        theUsersChoiceStands();
        QCOMPARE(qgetenv("DISPLAY"), display);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), zvolena);
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), bylaZvolena);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--jako-program") == 0) {
        const auto aplikace = trivalo::VytvorAplikaci(argc, argv);
        std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
        return 0;
    }
    QCoreApplication aplikace(argc, argv);
    TestPlatforma test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_Platforma.moc"

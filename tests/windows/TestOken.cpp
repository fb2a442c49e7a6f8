// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestOken.h"

#include <QLocale>
#include <QTemporaryDir>

#include <clocale>

void TestOken::PripravProstredi() {
    // No screen unless the run chooses one (the runs in an X server do).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A Czech user's locale: Qt and the C library both write numbers with a
    // decimal comma there, which the program's number texts must not follow.
    qputenv("LC_ALL", "cs_CZ.UTF-8");
    // The windows as the program draws them, not as a desktop's theme would.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    // Settings of the run's own, never the user's, removed at the end.
    static QTemporaryDir nastaveni;
    if (nastaveni.isValid()) qputenv("XDG_CONFIG_HOME", nastaveni.path().toLocal8Bit());
}

// The application object has taken the locale from the environment; the C
// library falls back to plain "C" when the locale is not installed.
void TestOken::initTestCase() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    QVERIFY2(QByteArray(std::localeconv()->decimal_point) == ",",
             "the C library has no Czech locale (cs_CZ.UTF-8); scripts/setup.sh generates it");
}

void TestOken::init() {
    zpravy_ = std::make_unique<OcekavaneZpravy>();
    okna_ = std::make_unique<trivalo::OknaProgramu>();
    okna_->Ukaz();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
}

void TestOken::cleanup() {
    okna_.reset();
    QVERIFY(ZpravySplneny());
    zpravy_.reset();
}

void TestOken::OcekavejZpravu(QMessageBox::Icon druh, const QString& text, QMessageBox::StandardButton odpoved) {
    zpravy_->Ocekavej(druh, text, odpoved);
}

bool TestOken::ZpravySplneny() const {
    if (zpravy_->Splneno()) return true;
    qWarning().noquote() << zpravy_->Popis();
    return false;
}

bool TestOken::ZpetZeZpravy() {
    if (!Form1()->isActiveWindow()) Form1()->activateWindow();
    if (QTest::qWaitFor([this] { return Form1()->isActiveWindow(); })) return true;
    qWarning("the main window is not active again after the message box");
    return false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: message boxes and the general error handler.
#include "Platforma.h"

#include <QApplication>
#include <QMessageBox>

namespace trivalo::platforma {

namespace {

QMessageBox::Icon Ikona(DruhZpravy druh) {
    switch (druh) {
        case DruhZpravy::Chyba: return QMessageBox::Critical;
        case DruhZpravy::Varovani: return QMessageBox::Warning;
        case DruhZpravy::Informace: return QMessageBox::Information;
    }
    // A value that matches no case still gets its box, only without an icon; Titulek answers the
    // same value with an empty title.
    return QMessageBox::NoIcon;
}

QString Titulek(DruhZpravy druh) {
    switch (druh) {
        case DruhZpravy::Chyba: return QStringLiteral("Chyba");
        case DruhZpravy::Varovani: return QStringLiteral("Upozornění");
        case DruhZpravy::Informace: return QStringLiteral("Informace");
    }
    return {};
}

}  // namespace

Odpoved Zprava(QWidget* rodic, DruhZpravy druh, Tlacitka tlacitka, std::string_view text) {
    QString zprava = ZUtf8(text);
    // Replaced one for one, so "a\r\nb" ends up with two line breaks and an empty line between.
    zprava.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const auto tlacitko = tlacitka == Tlacitka::AnoNe ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(Ikona(druh), Titulek(druh), zprava, tlacitko, rodic);
    const int vysledek = box.exec();
    // Escape or closing the box counts as No where Yes and No are offered, and as Ok where Ok
    // stands alone, so the last return serves the one-button box.
    if (vysledek == QMessageBox::Yes) return Odpoved::Ano;
    if (vysledek == QMessageBox::No) return Odpoved::Ne;
    return Odpoved::OK;
}

void ZobrazChybu(QWidget* rodic, const std::exception& chyba) {
    // The text of what() is read as UTF-8 and, unlike in Zprava, keeps any "\r".
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString::fromUtf8(chyba.what()),
                    QMessageBox::Ok, rodic);
    box.exec();
}

}  // namespace trivalo::platforma

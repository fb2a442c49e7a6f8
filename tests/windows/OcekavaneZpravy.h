// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the message boxes that a test expects, in order, and records any
// box that it did not expect (closing it, so that no test hangs on it).
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class OcekavaneZpravy : public QObject {
public:
    OcekavaneZpravy();

    // The next box must be of this kind and text; it is answered with `odpoved`.
    void Ocekavej(QMessageBox::Icon druh, const QString& text, QMessageBox::StandardButton odpoved = QMessageBox::Ok);

    // Every expected box has come and no other.
    bool Splneno() const { return fronta_.isEmpty() && neocekavane_.isEmpty(); }
    QString Popis() const;

    // The button texts of the last box answered, as the user saw them.
    QStringList TlacitkaPosledni() const { return tlacitkaPosledni_; }

private:
    struct Zprava {
        QMessageBox::Icon druh;
        QString text;
        QMessageBox::StandardButton odpoved;
    };
    void Zkontroluj();

    QTimer casovac_;
    QList<Zprava> fronta_;
    QStringList neocekavane_;
    int cekani_ = 0;
    QStringList tlacitkaPosledni_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: the sound at the end of a search.
#include "Platforma.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace trivalo::platforma {

Zvuk::Zvuk(QString soubor) : soubor_(std::move(soubor)) {}

// Defined here, where QSoundEffect is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
Zvuk::~Zvuk() = default;

void Zvuk::Prehraj() {
    QString cesta = QDir::current().absoluteFilePath(soubor_);
    if (!QFileInfo::exists(cesta))
        cesta = QDir(QCoreApplication::applicationDirPath())
                    .absoluteFilePath(QStringLiteral(TRIVALO_DATA_Z_BIN "/") + soubor_);
    // Looked up at each playing, so a file or device that appears later is used the next time.
    if (!QFileInfo::exists(cesta) || QMediaDevices::audioOutputs().isEmpty()) {
        QApplication::beep();
        return;
    }
    // Held in a member because play() returns at once; a local effect would be destroyed before it
    // sounded.
    if (!efekt_) efekt_ = std::make_unique<QSoundEffect>();
    const QUrl zdroj = QUrl::fromLocalFile(cesta);
    if (efekt_->source() != zdroj) efekt_->setSource(zdroj);
    efekt_->play();
}

}  // namespace trivalo::platforma

// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: where windows stand, and which windows are windows of
// their own.
#include "Platforma.h"

#include "Umisteni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace trivalo::platforma {

namespace {

void Vystred(QWidget* okno, QSize vnejsi) {
    const QScreen* primarni = QGuiApplication::primaryScreen();
    if (!primarni) return;  // no screen connected just now
    const QSize obrazovka = primarni->geometry().size();
    okno->move(PolohaNaStred(obrazovka.width(), vnejsi.width()), PolohaNaStred(obrazovka.height(), vnejsi.height()));
}

bool MaRamec(const QWidget* okno) { return okno->frameGeometry().size() != okno->size(); }

// A window learns its frame from the window manager only after it is on the
// screen, and a window manager may place a window that comes back from hiding
// otherwise than asked. When the window is first painted on the screen, it is
// centred again by its own frame if it has one by then; the watch ends there,
// or when the window is hidden, so that the user's own moves stay untouched.
class VystredPoOrameni : public QObject {
public:
    static inline const QString kJmeno = QStringLiteral("VystredPoOrameni");

    explicit VystredPoOrameni(QWidget* okno) : QObject(okno), okno_(okno) {
        setObjectName(kJmeno);
        okno->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt != okno_ || hotovo_) return false;
        const QEvent::Type druh = udalost->type();
        const bool naObrazovce = okno_->windowHandle() && okno_->windowHandle()->isExposed();
        if (druh == QEvent::Hide) {
            Skonci();
        } else if ((druh == QEvent::Move || druh == QEvent::Resize || druh == QEvent::Paint) && naObrazovce) {
            Skonci();
            QTimer::singleShot(0, okno_, [okno = okno_] {
                if (MaRamec(okno)) Vystred(okno, okno->frameGeometry().size());
            });
        }
        return false;
    }

private:
    void Skonci() {
        hotovo_ = true;
        okno_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* okno_;
    bool hotovo_ = false;
};

}  // namespace

void VystredAUkaz(QWidget* okno, const QWidget* vzor) {
    QSize vnejsi = okno->frameGeometry().size();
    if (!MaRamec(okno) && vzor)  // never framed yet: the frame of a window that was is the best guess
        vnejsi += vzor->frameGeometry().size() - vzor->size();
    Vystred(okno, vnejsi);
    if (okno->isHidden() && !okno->findChild<QObject*>(VystredPoOrameni::kJmeno, Qt::FindDirectChildrenOnly))
        new VystredPoOrameni(okno);
    okno->show();
    okno->raise();
    okno->activateWindow();
}

bool JeSamostatneOkno(const QWindow* okno) {
    const Qt::WindowType druh = okno->type();
    return druh == Qt::Window || druh == Qt::Dialog;
}

}  // namespace trivalo::platforma

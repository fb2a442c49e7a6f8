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

// Framed: the frame Qt knows holds the window. Just after the window manager
// has framed a window that comes back from hiding, Qt may for a while give
// its inner area as its frame, or a frame of a single pixel.
bool MaRamec(const QWidget* okno) {
    const QRect vnejsi = okno->frameGeometry(), vnitrni = okno->geometry();
    return vnejsi != vnitrni && vnejsi.contains(vnitrni);
}

// A window learns its frame from the window manager only after it is on the
// screen, and a window manager may place a window that comes back from hiding
// otherwise than asked. When the window is first painted on the screen, it is
// centred again by its own frame as soon as Qt knows it (looked for at once,
// then every 50 ms for a second); the watch ends there, or when the window
// is hidden, so that the user's own moves stay untouched.
class VystredPoOrameni : public QObject {
public:
    static inline const QString kJmeno = QStringLiteral("VystredPoOrameni");

    explicit VystredPoOrameni(QWidget* okno) : QObject(okno), okno_(okno), casovac_(this) {
        setObjectName(kJmeno);
        casovac_.setSingleShot(true);
        connect(&casovac_, &QTimer::timeout, this, &VystredPoOrameni::Zkus);
        okno->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt != okno_ || hotovo_) return false;
        const QEvent::Type druh = udalost->type();
        const bool naObrazovce = okno_->windowHandle() && okno_->windowHandle()->isExposed();
        if (druh == QEvent::Hide) {
            Skonci();
        } else if ((druh == QEvent::Move || druh == QEvent::Resize || druh == QEvent::Paint) && naObrazovce &&
                   pokusu_ == 0 && !casovac_.isActive()) {
            casovac_.start(0);
        }
        return false;
    }

private:
    static constexpr int kPokusu = 21;
    static constexpr int kOdstupMs = 50;

    void Zkus() {
        if (hotovo_) return;
        if (MaRamec(okno_)) {
            Vystred(okno_, okno_->frameGeometry().size());
            Skonci();
        } else if (++pokusu_ >= kPokusu) {
            Skonci();
        } else {
            casovac_.start(kOdstupMs);
        }
    }

    void Skonci() {
        hotovo_ = true;
        casovac_.stop();
        okno_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* okno_;
    QTimer casovac_;
    int pokusu_ = 0;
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

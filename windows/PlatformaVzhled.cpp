// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: which platform the windows run on, the program's look
// and Qt's own Czech texts, and the controls' small helpers.
#include "Platforma.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

namespace trivalo::platforma {

QByteArray PlatformaOken(const QByteArray& display, const QByteArray& zvolena) {
    if (!zvolena.isEmpty() || display.isEmpty()) return {};
    return QByteArrayLiteral("xcb");
}

void NastavPlatformu() {
    const QByteArray platforma = PlatformaOken(qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM"));
    if (!platforma.isEmpty()) qputenv("QT_QPA_PLATFORM", platforma);
}

QString ZUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

namespace {

// The forms place their controls for group boxes whose title sits on the
// frame's top line, the line running through the middle of the title's height.
// Fusion draws the frame below the title, across the controls at the top of
// the box; here it is drawn as the forms expect (the style leaves the title's
// place in the line blank).
class StylOken : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement prvek, const QStyleOption* volba, QPainter* malir,
                       const QWidget* prvekOkna) const override {
        const auto* skupina = qobject_cast<const QGroupBox*>(prvekOkna);
        if (prvek != PE_FrameGroupBox || !skupina || skupina->title().isEmpty()) {
            QProxyStyle::drawPrimitive(prvek, volba, malir, prvekOkna);
            return;
        }
        const QRect ramec = volba->rect.adjusted(0, volba->fontMetrics.height() / 2, -1, -1);
        const QColor tmava = volba->palette.window().color().darker(140);
        const QColor svetla = volba->palette.light().color();
        malir->save();
        malir->setPen(svetla);
        malir->drawRect(ramec.translated(1, 1));
        malir->setPen(tmava);
        malir->drawRect(ramec);
        malir->restore();
    }
};

// A drop-down list as a screen reader meets it: by its accessible name, what
// the list chooses, with the chosen item as its value. Qt on Linux gives the
// chosen item as the name of every list ("Řada E12"); a list without a name of
// its own keeps that here. The items stay the list's one child.
class RozbalovaciSeznam : public QAccessibleWidget {
public:
    explicit RozbalovaciSeznam(QComboBox* seznam) : QAccessibleWidget(seznam, QAccessible::ComboBox) {}

    QString text(QAccessible::Text druh) const override {
        if (druh == QAccessible::Value || (druh == QAccessible::Name && Seznam()->accessibleName().isEmpty()))
            return Seznam()->currentText();
        return QAccessibleWidget::text(druh);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Seznam()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* dite) const override {
        return dite && dite->object() == Seznam()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State stav = QAccessibleWidget::state();
        stav.expandable = true;
        stav.expanded = Seznam()->view()->isVisible();
        return stav;
    }

    // Opening and closing the list, as Qt's own interface does it.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& akce) override {
        if (akce != showMenuAction() && akce != pressAction()) return;
        if (Seznam()->view()->isVisible())
            Seznam()->hidePopup();
        else
            Seznam()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Seznam() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* PristupnostSeznamu(const QString& trida, QObject* objekt) {
    auto* seznam = qobject_cast<QComboBox*>(objekt);
    if (trida != QLatin1String("QComboBox") || !seznam || seznam->isEditable()) return nullptr;
    return new RozbalovaciSeznam(seznam);
}

}  // namespace

void PripravAplikaci(QApplication& aplikace) {
    QAccessible::installFactory(PristupnostSeznamu);
    // Every window without an icon of its own shows the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Trivalo.svg")));
    aplikace.setStyle(new StylOken(QStyleFactory::create(QStringLiteral("Fusion"))));
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(preklad);
}

StavovyRadek::StavovyRadek(QWidget* radek) : radek_(radek) {
    for (int i = 0;; ++i) {
        auto* panel = radek->findChild<QLabel*>(radek->objectName() + QStringLiteral("Panel") + QString::number(i));
        if (!panel) break;
        panely_.append(panel);
    }
}

QString StavovyRadek::Text(int panel) const { return panely_.at(panel)->text(); }

void StavovyRadek::NastavText(int panel, const QString& text) { panely_.at(panel)->setText(text); }

void StavovyRadek::Aktualizuj() { radek_->repaint(); }

void NastavTextVpravo(QLabel* popisek, const QString& text) {
    const QRect puvodni = popisek->geometry();
    popisek->setText(text);
    const int sirka = popisek->sizeHint().width();
    popisek->setGeometry(puvodni.x() + puvodni.width() - sirka, puvodni.y(), sirka, puvodni.height());
}

QColor BarvaNaObrazovce(Barva barva) {
    return QColor(static_cast<int>(barva & 0xFFU), static_cast<int>((barva >> 8) & 0xFFU),
                  static_cast<int>((barva >> 16) & 0xFFU));
}

void NastavBarvu(QWidget* prvek, Barva barva) {
    prvek->setProperty("Color", barva);
    QPalette paleta = prvek->palette();
    paleta.setColor(QPalette::Window, BarvaNaObrazovce(barva));
    prvek->setPalette(paleta);
    prvek->setAutoFillBackground(true);
}

void NastavPozici(QProgressBar* pruh, int pozice) {
    if (pozice < pruh->minimum())
        pruh->reset();
    else
        pruh->setValue(pozice);
}

}  // namespace trivalo::platforma

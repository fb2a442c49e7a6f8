// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemaZapojeni.h"

#include "Platforma.h"
#include "TextyZapojeni.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace trivalo;

namespace {

// The drawing's measures, in the window's logical pixels.
constexpr int kOkraj = 8;       // the card's inner margin
constexpr int kTeloSirka = 58;  // a resistor's rectangle
constexpr int kTeloVyska = 18;
constexpr int kPrivod = 10;      // the wire on each side of a resistor
constexpr int kPopis = 15;       // the value above a resistor
constexpr int kMezeraVetvi = 8;  // between the branches of a parallel group
constexpr int kSbernice = 10;    // from a parallel group's ends to its branches
constexpr int kKoncovka = 16;    // the leads to the terminals
constexpr int kSvorka = 3;       // a terminal's radius
constexpr int kPruh = 4;         // a colour band's width
constexpr int kMeziPruhy = 3;

struct Rozmer {
    int sirka = 0, vyska = 0, osa = 0;  // osa: the wire's height from the top
};

Rozmer Zmer(const UzelSite& u) {
    if (u.spojeni == 0) return {kTeloSirka + 2 * kPrivod, kPopis + kTeloVyska + 6, kPopis + 2 + kTeloVyska / 2};
    Rozmer r;
    if (u.spojeni == '+') {
        int dole = 0;
        for (const UzelSite& d : u.deti) {
            const Rozmer rd = Zmer(d);
            r.sirka += rd.sirka;
            r.osa = std::max(r.osa, rd.osa);
            dole = std::max(dole, rd.vyska - rd.osa);
        }
        r.vyska = r.osa + dole;
        return r;
    }
    int nejsirsi = 0, y = 0, prvniOsa = 0, posledniOsa = 0;
    for (std::size_t i = 0; i < u.deti.size(); ++i) {
        const Rozmer rd = Zmer(u.deti[i]);
        nejsirsi = std::max(nejsirsi, rd.sirka);
        if (i == 0) prvniOsa = rd.osa;
        posledniOsa = y + rd.osa;
        y += rd.vyska + kMezeraVetvi;
    }
    r.sirka = nejsirsi + 2 * kSbernice;
    r.vyska = y - kMezeraVetvi;
    r.osa = (prvniOsa + posledniOsa) / 2;
    return r;
}

void Tecka(QPainter& p, QPoint kde) {
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(kde), 2.5, 2.5);
    p.restore();
}

void KresliOdpor(QPainter& p, const ClenZapojeni& clen, int x, int osa) {
    p.drawLine(x, osa, x + kPrivod, osa);
    p.drawLine(x + kPrivod + kTeloSirka, osa, x + 2 * kPrivod + kTeloSirka, osa);
    const QRect telo(x + kPrivod, osa - kTeloVyska / 2, kTeloSirka, kTeloVyska);
    p.save();
    p.setBrush(QColor(0xF3, 0xE9, 0xD2));
    p.drawRect(telo);
    if (clen.prouzky) {
        const std::vector<int>& barvy = clen.prouzky->barvy;
        const std::size_t cislic = clen.prouzky->triCislice ? 3 : 2;
        p.setPen(Qt::NoPen);
        int px = telo.left() + 7;
        for (std::size_t i = 0; i < barvy.size(); ++i) {
            // The tolerance band stands apart at the right end.
            const int bx = i == cislic + 1 ? telo.right() - 7 - kPruh : px;
            p.setBrush(platforma::BarvaNaObrazovce(BarvyProuzku.at(static_cast<std::size_t>(barvy[i]))));
            p.drawRect(QRect(bx, telo.top() + 1, kPruh, telo.height() - 1));
            px += kPruh + kMeziPruhy;
        }
    }
    p.restore();
    p.save();
    QFont maly = p.font();
    maly.setPixelSize(11);
    p.setFont(maly);
    p.drawText(QRect(x, telo.top() - kPopis - 2, 2 * kPrivod + kTeloSirka, kPopis), Qt::AlignHCenter | Qt::AlignBottom,
               platforma::ZUtf8(clen.kod));
    p.restore();
}

// Draws the network's node u with its left end at x and its wire at height osa.
void KresliUzel(QPainter& p, const UzelSite& u, const SitZapojeni& sit, int x, int osa) {
    if (u.spojeni == 0) return KresliOdpor(p, sit.cleny.at(static_cast<std::size_t>(u.clen)), x, osa);
    const Rozmer r = Zmer(u);
    if (u.spojeni == '+') {
        for (const UzelSite& d : u.deti) {
            KresliUzel(p, d, sit, x, osa);
            x += Zmer(d).sirka;
        }
        return;
    }
    const int vlevo = x + kSbernice, vpravo = x + r.sirka - kSbernice;
    int y = osa - r.osa, prvni = 0, posledni = 0;
    for (std::size_t i = 0; i < u.deti.size(); ++i) {
        const Rozmer rd = Zmer(u.deti[i]);
        const int osaVetve = y + rd.osa;
        if (i == 0) prvni = osaVetve;
        posledni = osaVetve;
        KresliUzel(p, u.deti[i], sit, vlevo, osaVetve);
        p.drawLine(vlevo + rd.sirka, osaVetve, vpravo, osaVetve);
        y += rd.vyska + kMezeraVetvi;
    }
    p.drawLine(vlevo, prvni, vlevo, posledni);
    p.drawLine(vpravo, prvni, vpravo, posledni);
    p.drawLine(x, osa, vlevo, osa);
    p.drawLine(vpravo, osa, x + r.sirka, osa);
    Tecka(p, QPoint(vlevo, osa));
    Tecka(p, QPoint(vpravo, osa));
}

void Svorka(QPainter& p, QPoint kde, const QString& popis, Qt::Alignment zarovnani) {
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(kde), kSvorka, kSvorka);
    p.restore();
    if (popis.isEmpty()) return;
    const QRect misto =
        zarovnani & Qt::AlignLeft ? QRect(kde.x() + 6, kde.y() - 8, 80, 16) : QRect(kde.x() - 40, kde.y() - 24, 80, 16);
    p.drawText(misto, zarovnani | Qt::AlignVCenter, popis);
}

constexpr int kZem = 22;  // the ground symbol's room

}  // namespace

SchemaZapojeni::SchemaZapojeni(VysledekZapojeni vysledek, RezimZapojeni rezim, ZpusobDelice zpusob, QWidget* parent)
    : QWidget(parent), vysledek_(std::move(vysledek)), rezim_(rezim), zpusob_(zpusob) {
    radky_ = texty::Radky(vysledek_, rezim_);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(texty::PristupnyNazev(vysledek_, rezim_));
    setAccessibleDescription(texty::Nadpis(vysledek_, rezim_));
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

QString SchemaZapojeni::Vzorec() const { return texty::Vzorec(vysledek_, rezim_); }

void SchemaZapojeni::Kopiruj() const { QGuiApplication::clipboard()->setText(Vzorec()); }

int SchemaZapojeni::VyskaTextu() const {
    const int radek = fontMetrics().lineSpacing();
    return radek * (2 + static_cast<int>(radky_.size()));
}

QSize SchemaZapojeni::VelikostSchematu() const {
    if (vysledek_.site.empty()) return {};
    if (vysledek_.site.size() == 1) {
        const Rozmer r = Zmer(StromTvaru(vysledek_.site.front().tvar));
        return {r.sirka + 2 * kKoncovka + 2 * kSvorka, r.vyska};
    }
    const Rozmer h = Zmer(StromTvaru(vysledek_.site[0].tvar));
    const Rozmer d = Zmer(StromTvaru(vysledek_.site[1].tvar));
    const int nahore = std::max({h.osa, d.osa, kPopis + 12});
    const int dole = std::max(h.vyska - h.osa, d.vyska - d.osa) + 30;
    return {kSvorka * 2 + kKoncovka * 3 + h.sirka + d.sirka + kZem + 30, nahore + dole};
}

QSize SchemaZapojeni::sizeHint() const {
    const QSize schema = VelikostSchematu();
    int sirka = schema.width();
    for (const QString& r : radky_) sirka = std::max(sirka, fontMetrics().horizontalAdvance(r));
    QFont tucne = font();
    tucne.setBold(true);
    sirka = std::max(sirka, QFontMetrics(tucne).horizontalAdvance(Vzorec()));
    return {sirka + 2 * kOkraj, VyskaTextu() + schema.height() + 3 * kOkraj};
}

QSize SchemaZapojeni::minimumSizeHint() const { return {VelikostSchematu().width() + 2 * kOkraj, sizeHint().height()}; }

void SchemaZapojeni::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& paleta = palette();
    const QRectF karta = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(hasFocus() ? paleta.highlight().color() : paleta.mid().color(), hasFocus() ? 2 : 1));
    p.setBrush(paleta.base());
    p.drawRoundedRect(karta, 4, 4);

    p.setPen(paleta.text().color());
    const int radek = fontMetrics().lineSpacing();
    int y = kOkraj;
    QFont tucne = font();
    tucne.setBold(true);
    p.setFont(tucne);
    p.setPen(paleta.placeholderText().color());
    p.drawText(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter,
               texty::Nadpis(vysledek_, rezim_));
    y += radek;
    p.setPen(paleta.text().color());
    p.drawText(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter, Vzorec());
    y += radek;
    p.setFont(font());
    for (const QString& r : radky_) {
        p.drawText(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter, r);
        y += radek;
    }
    KresliSchema(p, QPoint(kOkraj, y + kOkraj));
}

void SchemaZapojeni::KresliSchema(QPainter& p, QPoint kde) const {
    if (vysledek_.site.empty()) return;
    p.save();
    p.setPen(QPen(palette().text().color(), 1.3));
    if (vysledek_.site.size() == 1) {
        const SitZapojeni& sit = vysledek_.site.front();
        const UzelSite& strom = StromTvaru(sit.tvar);
        const Rozmer r = Zmer(strom);
        const int osa = kde.y() + r.osa;
        int x = kde.x() + kSvorka;
        Svorka(p, QPoint(x, osa), {}, Qt::AlignLeft);
        p.drawLine(x + kSvorka, osa, x + kKoncovka, osa);
        KresliUzel(p, strom, sit, x + kKoncovka, osa);
        x += kKoncovka + r.sirka;
        p.drawLine(x, osa, x + kKoncovka - kSvorka, osa);
        Svorka(p, QPoint(x + kKoncovka, osa), {}, Qt::AlignLeft);
        p.restore();
        return;
    }
    // A divider: input, the top leg, the tap, the bottom leg, ground.
    const texty::UzlyDelice uzly = texty::Uzly(zpusob_);
    const UzelSite& horni = StromTvaru(vysledek_.site[0].tvar);
    const UzelSite& dolni = StromTvaru(vysledek_.site[1].tvar);
    const Rozmer h = Zmer(horni), d = Zmer(dolni);
    const int nahore = std::max({h.osa, d.osa, kPopis + 12});
    const int osa = kde.y() + nahore;
    const int dole = std::max(h.vyska - h.osa, d.vyska - d.osa);
    int x = kde.x() + kSvorka;
    Svorka(p, QPoint(x, osa), uzly.vstup, Qt::AlignHCenter);
    p.drawLine(x + kSvorka, osa, x + kKoncovka, osa);
    x += kKoncovka;
    KresliUzel(p, horni, vysledek_.site[0], x, osa);
    x += h.sirka;
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    // The tap, led down below both legs.
    Tecka(p, QPoint(x, osa));
    const int odbocka = osa + dole + 14;
    p.drawLine(x, osa, x, odbocka - kSvorka);
    Svorka(p, QPoint(x, odbocka), uzly.odbocka, Qt::AlignLeft);
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    KresliUzel(p, dolni, vysledek_.site[1], x, osa);
    x += d.sirka;
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    // Ground.
    p.drawLine(x, osa, x, osa + 10);
    for (int i = 0; i < 3; ++i) {
        const int pul = 8 - 3 * i;
        p.drawLine(x - pul, osa + 10 + 4 * i, x + pul, osa + 10 + 4 * i);
    }
    p.drawText(QRect(x + 12, osa + 6, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, uzly.zem);
    p.restore();
}

void SchemaZapojeni::keyPressEvent(QKeyEvent* udalost) {
    if (udalost->matches(QKeySequence::Copy)) {
        Kopiruj();
        return;
    }
    if (udalost->key() == Qt::Key_Up || udalost->key() == Qt::Key_Down) {
        Q_EMIT Sousedni(this, udalost->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(udalost);
}

// The menu has no event loop of its own: a search that ends while it is open
// replaces this result, and the menu goes with it.
void SchemaZapojeni::contextMenuEvent(QContextMenuEvent* udalost) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* kopirovat = menu->addAction(texty::KopirovatVzorec());
    kopirovat->setShortcut(QKeySequence::Copy);
    connect(kopirovat, &QAction::triggered, this, &SchemaZapojeni::Kopiruj);
    menu->popup(udalost->globalPos());
}

void SchemaZapojeni::focusInEvent(QFocusEvent* udalost) {
    QWidget::focusInEvent(udalost);
    update();
}

void SchemaZapojeni::focusOutEvent(QFocusEvent* udalost) {
    QWidget::focusOutEvent(udalost);
    update();
}

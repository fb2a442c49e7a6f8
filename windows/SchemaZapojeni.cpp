// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemaZapojeni.h"

#include "Platforma.h"
#include "TextyZapojeni.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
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
// The body's beige, and the bands as light as the body or lighter (white,
// yellow, silver) that get an edge darker by kObrys per cent.
const QColor kTelo(0xF3, 0xE9, 0xD2);
constexpr int kSvetlyProuzek = 120;
constexpr int kObrys = 175;

}  // namespace

// The painter of a card, which notes where each text goes when asked (the
// tests check that none leaves the card).
struct SchemaZapojeni::Platno {
    QPainter& p;
    QList<QRect>* texty = nullptr;

    void Napis(const QRect& misto, int zarovnani, const QString& text) const {
        p.drawText(misto, zarovnani, text);
        if (texty) *texty << p.transform().mapRect(p.boundingRect(misto, zarovnani, text));
    }
};

namespace {

using Platno = SchemaZapojeni::Platno;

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

// A band in its colour. Gold and silver shine as metals, light across the
// middle of the band and dark at its ends, so that gold is not taken for
// yellow nor silver for grey; a light band has a darker edge of its own
// colour, so that white does not melt into the body.
void KresliProuzek(QPainter& p, int barva, QRectF kde) {
    p.save();
    if (barva == barvy::Zlata || barva == barvy::Stribrna) {
        const bool zlata = barva == barvy::Zlata;
        const QColor tmava = zlata ? QColor(0x8A, 0x63, 0x10) : QColor(0x6E, 0x72, 0x78);
        const QColor svetla = zlata ? QColor(0xF4, 0xD8, 0x7A) : QColor(0xF2, 0xF4, 0xF6);
        QLinearGradient lesk(kde.topLeft(), kde.bottomLeft());
        lesk.setColorAt(0, tmava);
        lesk.setColorAt(0.45, svetla);
        lesk.setColorAt(1, tmava);
        p.setBrush(lesk);
        p.setPen(QPen(tmava.darker(130), 0.8));
    } else {
        const QColor c = platforma::BarvaNaObrazovce(BarvyProuzku.at(static_cast<std::size_t>(barva)));
        p.setBrush(c);
        if (c.lightness() > kSvetlyProuzek)
            p.setPen(QPen(c.darker(kObrys), 0.8));
        else
            p.setPen(Qt::NoPen);
    }
    p.drawRect(kde.adjusted(0.4, 0.4, -0.4, -0.4));
    p.restore();
}

void KresliOdpor(const Platno& k, const ClenZapojeni& clen, int x, int osa) {
    QPainter& p = k.p;
    p.drawLine(x, osa, x + kPrivod, osa);
    p.drawLine(x + kPrivod + kTeloSirka, osa, x + 2 * kPrivod + kTeloSirka, osa);
    const QRect telo(x + kPrivod, osa - kTeloVyska / 2, kTeloSirka, kTeloVyska);
    p.save();
    p.setBrush(kTelo);
    p.drawRect(telo);
    if (clen.prouzky) {
        const std::vector<int>& barvy = clen.prouzky->barvy;
        const std::size_t cislic = clen.prouzky->triCislice ? 3 : 2;
        int px = telo.left() + 7;
        for (std::size_t i = 0; i < barvy.size(); ++i) {
            // The tolerance band stands apart at the right end.
            const int bx = i == cislic + 1 ? telo.right() - 7 - kPruh : px;
            KresliProuzek(p, barvy[i], QRectF(bx, telo.top() + 0.5, kPruh, telo.height()));
            px += kPruh + kMeziPruhy;
        }
    }
    p.restore();
    p.save();
    QFont maly = p.font();
    maly.setPixelSize(11);
    p.setFont(maly);
    k.Napis(QRect(x, telo.top() - kPopis - 2, 2 * kPrivod + kTeloSirka, kPopis), Qt::AlignHCenter | Qt::AlignBottom,
            platforma::ZUtf8(clen.kod));
    p.restore();
}

// Draws the network's node u with its left end at x and its wire at height osa.
void KresliUzel(const Platno& k, const UzelSite& u, const SitZapojeni& sit, int x, int osa) {
    if (u.spojeni == 0) return KresliOdpor(k, sit.cleny.at(static_cast<std::size_t>(u.clen)), x, osa);
    QPainter& p = k.p;
    const Rozmer r = Zmer(u);
    if (u.spojeni == '+') {
        for (const UzelSite& d : u.deti) {
            KresliUzel(k, d, sit, x, osa);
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
        KresliUzel(k, u.deti[i], sit, vlevo, osaVetve);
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

void Svorka(const Platno& k, QPoint kde, const QString& popis, Qt::Alignment zarovnani) {
    QPainter& p = k.p;
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(kde), kSvorka, kSvorka);
    p.restore();
    if (popis.isEmpty()) return;
    const QRect misto =
        zarovnani & Qt::AlignLeft ? QRect(kde.x() + 6, kde.y() - 8, 80, 16) : QRect(kde.x() - 40, kde.y() - 24, 80, 16);
    k.Napis(misto, zarovnani | Qt::AlignVCenter, popis);
}

constexpr int kZem = 22;     // the ground symbol's room
constexpr int kOdZeme = 12;  // from the ground symbol to its label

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

QString SchemaZapojeni::Radek() const {
    return Vzorec() + QStringLiteral(", ") + texty::RadkyHodnot(vysledek_, rezim_).join(QStringLiteral(", "));
}

void SchemaZapojeni::Kopiruj() const { QGuiApplication::clipboard()->setText(Radek()); }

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
    // Room for the ground symbol and its label, or an inverting stage's input terminal and its.
    const int popisKonce = fontMetrics().horizontalAdvance(Uzly().zem);
    const bool svorka = rezim_ == RezimZapojeni::Zesileni && vysledek_.invertujici;
    const int zaZemi = std::max({kZem + 30, kSvorka + kOdZeme + popisKonce, svorka ? kKoncovka + 8 + popisKonce : 0});
    return {PredVstupem() + kSvorka * 2 + kKoncovka * 3 + h.sirka + d.sirka + zaZemi, nahore + dole};
}

// The input's label stands centred over its terminal at the left end: the
// drawing moves right by what of it would stand out of the card.
texty::UzlyDelice SchemaZapojeni::Uzly() const {
    return rezim_ == RezimZapojeni::Zesileni ? texty::UzlyZesileni(vysledek_.invertujici) : texty::Uzly(zpusob_);
}

int SchemaZapojeni::PredVstupem() const {
    if (vysledek_.site.size() < 2) return 0;
    return std::max(0, (fontMetrics().horizontalAdvance(Uzly().vstup) + 1) / 2 - kSvorka);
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

// No narrower than its texts: a card never cuts its lines, the list scrolls instead.
QSize SchemaZapojeni::minimumSizeHint() const { return sizeHint(); }

void SchemaZapojeni::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Kresli(Platno{p});
}

QList<QRect> SchemaZapojeni::ObdelnikyTextu() const {
    QImage obraz(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(devicePixelRatio());
    QPainter p(&obraz);
    p.setFont(font());
    QList<QRect> texty;
    Kresli(Platno{p, &texty});
    return texty;
}

void SchemaZapojeni::Kresli(const Platno& k) const {
    QPainter& p = k.p;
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
    k.Napis(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter,
            texty::Nadpis(vysledek_, rezim_));
    y += radek;
    p.setPen(paleta.text().color());
    k.Napis(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter, Vzorec());
    y += radek;
    p.setFont(font());
    for (const QString& r : radky_) {
        k.Napis(QRect(kOkraj, y, width() - 2 * kOkraj, radek), Qt::AlignLeft | Qt::AlignVCenter, r);
        y += radek;
    }
    KresliSchema(k, QPoint(kOkraj, y + kOkraj));
}

void SchemaZapojeni::KresliSchema(const Platno& k, QPoint kde) const {
    if (vysledek_.site.empty()) return;
    QPainter& p = k.p;
    p.save();
    p.setPen(QPen(palette().text().color(), 1.3));
    if (vysledek_.site.size() == 1) {
        const SitZapojeni& sit = vysledek_.site.front();
        const UzelSite& strom = StromTvaru(sit.tvar);
        const Rozmer r = Zmer(strom);
        const int osa = kde.y() + r.osa;
        int x = kde.x() + kSvorka;
        Svorka(k, QPoint(x, osa), {}, Qt::AlignLeft);
        p.drawLine(x + kSvorka, osa, x + kKoncovka, osa);
        KresliUzel(k, strom, sit, x + kKoncovka, osa);
        x += kKoncovka + r.sirka;
        p.drawLine(x, osa, x + kKoncovka - kSvorka, osa);
        Svorka(k, QPoint(x + kKoncovka, osa), {}, Qt::AlignLeft);
        p.restore();
        return;
    }
    // A divider: input, the top leg, the tap, the bottom leg, ground.
    const texty::UzlyDelice uzly = Uzly();
    const UzelSite& horni = StromTvaru(vysledek_.site[0].tvar);
    const UzelSite& dolni = StromTvaru(vysledek_.site[1].tvar);
    const Rozmer h = Zmer(horni), d = Zmer(dolni);
    const int nahore = std::max({h.osa, d.osa, kPopis + 12});
    const int osa = kde.y() + nahore;
    const int dole = std::max(h.vyska - h.osa, d.vyska - d.osa);
    int x = kde.x() + PredVstupem() + kSvorka;
    Svorka(k, QPoint(x, osa), uzly.vstup, Qt::AlignHCenter);
    p.drawLine(x + kSvorka, osa, x + kKoncovka, osa);
    x += kKoncovka;
    KresliUzel(k, horni, vysledek_.site[0], x, osa);
    x += h.sirka;
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    // The tap, led down below both legs.
    Tecka(p, QPoint(x, osa));
    const int odbocka = osa + dole + 14;
    p.drawLine(x, osa, x, odbocka - kSvorka);
    Svorka(k, QPoint(x, odbocka), uzly.odbocka, Qt::AlignLeft);
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    KresliUzel(k, dolni, vysledek_.site[1], x, osa);
    // A gain's legs by their names, below them.
    if (!vysledek_.nazevDolni.empty()) {
        const int pod = osa + dole + 2;
        k.Napis(QRect(x - kKoncovka * 2 - h.sirka, pod, h.sirka, 16), Qt::AlignHCenter | Qt::AlignTop,
                platforma::ZUtf8(vysledek_.nazevHorni));
        k.Napis(QRect(x, pod, d.sirka, 16), Qt::AlignHCenter | Qt::AlignTop, platforma::ZUtf8(vysledek_.nazevDolni));
    }
    x += d.sirka;
    p.drawLine(x, osa, x + kKoncovka, osa);
    x += kKoncovka;
    // An inverting stage's input, a terminal; else ground.
    if (rezim_ == RezimZapojeni::Zesileni && vysledek_.invertujici) {
        p.drawLine(x, osa, x + kKoncovka - kSvorka, osa);
        Svorka(k, QPoint(x + kKoncovka, osa), uzly.zem, Qt::AlignLeft);
        p.restore();
        return;
    }
    p.drawLine(x, osa, x, osa + 10);
    for (int i = 0; i < 3; ++i) {
        const int pul = 8 - 3 * i;
        p.drawLine(x - pul, osa + 10 + 4 * i, x + pul, osa + 10 + 4 * i);
    }
    k.Napis(QRect(x + kOdZeme, osa + 6, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, uzly.zem);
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
    QAction* kopirovat = menu->addAction(texty::KopirovatVysledek());
    kopirovat->setShortcut(QKeySequence::Copy);
    connect(kopirovat, &QAction::triggered, this, &SchemaZapojeni::Kopiruj);
    QAction* vse = menu->addAction(texty::KopirovatVse());
    vse->setShortcut(kKopirovatVse);
    connect(vse, &QAction::triggered, this, &SchemaZapojeni::KopirovatVse);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextyZapojeni.h"

#include "Platforma.h"

namespace trivalo::texty {

namespace {

QString Nazev(PoleZadani pole) {
    switch (pole) {
        case PoleZadani::Hodnota: return QStringLiteral("Hodnota");
        case PoleZadani::Vstup: return QStringLiteral("Vstup");
        case PoleZadani::Vystup: return QStringLiteral("Výstup");
        case PoleZadani::Pomer: return QStringLiteral("Poměr");
        case PoleZadani::CelkemOd: return QStringLiteral("Celkem od");
        case PoleZadani::CelkemDo: return QStringLiteral("Celkem do");
        case PoleZadani::Zasoba: return QStringLiteral("Zásoba");
        case PoleZadani::Od: return QStringLiteral("Rozsah od");
        case PoleZadani::Po: return QStringLiteral("Rozsah do");
        case PoleZadani::Vyjmout: return QStringLiteral("Bez hodnot");
    }
    return {};
}

QString Uvozovky(const std::string& text) { return QStringLiteral("„%1“").arg(platforma::ZUtf8(text).trimmed()); }

const QString kZapisy = QStringLiteral("Pište jej např. 4k7, 4,7 k, 470R, 0R47 nebo 2M2.");

// "z 1 odporu", "ze 2 odporů", ...
QString ZOdporu(int n) { return n == 1 ? QStringLiteral("z 1 odporu") : QStringLiteral("ze %1 odporů").arg(n); }

}  // namespace

QString Problem(const ProblemZadani& p) {
    const QString co = Nazev(p.pole) + QStringLiteral(": ");
    const QString text = Uvozovky(p.text);
    switch (p.vada) {
        case VadaZadani::Prazdne: return co + QStringLiteral("zadejte hodnotu.");
        case VadaZadani::NeniOdpor: return co + text + QStringLiteral(" není odpor. ") + kZapisy;
        case VadaZadani::NeniCislo: return co + text + QStringLiteral(" není číslo. Pište jej např. 3,3 nebo 12 V.");
        case VadaZadani::NeniKladne: return co + text + QStringLiteral(" musí být větší než nula.");
        case VadaZadani::MocCislic: return co + text + QStringLiteral(" má příliš mnoho číslic.");
        case VadaZadani::MimoRozsah: return co + text + QStringLiteral(" leží mimo hodnoty od 0R1 do 1G.");
        case VadaZadani::OdNadPo: return co + text + QStringLiteral(" je větší než horní mez.");
        case VadaZadani::PomerMimo: return co + text + QStringLiteral(" musí být větší než 0 a menší než 1.");
        case VadaZadani::VystupNadVstupem: return co + QStringLiteral("výstupní napětí musí být menší než vstupní.");
        case VadaZadani::ReferenceNadVystupem:
            return co + QStringLiteral("výstupní napětí musí být větší než reference.");
        case VadaZadani::VadneRadky: return co + QStringLiteral("opravte označené řádky.");
        case VadaZadani::PrazdnaZasoba: return co + QStringLiteral("zapište alespoň jednu hodnotu.");
        case VadaZadani::ZadnaHodnota: return co + QStringLiteral("v rozsahu nezbyla žádná hodnota.");
        case VadaZadani::MocHodnot:
            return co + QStringLiteral(
                            "na zapojení tří a čtyř odporů (a dvou ve větvi) je hodnot příliš mnoho, "
                            "nejvýše 2500. Zužte rozsah.");
    }
    return co + text;
}

QString VadnyRadek(const VadnyRadekZasoby& r) {
    const QString co = QStringLiteral("Řádek %1: ").arg(r.radek);
    const QString text = Uvozovky(r.text);
    switch (r.vada) {
        case VadaRadkuZasoby::NeniUtf8: return co + QStringLiteral("není text v UTF-8.");
        case VadaRadkuZasoby::NeniOdpor: return co + text + QStringLiteral(" není odpor. ") + kZapisy;
        case VadaRadkuZasoby::NeniKladna: return co + text + QStringLiteral(" – odpor musí být větší než nula.");
        case VadaRadkuZasoby::MocCislic: return co + text + QStringLiteral(" má příliš mnoho číslic.");
        case VadaRadkuZasoby::MimoRozsah: return co + text + QStringLiteral(" leží mimo hodnoty od 0R1 do 1G.");
        case VadaRadkuZasoby::VelkyPocet: return co + text + QStringLiteral(" – počet kusů je příliš velký.");
        case VadaRadkuZasoby::PocetBezHodnoty: return co + text + QStringLiteral(" – počet kusů bez hodnoty.");
        case VadaRadkuZasoby::MocHodnot: return co + text + QStringLiteral(" – zásoba má víc než 10 000 hodnot.");
        case VadaRadkuZasoby::DlouhyRadek:
            return co + QStringLiteral("je delší než %1 bajtů, další řádky se nečtou.").arg(kNejdelsiRadekZasoby);
    }
    return co + text;
}

QString Nadpis(const VysledekZapojeni& v, RezimZapojeni rezim) {
    switch (v.druh) {
        case DruhVysledku::Nejlepsi: return QStringLiteral("%1. nejlepší").arg(v.cislo);
        case DruhVysledku::NejlepsiZPoctu: return QStringLiteral("Nejlepší ") + ZOdporu(v.cislo);
        case DruhVysledku::JedenVeVetvi: return QStringLiteral("Nejlepší s jedním odporem ve větvi");
    }
    return rezim == RezimZapojeni::Odpor ? QStringLiteral("Zapojení") : QStringLiteral("Dělič");
}

QString Vzorec(const VysledekZapojeni& v, RezimZapojeni rezim) {
    if (rezim == RezimZapojeni::Odpor || v.site.size() < 2) return platforma::ZUtf8(v.site.front().vzorec);
    return QStringLiteral("horní %1, dolní %2")
        .arg(platforma::ZUtf8(v.site[0].vzorec), platforma::ZUtf8(v.site[1].vzorec));
}

QStringList Radky(const VysledekZapojeni& v, RezimZapojeni rezim) {
    const QString odchylka =
        QStringLiteral("odchylka %1 (%2)").arg(platforma::ZUtf8(v.procenta), platforma::ZUtf8(v.ppm));
    if (rezim == RezimZapojeni::Odpor)
        return {QStringLiteral("celkem %1, %2").arg(platforma::ZUtf8(v.celekText), odchylka)};
    QStringList radky{QStringLiteral("poměr %1, %2").arg(platforma::ZUtf8(v.pomer), odchylka)};
    if (!v.vystup.empty())
        radky << QStringLiteral("výstup %1, proud %2").arg(platforma::ZUtf8(v.vystup), platforma::ZUtf8(v.proud));
    QString celkem = QStringLiteral("celkem %1").arg(platforma::ZUtf8(v.celekText));
    if (!v.vykonHorni.empty())
        celkem += QStringLiteral(", výkon horní %1, dolní %2")
                      .arg(platforma::ZUtf8(v.vykonHorni), platforma::ZUtf8(v.vykonDolni));
    radky << celkem;
    return radky;
}

QString PristupnyNazev(const VysledekZapojeni& v, RezimZapojeni rezim) {
    return Vzorec(v, rezim) + QStringLiteral(", ") + Radky(v, rezim).join(QStringLiteral(", ")) + QStringLiteral(" (") +
           Nadpis(v, rezim).toLower() + QStringLiteral(")");
}

UzlyDelice Uzly(ZpusobDelice zpusob) {
    switch (zpusob) {
        case ZpusobDelice::Napeti: return {QStringLiteral("Vin"), QStringLiteral("Vout"), QStringLiteral("0 V")};
        case ZpusobDelice::ZpetnaVazba: return {QStringLiteral("Vout"), QStringLiteral("FB"), QStringLiteral("0 V")};
        case ZpusobDelice::Pomer: return {QStringLiteral("vstup"), QStringLiteral("výstup"), QStringLiteral("0 V")};
    }
    return {};
}

QString PopisVstupu(ZpusobDelice zpusob) {
    return zpusob == ZpusobDelice::ZpetnaVazba ? QStringLiteral("&Reference (Vref):") : QStringLiteral("&Vstup (Vin):");
}

QString NazevVstupu(ZpusobDelice zpusob) {
    return zpusob == ZpusobDelice::ZpetnaVazba ? QStringLiteral("Referenční napětí") : QStringLiteral("Vstupní napětí");
}

QString Hledam() { return QStringLiteral("Hledám…"); }

QString Nalezeno(std::size_t vysledku, std::size_t hodnot, qint64 ms) {
    return QStringLiteral("Nalezeno %1 zapojení (hodnot: %2) za %3 ms").arg(vysledku).arg(hodnot).arg(ms);
}

QString NicNenalezeno() { return QStringLiteral("Žádné zapojení nevyhovuje."); }
QString OpravteZadani() { return QStringLiteral("Opravte zadání."); }
QString KopirovatVzorec() { return QStringLiteral("&Kopírovat vzorec"); }
QString NacteniZasoby() { return QStringLiteral("Načíst zásobu"); }
QString FiltrZasoby() { return QStringLiteral("Textové soubory (*.txt);;Všechny soubory (*)"); }

QString NelzeNacist(const QString& soubor, const QString& duvod) {
    return QStringLiteral("Soubor „%1“ nelze načíst: %2").arg(soubor, duvod);
}

QString NeniUtf8(const QString& soubor) { return QStringLiteral("Soubor „%1“ není text v UTF-8.").arg(soubor); }

}  // namespace trivalo::texty

/*
 * Clears a crop form's trace-element fertilisers, copies the dialog's choice over them and writes
 * their one-line summary. The summary walks a constant table of member pointers, so the same loop
 * serves all five pairs of name and amount. Separately from the form, it turns a fertiliser's
 * kg/ha into running sums of the elements.
 */
#include "fertilisers/Hivenpalvelut.h"

#include "common/NumberRules.h"

#include <algorithm>
#include <array>

namespace LANNOITA {

namespace {

struct Hivenosa {
    QString Hivenlannoitteet::*nimi;
    qint16 Hivenlannoitteet::*kg;
    const char* lyhyt; // the short form's text before the amount
};

// In the order the summary lists them.
const std::array<Hivenosa, 5> osat{{
    {&Hivenlannoitteet::pubBLanNimi, &Hivenlannoitteet::pubBLanKg, "B-lan"},
    {&Hivenlannoitteet::pubCuLanNimi, &Hivenlannoitteet::pubCuLanKg, ",  Cu-lan."},
    {&Hivenlannoitteet::pubZnLanNimi, &Hivenlannoitteet::pubZnLanKg, ",  Zn-lan."},
    {&Hivenlannoitteet::pubMnLanNimi, &Hivenlannoitteet::pubMnLanKg, ",  Mn-lan."},
    {&Hivenlannoitteet::pubMgLanNimi, &Hivenlannoitteet::pubMgLanKg, ",  Mg-lan."},
}};

} // namespace

void TyhjennaHivenlannoitteet(Hivenlannoitteet& lomake)
{
    lomake = Hivenlannoitteet{};
}

void SiirraHivenlannoitteetLomakkeelle(const Hivenlannoitteet& dialogi, Hivenlannoitteet& lomake)
{
    lomake = dialogi;
}

QString NaytaHivenlannoitteet(const Hivenlannoitteet& h)
{
    const auto nollia = std::count_if(osat.begin(), osat.end(), [&](const Hivenosa& o) { return h.*o.kg == 0; });
    if (nollia == qsizetype(osat.size()))
        return "Ei hivenlannoitteita";

    QString teksti;
    // Two nonzero amounts leave nollia at 3 and give the full names; three leave it at 2 and give
    // the short form. Within both forms a fertiliser is listed when its name is filled in.
    if (nollia >= 3) {
        for (const Hivenosa& o : osat) {
            if (!(h.*o.nimi).isEmpty())
                teksti += ", " + (h.*o.nimi).trimmed() + common::Str(h.*o.kg) + " kg/ha";
        }
    } else {
        for (const Hivenosa& o : osat) {
            if (!(h.*o.nimi).isEmpty())
                teksti += o.lyhyt + common::Str(h.*o.kg);
        }
        teksti += " kg/ha";
    }
    // Every part but the short form's "B-lan" begins with a comma, which has to go when that part
    // opens the line.
    if (teksti.startsWith(u','))
        teksti.remove(0, 2);
    return teksti;
}

void LisaaHivenravinteetLannoitteesta(const LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, double kgHa,
                                      Hivensummat& summat)
{
    if (lannoite < 0 || lannoite >= lannoitteet.size())
        return;
    const LannoiteTietue& l = lannoitteet[lannoite];
    // Contents are percentages: 300 kg/ha of a fertiliser with 2 % Mg adds 300 * 2 / 100 = 6 to
    // summat.Mg.
    summat.b += l.b * kgHa / 100;
    summat.Cu += l.Cu * kgHa / 100;
    summat.Mn += l.Mn * kgHa / 100;
    summat.Zn += l.Zn * kgHa / 100;
    summat.Mg += l.Mg * kgHa / 100;
}

} // namespace LANNOITA

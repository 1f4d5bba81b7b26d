/*
 * Keeps an editable copy of the plan's start stocks for the stock window. The constructor
 * refreshes the plan's stocks and copies them into rows, the edit methods change only those rows,
 * and tallenna alone brings them back to the plan and its file. Callers address a row by its
 * manure type's element, which is one more than its place in rivit_.
 */
#include "manure/LantavarastoMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/Lannoitteet.h"
#include "state/GLOBAL.h"

#include <algorithm>

namespace {

const QString Tuntematon = " ?  ";

} // namespace

LantavarastoMalli::LantavarastoMalli(GLOBAL::AvoinSuunnitelma& suunnitelma)
{
    LANNOITA::PaivitaLantavarasto(suunnitelma.LantalajiTaulukko, suunnitelma.colKaytetytLannat);
    const LantalajiTaulukkoTyyppi& lajit = suunnitelma.LantalajiTaulukko;
    // Starts at 1 to skip the "-" element, which is why element i ends up at place i - 1.
    for (qsizetype i = 1; i < lajit.size(); ++i) {
        const LantalajiTietue& laji = lajit[i];
        Rivi rivi;
        rivi.nimi = laji.nimi;
        rivi.valittu = laji.aloitusvarastoM3 > 0;
        rivi.varasto = QString::number(laji.aloitusvarastoM3);
        // Tonnes spread without a volume weight are not in the m3 used: what is
        // left is not known then.
        const LANNOITA::Lantavarastoluvut luvut = LANNOITA::LaskeLantavarastoluvut(laji, suunnitelma.colKaytetytLannat);
        rivi.jaljella = luvut.tuntematon ? Tuntematon : luvut.jaljella;
        // Element 14 gives 13 / 13 = 1 and 13 % 13 = 0: the second column, first row.
        rivi.sarake = int(i - 1) / RivejaSarakkeessa;
        rivi.paikka = int(i - 1) % RivejaSarakkeessa;
        rivit_ << rivi;
    }
}

common::Syottosaanto LantavarastoMalli::VarastonSaanto()
{
    return common::kokonaisluku(NumeroitaEnintaan, Arvoraja);
}

int LantavarastoMalli::VarastonNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, NumeroitaEnintaan, nappain, Arvoraja);
}

void LantavarastoMalli::valitse(int lantalaji, bool valittu)
{
    Rivi& rivi = muokattava(lantalaji);
    rivi.valittu = valittu;
    if (!valittu) {
        rivi.varasto = "0";
        rivi.jaljella = "0";
    }
}

// Touches only the label; the typed text itself comes through asetaVarasto.
void LantavarastoMalli::kirjoitettu(int lantalaji)
{
    muokattava(lantalaji).jaljella = Tuntematon;
}

void LantavarastoMalli::asetaVarasto(int lantalaji, const QString& teksti)
{
    muokattava(lantalaji).varasto = teksti;
}

std::optional<int> LantavarastoMalli::arvioi(qint32 maara)
{
    if (maara <= 0)
        return std::nullopt;
    if (maara > Arvoraja) {
        common::show("Arvioitu lantamäärä on liian suuri. Luvun on oltava alle" + common::Str(Arvoraja),
                     common::Icon::Information);
        return std::nullopt;
    }
    // The tick has to be tested too, since unticking sets the box to "0" and such a row would
    // otherwise match.
    const auto tyhja = std::find_if(rivit_.begin(), rivit_.end(),
                                    [](const Rivi& r) { return r.valittu && common::Val(r.varasto) == 0; });
    if (tyhja == rivit_.end()) {
        common::show("Ohjelma ei osaa sijoittaa lannan määrää oikeaan kenttään. Tee se käsin.\n\nArvioitu määrä on" +
                         common::Str(maara) + " m3",
                     common::Icon::Information);
        return std::nullopt;
    }
    tyhja->varasto = QString::number(maara);
    return int(tyhja - rivit_.begin()) + 1;
}

bool LantavarastoMalli::tallenna(GLOBAL::AvoinSuunnitelma& suunnitelma, const QString& polku) const
{
    LantalajiTaulukkoTyyppi& lajit = suunnitelma.LantalajiTaulukko;
    // Both bounds are tested because the rows are a copy and the plan's table may since have
    // become shorter.
    for (int i = 1; i <= viimeinen() && i < lajit.size(); ++i) {
        // The key filter keeps a typed value within the limit; a text from
        // elsewhere is held to it rather than overflowing the stock.
        const double arvo = std::min(common::Val(rivi(i).varasto), double(Arvoraja));
        // The limit keeps the value within qint16: "12000" is stored as 9999, and a negative value
        // as 0.
        const qint16 varasto = arvo > 0 ? common::CInt(arvo) : 0;
        lajit[i].aloitusvarastoM3 = varasto;
        lajit[i].varastoM3 = varasto;
    }
    // Must come before the write, so that the file gets the recomputed stocks rather than the
    // start values set in the loop.
    LANNOITA::PaivitaVarastot(suunnitelma);
    return basTIEDOSTOT::TallennaLantalajit(polku, lajit);
}

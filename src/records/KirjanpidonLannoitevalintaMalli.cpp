/*
 * Fills the ledger's fertiliser rows from a list of choices and works out their N, P and K from
 * the amount per hectare. A row's key steers this: a positive key is a position in the parcel's
 * fertiliser table, a negative one is a trace fertiliser's key with its sign turned, and 0 means
 * that the row's figures are its own. Choosing an item sets name and key, then come the locks, the
 * row's nutrients and the totals. The trace fertilisers have to be read before the list is built
 * or a row with a negative key is worked out.
 */
#include "records/KirjanpidonLannoitevalintaMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/bas10Versio.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kirjanpitosyotteet.h"

namespace records {

namespace {

const QString EiVakilannoitetta = "Ei väkilannoitetta";

using Kirjanpitorivit::Leikattu;
using Kirjanpitorivit::OnLuku;

} // namespace

// The fertiliser table is held by reference, not copied, so it must outlive the dialog's model and
// keep its order while rows refer to it by position.
KirjanpidonLannoitevalintaMalli::KirjanpidonLannoitevalintaMalli(const LannoiteTaulukkoTyyppi& lannoitteet, double pala)
    : Kirjanpitovalinta(
          pala, {&Lannoitekirjaus::kgHa, &Lannoitekirjaus::lohkolleKg, "lannoitteella", "kg/ha", "kg/lohko",
                 "Et ole antanut yhtään lannoitteen nimeä. Hyväksytäänkö lomake siten, että se on tyhjä?", false}),
      lannoitteet_(lannoitteet)
{
}

void KirjanpidonLannoitevalintaMalli::LueHivenlannoitteet(const QString& yhteinenTietokanta)
{
    if (hivenetLuettu_)
        return;
    // Set before the reading, so a read that brings nothing is not tried again during this dialog.
    hivenetLuettu_ = true;
    bas10Versio::LueHivenlannoitteet(yhteinenTietokanta, hivenet_);
}

QList<Lannoitevaihtoehto> KirjanpidonLannoitevalintaMalli::TaytaLannoitelista(bool vainSallitut) const
{
    // Number 0 is the choice that empties the row in cmValitseLannoite.
    QList<Lannoitevaihtoehto> lista{{EiVakilannoitetta, 0}};
    for (qsizetype i = 1; i < lannoitteet_.size(); ++i) {
        const LannoiteTietue& l = lannoitteet_[i];
        if (vainSallitut && l.sallittuLohkolla == 0)
            continue;
        // The number is the position in the full table, also when disallowed fertilisers are left
        // out, so it can be used directly as an index later.
        lista << Lannoitevaihtoehto{l.nimi.trimmed() + "  (" + l.NPK.trimmed() + ")", qint32(i)};
    }
    // The turned sign keeps these keys apart from table positions. The filter for allowed
    // fertilisers does not touch them.
    for (const clsHivenlannoite& h : hivenet_)
        lista << Lannoitevaihtoehto{h.sNimi.trimmed(), -h.lAvainLevylla};
    return lista;
}

void KirjanpidonLannoitevalintaMalli::avaa(const Lannoitekirjaukset& kirjanpidosta)
{
    for (std::size_t i = 0; i < rivit_.size(); ++i) {
        const Lannoitekirjaus& k = kirjanpidosta[i];
        Lannoitekirjaus& r = rivit_[i];
        r.nimi = k.nimi;
        r.pvm = k.pvm;
        // An amount of "0" or one that is no number opens as an empty box. This has to come before
        // the nutrients, whose zeros are judged by the amount set here.
        r.kgHa = OnLuku(k.kgHa) && k.kgHa != "0" ? k.kgHa : QString();
        r.lohkolleKg = k.lohkolleKg;
        // A missing key becomes "0", which marks a row whose figures are not computed;
        // palautettavat turns it back to empty.
        r.avain = OnLuku(k.avain) ? k.avain : QString("0");
        // A stored "0" of a row without an amount is no figure at all.
        const auto ravinne = [&](const QString& teksti) {
            return !OnLuku(r.kgHa) && teksti == "0" ? QString() : teksti;
        };
        r.n = ravinne(k.n);
        r.p = ravinne(k.p);
        r.k = ravinne(k.k);
    }
    // Comes last, because the locks and totals are worked out from the rows copied above.
    avattu();
}

Lannoitekirjaukset KirjanpidonLannoitevalintaMalli::palautettavat() const
{
    Lannoitekirjaukset tulos;
    for (std::size_t i = 0; i < rivit_.size(); ++i) {
        const Lannoitekirjaus& r = rivit_[i];
        const QString avain = Leikattu(r.avain, 10);
        // The values are matched to the fields by position, so their order must follow the
        // declaration of Lannoitekirjaus.
        tulos[i] = {Leikattu(r.nimi, 50),
                    Leikattu(r.pvm, 10),
                    Leikattu(r.kgHa, 10),
                    Leikattu(r.lohkolleKg, 10),
                    avain == "0" ? QString() : avain,
                    Leikattu(r.n, 10),
                    Leikattu(r.p, 10),
                    Leikattu(r.k, 10)};
    }
    return tulos;
}

void KirjanpidonLannoitevalintaMalli::cmValitseLannoite(int i, qint32 nro)
{
    Lannoitekirjaus& r = rivi(i);
    if (nro == 0) {
        // The row is emptied first and named afterwards; the other way round the name would be
        // lost too.
        TyhjennaRivi(i);
        r.nimi = EiVakilannoitetta;
    } else if (nro < 0) {
        for (const clsHivenlannoite& h : hivenet_) {
            if (h.lAvainLevylla == -nro)
                r.nimi = h.sNimi.trimmed();
        }
        r.avain = QString::number(nro);
    } else if (nro < lannoitteet_.size()) {
        // Reached only for a position inside the table; a larger number leaves the row's name and
        // key as they were.
        const LannoiteTietue& l = lannoitteet_[nro];
        r.nimi = l.nimi.trimmed() + " (" + l.NPK.trimmed() + ")";
        r.avain = QString::number(nro);
    }
    // The key may have changed between typed and computed, so the locks are set anew before the
    // figures.
    LukitseLasketutRivit();
    LaskeRivinRavinteet(i);
    // The totals follow the choice at once, not only at the next edit.
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLannoitevalintaMalli::LaskeRivinRavinteet(int i)
{
    Lannoitekirjaus& r = rivi(i);
    const std::optional<double> kgHa = Kirjanpitoluku(r.kgHa);
    // Without a readable amount or a name the row can have no nutrients, so old figures are
    // removed, whatever the key.
    if (!kgHa || r.nimi.trimmed().isEmpty()) {
        r.n.clear();
        r.p.clear();
        r.k.clear();
        return;
    }
    const double avain = common::Val(r.avain);
    double n = 0, p = 0, k = 0;
    if (avain > 0) {
        // A key stored in the ledger can point past the end of the present table. The figures are
        // then emptied and the user told, rather than reading outside it.
        if (avain >= double(lannoitteet_.size())) {
            r.n.clear();
            r.p.clear();
            r.k.clear();
            PERUS::NaytaVirheilmoitus("Virhe laskennassa rivillä " + QString::number(i), "Indeksi alueen ulkopuolella",
                                      9);
            return;
        }
        const LannoiteTietue& l = lannoitteet_[qsizetype(avain)];
        n = l.n;
        p = l.p;
        k = l.k;
    } else if (avain < 0) {
        // The last entry of the key gives the contents; a key gone from the table none.
        for (const clsHivenlannoite& h : hivenet_) {
            if (h.lAvainLevylla == -avain) {
                n = h.dNpitoisuus;
                p = h.dPpitoisuus;
                k = h.dKpitoisuus;
            }
        }
    } else {
        // Key 0 has no contents to compute from, so the figures typed by the user stay.
        return;
    }
    // The contents are percentages: 27 % N at 400 kg/ha gives 108 kg/ha, written with one decimal.
    r.n = common::Format(n / 100 * *kgHa, "0.0");
    r.p = common::Format(p / 100 * *kgHa, "0.0");
    r.k = common::Format(k / 100 * *kgHa, "0.0");
}

void KirjanpidonLannoitevalintaMalli::rivinTyhjennys(int i)
{
    // Without this an emptied row would keep its old key, and the next name and amount typed would
    // get that fertiliser's nutrients.
    rivi(i).avain = "0";
}

void KirjanpidonLannoitevalintaMalli::cmdTyhjenna()
{
    if (!Kirjanpitorivit::TyhjennetaankoRivit("Tyhjennetäänkö kaikkien lannoituskertojen tiedot?"))
        return;
    tyhjennaKaikki();
}

// Goes through the rows twice: first the names against the amounts, then the amounts against the
// nutrients, so a missing amount is told before a missing nutrient. The first finding ends the
// check.
bool KirjanpidonLannoitevalintaMalli::tarkistaRivit(std::optional<int>& kohdistus)
{
    for (int i = 1; i <= Riveja; ++i) {
        const Lannoitekirjaus& r = rivi(i);
        const QString nimi = r.nimi.trimmed();
        if (nimi == "Ei lannoitetta" || nimi == EiVakilannoitetta) {
            for (const QString* maara : {&r.lohkolleKg, &r.kgHa, &r.n, &r.p, &r.k}) {
                // Even a "0" is refused here; the boxes of a row without fertiliser must be blank.
                if (!maara->trimmed().isEmpty()) {
                    common::show("Kun olet valinnut " + EiVakilannoitetta + ", niin määriä ei saa kirjata.",
                                 common::Icon::Information);
                    return false;
                }
            }
        } else if (!nimi.isEmpty() && (!OnLuku(r.kgHa) || r.kgHa.trimmed() == "0")) {
            common::show("Olet valinnut lannoitteen mutta et ole antanut sen määrää. Poista lannoitteen nimi tai anna "
                         "sen määrä.",
                         common::Icon::Information);
            // Of the findings here, only the missing amount gives the caller a row to move the
            // focus to.
            kohdistus = i;
            return false;
        }
    }
    for (int i = 1; i <= Riveja; ++i) {
        const Lannoitekirjaus& r = rivi(i);
        // Applies to rows without a name as well: an amount alone is enough to demand the three
        // figures.
        if (OnLuku(r.kgHa) && !(OnLuku(r.n) && OnLuku(r.p) && OnLuku(r.k))) {
            common::show(
                "Tiedoissa on virhe rivillä " + QString::number(i) +
                    ". Jos lannoitteen määrä on annettu, niin rivillä on myös oltava N, P ja K määrät. Korjaa.",
                common::Icon::Information);
            return false;
        }
    }
    return true;
}

} // namespace records

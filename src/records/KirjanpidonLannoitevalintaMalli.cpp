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

KirjanpidonLannoitevalintaMalli::KirjanpidonLannoitevalintaMalli(const LannoiteTaulukkoTyyppi& lannoitteet, double pala)
    : lannoitteet_(lannoitteet), pala_(pala)
{
}

void KirjanpidonLannoitevalintaMalli::LueHivenlannoitteet(const QString& yhteinenTietokanta)
{
    if (hivenetLuettu_)
        return;
    hivenetLuettu_ = true;
    bas10Versio::LueHivenlannoitteet(yhteinenTietokanta, hivenet_);
}

QList<Lannoitevaihtoehto> KirjanpidonLannoitevalintaMalli::TaytaLannoitelista(bool vainSallitut) const
{
    QList<Lannoitevaihtoehto> lista{{EiVakilannoitetta, 0}};
    for (qsizetype i = 1; i < lannoitteet_.size(); ++i) {
        const LannoiteTietue& l = lannoitteet_[i];
        if (vainSallitut && l.sallittuLohkolla == 0)
            continue;
        lista << Lannoitevaihtoehto{l.nimi.trimmed() + "  (" + l.NPK.trimmed() + ")", qint32(i)};
    }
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
        r.kgHa = OnLuku(k.kgHa) && k.kgHa != "0" ? k.kgHa : QString();
        r.lohkolleKg = k.lohkolleKg;
        r.avain = OnLuku(k.avain) ? k.avain : QString("0");
        // A stored "0" of a row without an amount is no figure at all.
        const auto ravinne = [&](const QString& teksti) {
            return !OnLuku(r.kgHa) && teksti == "0" ? QString() : teksti;
        };
        r.n = ravinne(k.n);
        r.p = ravinne(k.p);
        r.k = ravinne(k.k);
    }
    LukitseLasketutRivit();
    PaivitaYhteissummat(true, true);
    hyvaksytty_ = false;
    naytetty_ = true;
}

Lannoitekirjaukset KirjanpidonLannoitevalintaMalli::palautettavat() const
{
    Lannoitekirjaukset tulos;
    for (std::size_t i = 0; i < rivit_.size(); ++i) {
        const Lannoitekirjaus& r = rivit_[i];
        const QString avain = Leikattu(r.avain, 10);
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
        TyhjennaLannoiterivi(i);
        r.nimi = EiVakilannoitetta;
    } else if (nro < 0) {
        for (const clsHivenlannoite& h : hivenet_) {
            if (h.lAvainLevylla == -nro)
                r.nimi = h.sNimi.trimmed();
        }
        r.avain = QString::number(nro);
    } else if (nro < lannoitteet_.size()) {
        const LannoiteTietue& l = lannoitteet_[nro];
        r.nimi = l.nimi.trimmed() + " (" + l.NPK.trimmed() + ")";
        r.avain = QString::number(nro);
    }
    LukitseLasketutRivit();
    LaskeRivinRavinteet(i);
    // The totals follow the choice at once, not only at the next edit.
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLannoitevalintaMalli::LaskeRivinRavinteet(int i)
{
    Lannoitekirjaus& r = rivi(i);
    const std::optional<double> kgHa = Kirjanpitoluku(r.kgHa);
    if (!kgHa || r.nimi.trimmed().isEmpty()) {
        r.n.clear();
        r.p.clear();
        r.k.clear();
        return;
    }
    const double avain = common::Val(r.avain);
    double n = 0, p = 0, k = 0;
    if (avain > 0) {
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
        return;
    }
    r.n = common::Format(n / 100 * *kgHa, "0.0");
    r.p = common::Format(p / 100 * *kgHa, "0.0");
    r.k = common::Format(k / 100 * *kgHa, "0.0");
}

bool KirjanpidonLannoitevalintaMalli::PaivitaYhteissummat(bool nayta, bool ilmoita)
{
    QList<Ravinnerivi> rivit;
    for (const Lannoitekirjaus& r : rivit_)
        rivit << Ravinnerivi{r.nimi, r.kgHa, r.n, r.p, r.k};
    return Kirjanpitorivit::PaivitaYhteissummat(rivit, "lannoitteella", nayta, ilmoita, summat_);
}

void KirjanpidonLannoitevalintaMalli::LukitseLasketutRivit()
{
    // A row from the table or the trace fertilisers keeps the figures its contents give.
    for (int i = 1; i <= Riveja; ++i)
        lukitut_[std::size_t(i - 1)] = Kirjanpitorivit::Lukittu(rivi(i).avain);
}

void KirjanpidonLannoitevalintaMalli::TyhjennaLannoiterivi(int i)
{
    rivi(i) = Lannoitekirjaus{};
    rivi(i).avain = "0";
    LukitseLasketutRivit();
    if (naytetty_)
        PaivitaYhteissummat(true, false);
}

void KirjanpidonLannoitevalintaMalli::txtLannoiteKgHa_Change(int i)
{
    if (!naytetty_)
        return;
    LaskeRivinRavinteet(i);
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLannoitevalintaMalli::ravinne_Change(int i)
{
    if (!lukittu(i))
        PaivitaYhteissummat(true, false);
}

void KirjanpidonLannoitevalintaMalli::cmdTyhjennaRivi(int i)
{
    if (Kirjanpitorivit::TyhjennetaankoRivit("Tyhjennetäänkö rivi " + QString::number(i) + " ?"))
        TyhjennaLannoiterivi(i);
}

void KirjanpidonLannoitevalintaMalli::cmdTyhjenna()
{
    if (!Kirjanpitorivit::TyhjennetaankoRivit("Tyhjennetäänkö kaikkien lannoituskertojen tiedot?"))
        return;
    for (int i = 1; i <= Riveja; ++i)
        TyhjennaLannoiterivi(i);
}

void KirjanpidonLannoitevalintaMalli::asetaKgHa(int i, const QString& teksti)
{
    if (rivi(i).kgHa == teksti)
        return;
    rivi(i).kgHa = teksti;
    txtLannoiteKgHa_Change(i);
}

void KirjanpidonLannoitevalintaMalli::cmdLohkolle(int i)
{
    if (const auto lohkolle = Kirjanpitorivit::Lohkolle(rivi(i).kgHa, pala_, "kg/ha"))
        rivi(i).lohkolleKg = *lohkolle;
}

void KirjanpidonLannoitevalintaMalli::cmdHehtaarille(int i)
{
    if (const auto kgHa = Kirjanpitorivit::Hehtaarille(rivi(i).lohkolleKg, pala_, "kg/lohko"))
        asetaKgHa(i, *kgHa);
}

bool KirjanpidonLannoitevalintaMalli::cmdHyvaksy(std::optional<int>& kohdistus)
{
    kohdistus.reset();
    bool kaikkiTyhjia = true;
    for (int i = 1; i <= Riveja; ++i)
        kaikkiTyhjia = kaikkiTyhjia && rivi(i).nimi.trimmed().isEmpty();
    if (kaikkiTyhjia) {
        if (common::show("Et ole antanut yhtään lannoitteen nimeä. Hyväksytäänkö lomake siten, että se on tyhjä?",
                         common::Icon::Information, common::Buttons::YesNo) != common::Answer::Yes)
            return false;
        for (int i = 1; i <= Riveja; ++i)
            TyhjennaLannoiterivi(i);
        PaivitaYhteissummat(true, false);
    }
    for (int i = 1; i <= Riveja; ++i) {
        const Lannoitekirjaus& r = rivi(i);
        const QString nimi = r.nimi.trimmed();
        if (nimi == "Ei lannoitetta" || nimi == EiVakilannoitetta) {
            for (const QString* maara : {&r.lohkolleKg, &r.kgHa, &r.n, &r.p, &r.k}) {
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
            kohdistus = i;
            return false;
        }
    }
    for (int i = 1; i <= Riveja; ++i) {
        const Lannoitekirjaus& r = rivi(i);
        if (OnLuku(r.kgHa) && !(OnLuku(r.n) && OnLuku(r.p) && OnLuku(r.k))) {
            common::show(
                "Tiedoissa on virhe rivillä " + QString::number(i) +
                    ". Jos lannoitteen määrä on annettu, niin rivillä on myös oltava N, P ja K määrät. Korjaa.",
                common::Icon::Information);
            return false;
        }
    }
    // The dates go to the ledger as its own date fields keep them.
    for (int i = 1; i <= Riveja; ++i)
        rivi(i).pvm = KirjanpitokentastaPoistuttaessa(Kirjanpitokentta::Pvm, rivi(i).pvm);
    hyvaksytty_ = true;
    return true;
}

} // namespace records

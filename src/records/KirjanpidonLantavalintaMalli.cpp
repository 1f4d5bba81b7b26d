/*
 * Fills the ledger's manure rows and works out their N, P and K from the manure type, the amount
 * and the utilisation percentages. A row stores the type's own key, which is looked up in the
 * table at each calculation; key 0 means figures typed by the user. The manure choice brings the
 * unit and the P percentage, while the spreading time brings the N percentage, so a new row gets
 * its figures only when both choices and the amount are there. Either choice works out the row
 * first and the totals after it.
 */
#include "records/KirjanpidonLantavalintaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kirjanpitosyotteet.h"

namespace records {

namespace {

using Kirjanpitorivit::Leikattu;
using Kirjanpitorivit::OnLuku;

void tyhjennaLuvut(Lantakirjaus& r)
{
    r.n.clear();
    r.p.clear();
    r.k.clear();
}

} // namespace

// The order matters: cmValitseLannoite picks place 1 for contents given per tonne and place 0
// otherwise. The check before accepting allows these two texts or an empty unit.
const QStringList KirjanpidonLantavalintaMalli::Yksikot{"m3/ha", "t/ha"};
// The number beside each text is the N utilisation percentage that the choice writes into the row.
const QList<Lannoitevaihtoehto> KirjanpidonLantavalintaMalli::Levitysajankohdat{{"Sadolle N=100%", 100},
                                                                                {"Ed. syksynä, N=75%", 75}};

// The manure types are held by reference, so the table must live as long as this object.
KirjanpidonLantavalintaMalli::KirjanpidonLantavalintaMalli(const LantalajiTaulukkoTyyppi& lantalajit, double pala)
    : Kirjanpitovalinta(pala,
                        {&Lantakirjaus::maaraHa, &Lantakirjaus::lohkolle, "lannalla", "/ ha", "/ lohko",
                         "Et ole antanut yhtään lannanlevityskerran nimeä. Hyväksytäänkö lomake siten, että se on "
                         "tyhjä?",
                         true}),
      lantalajit_(lantalajit)
{
}

QList<Lannoitevaihtoehto> KirjanpidonLantavalintaMalli::TaytaLantalista() const
{
    QList<Lannoitevaihtoehto> lista{{"Ei mitään", 0}};
    for (qsizetype i = 1; i < lantalajit_.size(); ++i) {
        // Placeholder types are left out. The item carries the type's key, not its position, so
        // the gaps do not matter.
        if (!plandb::onPaikanpitaja(lantalajit_[i]))
            lista << Lannoitevaihtoehto{lantalajit_[i].nimi.trimmed(), lantalajit_[i].keyLantalaji};
    }
    return lista;
}

qsizetype KirjanpidonLantavalintaMalli::HaeLantalajinIndeksi(qint32 avain) const
{
    // Element 0 is no manure type; its key is only the next one to be given.
    for (qsizetype i = 1; i < lantalajit_.size(); ++i) {
        if (lantalajit_[i].keyLantalaji == avain)
            return i;
    }
    // Position 0 is never a match, so the callers can read it as "not found".
    return 0;
}

void KirjanpidonLantavalintaMalli::avaa(const Lantakirjaukset& kirjanpidosta)
{
    for (std::size_t i = 0; i < rivit_.size(); ++i) {
        const Lantakirjaus& k = kirjanpidosta[i];
        Lantakirjaus& r = rivit_[i];
        r.nimi = k.nimi;
        r.lohkolle = k.lohkolle;
        r.levitysajankohta = k.levitysajankohta;
        r.pvm = k.pvm;
        r.yksikko = k.yksikko;
        // An amount of "0" opens as an empty box, like one that cannot be read as a number.
        r.maaraHa = OnLuku(k.maaraHa) && k.maaraHa != "0" ? k.maaraHa : QString();
        // Texts that are no numbers become "0", which the calculation reads as a typed manure for
        // the key and as a missing percentage for the other two.
        const auto luku = [](const QString& teksti) { return OnLuku(teksti) ? teksti : QString("0"); };
        r.avain = luku(k.avain);
        r.nHyvaksikaytto = luku(k.nHyvaksikaytto);
        r.pHyvaksikaytto = luku(k.pHyvaksikaytto);
        // A stored N of "0" marks a row whose figures were never worked out.
        const bool luvut = OnLuku(k.maaraHa) && k.n != "0";
        // The three figures stand or fall together: without an amount, or with the N mark of "0",
        // P and K are emptied too.
        r.n = luvut ? k.n : QString();
        r.p = luvut ? k.p : QString();
        r.k = luvut ? k.k : QString();
        // The stored spreading time stays as the row's text; no item of the choice list is taken
        // as selected for it.
        ajankohdat_[i].reset();
    }
    avattu();
}

Lantakirjaukset KirjanpidonLantavalintaMalli::palautettavat() const
{
    Lantakirjaukset tulos;
    for (std::size_t i = 0; i < rivit_.size(); ++i) {
        const Lantakirjaus& r = rivit_[i];
        const QString avain = Leikattu(r.avain, 10);
        // The values go to the fields by position, so the order must follow Lantakirjaus. The unit
        // is the one text passed on uncut.
        tulos[i] = {Leikattu(r.nimi, 50),
                    Leikattu(r.pvm, 10),
                    Leikattu(r.maaraHa, 10),
                    r.yksikko,
                    Leikattu(r.levitysajankohta, 20),
                    Leikattu(r.nHyvaksikaytto, 10),
                    Leikattu(r.pHyvaksikaytto, 10),
                    avain == "0" ? QString() : avain,
                    Leikattu(r.n, 10),
                    Leikattu(r.p, 10),
                    Leikattu(r.k, 10),
                    Leikattu(r.lohkolle, 10)};
    }
    return tulos;
}

void KirjanpidonLantavalintaMalli::cmValitseLannoite(int i, qint32 nro)
{
    if (nro == 0) {
        // The row is emptied, but the steps after the branches still run, so the locks and totals
        // follow.
        cmdTyhjennaRivi(i);
    } else if (const qsizetype m = HaeLantalajinIndeksi(nro); m > 0) {
        // A key not found in the table skips this branch and leaves the row's texts untouched.
        const LantalajiTietue& t = lantalajit_[m];
        Lantakirjaus& r = rivi(i);
        r.nimi = t.nimi.trimmed() + " (N=" + common::CStrSingle(t.NPit) + " P=" + common::CStrSingle(t.PPit) +
                 (t.pitOnKgPerTonni ? "kg/t" : "kg/m3") + ")";
        // The unit has to follow the type, because the amount is multiplied by contents given per
        // tonne or per cubic metre.
        r.yksikko = Yksikot[t.pitOnKgPerTonni ? 1 : 0];
        r.avain = QString::number(nro);
        // The N percentage is not set here; it comes from the spreading time, and while it is 0
        // the figures stay empty.
        r.pHyvaksikaytto = QString::number(t.PnHyvaksikayttoPros);
    }
    LukitseLasketutRivit();
    LaskeRivinRavinteet(i);
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLantavalintaMalli::cmbLevitysajankohta_Click(int i, std::optional<int> valinta)
{
    // An index outside the list is treated as no choice, so the look-ups below cannot go past its
    // end.
    if (valinta && (*valinta < 0 || *valinta >= Levitysajankohdat.size()))
        valinta.reset();
    ajankohdat_[std::size_t(i - 1)] = valinta;
    // Before the dialog is shown, just the choice is remembered; otherwise filling the boxes would
    // overwrite the stored time and percentage.
    if (!naytetty())
        return;
    Lantakirjaus& r = rivi(i);
    r.levitysajankohta = valinta ? Levitysajankohdat[*valinta].teksti : QString();
    // No choice gives 0, which makes the calculation below empty the figures of a row with a
    // manure key.
    r.nHyvaksikaytto = QString::number(valinta ? Levitysajankohdat[*valinta].nro : 0);
    LaskeRivinRavinteet(i);
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLantavalintaMalli::LaskeRivinRavinteet(int i)
{
    Lantakirjaus& r = rivi(i);
    const auto avain = qint32(common::Val(r.avain));
    // A manure the user typed keeps the figures the user typed.
    if (avain == 0)
        return;
    const qsizetype m = HaeLantalajinIndeksi(avain);
    const double nHyv = common::Val(r.nHyvaksikaytto);
    const double pHyv = common::Val(r.pHyvaksikaytto);
    const std::optional<double> maara = Kirjanpitoluku(r.maaraHa);
    // An unknown type, a percentage of 0, no readable amount or no name empties the figures, so
    // that none remain from an earlier state of the row.
    if (m == 0 || nHyv == 0 || pHyv == 0 || !maara || r.nimi.trimmed().isEmpty()) {
        tyhjennaLuvut(r);
        return;
    }
    const LantalajiTietue& t = lantalajit_[m];
    // With 3 kg of N per unit, 75 % and 30 units per hectare the result is 67.5. K is multiplied
    // by the amount alone, without a percentage.
    r.n = common::Format(double(t.NPit) * nHyv / 100 * *maara, "0.0");
    r.p = common::Format(double(t.PPit) * pHyv / 100 * *maara, "0.0");
    r.k = common::Format(double(t.KPit) * *maara, "0.0");
    // An amount the amount box takes may still give a figure the nutrient's box
    // does not: it is told, and the row stays without figures until it is mended.
    for (const auto& [ruutu, luku] : {std::pair{"N", &r.n}, std::pair{"P", &r.p}, std::pair{"K", &r.k}}) {
        if (common::ilmoitaVika(ruutu, *luku, Kirjanpitorivit::HehtaarilleSaanto())) {
            tyhjennaLuvut(r);
            return;
        }
    }
}

void KirjanpidonLantavalintaMalli::rivinTyhjennys(int i)
{
    // The base class empties the row's texts; the remembered spreading time is kept outside the
    // row and has to be dropped here. Rows count from 1, the array from 0.
    ajankohdat_[std::size_t(i - 1)].reset();
}

void KirjanpidonLantavalintaMalli::cmdTyhjenna()
{
    // No is the default answer, and nothing is emptied unless the user answers Yes.
    if (common::ask("Tyhjennetäänkö kaikki lannanlevitysmerkinnät?", common::Icon::Question, common::Buttons::YesNo,
                    common::Answer::No) != common::Answer::Yes)
        return;
    tyhjennaKaikki();
    PaivitaYhteissummat(true, false);
}

void KirjanpidonLantavalintaMalli::lblPnHyvaksikaytto_Click(int i) const
{
    // Shows the row's P percentage as it stands, "0" included.
    common::show(rivi(i).pHyvaksikaytto);
}

// The first round looks for names without an amount in every row, the second for wrong units and
// missing figures. The first finding is told and ends the check.
bool KirjanpidonLantavalintaMalli::tarkistaRivit(std::optional<int>& kohdistus)
{
    for (int i = 1; i <= Riveja; ++i) {
        const Lantakirjaus& r = rivi(i);
        // An empty or unreadable amount counts as 0 here, so it is caught like a typed zero.
        if (!r.nimi.trimmed().isEmpty() && common::Val(r.maaraHa) == 0) {
            common::show("Olet antanut lannan nimen mutta et sen määrää. Poista lannan tiedot tai anna lannan määrä.",
                         common::Icon::Information);
            kohdistus = i;
            return false;
        }
    }
    for (int i = 1; i <= Riveja; ++i) {
        const Lantakirjaus& r = rivi(i);
        // An empty unit passes; a typed one must match one of the two texts exactly.
        if (!r.yksikko.isEmpty() && !Yksikot.contains(r.yksikko)) {
            common::show("Rivi " + QString::number(i) + ". Määrän yksikkö on oltava muotoa " + Yksikot[0] + " tai " +
                             Yksikot[1] + ". ",
                         common::Icon::Information);
            return false;
        }
        // This matters most for typed manures, whose figures are not computed: an amount without
        // all three figures is not accepted.
        if (OnLuku(r.maaraHa) && !(OnLuku(r.n) && OnLuku(r.p) && OnLuku(r.k))) {
            common::show("Tiedoissa on virhe rivillä " + QString::number(i) +
                             ". Jos lannan määrä on annettu, niin rivillä on myös oltava N, P ja K määrät. Korjaa.",
                         common::Icon::Information);
            return false;
        }
    }
    return true;
}

} // namespace records

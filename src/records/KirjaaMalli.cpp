/*
 * Keeps one parcel's dated list of spread fertilisers and manure and turns it into N, P and K
 * figures held as display texts. The entries lie in a map under running keys, the rows give their
 * order on the list, and the selection holds row indexes. Opening sends the stored entries through
 * the same insertion as a new one. Each change of the list or of the residual N setting works out
 * the sums, then the selected rows' sums, then the balance, which reads the finished sum texts and
 * so must come after them.
 */
#include "records/KirjaaMalli.h"

#include "common/NumberRules.h"
#include "manure/Jaannostyppi.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Kirjauksettaulu.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

namespace records {

namespace {

// Sums are carried with four decimals, as the entries' own figures are.
double neljallaDesimaalilla(double x)
{
    // Rounds by writing the number out with four decimals and reading the text back, so small
    // binary remainders do not pile up from entry to entry.
    return common::Val(common::Format(x, "0.0000", u'.'));
}

QString kokonaisena(double x)
{
    return common::CStr(common::Int(x + 0.5));
}

// A list date: day, month and a four- or two-digit year, the two-digit years
// above 80 in the 1900s and the rest in the 2000s.
std::optional<QDate> paivamaara(const QString& teksti)
{
    static const QRegularExpression muoto(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})$)");
    const auto osat = muoto.match(teksti.trimmed());
    if (!osat.hasMatch())
        return std::nullopt;
    // The century is added by the count of digits, not by the value: "5.4.81" becomes 1981 and
    // "5.4.80" becomes 2080.
    int vuosi = osat.captured(3).toInt();
    if (osat.captured(3).size() == 2)
        vuosi += vuosi > 80 ? 1900 : 2000;
    const QDate pvm(vuosi, osat.captured(2).toInt(), osat.captured(1).toInt());
    // The pattern lets through days that do not exist, such as 31.2.2020; the calendar check stops
    // them here.
    if (!pvm.isValid())
        return std::nullopt;
    return pvm;
}

bool paivaamaton(const QString& teksti)
{
    return teksti.trimmed().isEmpty();
}

} // namespace

void KirjaaMalli::avaa(const QString& polku, qint32 keyLohko, const KirjaaLahtotiedot& tiedot)
{
    perustuki_ = tiedot.vbPerustukiKaytossa;
    huomautus_ = Perustasohuomautus;
    ala_ = tiedot.vdLohkonAla;
    rajat_ = {tiedot.viNRaja, tiedot.viPRaja, tiedot.viKRaja};
    tarve_ = {tiedot.vsNteksti, tiedot.vsPTeksti, tiedot.vsKteksti};
    for (Luvut* luvut : {&saanti_, &lanta_, &lannoite_, &summa_, &tase_})
        luvut->fill("0");
    pSininen_ = false;
    kirjaukset_.clear();
    rivit_.clear();
    valitut_.clear();
    seuraavaAvain_ = 1;

    // Both flags must stand before the entries are read in, because each insertion already works
    // out the sums and the balance with them.
    eiTasetta_ = tiedot.viKasvityyppi == 5;
    vainKevatlanta_ = tiedot.viKasvityyppi == 2;

    // The table is made only when it is not found. If it cannot be made or read, the list stays
    // empty and the figures keep the zeros set above.
    if (basSIIRTO::OnkoKirjauksetTaulu(polku) || basSIIRTO::LuoKirjauksetTaulu(polku)) {
        QList<clsKirjausAlkio> luetut;
        if (basTIEDOSTOT::LueKirjaukset(polku, keyLohko, luetut)) {
            for (clsKirjausAlkio kirjaus : luetut) {
                // The sums do not read these percentages for a fertiliser, but the entry kept in
                // the map, which kirjaus() hands out, carries them.
                if (kirjaus.bOnkoLannoite) {
                    kirjaus.iNHyvaksikaytto = 100;
                    kirjaus.iPHyvaksikaytto = 100;
                }
                // Each insertion selects its own row alone, so after opening the selection is the
                // last entry placed, not necessarily the last row.
                LisaaKirjausListaan(kirjaus);
            }
            // Needed for a parcel without entries, where no insertion has worked out the figures:
            // a K limit of 40 then gives the balance -40 instead of the starting 0.
            laskeSummat();
            laskeValitut();
            laskeTase();
        }
    }
    muutettu_ = false;
    tyhja_ = rivit_.isEmpty();
}

int KirjaaMalli::PaivamaaranPaikka(const QList<QString>& rivienPaivat, const QString& paivamaara)
{
    const int loppu = int(rivienPaivat.size());
    if (rivienPaivat.isEmpty() || paivaamaton(paivamaara))
        return loppu;
    // The parameter hides the function of the same name, hence the namespace in the call.
    const std::optional<QDate> uusi = records::paivamaara(paivamaara);
    if (!uusi)
        return -1;
    for (int i = 0; i < loppu; ++i) {
        // A row whose date cannot be read stands with the undated ones at the end.
        const std::optional<QDate> rivin = records::paivamaara(rivienPaivat[i]);
        // Only a strictly later date stops the search, so entries of the same day keep the order
        // they were added in. Among 1.5., 3.5. and an undated row, a new 3.5. gets place 2,
        // between the last two.
        if (!rivin || *rivin > *uusi)
            return i;
    }
    return loppu;
}

bool KirjaaMalli::LisaaKirjausListaan(const clsKirjausAlkio& kirjaus)
{
    QList<QString> paivat;
    for (const Rivi& rivi : rivit_)
        paivat << kirjaukset_[rivi.avain].sPaivamaara;
    const int paikka = PaivamaaranPaikka(paivat, kirjaus.sPaivamaara);
    // Leaves before a key is used or anything stored, so a refused entry changes nothing.
    if (paikka < 0)
        return false;

    // The row text shows the amounts as whole numbers with the decimals dropped; the sums use the
    // entry's own figures.
    QString teksti =
        kirjaus.sPaivamaara + "\t" + kirjaus.sNimi + "\t" + common::CStr(common::Int(kirjaus.dKayttomaara));
    if (kirjaus.bOnkoLannoite)
        teksti += " kg/ha";
    else
        teksti += " m3/ha (" + common::CStr(common::Int(kirjaus.dLantaaTonniaHa)) + " t/ha ), " +
                  kirjaus.sLevitystapa.toLower();
    const QString avain = QString::number(seuraavaAvain_++);
    kirjaukset_.insert(avain, kirjaus);
    rivit_.insert(paikka, Rivi{teksti, avain});
    // The insertion moves the rows after it down by one, so the old indexes could point to other
    // entries; the selection is therefore replaced.
    valitut_ = {paikka};
    tyhja_ = false;
    laskeSummat();
    laskeValitut();
    laskeTase();
    return true;
}

void KirjaaMalli::valitse(const QList<int>& rivit)
{
    valitut_.clear();
    for (int rivi : rivit) {
        // Drops indexes outside the list and repeated ones: laskeValitut uses them unchecked and
        // would count a repeated row twice.
        if (rivi >= 0 && rivi < rivit_.size() && !valitut_.contains(rivi))
            valitut_ << rivi;
    }
    laskeValitut();
}

void KirjaaMalli::huomioiJaannosN(bool huomioi)
{
    jaannosN_ = huomioi;
    // The sums depend on the setting too, since with crop type 2 the residual N of autumn manure
    // is part of the manure N.
    laskeSummat();
    laskeValitut();
    laskeTase();
}

bool KirjaaMalli::syysLevitys(const clsKirjausAlkio& kirjaus) const
{
    const QString tapa = kirjaus.sLevitystapa.toLower();
    return tapa == "syksy, pintalevitys" || tapa == "syksy, multaus";
}

double KirjaaMalli::jaannosN(const clsKirjausAlkio& kirjaus) const
{
    if (kirjaus.bOnkoLannoite)
        return 0;
    // The tonnes per hectare are rounded to a whole number before the residual is asked for: 24.5
    // counts as 25.
    return manure::SeuraavalleVuodelleSiirtyvaN(kirjaus.sNimi, common::Int(kirjaus.dLantaaTonniaHa + 0.5), jaannosN_);
}

void KirjaaMalli::lisaa(Summa& summa, const clsKirjausAlkio& kirjaus) const
{
    const double maara = kirjaus.dKayttomaara;
    if (kirjaus.bOnkoLannoite) {
        // A fertiliser's contents are percentages of its kilograms: 27 % N at 400 kg/ha adds 108.
        summa.n = neljallaDesimaalilla(summa.n + kirjaus.dNpitoisuus * maara / 100);
        summa.p = neljallaDesimaalilla(summa.p + kirjaus.dPpitoisuus * maara / 100);
        summa.k = neljallaDesimaalilla(summa.k + kirjaus.dKpitoisuus * maara / 100);
        return;
    }
    // Manure contents are per unit spread, cut by the utilisation percentage: 3 kg at 30 units and
    // 75 % adds 67.5 of N. K has no such percentage and counts in full.
    summa.n = neljallaDesimaalilla(summa.n + kirjaus.dNpitoisuus * maara * kirjaus.iNHyvaksikaytto / 100);
    summa.p = neljallaDesimaalilla(summa.p + kirjaus.dPpitoisuus * maara * kirjaus.iPHyvaksikaytto / 100);
    summa.k = neljallaDesimaalilla(summa.k + kirjaus.dKpitoisuus * maara);
    // Where only manure spread in spring carries over, the autumn's residual N
    // counts in this year's manure N.
    if (vainKevatlanta_ && syysLevitys(kirjaus))
        summa.n = neljallaDesimaalilla(summa.n + jaannosN(kirjaus));
}

void KirjaaMalli::laskeSummat()
{
    Summa lanta;
    Summa lannoite;
    for (const Rivi& rivi : rivit_) {
        const clsKirjausAlkio& kirjaus = kirjaukset_[rivi.avain];
        lisaa(kirjaus.bOnkoLannoite ? lannoite : lanta, kirjaus);
    }
    lanta_ = {kokonaisena(lanta.n), kokonaisena(lanta.p), kokonaisena(lanta.k)};
    lannoite_ = {kokonaisena(lannoite.n), kokonaisena(lannoite.p), kokonaisena(lannoite.k)};
    // The total is rounded from the unrounded parts, so it may differ from the sum of the figures
    // shown: 10.4 and 10.4 show as 10 and 10 but total 21.
    summa_ = {kokonaisena(lanta.n + lannoite.n), kokonaisena(lanta.p + lannoite.p), kokonaisena(lanta.k + lannoite.k)};
}

void KirjaaMalli::laskeValitut()
{
    Summa valitut;
    for (int rivi : valitut_)
        lisaa(valitut, kirjaukset_[rivit_[rivi].avain]);
    saanti_ = {kokonaisena(valitut.n), kokonaisena(valitut.p), kokonaisena(valitut.k)};
}

void KirjaaMalli::laskeTase()
{
    pSininen_ = false;
    huomautus_ = Perustasohuomautus;
    if (eiTasetta_) {
        tase_.fill(EiTasetta);
        return;
    }
    double siirtyva = 0;
    for (const Rivi& rivi : rivit_) {
        const clsKirjausAlkio& kirjaus = kirjaukset_[rivi.avain];
        // Skips the entries whose residual lisaa() has already put into the manure N, so that it
        // is not counted twice.
        if (!(vainKevatlanta_ && syysLevitys(kirjaus)))
            siirtyva = neljallaDesimaalilla(siirtyva + jaannosN(kirjaus));
    }
    // The N balance is the residual N alone; the N limit takes no part in it.
    tase_[N] = common::Format(common::Int(siirtyva + 0.5), "+0;-0;0");

    // Reads the rounded text, so the comparison follows the figure shown: with a limit of 15, a
    // sum of 14.6 shows as 15 and is not under it.
    const double p = common::Val(summa_[P]);
    if (perustuki_ && p < rajat_[P]) {
        tase_[P] = PAlitusta;
        pSininen_ = true;
        huomautus_ = Tahtimerkki + Perustasohuomautus;
    } else {
        tase_[P] = common::Format(p - rajat_[P], "+0;-0;0");
    }
    tase_[K] = common::Format(common::Val(summa_[K]) - rajat_[K], "+0;-0;0");
}

} // namespace records

/*
 * Lets the user give parcels listing numbers and stores those that changed. The stored parcels are
 * read into a working copy, and two sorted text lists are built from it, one for parcels with a
 * number and one for those without. A command that sets or clears numbers follows a line's key to
 * its record, changes and marks the record, then moves or rebuilds the lines. The lines hold
 * finished text, so a changed record needs a new line. The plan is written only after the dialog
 * is accepted.
 */
#include "plans/ListanJarjestys.h"

#include "common/NumberRules.h"
#include "common/Ohjelmatiedot.h"
#include "common/Presenter.h"
#include "common/Vapaatlista.h"
#include "plandb/Frame.h"

#include <algorithm>

namespace plans {

namespace {

const QString Konteksti = QStringLiteral("Numeroi lohkot");

void kerro(const QString& teksti)
{
    common::show(teksti, common::Icon::Information);
}

// The lines in the parcel list's text order, all sorted at once.
QList<ListanJarjestysMalli::Rivi> jarjestetyt(QList<ListanJarjestysMalli::Rivi> rivit)
{
    QStringList tekstit;
    tekstit.reserve(rivit.size());
    for (const auto& r : rivit)
        tekstit << r.teksti;
    QList<ListanJarjestysMalli::Rivi> tulos;
    tulos.reserve(rivit.size());
    // The order is worked out from the copied texts, so the lines can be moved out here; this
    // relies on each index coming up once.
    for (const qsizetype i : lohkolista::Jarjestys(tekstit))
        tulos << std::move(rivit[i]);
    return tulos;
}

} // namespace

std::optional<bool> ListanJarjestysMalli::AsetaJarjestys(const QString& polku, LohkoTietue& nykyinen,
                                                         const std::function<bool(ListanJarjestysMalli&)>& nayta)
{
    QList<plandb::LohkonListausnumero> lohkot;
    if (!plandb::LueListausnumerot(polku, lohkot))
        return false;
    if (lohkot.isEmpty()) {
        kerro(EiLohkoja);
        return std::nullopt;
    }
    ListanJarjestysMalli malli;
    malli.tayta(lohkot);
    if (!nayta(malli))
        return std::nullopt;
    if (!malli.tallenna(polku))
        return false;
    const qsizetype nykyisen = malli.HaeLohkonIndeksi(nykyinen.keyLohko);
    // Only a changed number is copied, so an untouched parcel keeps the text it had. A removed
    // number arrives here as empty text.
    if (nykyinen.keyLohko != 0 && nykyisen >= 0 && malli.tietueet_[nykyisen].muutettu)
        nykyinen.sNumeroListassa = malli.tietueet_[nykyisen].sNumeroListassa.left(2).trimmed();
    return true;
}

void ListanJarjestysMalli::tayta(const QList<plandb::LohkonListausnumero>& lohkot)
{
    tietueet_.clear();
    paikat_.clear();
    tietueet_.reserve(lohkot.size());
    QList<Rivi> vapaat;
    for (const auto& lohko : lohkot) {
        Tietue t;
        // Copies only the stored part, leaving the changed mark false.
        static_cast<plandb::LohkonListausnumero&>(t) = lohko;
        paikat_.insert(t.keyLohko, tietueet_.size());
        tietueet_ << t;
        // A number of mere blanks counts as none, and taytaValmiit tests the same way, so a parcel
        // lands in exactly one list.
        if (t.sNumeroListassa.trimmed().isEmpty())
            vapaat << Rivi{vapaaRivi(t), t.keyLohko};
    }
    lstVapaat_ = jarjestetyt(std::move(vapaat));
    taytaValmiit();
}

void ListanJarjestysMalli::taytaValmiit()
{
    QList<Rivi> valmiit;
    for (const Tietue& t : std::as_const(tietueet_)) {
        if (!t.sNumeroListassa.trimmed().isEmpty())
            valmiit << Rivi{valmisRivi(t), t.keyLohko};
    }
    lstValmiit_ = jarjestetyt(std::move(valmiit));
}

qsizetype ListanJarjestysMalli::HaeLohkonIndeksi(qint32 keyLohko) const
{
    return paikat_.value(keyLohko, -1);
}

void ListanJarjestysMalli::valitse(Lista l, qsizetype rivi, bool valittu)
{
    // A row outside the list is ignored.
    QList<Rivi>& rivit = lista(l);
    if (rivi >= 0 && rivi < rivit.size())
        rivit[rivi].valittu = valittu;
}

QString ListanJarjestysMalli::vapaaRivi(const Tietue& t) const
{
    return t.Lohko.trimmed() + " (" + t.kasvuLohTunnus.trimmed() + ")";
}

QString ListanJarjestysMalli::valmisRivi(const Tietue& t) const
{
    return t.sNumeroListassa + ". " + vapaaRivi(t);
}

qsizetype ListanJarjestysMalli::valittuRivi(Lista l) const
{
    const QList<Rivi>& rivit = this->rivit(l);
    for (qsizetype i = rivit.size() - 1; i >= 0; --i) {
        if (rivit[i].valittu)
            return i;
    }
    if (rivit.size() == 1)
        return 0;
    kerro(ValitseLohko);
    return -1;
}

void ListanJarjestysMalli::lisaaValittuna(Lista l, Rivi rivi)
{
    // The binary search needs the list already sorted by this same comparison, which both the full
    // sort and these single insertions must keep.
    QList<Rivi>& rivit = lista(l);
    for (Rivi& r : rivit)
        r.valittu = false;
    // After every line that does not come after it, as the list places a line.
    const auto paikka = std::upper_bound(rivit.begin(), rivit.end(), rivi.teksti, [](const QString& a, const Rivi& b) {
        return lohkolista::VertaaRiveja(a, b.teksti) < 0;
    });
    rivi.valittu = true;
    rivit.insert(paikka, std::move(rivi));
}

void ListanJarjestysMalli::poista(Lista l, qsizetype paikka)
{
    QList<Rivi>& rivit = lista(l);
    rivit.removeAt(paikka);
    for (Rivi& r : rivit)
        r.valittu = false;
    // Removing place 2 of three lines leaves two, so the selection falls on place 1.
    if (!rivit.isEmpty())
        rivit[std::min(paikka, rivit.size() - 1)].valittu = true;
}

std::optional<QString> ListanJarjestysMalli::Jarjestysnumero(double arvo)
{
    // The range is tested before the conversion to int. 7 gives "07", while 7.5 differs from its
    // whole part 7 and is refused. The leading zero puts "07" before "10" as text.
    if (arvo < 1 || arvo > 99 || arvo != common::Int(arvo))
        return std::nullopt;
    return QString::number(int(arvo)).rightJustified(2, '0');
}

ListanJarjestysMalli::Siirto ListanJarjestysMalli::cmdValmiisiin_Click()
{
    Siirto tulos = Siirto::EiSiirretty;
    plandb::ohjelmavirheella(Konteksti, [&] {
        const qsizetype rivi = valittuRivi(Lista::Vapaat);
        if (rivi < 0)
            return false;
        const auto numero = Jarjestysnumero(common::Val(txtNumero));
        if (!numero) {
            kerro(NumeronRajat);
            tulos = Siirto::NumeroHylatty;
            return false;
        }
        const qsizetype indeksi = HaeLohkonIndeksi(lstVapaat_[rivi].keyLohko);
        if (indeksi < 0)
            return false;
        Tietue& t = tietueet_[indeksi];
        // The number must be set before the new line is made, since valmisRivi reads it from the
        // record.
        t.sNumeroListassa = *numero;
        t.muutettu = true;
        lisaaValittuna(Lista::Valmiit, Rivi{valmisRivi(t), t.keyLohko});
        poista(Lista::Vapaat, rivi);
        tulos = Siirto::Siirretty;
        if (chkPlus)
            cmdPlus_Click();
        return true;
    });
    return tulos;
}

bool ListanJarjestysMalli::cmdMuuta_Click()
{
    return plandb::ohjelmavirheella(Konteksti, [&] {
        const qsizetype rivi = valittuRivi(Lista::Valmiit);
        if (rivi < 0)
            return false;
        std::optional<QString> numero;
        while (!numero) {
            // A cancelled dialog, a missing one and a typed 0 all read as zero and end the command
            // unchanged. An answer such as 120 is told and asked again.
            const double arvo = common::Val(kysy ? kysy(KysyNumero, common::ohjelmanNimi()) : QString());
            if (arvo == 0)
                return false;
            numero = Jarjestysnumero(arvo);
            if (!numero)
                kerro(VastauksenRajat);
        }
        const qsizetype indeksi = HaeLohkonIndeksi(lstValmiit_[rivi].keyLohko);
        if (indeksi < 0)
            return false;
        Tietue& t = tietueet_[indeksi];
        t.sNumeroListassa = *numero;
        t.muutettu = true;
        // The old line goes first: inserting into this same list could shift it away from `rivi`.
        lstValmiit_.removeAt(rivi);
        lisaaValittuna(Lista::Valmiit, Rivi{valmisRivi(t), t.keyLohko});
        return true;
    });
}

bool ListanJarjestysMalli::cmdVapaisiin_Click()
{
    return plandb::ohjelmavirheella(Konteksti, [&] {
        const qsizetype rivi = valittuRivi(Lista::Valmiit);
        if (rivi < 0)
            return false;
        const qsizetype indeksi = HaeLohkonIndeksi(lstValmiit_[rivi].keyLohko);
        if (indeksi < 0)
            return false;
        Tietue& t = tietueet_[indeksi];
        t.sNumeroListassa.clear();
        t.muutettu = true;
        lisaaValittuna(Lista::Vapaat, Rivi{vapaaRivi(t), t.keyLohko});
        poista(Lista::Valmiit, rivi);
        return true;
    });
}

bool ListanJarjestysMalli::cmdNumeroi_Click()
{
    return plandb::ohjelmavirheella(Konteksti, [&] {
        if (lstValmiit_.isEmpty())
            return false;
        const qsizetype ensimmainen = HaeLohkonIndeksi(lstValmiit_.first().keyLohko);
        if (ensimmainen < 0)
            return false;
        const double alku = common::Int(common::Val(tietueet_[ensimmainen].sNumeroListassa));
        // The numbers given must all be listing numbers; otherwise none is given.
        const double viimeinen = alku + double(lstValmiit_.size() - 1);
        // With "05" first in a list of three, the others get 06 and 07. With "98" first the last
        // would be 100, so all are refused. A single line has nothing to number and passes.
        if (lstValmiit_.size() > 1 && (alku + 1 < 1 || viimeinen > 99)) {
            kerro(NumeronRajat);
            return false;
        }
        double n = alku;
        for (qsizetype i = 1; i < lstValmiit_.size(); ++i) {
            const qsizetype indeksi = HaeLohkonIndeksi(lstValmiit_[i].keyLohko);
            // Counted before the key is checked, so a skipped line still uses up its number.
            n += 1;
            if (indeksi < 0)
                continue;
            // The range check above guarantees a value here, as n stays whole and within 1 to 99.
            tietueet_[indeksi].sNumeroListassa = *Jarjestysnumero(n);
            tietueet_[indeksi].muutettu = true;
        }
        // Every parcel with a number, as the dialog opened them: a stored "00" or
        // "x1" stays in the list it was shown in.
        taytaValmiit();
        return true;
    });
}

void ListanJarjestysMalli::cmdPlus_Click()
{
    // "09" becomes "10" and "7" becomes "8", without a leading zero; Jarjestysnumero pads it when
    // the number is used.
    txtNumero = QString::number(qint64(common::Val(txtNumero)) + 1);
}

bool ListanJarjestysMalli::tallenna(const QString& polku) const
{
    QList<plandb::UusiListausnumero> numerot;
    for (const Tietue& t : tietueet_) {
        // A removed number is stored too, as empty text.
        if (t.muutettu)
            numerot << plandb::UusiListausnumero{t.keyLohko, t.sNumeroListassa};
    }
    return plandb::TallennaListausnumerot(polku, numerot);
}

} // namespace plans

/*
 * Copies fertilisation or sowing entries of a list of parcels into the ledger. SiirraLannoitus and
 * SiirraKylvo check the input, then hand aja a lambda that does one parcel; aja owns the
 * transaction, the loop and the undo. The lambdas work through the global state and the model's
 * ledger pages, so a parcel has to be made current before its lambda runs. A lambda that returns
 * false ends the run with the earlier parcels kept, while an exception undoes them too. The
 * callers then word the closing message from the returned counts.
 */
#include "plans/Useidensiirto.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plans/LannoitusMalli.h"
#include "plans/Suunnittelu.h"
#include "platform/db/Database.h"
#include "platform/db/RowCursor.h"
#include "platform/db/Transaction.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kirjanpitosyotteet.h"
#include "records/Lannoitussiirto.h"
#include "state/GLOBAL.h"

namespace plans {

namespace {

// A read or write failed and has been told: the run is undone.
struct Epaonnistui {};

using Pvmkentta = Useidensiirto::Pvmkentta;

// The first of the boxes whose date the ledger would not keep, told; none when all are kept.
std::optional<Pvmkentta> kiellettyPvm(std::initializer_list<std::pair<const QString*, Pvmkentta>> ruudut)
{
    // The boxes are tried in the order given, so with several bad dates the user is told once and
    // sent to the first of them.
    for (const auto& [teksti, ruutu] : ruudut) {
        if (!records::KelpaakoKirjanpitoon(records::Kirjanpitokentta::Pvm, *teksti)) {
            common::show(records::EiPaivamaara, common::Icon::Information);
            return ruutu;
        }
    }
    return std::nullopt;
}

// A date as the ledger's date fields keep it.
QString kirjanpitoon(const QString& pvm)
{
    return records::KirjanpitokentastaPoistuttaessa(records::Kirjanpitokentta::Pvm, pvm);
}

} // namespace

Useidensiirto::Useidensiirto(LannoitusMalli& malli, Ikkunat ikkunat) : malli_(malli), ikkunat_(std::move(ikkunat))
{
}

Useidensiirto::Tulos Useidensiirto::aja(const QList<qint32>& avaimet, const QString& konteksti, const Siirto& siirto)
{
    Tulos tulos;
    bool onnistui = false;
    try {
        // The transaction lives inside the try block: an exception leaves the block before the
        // commit, and the transaction is already gone when the pages are refreshed further down.
        platform::db::Transaction ajo(platform::db::Database::open(malli_.pubDBPolku));
        for (int i = 0; i < avaimet.size(); ++i) {
            if (valivaihe)
                valivaihe(i);
            const qint32 avain = avaimet[i];
            // Selects the line without drawing; the drawing is left to the single call after the
            // run.
            if (ikkunat_.valitseVainLohko)
                ikkunat_.valitseVainLohko(avain);
            // A parcel that cannot be made current would leave the copy on the previous one.
            if (!malli_.valitseLohko(avain))
                throw Epaonnistui{};
            // A refusal leaves the loop but not the try block, so the commit below still keeps the
            // parcels done before it.
            if (!siirto(avain))
                break;
            // Counted only after the copy succeeded, so the count is also the index of the parcel
            // the run stopped at. With keys 11, 12, 13 and a refusal at 12, tehty is 1 and
            // avaimet[1] is 12.
            ++tulos.tehty;
        }
        // The last parcel's rows go with the rest.
        if (malli_.kirjanpito() && malli_.kirjanpito_2())
            records::KirjanpitosivutMalli(*malli_.kirjanpito(), *malli_.kirjanpito_2()).kirjoita();
        ajo.commit();
        // Set after the commit, so a commit that throws is handled as an undone run as well.
        onnistui = true;
    } catch (const Epaonnistui&) {
    } catch (const std::exception& virhe) {
        // Epaonnistui has its own empty handler above because its cause has been told already;
        // only other exceptions are reported here.
        plandb::reportProgramError(konteksti, virhe);
    }
    if (!onnistui) {
        // The count goes back to 0 and kesken to true, because parcels counted before the failure
        // are no longer in the database.
        tulos = Tulos{};
        // The pages drop what the undone run left in them.
        try {
            if (malli_.kirjanpito())
                malli_.kirjanpito()->refresh();
            if (malli_.kirjanpito_2())
                malli_.kirjanpito_2()->refresh();
        } catch (const std::exception& virhe) {
            plandb::reportDiskError(virhe);
        }
    } else {
        // A run is whole only when each key was done: 3 of 3 gives false, 2 of 3 gives true.
        tulos.kesken = tulos.tehty < avaimet.size();
    }
    // Drawn after success, refusal and failure alike, since the selection has moved without
    // drawing in each case.
    if (ikkunat_.piirra)
        ikkunat_.piirra();
    return tulos;
}

Useidensiirto::Tulos Useidensiirto::SiirraLannoitus(const QList<qint32>& avaimet, const Lannoitus& l)
{
    // The kept forms are used for the emptiness checks and for the copy, while the date check
    // further down reads the boxes' own text.
    const QString lannanPvm = kirjanpitoon(l.lannanPvm);
    const QString lannoitteenPvm = kirjanpitoon(l.lannoitteenPvm);
    // The early returns give a default Tulos, which has tehty 0 and kesken true, so the caller
    // sees a run that did not start.
    if (!l.haeSuunnitelmasta && lannanPvm.isEmpty() && lannoitteenPvm.isEmpty()) {
        common::show("Suoritettavaa tehtävää ei ole. Et ole antanut päivämäärää etkä käskyä lannoitteiden "
                     "siirtämisestä kirjanpitoon.",
                     common::Icon::Information);
        return {};
    }
    // Round 0 means that no round was chosen, so a date with it would have no spreading to go to.
    // A round without a date is let through.
    if (!lannoitteenPvm.isEmpty() && l.lannoitteenKerta == 0) {
        common::show("Olet antanut lannoituksen päivämäärän mutta et sitä, mille levityskerralle päivämäärä asetetaan.",
                     common::Icon::Information);
        return {};
    }
    if (!lannanPvm.isEmpty() && l.lannanKerta == 0) {
        common::show(
            "Olet antanut lannanlevityksen päivämäärän mutta et sitä, mille levityskerralle päivämäärä asetetaan.",
            common::Icon::Information);
        return {};
    }
    if (const auto ruutu = kiellettyPvm({{&l.lannoitteenPvm, Pvmkentta::Lannoite}, {&l.lannanPvm, Pvmkentta::Lanta}}))
        return {0, true, *ruutu, {}};
    if (avaimet.isEmpty()) {
        common::show("Valitse listasta ne lohkot, joiden lannoitustiedot siirretään.", common::Icon::Information);
        return {};
    }
    GLOBAL::State& tila = GLOBAL::state();
    // Runs once for each parcel, after aja has made it current. The references into the global
    // state are taken anew on each call.
    const Tulos tulos = aja(avaimet, "Lannoitustietojen siirtäminen", [&](qint32 avain) {
        LohkoTietue& lohko = tila.LohkoTietue;
        // A parcel without a plan stops the whole run; it is not skipped, and the parcels after it
        // are not tried.
        if (!Suunnittelu::OnSuunniteltu(lohko))
            return false;
        Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
        // A failed read throws instead of returning false, so the earlier parcels are undone too.
        if (!basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", malli_.pubDBPolku, avain, lohko, suunnitelmat))
            throw Epaonnistui{};
        records::KirjanpitosivutMalli sivut(*malli_.kirjanpito(), *malli_.kirjanpito_2());
        const basSUUNNITELMA::Siirtolahde lahde{
            lohko, suunnitelmat, tila.LannoiteTaulukko, tila.Asetukset.YhteinenTietokanta, {}};
        if (!basSUUNNITELMA::SiirraLannoitusKirjanpitoon(sivut, lahde, l.haeSuunnitelmasta, lannanPvm, l.lannanKerta,
                                                         lannoitteenPvm, l.lannoitteenKerta))
            return false;
        // Reached only when the copy was accepted; a refused parcel keeps its balancing boxes.
        sivut.NollaaTasausruudut();
        return true;
    });
    // A run that stopped before its first parcel was done gets no count message from here.
    if (!tulos.kesken)
        common::show("Käsiteltiin " + QString::number(tulos.tehty) + " lohkoa.", common::Icon::Information);
    else if (tulos.tehty > 0)
        common::show("Ennen toiminnon keskeytymistä käsiteltiin " + QString::number(tulos.tehty) +
                         " lohkon tiedot. Listaan jäävät valituiksi ne lohkot joita ei siirretty.",
                     common::Icon::Information);
    return tulos;
}

// Works like the fertilisation run, but a parcel can also be done without its sowing date, and
// such parcels are gathered for the closing message.
Useidensiirto::Tulos Useidensiirto::SiirraKylvo(const QList<qint32>& avaimet, bool haeKasvi,
                                                const basSUUNNITELMA::Kylvomerkinnat& annetut, bool alaKysy)
{
    if (const auto ruutu = kiellettyPvm({{&annetut.perusmuokkausPvm, Pvmkentta::Perusmuokkaus},
                                         {&annetut.kylvomuokkausPvm, Pvmkentta::Kylvomuokkaus},
                                         {&annetut.siemen1Pvm, Pvmkentta::Siemen1},
                                         {&annetut.siemen2Pvm, Pvmkentta::Siemen2}}))
        return {0, true, *ruutu, {}};
    if (avaimet.isEmpty()) {
        common::show("Valitse listasta ne lohkot, joiden kylvötiedot asetetaan kirjanpitoon.",
                     common::Icon::Information);
        return {};
    }
    // Switched on only after the checks, so their early returns have no hourglass to take away.
    if (ikkunat_.odotus)
        ikkunat_.odotus(true);
    // Changed in a copy, as the caller's entries are const. The list text for an untouched field
    // is turned into an empty string first, so that it is not written to the ledger as a tillage.
    basSUUNNITELMA::Kylvomerkinnat merkinnat = annetut;
    for (QString* muokkaus : {&merkinnat.kylvomuokkaus, &merkinnat.perusmuokkaus}) {
        if (*muokkaus == JatetaanTyhjaksi)
            muokkaus->clear();
    }
    // The dates were checked in the form they were typed; from here on the run uses the form the
    // ledger keeps.
    for (QString* pvm :
         {&merkinnat.perusmuokkausPvm, &merkinnat.kylvomuokkausPvm, &merkinnat.siemen1Pvm, &merkinnat.siemen2Pvm})
        *pvm = kirjanpitoon(*pvm);
    GLOBAL::State& tila = GLOBAL::state();
    QList<qint32> ilmanPvmaa;
    QStringList ilmanPvmaaNimet;
    // The lambda adds to the two lists outside it while aja counts, so the lists are matched
    // against the result only after the run has ended.
    Tulos tulos = aja(avaimet, "Kylvötietojen siirtäminen.", [&](qint32 avain) {
        LohkoTietue& lohko = tila.LohkoTietue;
        if (!Suunnittelu::OnSuunniteltu(lohko))
            return false;
        Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
        if (!basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", malli_.pubDBPolku, avain, lohko, suunnitelmat))
            throw Epaonnistui{};
        records::KirjanpitosivutMalli sivut(*malli_.kirjanpito(), *malli_.kirjanpito_2());
        const basSUUNNITELMA::Siirtolahde lahde{
            lohko, suunnitelmat, tila.LannoiteTaulukko, tila.Asetukset.YhteinenTietokanta, {}};
        bool pvmJai = false;
        if (!basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(sivut, lahde, haeKasvi, merkinnat, alaKysy, &pvmJai))
            return false;
        // The parcel goes on; the run's end names it.
        if (pvmJai) {
            // Added only after the copy returned true, so the parcels listed here are also counted
            // in tehty. The name is the parcel's name and identifier, and the outer trim removes
            // the space left when one of them is blank.
            ilmanPvmaa << avain;
            ilmanPvmaaNimet << (lohko.Lohko.trimmed() + " " + lohko.kasvuLohTunnus.trimmed()).trimmed();
        }
        return true;
    });
    if (ikkunat_.odotus)
        ikkunat_.odotus(false);
    // An undone run has no parcel done, with or without its date.
    if (tulos.tehty == 0)
        ilmanPvmaaNimet.clear();
    else
        tulos.ilmanKylvoPvmaa = ilmanPvmaa;
    // With 5 parcels done and 2 of them without a sowing date the message says 3, while tehty
    // stays 5 so that it still works as an index into the keys.
    const QString siirretyt = QString::number(tulos.tehty - tulos.ilmanKylvoPvmaa.size());
    const QString ilmanPvmaaViesti =
        ilmanPvmaaNimet.isEmpty() ? QString()
                                  : "\nKylvöpäivämäärää ei merkitty seuraaville lohkoille, koska kylvösiemenellä ei "
                                    "ole nimeä:\n" +
                                        ilmanPvmaaNimet.join("\n");
    if (!tulos.kesken)
        common::show("Käsiteltiin onnistuneesti " + siirretyt + " lohkoa." + ilmanPvmaaViesti,
                     common::Icon::Information);
    else if (tulos.tehty > 0)
        common::show("Ennen toiminnon keskeytymistä siirrettiin " + siirretyt +
                         " lohkon tiedot. Listaan jäävät valituiksi ne lohkot joita ei siirretty." + ilmanPvmaaViesti,
                     common::Icon::Information);
    return tulos;
}

} // namespace plans

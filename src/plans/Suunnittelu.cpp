/*
 * Makes, corrects, shows and deletes the crop plan of the current parcel. The steps work on the
 * parcel's records in GLOBAL::state() and on the plan file at malli_.pubDBPolku, and reach the
 * user through the callbacks in ikkunat_. Making and correcting meet in naytaJaTallenna(), which
 * shows the form and, once it is accepted, has the plan stored before the summaries, the list line
 * and the signals follow. Deleting goes the same way round, file first and memory after. The
 * stocks are then worked out anew, so they must come after the change in memory.
 */
#include "plans/Suunnittelu.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "crops/KasvilomakeMalli.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/Frame.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plandb/Yhteenveto.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/Suunnitelmanavaus.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

namespace plans {

using plandb::Kasviryhma;

namespace {

// What a new plan passes to its form: the reduced-fertilisation value, the
// extensive-grass value (grass only) and the caption's planning kind. Berries
// and vegetables are never planned with reduced fertilisation.
struct UudenSuunnitelmanTapa {
    qint16 vahennetty;
    std::optional<qint16> laajaperainen;
    QString otsikko;
};

// Reduced fertilisation wins over extensive grass in the caption: grass with both values 1 is
// captioned "vähennetty lannoitus", though both values still go to the form. With 2 and 1 it is
// "laajaper.nurmituotanto", with 2 and 2 "normaali".
UudenSuunnitelmanTapa uudenTapa(Kasviryhma ryhma, qint16 vahennetty, qint16 laajaperainen)
{
    const QString vahennettyTeksti = "vähennetty lannoitus";
    switch (ryhma) {
    case Kasviryhma::Nurmi:
        return {vahennetty, laajaperainen,
                vahennetty == 1      ? vahennettyTeksti
                : laajaperainen == 1 ? QString("laajaper.nurmituotanto")
                                     : QString("normaali")};
    case Kasviryhma::Marja:
        // The form takes only 1 as reduced fertilisation, so the 2 switches it off whatever the
        // farm chose.
        return {2, std::nullopt, "normaali"};
    case Kasviryhma::Vilja:
    case Kasviryhma::Muut:
        break;
    }
    return {vahennetty, std::nullopt, vahennetty == 1 ? vahennettyTeksti : QString("normaali")};
}

} // namespace

// The hourglass for the length of a step, when the window gives one.
class Suunnittelu::Odotus {
public:
    // Only a reference is kept, so the function must outlive this object; the callers pass the
    // ikkunat_ member, not a temporary.
    explicit Odotus(const std::function<void(bool)>& odotus) : odotus_(odotus)
    {
        if (odotus_)
            odotus_(true);
    }
    // Ending the hourglass here covers every way out of the step, early returns included.
    ~Odotus()
    {
        if (odotus_)
            odotus_(false);
    }
    // A copy would end the hourglass a second time, while the first object's step may still be
    // running.
    Odotus(const Odotus&) = delete;
    Odotus& operator=(const Odotus&) = delete;

private:
    const std::function<void(bool)>& odotus_;
};

// The checks run from the emptiest case on, so the user gets one message at most: an empty list is
// not also told that no row is current. Only Kelpaa comes back without a message.
Listanvalinta TarkistaYksiValittu(int riveja, bool nykyinenRivi, int valittuja)
{
    if (riveja == 0) {
        common::show("Listassa ei ole lohkoja.", common::Icon::Information);
        return Listanvalinta::Tyhja;
    }
    if (!nykyinenRivi) {
        common::show("Valitse lohko listasta.", common::Icon::Warning);
        return Listanvalinta::EiNykyista;
    }
    if (valittuja >= 2) {
        common::show("Lohkolistasta saa valittuna olla vain yksi lohko kerrallaan.", common::Icon::Information);
        return Listanvalinta::Useita;
    }
    return Listanvalinta::Kelpaa;
}

Suunnittelu::Suunnittelu(LannoitusMalli& malli, Ikkunat ikkunat) : malli_(malli), ikkunat_(std::move(ikkunat))
{
}

// Works the buttons out from the record alone, without reading the file. No parcel (key 0) leaves
// all of them disabled; a planned parcel whose group has no view gets everything but "Näytä",
// which carries a hint instead.
Suunnittelu::Painikkeet Suunnittelu::painikkeet(const LohkoTietue& lohko, const std::function<bool(Kasviryhma)>& nakyma)
{
    Painikkeet p;
    if (lohko.keyLohko == 0)
        return p;
    // Any plan can be deleted, whether or not its form is there.
    p.poista.kaytossa = true;
    // The plan key decides before the word does: with key 0 the parcel counts as unplanned even if
    // its word names a crop group.
    const auto ryhma = lohko.fKeyTamaVuosi != 0 ? plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi) : std::nullopt;
    if (!ryhma) {
        // Without a plan the group is asked; "Korjaa" and "Näytä" tell that there is none.
        p.suunnittele.kaytossa = p.korjaa.kaytossa = p.nayta.kaytossa = true;
        return p;
    }
    p.suunnittele.kaytossa = p.korjaa.kaytossa = true;
    if (nakyma && nakyma(*ryhma))
        p.nayta.kaytossa = true;
    else
        p.nayta.vihje = "Tulossa myöhemmin";
    return p;
}

// Null means either that no callback was given or that it has no form for the group; callers must
// check before use.
KasvilomakeMalli* Suunnittelu::lomake(Kasviryhma ryhma) const
{
    if (!ikkunat_.lomake)
        return nullptr;
    return ikkunat_.lomake(ryhma);
}

// Reads the planning year from the file at each call but builds the autumn manure rows only while
// they are not yet marked as read. The year is returned because the highlighting of a new plan's
// form needs it.
QString Suunnittelu::lueSyyslannat()
{
    const QString vuosi = basTIEDOSTOT::LueSuunnitteluvuosi(malli_.pubDBPolku);
    SyyslannatMalli& syyslannat = malli_.syyslannat();
    if (!syyslannat.OnkoSyyslantarivitLuettu())
        syyslannat.MuodostaSyyslantarivit(malli_.pubDBPolku, vuosi);
    syyslannat.msSuunnitelluVuosi = vuosi;
    return vuosi;
}

// Plans an unplanned parcel; one that already has a plan goes to Korjaa(). The checks up to the
// farm's choices leave without touching the stocks, but from the crop group question on the stocks
// are worked out anew whatever the user answers. True only when the plan was stored.
bool Suunnittelu::Suunnittele()
{
    GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.keyLohko == 0)
        return false;
    if (lohko.fKeyTamaVuosi != 0)
        return Korjaa();
    if (!malli_.haeTilatiedot(ikkunat_.tila))
        return false;
    if (malli_.msSuunnitelmanVersio.isEmpty())
        malli_.msSuunnitelmanVersio = basTIEDOSTOT::LueVersionumero(malli_.pubDBPolku);
    if (!ikkunat_.yksiValittu())
        return false;
    QString tapa;
    if (!HaeSuunnittelutapa(tapa, lohko.perLohTunnus))
        return false;
    // A 0 in either choice has to stop here: uudenTapa() and the form compare only with 1, so it
    // would otherwise pass unnoticed as "not chosen".
    if (malli_.miTilanVahennettyLannoitus == 0 || malli_.miTilallaLaajaperainenNurmituotanto == 0) {
        common::show(EiTilanValintaa, common::Icon::Information);
        return false;
    }

    // Cleared before asking, so that a -1 left by an earlier form is not taken for an acceptance
    // of this question.
    tila.LomakeHyvaksytty = 0;
    const QString sana = ikkunat_.kysyKasviryhma ? ikkunat_.kysyKasviryhma() : QString();
    // The notes are wanted by the manure window whatever the answer.
    const QString vuosi = lueSyyslannat();

    bool tallennettu = false;
    const auto ryhma = plandb::kasviryhmaSanasta(sana);
    if (tila.LomakeHyvaksytty == -1 && ryhma) {
        tila.SuunnitelmaaKorjataan = 0;
        // The seed record and the protection rows may still be those of the parcel read last; a
        // new plan must not inherit them.
        tila.SiemenTietue = {};
        tila.LannoitevalinnatTalteen = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
        tila.colKasvinsuojelurivit = {};
        if (KasvilomakeMalli* l = lomake(*ryhma)) {
            const UudenSuunnitelmanTapa t =
                uudenTapa(*ryhma, malli_.miTilanVahennettyLannoitus, malli_.miTilallaLaajaperainenNurmituotanto);
            // The reset goes before the settings below, which are meant for the emptied form.
            l->Nollaa(malli_.pubViljelyvyohyke);
            if (AsetaSuunnittelutapaLomakkeelle(*l, tapa, t.vahennetty, t.laajaperainen)) {
                AsetaLomakkeenOtsikko(*l, t.otsikko);
                FRMAsetaEdVuodenRavinteet(*l);
                AsetaSyyslannanKorostus(*l, lohko.perLohTunnus, vuosi);
                l->mbUudenLohkonPvaroitus = -1;
                tallennettu = naytaJaTallenna(*ryhma);
            }
        }
    }
    // Also run after a cancel, since the open form may have booked amounts that no stored plan
    // uses.
    paivitaVarastot();
    return tallennettu;
}

// Corrects a stored plan: the parcel and its plan are read afresh from the file into the state,
// and the form is filled from there. Returning false can mean a refusal, a failed read or a
// cancelled form.
bool Suunnittelu::Korjaa()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.keyLohko == 0)
        return false;
    if (lohko.fKeyTamaVuosi == 0) {
        common::show("Lohkolla ei ole suunnitelmaa. Ei voida korjata.", common::Icon::Information);
        return false;
    }
    if (!ikkunat_.yksiValittu())
        return false;
    QString tapa;
    if (!HaeSuunnittelutapa(tapa, lohko.perLohTunnus))
        return false;
    {
        // The block ends the hourglass before the form opens; it must not stay on while the user
        // is editing.
        Odotus odota(ikkunat_.odotus);
        Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
        if (!basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", malli_.pubDBPolku, lohko.keyLohko, lohko, suunnitelmat))
            return false;
    }
    const auto ryhma = plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi);
    // A word that names no crop group and a group without a form both end here, without a message.
    KasvilomakeMalli* l = ryhma ? lomake(*ryhma) : nullptr;
    if (!l)
        return false;
    tila.LannoitevalinnatTalteen = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    tila.SuunnitelmaaKorjataan = 1;
    lueSyyslannat();

    // The farm's own choice for every group: a berry plan keeps what the farm chose.
    l->mbUudenLohkonPvaroitus = 0;
    // Outside grass the value stays empty, which leaves the form's own extensive-grass setting as
    // it is.
    const std::optional<qint16> laajaperainen =
        *ryhma == Kasviryhma::Nurmi ? std::optional<qint16>(malli_.miTilallaLaajaperainenNurmituotanto) : std::nullopt;
    if (!AsetaSuunnittelutapaLomakkeelle(*l, tapa, malli_.miTilanVahennettyLannoitus, laajaperainen))
        return false;
    l->Tayta();
    const bool tallennettu = naytaJaTallenna(*ryhma);
    // The corrected plan's use counts, and nothing the form booked while open stays.
    paivitaVarastot();
    return tallennettu;
}

// The signal comes after the calculation, so that listeners find the new figures in the state.
void Suunnittelu::paivitaVarastot()
{
    LANNOITA::PaivitaVarastot(GLOBAL::state());
    emit malli_.muutokset().varastotMuuttuivat();
}

// Expects naytaLomake to return only when the form has closed, because the acceptance is read
// straight after it. The flag is cleared first, so a closed form that sets nothing, or a missing
// callback, counts as a cancel and nothing is stored.
bool Suunnittelu::naytaJaTallenna(Kasviryhma ryhma)
{
    GLOBAL::State& tila = GLOBAL::state();
    tila.LomakeHyvaksytty = 0;
    if (ikkunat_.naytaLomake)
        ikkunat_.naytaLomake(ryhma);
    if (tila.LomakeHyvaksytty != -1)
        return false;
    Odotus odota(ikkunat_.odotus);
    if (!FRMKasitteleValmistunutSuunnitelma(plandb::sanaKasviryhmasta(ryhma)))
        return false;
    // Comes after the store, so the list is clicked only when the new plan is in both file and
    // memory.
    if (ikkunat_.klikkaaListaa)
        ikkunat_.klikkaaListaa();
    return true;
}

// Shows the plan as the file holds it, reading it over the current records first. Nothing is
// stored, so the stocks are left alone.
void Suunnittelu::Nayta()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.keyLohko == 0)
        return;
    if (lohko.fKeyTamaVuosi == 0) {
        common::show("Lohkolla ei ole suunnitelmaa. Ei voida näyttää.", common::Icon::Warning);
        return;
    }
    if (!ikkunat_.yksiValittu())
        return;
    Odotus odota(ikkunat_.odotus);
    Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
    if (!basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", malli_.pubDBPolku, lohko.keyLohko, lohko, suunnitelmat))
        return;
    const auto ryhma = plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi);
    if (ryhma && ikkunat_.naytaSuunnitelma)
        ikkunat_.naytaSuunnitelma(*ryhma);
}

// Changes only the file; the record passed in is left for Poista() to update after success. Each
// return before commit() leaves the transaction uncommitted, so the deleted rows and the parcel's
// links are kept or dropped together.
bool Suunnittelu::poistaTiedostosta(const LohkoTietue& lohko)
{
    const QString& polku = malli_.pubDBPolku;
    // A word that names no crop table has no rows to delete, and nothing to tell why.
    if (!plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi))
        return basTIEDOSTOT::NaytaLevyvirhe();
    try {
        // The plan's rows and the parcel's pointers at them go together: a parcel
        // never points at a plan that is gone.
        platform::db::Transaction poisto(platform::db::Database::open(polku));
        if (!basTIEDOSTOT::PoistaKasvinSuunnitelma(polku, lohko.tauluTamaVuosi, lohko.fKeyTamaVuosi, lohko.keyLohko))
            return false;
        // When set, this runs between the deletion and the parcel's rewriting; a std::exception
        // thrown from it ends in the catch below, before the commit.
        if (poistonValivaihe)
            poistonValivaihe();
        // The parcel as the file holds it, only its plan links changed; the
        // liming plan's link stays.
        LohkoTietue tallennettu;
        clsColLohkonNaytteet naytteet;
        // The samples are read because TallennaLohko() takes them along with the record; they go
        // back as they were read.
        if (!basTIEDOSTOT::LueLohko(polku, lohko.keyLohko, tallennettu) ||
            !basTIEDOSTOT::LueLohkonNaytteet(polku, lohko.keyLohko, naytteet))
            return false;
        tallennettu.tauluTamaVuosi = "UUSI ";
        tallennettu.fKeyTamaVuosi = 0;
        // All four group links are cleared, whichever group the plan belonged to, so none is left
        // pointing at deleted rows.
        tallennettu.fKeyVilja = tallennettu.fKeyNurmi = tallennettu.fKeyMuut = tallennettu.fKeyMarja = 0;
        if (!basTIEDOSTOT::TallennaLohko(polku, lohko.keyLohko, tallennettu, naytteet))
            return basTIEDOSTOT::NaytaLevyvirhe();
        poisto.commit();
        return true;
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
}

// Asks first, with No as the default answer, then deletes from the file and only after that from
// memory. A failed deletion therefore leaves the record, the summaries and the list still showing
// the plan.
bool Suunnittelu::Poista()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.keyLohko == 0)
        return false;
    if (lohko.fKeyTamaVuosi == 0) {
        common::show("Lohkolla ei ole suunnitelmaa. Ei voida poistaa.", common::Icon::Warning);
        return false;
    }
    if (!ikkunat_.yksiValittu())
        return false;
    if (common::ask(PoistonKysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) !=
        common::Answer::Yes)
        return false;
    Odotus odota(ikkunat_.odotus);
    if (!poistaTiedostosta(lohko))
        return false;
    const qint32 avain = lohko.keyLohko;
    // The record in memory gets the same changes as the stored one, so that the next press of a
    // button sees an unplanned parcel.
    lohko.tauluTamaVuosi = "UUSI ";
    lohko.fKeyTamaVuosi = 0;
    lohko.fKeyVilja = lohko.fKeyNurmi = lohko.fKeyMuut = lohko.fKeyMarja = 0;
    basLANLOMAKE::PoistaSuunnitelmaMuistista(avain, tila);
    malli_.poistaKasvinimike(avain);
    emit malli_.muutokset().suunnitelmaPoistettu(avain);
    // Must follow the removal from memory, or the deleted plan's use would still be counted in the
    // stocks.
    paivitaVarastot();
    if (ikkunat_.klikkaaListaa)
        ikkunat_.klikkaaListaa();
    return true;
}

// Stores the accepted plan from the state's records, then enters it in the summaries and the plan
// index, renames the list line, passes on its protection text and signals. The stocks are left to
// the caller.
bool Suunnittelu::FRMKasitteleValmistunutSuunnitelma(const QString& pMikaSuunnitelma)
{
    GLOBAL::State& tila = GLOBAL::state();
    const qint32 avain = tila.LohkoTietue.keyLohko;
    Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
    // The store has told its failure; the old plan and the line stay as they were.
    if (!basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", malli_.pubDBPolku, pMikaSuunnitelma, avain, suunnitelmat))
        return false;
    const QString teksti = KirjaaLohkonSuunnitelma(pMikaSuunnitelma, avain, tila);
    if (!teksti.isEmpty())
        malli_.kirjoitaKasvinimike(avain, teksti);
    if (const auto ryhma = plandb::kasviryhmaSanasta(pMikaSuunnitelma)) {
        // ryhmanMukaan() calls the lambda with the type of the plan's group, which picks both the
        // record and the field holding its protection text.
        malli_.LisaaKasvinsuojeluaineListaan(plandb::ryhmanMukaan(*ryhma, [&](auto r) {
            using R = decltype(r);
            return R::tietue(suunnitelmat).*R::taulu().kasvinsuojelu;
        }));
    }
    emit malli_.muutokset().suunnitelmaTallennettu(avain);
    return true;
}

void Suunnittelu::FRMAsetaEdVuodenRavinteet(KasvilomakeMalli& lomake)
{
    lomake.AsetaEdVuodenRavinteet(GLOBAL::state().LohkoTietue);
}

// Only 1 turns a setting on; 0 and 2 both turn it off. An empty laajaperainen leaves the form's
// value untouched.
bool Suunnittelu::AsetaSuunnittelutapaLomakkeelle(KasvilomakeMalli& lomake, const QString& tapa,
                                                  qint16 vahennettyLannoitus, std::optional<qint16> laajaperainen) const
{
    lomake.msSuunnittelutapa = tapa;
    lomake.mbTilallaLannan15KgP = malli_.mbKotElTilan15KgP;
    lomake.mbKaytaVahennettyaLannoitusta = vahennettyLannoitus == 1;
    lomake.msSuunnitelmanVersio = malli_.msSuunnitelmanVersio;
    if (laajaperainen)
        lomake.mbLaajaperainenNurmituotanto = *laajaperainen == 1;
    return true;
}

void Suunnittelu::AsetaLomakkeenOtsikko(KasvilomakeMalli& lomake, const QString& teksti)
{
    lomake.LisaaOtsikkoon(" suunnittelu:" + teksti);
}

// Every parcel gets the same planning method; the base parcel does not affect it.
bool Suunnittelu::HaeSuunnittelutapa(QString& tapa, const QString& /*peruslohko*/)
{
    tapa = "Tarkennettu";
    return true;
}

// Relies on lueSyyslannat() having been called first, which builds the rows searched here and
// gives the year.
void Suunnittelu::AsetaSyyslannanKorostus(KasvilomakeMalli& lomake, const QString& peruslohko,
                                          const QString& vuosi) const
{
    lomake.AsetaLannanKorostus(malli_.syyslannat().OnkoPeruslohkollaLantamerkinta(peruslohko, vuosi));
}

// Tells the user when there is no plan, so callers need no message of their own. The name parts
// are trimmed, so "Takapelto " and "A " give "Takapelto A. Lohkoa ei ole suunniteltu."
bool Suunnittelu::OnSuunniteltu(const LohkoTietue& lohko)
{
    if (lohko.fKeyTamaVuosi != 0)
        return true;
    common::show(lohko.Lohko.trimmed() + " " + lohko.kasvuLohTunnus.trimmed() + ". Lohkoa ei ole suunniteltu.",
                 common::Icon::Information);
    return false;
}

// The order of the conditions matters: a missing parcel ends silently, and the plan is asked about
// only when the selection is accepted. The read replaces the current parcel's records in the
// state.
bool Suunnittelu::LueValitunLohkonSuunnitelma()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.keyLohko == 0 || !ikkunat_.yksiValittu() || !OnSuunniteltu(lohko))
        return false;
    Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
    return basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", malli_.pubDBPolku, lohko.keyLohko, lohko, suunnitelmat);
}

} // namespace plans

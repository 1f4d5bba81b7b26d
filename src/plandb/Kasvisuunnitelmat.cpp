#include "plandb/Kasvisuunnitelmat.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Kasvirivi.h"
#include "plandb/Lannat.h"
#include "plandb/Lohkot.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

using plandb::Kasviryhma;
using plandb::Kasviryhmanpiirteet;

const Kasviryhmanpiirteet* kasvitaulu(const QString& sana)
{
    const auto ryhma = plandb::kasviryhmaSanasta(sana);
    return ryhma ? &plandb::piirteet(*ryhma) : nullptr;
}

// A stored plan as its deletion needs it.
struct TallennettuSuunnitelma {
    const Kasviryhmanpiirteet* taulu;
    qint32 avain;
    qint64 lohko;
    qint64 lantaa;
    qint64 siemen;
    qint64 siementa;
};

std::optional<TallennettuSuunnitelma> lueTallennettu(const Database& tietokanta, const Kasviryhmanpiirteet& t,
                                                     qint32 avain)
{
    auto rivi = tietokanta.prepare(QString("SELECT fKeyLohko, lannanKaytto, fKeySiemen, siemenenKaytto FROM \"%1\" "
                                           "WHERE \"%2\" = ?1")
                                       .arg(QLatin1String(t.taulu), QLatin1String(t.avain)));
    rivi.bind(1, avain);
    if (!rivi.next())
        return std::nullopt;
    return TallennettuSuunnitelma{&t,
                                  avain,
                                  rivi.integer("fKeyLohko"),
                                  rivi.integer("lannanKaytto"),
                                  rivi.integer("fKeySiemen"),
                                  rivi.integer("siemenenKaytto")};
}

// Throws when the stored plan is another parcel's: a row whose own parcel key
// names another parcel of the plan is never deleted for this one, whatever key
// this parcel holds. A row of no parcel of the plan is this one's to delete.
void varmistaOma(const Database& tietokanta, const TallennettuSuunnitelma& suunnitelma, qint32 keyLohko)
{
    if (suunnitelma.lohko == keyLohko)
        return;
    auto toinen = tietokanta.prepare("SELECT 1 FROM LOHKOT WHERE keyLohko = ?1");
    toinen.bind(1, suunnitelma.lohko);
    if (toinen.next())
        throw platform::db::Error(platform::db::NoCurrentRecord,
                                  QString("Taulun %1 rivi %2 on toisen lohkon suunnitelma")
                                      .arg(QLatin1String(suunnitelma.taulu->taulu))
                                      .arg(suunnitelma.avain));
}

// The plan's spreadings and seed row as the file holds them, for the new plan's
// children to keep the figures nobody changed.
void lueLapset(const Database& tietokanta, const TallennettuSuunnitelma& s, plandb::Korvattavat& korvattavat)
{
    if (s.lantaa > 0) {
        auto lannat = tietokanta.prepare("SELECT * FROM (" + plandb::suunnitelmienLannatSql() +
                                         ") WHERE fKeyLohko = ?1 AND fKeySuunnitelma = ?2 AND suunnitelmanTaulu = ?3 "
                                         "ORDER BY rowid");
        lannat.bind(1, s.lohko).bind(2, s.avain).bind(3, QLatin1String(s.taulu->taulu));
        while (lannat.next())
            korvattavat.lannat << plandb::rowValues(lannat);
    }
    if (s.siementa == 1) {
        auto siemen = tietokanta.prepare("SELECT * FROM SIEMEN WHERE keySiemen = ?1");
        siemen.bind(1, s.siemen);
        if (siemen.next())
            korvattavat.siemen = plandb::rowValues(siemen);
    }
}

// The plan's manure spreadings, seed row and crop-protection rows.
void poistaLapset(const Database& tietokanta, const TallennettuSuunnitelma& s)
{
    if (s.lantaa > 0) {
        // Only this plan's own: another table can hold a plan of the parcel under the same key.
        tietokanta
            .prepare("DELETE FROM LANTA WHERE rowid IN (SELECT rowid FROM (" + plandb::suunnitelmienLannatSql() +
                     ") WHERE fKeyLohko = ?1 AND fKeySuunnitelma = ?2 AND suunnitelmanTaulu = ?3)")
            .bind(1, s.lohko)
            .bind(2, s.avain)
            .bind(3, QLatin1String(s.taulu->taulu))
            .execute();
    }
    if (s.siementa == 1)
        tietokanta.prepare("DELETE FROM SIEMEN WHERE keySiemen = ?1").bind(1, s.siemen).execute();
    tietokanta
        .prepare(
            "DELETE FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 AND fd_sSuunnitelmanViitetaulu = ?2")
        .bind(1, s.avain)
        .bind(2, QLatin1String(s.taulu->taulu))
        .execute();
}

void poistaRivi(const Database& tietokanta, const TallennettuSuunnitelma& s)
{
    tietokanta
        .prepare(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?1")
                     .arg(QLatin1String(s.taulu->taulu), QLatin1String(s.taulu->avain)))
        .bind(1, s.avain)
        .execute();
}

bool tallennaRyhma(Kasviryhma ryhma, const QString& mikaVuosi, const QString& polku, qint32 keyLohko,
                   Kasvisuunnitelmat& s, qint32& uusiAvain, const plandb::Korvattavat& korvattavat)
{
    return plandb::ryhmanMukaan(ryhma, [&](auto g) {
        return plandb::tallennaKasvirivi(g.taulu(), mikaVuosi, polku, keyLohko, g.tietue(s), s.lapset, uusiAvain,
                                         korvattavat);
    });
}

// The stored row of the plan, as the file holds it.
QVariantHash tallennettuRivi(const Database& tietokanta, const TallennettuSuunnitelma& s)
{
    auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" WHERE \"%2\" = ?1")
                                       .arg(QLatin1String(s.taulu->taulu), QLatin1String(s.taulu->avain)));
    rivi.bind(1, s.avain);
    return rivi.next() ? plandb::rowValues(rivi) : QVariantHash();
}

// The grass, other-crop and berry forms keep the figures under the same names.
template <class Record> Siirtyvat lomakkeenSiirtyvat(const Record& r, bool seuraava)
{
    return seuraava
               ? Siirtyvat{r.txtSeurVuodenN, r.txtSeurVuodenP, r.txtSeurVuodenK, r.lblSeurVuodenEuN, r.lblSeurVuodenEuP}
               : Siirtyvat{r.txtEdVuodenKorjausN, r.txtEdVuodenKorjausP, r.txtEdVuodenKorjausK, r.txtEdVuodenEuKorjausN,
                           r.txtEdVuodenEuKorjausP};
}

// The five carried-over figures of the plan read last, by its group.
std::optional<Siirtyvat> siirtyvat(const QString& sana, const Kasvisuunnitelmat& s, bool seuraava)
{
    const auto ryhma = plandb::kasviryhmaSanasta(sana);
    if (!ryhma)
        return std::nullopt;
    return plandb::ryhmanMukaan(*ryhma, [&](auto g) -> Siirtyvat {
        if constexpr (g.ryhma == Kasviryhma::Vilja) {
            const ViljaTietue& v = g.tietue(s);
            return seuraava ? Siirtyvat{v.seurVuodenN, v.seurVuodenP, v.seurVuodenK, v.seurVuodenEuN, v.seurVuodenEuP}
                            : Siirtyvat{v.edVuodenN, v.edVuodenP, v.edVuodenK, v.edVuodenEuN, v.edVuodenEuP};
        } else {
            return lomakkeenSiirtyvat(g.tietue(s), seuraava);
        }
    });
}

bool lueSiirtyvat(const QString& polku, qint32 keyLohko, LohkoTietue& lohko, Kasvisuunnitelmat& s, double& ala,
                  Siirtyvat& luvut, bool seuraava)
{
    if (!LueLohko(polku, keyLohko, lohko))
        return false;
    // The figures are on the crop row: a balance over every parcel reads neither
    // the parcel twice nor the plan's manure, seed and crop-protection rows.
    const auto ryhma = plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi);
    bool luettu = false;
    try {
        luettu =
            ryhma && plandb::ryhmanMukaan(*ryhma, [&](auto g) {
                return plandb::lueKasvirivinTiedot(g.taulu(), Database::open(polku), lohko.fKeyTamaVuosi, g.tietue(s));
            });
    } catch (const std::exception&) {
        luettu = false;
    }
    if (!luettu)
        return NaytaLevyvirhe();
    const auto figures = siirtyvat(lohko.tauluTamaVuosi, s, seuraava);
    if (!figures)
        return false;
    ala = lohko.Pala;
    for (std::size_t i = 0; i < luvut.size(); ++i)
        luvut[i] = -(*figures)[i];
    return true;
}

} // namespace

bool TallennaLohkonSuunnitelma(const QString& mikaVuosi, const QString& polku, const QString& kasvitaulu,
                               qint32 keyLohko, Kasvisuunnitelmat& suunnitelmat)
{
    const auto epaonnistui = [&polku] {
        common::show("Levyvirhe, tiedoston tallennus ei onnistunut. Tietokannan rakenne voi olla virheen takia "
                     "väärä, eikä ohjelma ei toimi tämän suunnitelman kohdalla oikein.\rTiedosto: " +
                         polku,
                     common::Icon::Stop);
        return false;
    };
    const Kasviryhmanpiirteet* uusiTaulu = basTIEDOSTOT::kasvitaulu(kasvitaulu);
    if (!uusiTaulu)
        return epaonnistui();
    try {
        const auto tietokanta = Database::open(polku);
        // The new plan, the old plan's removal and the parcel's pointers land together.
        platform::db::Transaction tapahtuma(tietokanta);
        auto lohko = tietokanta.prepare("SELECT tauluTamaVuosi, fKeyTamaVuosi FROM LOHKOT WHERE keyLohko = ?1");
        lohko.bind(1, keyLohko);
        if (!lohko.next())
            return epaonnistui();
        const bool tamaVuosi = mikaVuosi == "UUSI ";

        // The old plan's children go before the new ones come: a new plan in another
        // table may get the old plan's key, and its spreadings must not be taken for the old ones.
        std::optional<TallennettuSuunnitelma> vanha;
        plandb::Korvattavat korvattavat;
        if (const Kasviryhmanpiirteet* vanhaTaulu = basTIEDOSTOT::kasvitaulu(lohko.text("tauluTamaVuosi"));
            tamaVuosi && vanhaTaulu) {
            vanha = lueTallennettu(tietokanta, *vanhaTaulu, lohko.int32("fKeyTamaVuosi"));
            if (vanha) {
                varmistaOma(tietokanta, *vanha, keyLohko);
                // The children are rows of their own tables whichever crop
                // table the plan moves to: what they held stays as it was.
                lueLapset(tietokanta, *vanha, korvattavat);
                poistaLapset(tietokanta, *vanha);
            } else
                NaytaLevyvirhe({platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole"});
        }

        // A plan corrected in its own table keeps what the old row held of
        // what the plan left as it was.
        if (vanha && vanha->taulu == uusiTaulu)
            korvattavat.rivi = tallennettuRivi(tietokanta, *vanha);
        qint32 uusiAvain = 0;
        // The crop row's writer has told its failure: the store is undone with no second word.
        if (!tallennaRyhma(uusiTaulu->ryhma, mikaVuosi, polku, keyLohko, suunnitelmat, uusiAvain, korvattavat))
            return false;
        if (vanha)
            poistaRivi(tietokanta, *vanha);

        const QString osoittimet = tamaVuosi ? QString("tauluTamaVuosi = ?1, fKeyTamaVuosi = ?2, \"%1\" = ?2")
                                                   .arg(QLatin1String(uusiTaulu->lohkonAvain))
                                             : QString("tauluEdVuosi = ?1, fKeyEdVuosi = ?2");
        tietokanta.prepare("UPDATE LOHKOT SET " + osoittimet + " WHERE keyLohko = ?3")
            .bind(1, kasvitaulu)
            .bind(2, uusiAvain)
            .bind(3, keyLohko)
            .execute();
        tapahtuma.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        // A fault of the disk, or a file that is no longer the plan, is told as such.
        if (basTIEDOSTOT::LevynVianTiedosto(virhe, polku))
            return plandb::reportDiskError(virhe, polku);
        return epaonnistui();
    } catch (const std::exception&) {
        return epaonnistui();
    }
}

bool PoistaKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain, qint32 keyLohko)
{
    const Kasviryhmanpiirteet* taulu = basTIEDOSTOT::kasvitaulu(kasvitaulu);
    if (!taulu)
        return false;
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        const auto suunnitelma = lueTallennettu(tietokanta, *taulu, suunnitelmanAvain);
        if (!suunnitelma)
            throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
        varmistaOma(tietokanta, *suunnitelma, keyLohko);
        poistaLapset(tietokanta, *suunnitelma);
        poistaRivi(tietokanta, *suunnitelma);
        tapahtuma.commit();
        return true;
    });
}

bool LueLohkoJaSuunnitelma(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                           Kasvisuunnitelmat& suunnitelmat)
{
    Q_UNUSED(mikaVuosi);
    if (!LueLohko(polku, keyLohko, lohko))
        return NaytaLevyvirhe();
    if (LueKasvinSuunnitelma(polku, lohko.tauluTamaVuosi, lohko.fKeyTamaVuosi, suunnitelmat))
        return true;
    // A plan whose rows cannot be read is named by its file.
    return NaytaLevyvirhe({}, polku);
}

bool LueKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain,
                          Kasvisuunnitelmat& suunnitelmat)
{
    const auto ryhma = plandb::kasviryhmaSanasta(kasvitaulu);
    return ryhma && plandb::ryhmanMukaan(*ryhma, [&](auto g) {
               return plandb::lueKasvirivi(g.taulu(), polku, suunnitelmanAvain, g.tietue(suunnitelmat),
                                           suunnitelmat.lapset);
           });
}

bool LueSuunnitelmanSeuraavaVuosi(const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                                  Kasvisuunnitelmat& suunnitelmat, double& ala, Siirtyvat& luvut)
{
    return lueSiirtyvat(polku, keyLohko, lohko, suunnitelmat, ala, luvut, true);
}

bool LueSuunnitelmanEdellinenVuosi(const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                                   Kasvisuunnitelmat& suunnitelmat, double& ala, Siirtyvat& luvut)
{
    return lueSiirtyvat(polku, keyLohko, lohko, suunnitelmat, ala, luvut, false);
}

} // namespace basTIEDOSTOT

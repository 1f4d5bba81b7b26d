#include "plandb/Kasvisuunnitelmat.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Lohkot.h"
#include "plandb/Marja.h"
#include "plandb/Muut.h"
#include "plandb/Nurmi.h"
#include "plandb/Vilja.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

struct Kasvitaulu {
    const char* sana;
    const char* taulu;
    const char* avain;
    const char* lohkonAvain; // the parcel's pointer at the plan last stored in this table
};

constexpr Kasvitaulu kasvitaulut[] = {
    {"VILJA", "VILJA", "keyVilja", "fKeyVilja"},
    {"NURMI", "NURMI", "keyNurmi", "fKeyNurmi"},
    {"MUUT ", "MUUT", "keyMuut", "fKeyMuut"},
    {"MARJA", "MARJA", "keyMarjat", "fKeyMarja"},
};

const Kasvitaulu* kasvitaulu(const QString& sana)
{
    for (const Kasvitaulu& t : kasvitaulut) {
        if (sana == QLatin1String(t.sana))
            return &t;
    }
    return nullptr;
}

// A stored plan as its deletion needs it.
struct TallennettuSuunnitelma {
    const Kasvitaulu* taulu;
    qint32 avain;
    qint64 lohko;
    qint64 lantaa;
    qint64 siemen;
    qint64 siementa;
};

std::optional<TallennettuSuunnitelma> lueTallennettu(const Database& tietokanta, const Kasvitaulu& t, qint32 avain)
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

// The plan's manure spreadings, seed row and crop-protection rows.
void poistaLapset(const Database& tietokanta, const TallennettuSuunnitelma& s)
{
    if (s.lantaa > 0) {
        tietokanta.prepare("DELETE FROM LANTA WHERE fKeyLohko = ?1 AND fKeySuunnitelma = ?2")
            .bind(1, s.lohko)
            .bind(2, s.avain)
            .execute();
    }
    if (s.siementa == 1)
        tietokanta.prepare("DELETE FROM SIEMEN WHERE keySiemen = ?1").bind(1, s.siemen).execute();
    tietokanta
        .prepare("DELETE FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 AND fd_sSuunnitelmanViitetaulu = ?2")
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

bool tallennaRyhma(const QString& sana, const QString& mikaVuosi, const QString& polku, qint32 keyLohko,
                   Kasvisuunnitelmat& s, qint32& uusiAvain)
{
    if (sana == "VILJA")
        return TallennaVilja(mikaVuosi, polku, keyLohko, s.vilja, s.lapset, uusiAvain);
    if (sana == "NURMI")
        return TallennaNurmi(mikaVuosi, polku, keyLohko, s.nurmi, s.lapset, uusiAvain);
    if (sana == "MUUT ")
        return TallennaMuut(mikaVuosi, polku, keyLohko, s.muut, s.lapset, uusiAvain);
    if (sana == "MARJA")
        return TallennaMarja(mikaVuosi, polku, keyLohko, s.marja, s.lapset, uusiAvain);
    return false;
}

bool lueRyhma(const QString& sana, const QString& polku, qint32 avain, Kasvisuunnitelmat& s)
{
    if (sana == "VILJA")
        return LueVilja(polku, avain, s.vilja, s.lapset);
    if (sana == "NURMI")
        return LueNurmi(polku, avain, s.nurmi, s.lapset);
    if (sana == "MUUT ")
        return LueMuut(polku, avain, s.muut, s.lapset);
    if (sana == "MARJA")
        return LueMarja(polku, avain, s.marja, s.lapset);
    return false;
}

// The grass, other-crop and berry forms keep the figures under the same names.
template <class Record>
Siirtyvat lomakkeenSiirtyvat(const Record& r, bool seuraava)
{
    return seuraava ? Siirtyvat{r.txtSeurVuodenN, r.txtSeurVuodenP, r.txtSeurVuodenK, r.lblSeurVuodenEuN,
                                r.lblSeurVuodenEuP}
                    : Siirtyvat{r.txtEdVuodenKorjausN, r.txtEdVuodenKorjausP, r.txtEdVuodenKorjausK,
                                r.txtEdVuodenEuKorjausN, r.txtEdVuodenEuKorjausP};
}

// The five carried-over figures of the plan read last, by its group.
std::optional<Siirtyvat> siirtyvat(const QString& sana, const Kasvisuunnitelmat& s, bool seuraava)
{
    if (sana == "VILJA") {
        const ViljaTietue& v = s.vilja;
        return seuraava ? Siirtyvat{v.seurVuodenN, v.seurVuodenP, v.seurVuodenK, v.seurVuodenEuN, v.seurVuodenEuP}
                        : Siirtyvat{v.edVuodenN, v.edVuodenP, v.edVuodenK, v.edVuodenEuN, v.edVuodenEuP};
    }
    if (sana == "NURMI")
        return lomakkeenSiirtyvat(s.nurmi, seuraava);
    if (sana == "MUUT ")
        return lomakkeenSiirtyvat(s.muut, seuraava);
    if (sana == "MARJA")
        return lomakkeenSiirtyvat(s.marja, seuraava);
    return std::nullopt;
}

bool lueSiirtyvat(const QString& polku, qint32 keyLohko, LohkoTietue& lohko, Kasvisuunnitelmat& s, double& ala,
                  Siirtyvat& luvut, bool seuraava)
{
    if (!LueLohko(polku, keyLohko, lohko) || !LueLohkoJaSuunnitelma("UUSI ", polku, keyLohko, lohko, s))
        return false;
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
    const auto epaonnistui = [] {
        common::show("Levyvirhe, tiedoston tallennus ei onnistunut. Tietokannan rakenne voi olla virheen takia "
                     "väärä, eikä ohjelma ei toimi tämän suunnitelman kohdalla oikein.",
                     common::Icon::Stop);
        return false;
    };
    const Kasvitaulu* uusiTaulu = basTIEDOSTOT::kasvitaulu(kasvitaulu);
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
        if (const Kasvitaulu* vanhaTaulu = basTIEDOSTOT::kasvitaulu(lohko.text("tauluTamaVuosi")); tamaVuosi && vanhaTaulu) {
            vanha = lueTallennettu(tietokanta, *vanhaTaulu, lohko.int32("fKeyTamaVuosi"));
            if (vanha)
                poistaLapset(tietokanta, *vanha);
            else
                NaytaLevyvirhe({platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole"});
        }

        qint32 uusiAvain = 0;
        if (!tallennaRyhma(kasvitaulu, mikaVuosi, polku, keyLohko, suunnitelmat, uusiAvain))
            return epaonnistui();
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
    } catch (const std::exception&) {
        return epaonnistui();
    }
}

bool PoistaKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain)
{
    const Kasvitaulu* taulu = basTIEDOSTOT::kasvitaulu(kasvitaulu);
    if (!taulu)
        return false;
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        const auto suunnitelma = lueTallennettu(tietokanta, *taulu, suunnitelmanAvain);
        if (!suunnitelma)
            throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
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
    if (kasvitaulu(lohko.tauluTamaVuosi) && lueRyhma(lohko.tauluTamaVuosi, polku, lohko.fKeyTamaVuosi, suunnitelmat))
        return true;
    return NaytaLevyvirhe();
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

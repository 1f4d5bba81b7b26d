#include "plans/LannoitusMalli.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/Vapaatlista.h"
#include "crops/KasvinsuojeluMalli.h"
#include "crops/basMallit.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastot.h"
#include "plandb/Frame.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tables.h"
#include "plandb/Tila.h"
#include "plandb/WritablePlan.h"
#include "plandb/Yhteenveto.h"
#include "plans/Pintaalanseuranta.h"
#include "platform/db/Database.h"
#include "platform/db/RowCursor.h"
#include "platform/db/Transaction.h"
#include "records/KirjanpitosivutMalli.h"
#include "soil/Paanayte.h"
#include "state/GLOBAL.h"

namespace plans {

const QString LannoitusMalli::Avaaminen = "Suunnitelman avaaminen";

LannoitusMalli::LannoitusMalli() : mcolKarttojenLiitokset([this] { return lohkorivit_; })
{
}

int LannoitusMalli::lohkorivinPaikka(qint32 keyLohko) const
{
    for (qsizetype i = 0; i < lohkorivit_.size(); ++i) {
        if (lohkorivit_[i].keyLohko == keyLohko)
            return int(i);
    }
    return -1;
}

int LannoitusMalli::lisaaLohkorivi(const QString& numero, const QString& nimi, const QString& kasvulohko, float pala,
                                   qint32 keyLohko, bool kalkitussuunnitelma)
{
    const LohkolistanRivi uusi =
        LohkolistanRivi::tee(lohkolista::VapaatListanNimi(numero, nimi, kasvulohko), pala, keyLohko);
    QStringList tekstit;
    for (const LohkolistanRivi& rivi : std::as_const(lohkorivit_))
        tekstit << rivi.teksti;
    const int paikka = int(lohkolista::Lisayspaikka(tekstit, uusi.teksti));
    lohkorivit_.insert(paikka, uusi);
    const QString avainteksti = QString::number(keyLohko);
    colVapaatListanPAlat.insert(avainteksti, pala);
    if (kalkitussuunnitelma)
        colKalSuPAlat.insert(avainteksti, pala);
    return paikka;
}

void LannoitusMalli::lisaaLohkorivit(const QList<AvattuLohko>& lohkot)
{
    if (!lohkorivit_.isEmpty()) {
        for (const AvattuLohko& l : lohkot) {
            lisaaLohkorivi(l.sNumeroListassa, l.Lohko, l.kasvuLohTunnus, l.Pala, l.keyLohko, l.kalkitussuunnitelma);
            if (!l.suunnitelmateksti.isEmpty())
                kirjoitaKasvinimike(l.keyLohko, l.suunnitelmateksti);
        }
        return;
    }
    // Into an empty list the lines are placed all at once, in the order one by one would give.
    QStringList tekstit;
    tekstit.reserve(lohkot.size());
    for (const AvattuLohko& l : lohkot)
        tekstit << lohkolista::VapaatListanRivi(l.sNumeroListassa, l.Lohko, l.kasvuLohTunnus, l.Pala);
    lohkorivit_.reserve(lohkot.size());
    for (const qsizetype i : lohkolista::Jarjestys(tekstit)) {
        const AvattuLohko& l = lohkot[i];
        lohkorivit_ << LohkolistanRivi::tee(
            lohkolista::VapaatListanNimi(l.sNumeroListassa, l.Lohko, l.kasvuLohTunnus), l.Pala, l.keyLohko,
            l.suunnitelmateksti.isEmpty() ? std::nullopt : std::optional(lohkolista::Kasvinimike(l.suunnitelmateksti)));
        const QString avainteksti = QString::number(l.keyLohko);
        colVapaatListanPAlat.insert(avainteksti, l.Pala);
        if (l.kalkitussuunnitelma)
            colKalSuPAlat.insert(avainteksti, l.Pala);
    }
}

int LannoitusMalli::paivitaLohkorivi(qint32 keyLohko, const QString& numero, const QString& nimi,
                                     const QString& kasvulohko, float pala)
{
    const int paikka = lohkorivinPaikka(keyLohko);
    if (paikka >= 0) {
        LohkolistanRivi& rivi = lohkorivit_[paikka];
        rivi = LohkolistanRivi::tee(lohkolista::VapaatListanNimi(numero, nimi, kasvulohko), pala, keyLohko,
                                    rivi.kasvinimike);
    }
    return paikka;
}

int LannoitusMalli::poistaLohkorivi(qint32 keyLohko)
{
    const int paikka = lohkorivinPaikka(keyLohko);
    if (paikka >= 0)
        lohkorivit_.removeAt(paikka);
    colVapaatListanPAlat.remove(QString::number(keyLohko));
    return paikka;
}

int LannoitusMalli::kirjoitaKasvinimike(qint32 keyLohko, const QString& suunnitelmateksti)
{
    // The last line of the parcel, should it have two.
    for (qsizetype i = lohkorivit_.size() - 1; i >= 0; --i) {
        if (lohkorivit_[i].keyLohko == keyLohko) {
            LohkolistanRivi& rivi = lohkorivit_[i];
            rivi = LohkolistanRivi::tee(rivi.nimi, rivi.ala, keyLohko, lohkolista::Kasvinimike(suunnitelmateksti));
            return int(i);
        }
    }
    return -1;
}

int LannoitusMalli::poistaKasvinimike(qint32 keyLohko)
{
    const int paikka = lohkorivinPaikka(keyLohko);
    if (paikka >= 0) {
        LohkolistanRivi& rivi = lohkorivit_[paikka];
        rivi = LohkolistanRivi::tee(rivi.nimi, rivi.ala, keyLohko);
    }
    return paikka;
}

LannoitusMalli::~LannoitusMalli() = default;

bool LannoitusMalli::onSuunnitelmaPaikallaan() const
{
    return !lukko_ || lukko_->isStillThePlan();
}

bool LannoitusMalli::avaa(const QString& polku, const LohkoLuettu& lohkoLuettu)
{
    if (!varaa(polku) || !lue(lohkoLuettu))
        return false;
    korjaaKaytetytMaarat();
    return true;
}

void LannoitusMalli::korjaaKaytetytMaarat()
{
    if (avattu_)
        KorjaaTallennetutMaarat(pubDBPolku, GLOBAL::state());
}

bool LannoitusMalli::varaa(const QString& polku)
{
    // The lock first: nothing about the file changes before it is ours. A plan
    // copied from a read-only medium is made writable then; one that cannot be
    // written is refused here rather than at the first store.
    lukko_ = plandb::WritablePlan::open(polku);
    if (!lukko_)
        return false;
    pubDBPolku = polku;
    return true;
}

bool LannoitusMalli::lue(const LohkoLuettu& lohkoLuettu)
{
    const QString polku = pubDBPolku;
    try {
        return luePidetty(lohkoLuettu);
    } catch (...) {
        // A failure thrown past the readers (a figure the arithmetic cannot take, a
        // step told of each parcel) is told as the program error it is, and the plan
        // goes as a refused one does: its read rolled back, nothing written, the
        // lock released, for the plan or another to be opened again.
        PERUS::NaytaPoikkeus(Avaaminen, std::current_exception(), polku);
        if (pubDBPolku == polku)
            sulje({}, {}, false);
        return false;
    }
}

bool LannoitusMalli::luePidetty(const LohkoLuettu& lohkoLuettu)
{
    const QString polku = pubDBPolku;
    GLOBAL::State& tila = GLOBAL::state();
    QList<AvattuLohko> luetut;
    const auto keraa = [&](const AvattuLohko& l) {
        if (luetut.isEmpty())
            luetut.reserve(l.lohkojaKaikkiaan);
        luetut << l;
        return !lohkoLuettu || lohkoLuettu(l);
    };
    const bool luettu = lukko_ && LueAvattuSuunnitelma(polku, tila, keraa);
    // Closed while it was being read (the end of the session): nothing more is
    // done with a plan that is no longer held.
    if (!lukko_ || pubDBPolku != polku)
        return false;
    if (!luettu) {
        // Given up: the permissions come back with the lock.
        lohkorivit_.clear();
        colVapaatListanPAlat.clear();
        colKalSuPAlat.clear();
        lukko_.reset();
        pubDBPolku.clear();
        return false;
    }
    lisaaLohkorivit(luetut);
    QStringList tekstit;
    for (const AvattuLohko& l : luetut)
        tekstit << l.kasvinsuojelu;
    kasvinsuojelutekstit_ = Kasvinsuojelu::ErilaisetTekstit(tekstit);
    if (!mcolKarttojenLiitokset.Lue(polku))
        common::show("Virhe luettaessa kartan avaimia. Osoittaminen kartalta ei toimi oikein.", common::Icon::Warning);
    LANNOITA::KerroTilavuuspainottomatLantalajit(tila.LantalajiTaulukko, tila.colKaytetytLannat);
    kirjanpito_ = std::make_unique<platform::db::RowCursor>(polku, "KIRJANPITO");
    kirjanpito_2_ = std::make_unique<platform::db::RowCursor>(polku, "KIRJANPITO_2");

    memotLuettu = basTIEDOSTOT::LueTilanMuistiinpanot(polku, tamanVuodenMemo, edVuodenMemo);
    if (!basTIEDOSTOT::LueSuunnittelutapa(polku, msSuunnittelutapa, mbKotElTilan15KgP, miTilanVahennettyLannoitus,
                                          miTilallaLaajaperainenNurmituotanto)) {
        msSuunnittelutapa.clear();
        mbKotElTilan15KgP = false;
    }
    msSuunnitelmanVersio = basTIEDOSTOT::LueVersionumero(polku);
    lukko_->keep();
    avattu_ = true;
    return true;
}

std::optional<qint32> LannoitusMalli::kirjanpidonLohko() const
{
    return basTIEDOSTOT::EnsimmaisenKirjanpitorivinLohko(pubDBPolku);
}

bool LannoitusMalli::siirraKirjanpitoLohkoon(qint32 keyLohko)
{
    if (!kirjanpito_ || !kirjanpito_2_)
        return basTIEDOSTOT::NaytaLevyvirhe();
    try {
        // What the ledger pages held of the parcel they leave goes back first.
        kirjoitaKirjanpitorivit();
        const bool loytyi = kirjanpito_->seek("fKeyLohko", keyLohko);
        kirjanpito_2_->seek("fKeyLohko", keyLohko);
        if (loytyi)
            return true;
        // A parcel without ledger rows gets its empty ones here.
        if (!basTIEDOSTOT::LisaaKirjanpitorivit(pubDBPolku, keyLohko))
            return false;
        kirjanpito_->seek("fKeyLohko", keyLohko);
        kirjanpito_2_->seek("fKeyLohko", keyLohko);
        return true;
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
}

bool LannoitusMalli::valitseLohko(qint32 keyLohko)
{
    GLOBAL::State& tila = GLOBAL::state();
    // The file of a plan another program replaced or removed holds no ledger
    // of the plan to match: that it is gone is told, and nothing else.
    if (!onSuunnitelmaPaikallaan()) {
        tila.LohkoTietue.keyLohko = 0;
        return false;
    }
    const auto eiTasmaa = [&] {
        // The planning commands take a key of 0 for no parcel.
        tila.LohkoTietue.keyLohko = 0;
        common::show("Virhe ohjelman toiminnassa. Kirjanpito ei täsmää lohkon tietoihin.", common::Icon::Stop);
        return false;
    };
    // The readers have told the user what failed.
    if (!basTIEDOSTOT::LueLohko(pubDBPolku, keyLohko, tila.LohkoTietue))
        return eiTasmaa();
    tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
    if (!basTIEDOSTOT::LueLohkonNaytteet(pubDBPolku, keyLohko, tila.colLohkonNaytteet))
        return eiTasmaa();
    if (!siirraKirjanpitoLohkoon(keyLohko))
        return eiTasmaa();
    if (keyLohko == 0 || !kirjanpito_->hasRow() || kirjanpito_->value("fKeyLohko").toInt() != keyLohko) {
        basTIEDOSTOT::NaytaLevyvirhe();
        return eiTasmaa();
    }
    // A failed read has been told and leaves no notes; it is not tried again.
    if (!syyslannat_.OnkoSyyslantarivitLuettu())
        syyslannat_.MuodostaSyyslantarivit(pubDBPolku, pubSuunnitteluvuosi);
    return true;
}

QString LannoitusMalli::edVuodenSyyslanta() const
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    QString merkinta;
    if (lohko.keyLohko != 0)
        syyslannat_.OnkoPeruslohkollaLantamerkinta(lohko.perLohTunnus, pubSuunnitteluvuosi, &merkinta);
    return merkinta;
}

void LannoitusMalli::kirjoitaKirjanpitorivit()
{
    kirjanpitoaKiellettiin_ = false;
    if (kirjanpito_ && kirjanpito_2_)
        kirjanpitoaKiellettiin_ = !records::KirjanpitosivutMalli(*kirjanpito_, *kirjanpito_2_).kirjoita();
}

bool LannoitusMalli::tallennaKirjanpito()
{
    if (!kirjanpito_ || !kirjanpito_->hasRow())
        return true;
    return plandb::levyvirheella([&] {
        kirjoitaKirjanpitorivit();
        return true;
    });
}

bool LannoitusMalli::lueKirjanpitoUudelleen(bool kerroVirheesta)
{
    if (!kirjanpito_)
        return true;
    try {
        kirjanpito_->refresh();
        return true;
    } catch (const std::exception& virhe) {
        return kerroVirheesta ? plandb::reportDiskError(virhe) : false;
    }
}

bool LannoitusMalli::lisaaLohko(qint32& keyLohko)
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    // A new parcel has no plans and nothing carried over.
    const LohkoTietue tyhja;
    lohko.fKeyTamaVuosi = tyhja.fKeyTamaVuosi;
    lohko.tauluTamaVuosi = "UUSI ";
    lohko.fKeyVilja = lohko.fKeyNurmi = lohko.fKeyMuut = lohko.fKeyMarja = lohko.fKeyKalSu = 0;
    lohko.edVuodenN = lohko.edVuodenP = lohko.edVuodenK = lohko.edVuodenYmpN = lohko.edVuodenYmpP = 0;
    if (!basTIEDOSTOT::LisaaLohkoNaytteineen(pubDBPolku, lohko, tila.colLohkonNaytteet, keyLohko))
        return false;
    emit muutokset_.lohkoLisatty(keyLohko);
    return true;
}

bool LannoitusMalli::muutaLohko()
{
    GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    // The parcel and the figures of its plan that are its area times a rate
    // are stored together: no seed total outlives the area it was made for.
    std::optional<SiemenTietue> siemen;
    const bool tallennettu = plandb::levyvirheella(pubDBPolku, [&] {
        platform::db::Transaction muutos(platform::db::Database::open(pubDBPolku));
        if (!basTIEDOSTOT::TallennaLohko(pubDBPolku, lohko.keyLohko, lohko, tila.colLohkonNaytteet) ||
            !SeuraaPintaalaa(pubDBPolku, lohko.keyLohko, lohko.Pala, siemen))
            return false;
        muutos.commit();
        return true;
    });
    if (!tallennettu)
        return false;
    // The current parcel's seed in memory, when it is this row, as stored.
    SiemenTietue& muistissa = tila.SiemenTietue;
    if (siemen && muistissa.keySiemen == siemen->keySiemen && muistissa.fKeyLohko == siemen->fKeyLohko) {
        muistissa.yhteensa0 = siemen->yhteensa0;
        muistissa.yhteensa1 = siemen->yhteensa1;
    }
    // Every total follows the stored area at once, as the next opening would
    // make them: the list's areas, the planned parcel's summary row and the
    // stocks' use, in memory and in the file.
    const QString avainteksti = QString::number(lohko.keyLohko);
    if (colVapaatListanPAlat.contains(avainteksti))
        colVapaatListanPAlat.insert(avainteksti, lohko.Pala);
    if (colKalSuPAlat.contains(avainteksti))
        colKalSuPAlat.insert(avainteksti, lohko.Pala);
    const bool suunniteltu = tila.SuunnitelmaHakemisto.paikka(lohko.keyLohko) != 0;
    if (suunniteltu && KirjaaLohkoUudelleen(pubDBPolku, lohko.keyLohko, tila))
        KorjaaTallennetutMaarat(pubDBPolku, tila);
    emit muutokset_.lohkoMuutettu(lohko.keyLohko);
    if (suunniteltu)
        emit muutokset_.varastotMuuttuivat();
    return true;
}

bool LannoitusMalli::poistaLohko(qint32 keyLohko)
{
    // The links change in memory before they are stored; a failure puts them back.
    const Karttaliitokset liitoksetEnnen = mcolKarttojenLiitokset;
    try {
        platform::db::Transaction poisto(platform::db::Database::open(pubDBPolku));
        kirjoitaKirjanpitorivit();
        if (!basTIEDOSTOT::PoistaLohko(pubDBPolku, keyLohko))
            return false;
        if (mcolKarttojenLiitokset.OnkoALohkoLiitetty(keyLohko) &&
            mcolKarttojenLiitokset.PuraLiitos(keyLohko, QString(), QString()) &&
            !mcolKarttojenLiitokset.Tallenna(pubDBPolku)) {
            mcolKarttojenLiitokset = liitoksetEnnen;
            return false;
        }
        if (poistonViimeinenVaihe)
            poistonViimeinenVaihe();
        poisto.commit();
    } catch (const std::exception& virhe) {
        mcolKarttojenLiitokset = liitoksetEnnen;
        return plandb::reportDiskError(virhe);
    }
    poistaLohkorivi(keyLohko);
    colKalSuPAlat.remove(QString::number(keyLohko));
    emit muutokset_.lohkoPoistettu(keyLohko);
    return true;
}

namespace {

// A part of a split parcel: the parcel's record with the part's name, area, ids
// and the soil data of its main sample.
LohkoTietue osanTietue(const LohkoTietue& jaettava, const Lohkonosa& osa)
{
    LohkoTietue lohko = jaettava;
    lohko.Lohko = soil::Kiintea(osa.nimi, 20);
    lohko.Pala = osa.ha;
    lohko.perLohTunnus = osa.perLohko;
    lohko.kasvuLohTunnus = osa.kasLohko;
    clsViljavuusnayte paanayte;
    if (osa.naytteet.LueNayteArvoina(osa.naytteet.MikaOnPaanayte(), paanayte))
        soil::KopioiPaanayteLohkolle(paanayte, lohko);
    return lohko;
}

} // namespace

std::optional<LannoitusMalli::JaetutLohkot> LannoitusMalli::jaaLohko(const Lohkonjako& jako)
{
    GLOBAL::State& tila = GLOBAL::state();
    const qint32 avain = tila.LohkoTietue.keyLohko;
    JaetutLohkot osat{osanTietue(tila.LohkoTietue, jako.osa1), osanTietue(tila.LohkoTietue, jako.osa2)};
    // The stores number the samples under their parcel: the dialog's sets stay as they are.
    clsColLohkonNaytteet naytteet1, naytteet2;
    jako.osa1.naytteet.KopioJoukostaJoukkoon(naytteet1);
    jako.osa2.naytteet.KopioJoukostaJoukkoon(naytteet2);

    // The links change in memory before they are stored; a failure puts them back.
    const Karttaliitokset liitoksetEnnen = mcolKarttojenLiitokset;
    const auto peru = [&] {
        mcolKarttojenLiitokset = liitoksetEnnen;
        return std::optional<JaetutLohkot>();
    };
    bool liitosPurettu = false;
    const QString& polku = pubDBPolku;
    try {
        platform::db::Transaction jakaminen(platform::db::Database::open(polku));
        if (mcolKarttojenLiitokset.OnkoALohkoLiitetty(avain) &&
            mcolKarttojenLiitokset.PuraLiitos(avain, QString(), QString())) {
            liitosPurettu = true;
            if (!mcolKarttojenLiitokset.Tallenna(polku))
                return peru();
        }
        // The parcel may have gone meanwhile, by another program's hand; the store
        // would find no row and say nothing.
        bool tallessa = false;
        if (!basTIEDOSTOT::OnkoLohkoTallessa(polku, avain, tallessa))
            return peru();
        if (!tallessa) {
            common::show("Tiedoston käsittelyssä on tapahtunut virhe.", common::Icon::Warning);
            return peru();
        }
        qint32 avain2 = 0;
        QString kalkittu, hivenet, tamaVuosi, edVuosi;
        // Each step has told its own failure.
        if (!basTIEDOSTOT::TallennaLohko(polku, avain, osat.osa1, naytteet1) ||
            !basTIEDOSTOT::LisaaLohko(polku, osat.osa2, avain2) ||
            !basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain2, naytteet2) ||
            !basTIEDOSTOT::LueKalkitusvuodet(polku, avain, kalkittu, hivenet, tamaVuosi, edVuosi) ||
            !basTIEDOSTOT::TallennaKalkitusvuodet(polku, avain2, kalkittu, hivenet, tamaVuosi, edVuosi))
            return peru();
        jakaminen.commit();
    } catch (const std::exception& virhe) {
        peru();
        plandb::reportDiskError(virhe);
        return std::nullopt;
    }
    tila.LohkoTietue = osat.osa2;
    tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
    naytteet2.KopioJoukostaJoukkoon(tila.colLohkonNaytteet);
    if (liitosPurettu)
        common::show("Piirrä uudet osalohkot kartalle ja suorita niiden liittäminen.", common::Icon::Information);
    emit muutokset_.lohkoMuutettu(avain);
    emit muutokset_.lohkoLisatty(osat.osa2.keyLohko);
    return osat;
}

bool LannoitusMalli::yhdistaLohkot(qint32 jaava, qint32 poistettava)
{
    GLOBAL::State& tila = GLOBAL::state();
    const Karttaliitokset liitoksetEnnen = mcolKarttojenLiitokset;
    bool purettu = false;
    bool valmis = false;
    try {
        platform::db::Transaction yhdistaminen(platform::db::Database::open(pubDBPolku));
        for (const qint32 avain : {poistettava, jaava}) {
            if (mcolKarttojenLiitokset.OnkoALohkoLiitetty(avain) &&
                mcolKarttojenLiitokset.PuraLiitos(avain, QString(), QString()))
                purettu = true;
        }
        // Each routine tells its own failure; the kept parcel is looked up first,
        // so that one deleted meanwhile is told as a disk error too.
        bool lannoitus = false, kalkitus = false;
        valmis = (!purettu || mcolKarttojenLiitokset.Tallenna(pubDBPolku)) &&
                 basTIEDOSTOT::PoistaLohko(pubDBPolku, poistettava) &&
                 basTIEDOSTOT::LueLohkonSuunnitelmat(pubDBPolku, jaava, lannoitus, kalkitus) &&
                 basTIEDOSTOT::TallennaLohko(pubDBPolku, jaava, tila.LohkoTietue, tila.colLohkonNaytteet);
        if (valmis)
            yhdistaminen.commit();
    } catch (const std::exception& virhe) {
        valmis = plandb::reportDiskError(virhe);
    }
    if (!valmis) {
        mcolKarttojenLiitokset = liitoksetEnnen;
        return false;
    }
    for (const qint32 avain : {poistettava, jaava}) {
        poistaLohkorivi(avain);
        colKalSuPAlat.remove(QString::number(avain));
    }
    if (purettu)
        common::show("Poista entiset lohkot kartalta. Piirrä yhdistetty lohko niiden sijalle.",
                     common::Icon::Information);
    emit muutokset_.lohkoPoistettu(poistettava);
    emit muutokset_.lohkoMuutettu(jaava);
    return true;
}

void LannoitusMalli::pidaTilatiedot(const QString& nimi, const QString& tiltu, qint16 viljelyvyohyke,
                                    qint16 laidunvyohyke)
{
    GLOBAL::State& tila = GLOBAL::state();
    if (tila.TilanPerustiedot.isEmpty())
        tila.TilanPerustiedot = {LohkoTietue{}};
    LohkoTietue& tilanTiedot = tila.TilanPerustiedot[0];
    tilanTiedot.Lohko = nimi;
    tilanTiedot.MKerPaks = viljelyvyohyke;
    tilanTiedot.Multavuus = QString::number(laidunvyohyke);
    pubTilanNimi = nimi;
    pubViljelyvyohyke = viljelyvyohyke;
    pubLaidunVyohyke = laidunvyohyke;
    pubTiltu = tiltu;
}

bool LannoitusMalli::lueTilatiedot(bool& onRivi)
{
    basTIEDOSTOT::TilanTiedot luettu;
    onRivi = false;
    if (!basTIEDOSTOT::LueTilatiedot(pubDBPolku, luettu, onRivi))
        return false;
    if (!onRivi)
        return true;
    pidaTilatiedot(luettu.nimi, luettu.tiltu, luettu.viljelyvyohyke, luettu.laidunvyohyke);
    pubSuunnitteluvuosi = luettu.suunnitteluvuosi;
    return true;
}

bool LannoitusMalli::tallennaTilatiedot(const Tilanasetukset& annettu, const QString& vuosi)
{
    pubSuunnitteluvuosi = vuosi;
    if (!basTIEDOSTOT::TallennaTilatiedot(pubDBPolku, annettu.nimi, annettu.tiltu, annettu.vyohyke,
                                          annettu.laidunvyohyke, pubSuunnitteluvuosi))
        return basTIEDOSTOT::NaytaLevyvirhe();
    pidaTilatiedot(annettu.nimi, annettu.tiltu, annettu.vyohyke, annettu.laidunvyohyke);
    if (!basTIEDOSTOT::TallennaSuunnittelutapa(pubDBPolku, annettu.suunnittelutapa, annettu.kotElTilan15KgP,
                                               annettu.vahennettyLannoitus, annettu.laajaperainenNurmituotanto))
        return basTIEDOSTOT::NaytaLevyvirhe();
    msSuunnittelutapa = annettu.suunnittelutapa;
    mbKotElTilan15KgP = annettu.kotElTilan15KgP;
    miTilallaLaajaperainenNurmituotanto = annettu.laajaperainenNurmituotanto;
    miTilanVahennettyLannoitus = annettu.vahennettyLannoitus;
    emit muutokset_.tilatiedotMuuttuivat();
    return true;
}

bool LannoitusMalli::haeTilatiedot(const Tilakysymykset& kysy)
{
    GLOBAL::State& tila = GLOBAL::state();
    if (tila.TilanPerustiedot.isEmpty())
        tila.TilanPerustiedot = {LohkoTietue{}};
    if (!pubSuunnitteluvuosi.trimmed().isEmpty() && !tila.TilanPerustiedot[0].Lohko.trimmed().isEmpty())
        return true;

    const auto keskeytetty = [&] { return kysy.keskeytetty && kysy.keskeytetty(); };
    bool onRivi = false;
    if (!lueTilatiedot(onRivi))
        return false;
    if (!onRivi) {
        const auto annettu = kysy.tila(std::nullopt);
        if (!annettu || keskeytetty())
            return false;
        const auto vuosi = kysy.vuosi(std::nullopt);
        if (keskeytetty())
            return false;
        return tallennaTilatiedot(*annettu, vuosi.value_or(QString()));
    }
    if (pubSuunnitteluvuosi.trimmed().isEmpty()) {
        const QString vuosi = kysy.vuosi(std::nullopt).value_or(QString());
        if (keskeytetty())
            return false;
        if (vuosi.trimmed().isEmpty())
            pubSuunnitteluvuosi = vuosi;
        else if (!tallennaSuunnitteluvuosi(vuosi))
            return basTIEDOSTOT::NaytaLevyvirhe();
    }
    return true;
}

void LannoitusMalli::muutaTilatietoja(const Tilakysymykset& kysy)
{
    // The stored year is read before the questions: a plan another program
    // replaced or removed is told, and nothing asked.
    if (!onSuunnitelmaPaikallaan())
        return;
    GLOBAL::State& tila = GLOBAL::state();
    const bool tiedotPidossa = !pubSuunnitteluvuosi.trimmed().isEmpty() && !tila.TilanPerustiedot.isEmpty() &&
                               !tila.TilanPerustiedot[0].Lohko.trimmed().isEmpty();
    if (!tiedotPidossa) {
        haeTilatiedot(kysy);
        return;
    }
    if (SuunnitelmienLkm(tila.SuunnitelmaHakemisto) > 0)
        common::show("Tilatietojen muuttaminen viljelyvyöhykkeen suhteen voi aiheuttaa ristiriidan suunniteltujen "
                     "lohkojen ja muutettujen tietojen välille. Muutettaessa tietoja on lohkot mahdollisesti "
                     "suunniteltava uudelleen.\r\rSuunnittelutapaa ei voida vaihtaa, koska tilalla on "
                     "suunnniteltuja lohkoja.",
                     common::Icon::Stop);
    const Tilanasetukset tallennetut{
        pubTilanNimi,      pubTiltu,          pubViljelyvyohyke,          pubLaidunVyohyke,
        msSuunnittelutapa, mbKotElTilan15KgP, miTilanVahennettyLannoitus, miTilallaLaajaperainenNurmituotanto};
    const auto annettu = kysy.tila(tallennetut);
    if (!annettu)
        return;
    // Closing the year dialog keeps the stored year.
    const QString vuosi = basTIEDOSTOT::LueSuunnitteluvuosi(pubDBPolku).trimmed();
    const auto kysytty = kysy.vuosi(vuosi.isEmpty() ? std::nullopt : std::optional<QString>(vuosi));
    tallennaTilatiedot(*annettu, kysytty.value_or(vuosi));
}

void LannoitusMalli::muutaSuunnitteluvuotta(const Tilakysymykset& kysy)
{
    if (!onSuunnitelmaPaikallaan() || !haeTilatiedot(kysy))
        return;
    const QString vuosi = basTIEDOSTOT::LueSuunnitteluvuosi(pubDBPolku).trimmed();
    const auto kysytty = kysy.vuosi(vuosi.isEmpty() ? std::nullopt : std::optional<QString>(vuosi));
    if (!kysytty)
        return;
    // The model plans with the year it holds, so it takes the new one too.
    tallennaSuunnitteluvuosi(kysytty->left(4));
}

bool LannoitusMalli::tallennaSuunnitteluvuosi(const QString& vuosi)
{
    if (!basTIEDOSTOT::TallennaSuunnitteluvuosi(pubDBPolku, vuosi))
        return false;
    pubSuunnitteluvuosi = vuosi;
    emit muutokset_.tilatiedotMuuttuivat();
    return true;
}

namespace {

// The memo as a box gives it back, when it differs from the one the plan gave
// other than by its line breaks.
std::optional<QString> muuttunutMemo(const QString& nyt, const QString& luettu)
{
    const auto rivit = [](QString teksti) { return teksti.replace("\r\n", "\n").replace(u'\r', u'\n'); };
    return rivit(nyt) == rivit(luettu) ? std::nullopt : std::optional<QString>(nyt);
}

} // namespace

int LannoitusMalli::TilanMuistiinpanonPituus()
{
    return plandb::tables::TILA().column("fdtxtTamanVuodenMemo")->width;
}

void LannoitusMalli::sulje(const QString& tamanVuodenMemoNyt, const QString& edVuodenMemoNyt, bool naytetty)
{
    GLOBAL::State& tila = GLOBAL::state();
    const QString polku = pubDBPolku;
    // Only a plan that opened fully has anything to write back; the writers leave
    // values that did not change unwritten. A failed write has been reported and
    // the close goes on.
    // A plan file another program replaced or removed meanwhile is no longer the
    // plan: that is told once, naming the file, and nothing is written.
    const bool kirjoitetaan = avattu_ && naytetty && !polku.isEmpty() && onSuunnitelmaPaikallaan();
    const QString sallitut = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    if (kirjoitetaan && !sallitut.trimmed().isEmpty())
        basTIEDOSTOT::TallennaSallitutLannoitteet(polku, sallitut);
    if (kirjoitetaan && memotLuettu)
        basTIEDOSTOT::MuutaTilanMuistiinpanoja(polku, muuttunutMemo(tamanVuodenMemoNyt, tamanVuodenMemo),
                                               muuttunutMemo(edVuodenMemoNyt, edVuodenMemo));
    // The used and left amounts of the file follow the plan as it closes: a crop
    // plan accepted or deleted since they were last written changed them in
    // memory only. Only a figure that changed is written.
    if (kirjoitetaan) {
        LANNOITA::PaivitaVarastot(tila);
        KorjaaTallennetutMaarat(polku, tila);
    }
    mcolKarttojenLiitokset.PoistaKaikkiLiitokset();
    // The planning models belong to this plan.
    basMallit::PoistaKaikkiMallit();

    tila.LannoiteTaulukko = {LannoiteTietue{}};
    tila.TilanPerustiedot = {LohkoTietue{}};
    TyhjennaYhteenvedot(tila);
    lohkorivit_.clear();
    kasvinsuojelutekstit_.clear();
    colVapaatListanPAlat.clear();
    colKalSuPAlat.clear();
    tila.colLohkonLannat.PoistaKaikkiLannat();
    tila.colKaytetytLannat.PoistaKaikkiLannat();
    tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
    syyslannat_ = {};

    pubSuunnitteluvuosi.clear();
    pubTilanNimi.clear();
    pubTiltu.clear();
    msSuunnittelutapa.clear();
    msSuunnitelmanVersio.clear();
    pubViljelyvyohyke = 0;
    pubLaidunVyohyke = 0;
    mbKotElTilan15KgP = false;
    miTilanVahennettyLannoitus = 0;
    miTilallaLaajaperainenNurmituotanto = 0;
    kirjanpito_.reset();
    kirjanpito_2_.reset();
    pubDBPolku.clear();
    avattu_ = false;
    lukko_.reset();
}

void LannoitusMalli::LisaaKasvinsuojeluaineListaan(const QString& teksti)
{
    kasvinsuojelutekstit_ = Kasvinsuojelu::ErilaisetTekstit(kasvinsuojelutekstit_ + QStringList{teksti});
}

bool LannoitusMalli::lueLantalajit()
{
    GLOBAL::State& tila = GLOBAL::state();
    if (basTIEDOSTOT::LueLantalajit(pubDBPolku, tila.LantalajiTaulukko)) {
        // A type may have gone or come with its stock: the stock lines follow.
        tila.Varastolista = PERUS::Varastolista(tila.LannoiteTaulukko, tila.LantalajiTaulukko, tila.colKaytetytLannat);
        emit muutokset_.varastotMuuttuivat();
        return true;
    }
    common::show(
        "Levyvirhe. Lantanimien muodostaminen on epäonnistunut ja suunnitelmaa ei mahdollisesti voida laatia.");
    return false;
}

} // namespace plans

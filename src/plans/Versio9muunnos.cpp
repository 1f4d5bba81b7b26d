#include "plans/Versio9muunnos.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "maps/Karttaliitokset.h"
#include "plandb/Frame.h"
#include "plandb/PlanValues.h"
#include "plandb/Tables.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tila.h"
#include "plandb/Yhteenveto.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/Tiedostovalinta.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/basSIIRTO.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/PendingFile.h"
#include "platform/db/Repair.h"
#include "platform/db/RowCursor.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"

#include <QScopeGuard>

namespace plans {

namespace {

using platform::db::Database;

bool muunna(const QString& polku, Muunnoksentulos& tulos)
{
    using namespace basSIIRTO;
    return LuoKirjanpito2Taulu(polku) && LuoLannoitekentat(polku) && PaivitaNaytetaulu(polku) &&
           PaivitaVersiotaulu(polku) &&
           SiirraKirjanpitoUuteenMuotoon(polku, tulos.lohkot, &tulos.jatetytKirjanpitorivit) &&
           LisaaLantalajienPvm(polku) && LuoKasvinsuojelutaulu(polku) && LisaaKasvitaulujenKentat(polku);
}

// A plan of the previous version may lack the balance tables; a failure to make
// one has been told and does not stop the conversion.
void luoTasetaulut(const QString& polku)
{
    using namespace basTaselaskenta;
    if (!OnkoTasetauluOlemassa(polku))
        LuoTasetaulu(polku);
    if (!OnkoNimiketauluOlemassa(polku))
        LuoSadonRavinnetaulu(polku);
    if (!OnkoTulostetauluOlemassa(polku))
        LuoTaseenTulostetaulu(polku);
}

// Keeps what is said while the converted plan is tried, instead of showing it:
// the user is told once, by the refusal.
class MuunnoksenViestit : public common::Presenter {
public:
    MuunnoksenViestit() : edellinen_(common::presenter()) { common::setPresenter(this); }
    ~MuunnoksenViestit() override { common::setPresenter(edellinen_); }
    MuunnoksenViestit(const MuunnoksenViestit&) = delete;
    MuunnoksenViestit& operator=(const MuunnoksenViestit&) = delete;

    common::Answer show(const common::Message& viesti) override
    {
        sanotut << viesti.text;
        // A question gets what it gets with no one there: the trial stores nothing.
        return common::unattendedAnswer(viesti);
    }

    QStringList sanotut;

private:
    common::Presenter* edellinen_;
};

// Reads the converted plan as the plan window reads it when it opens it: the
// lock's table, the fertilisers, the manure types and every parcel with its
// plan, the ledger pages, the farm's notes and planning method and the map
// links. Empty when all of it reads without a word; otherwise what was said.
// The open plan's state in the program is as it was afterwards.
QString avautumisenEste(const QString& polku)
{
    auto& tila = GLOBAL::state();
    const GLOBAL::AvoinSuunnitelma avoin = tila;
    const GLOBAL::NykyinenLohko nykyinen = tila;
    const auto palauta = qScopeGuard([&] {
        static_cast<GLOBAL::AvoinSuunnitelma&>(tila) = avoin;
        static_cast<GLOBAL::NykyinenLohko&>(tila) = nykyinen;
    });
    MuunnoksenViestit viestit;
    try {
        Database::open(polku).prepare("SELECT count(*) FROM " + plandb::tables::KIRJOITUSSUOJA().name).next();
        if (AvaaSuunnitelma(polku, tila)) {
            const platform::db::RowCursor kirjanpito(polku, "KIRJANPITO");
            const platform::db::RowCursor kirjanpito2(polku, "KIRJANPITO_2");
            QString tamaVuosi, edVuosi, tapa;
            bool kotielainlanta = false;
            qint16 vahennetty = 0, laajaperainen = 0;
            basTIEDOSTOT::LueTilanMuistiinpanot(polku, tamaVuosi, edVuosi);
            basTIEDOSTOT::LueSuunnittelutapa(polku, tapa, kotielainlanta, vahennetty, laajaperainen);
            basTIEDOSTOT::LueVersionumero(polku);
            Karttaliitokset liitokset;
            if (!liitokset.Lue(polku))
                viestit.sanotut << QStringLiteral("Virhe luettaessa kartan avaimia.");
        } else if (viestit.sanotut.isEmpty()) {
            viestit.sanotut << QStringLiteral("Suunnitelman lukeminen ei onnistunut.");
        }
    } catch (const platform::db::Error& virhe) {
        viestit.sanotut << QString("%1 (%2)").arg(virhe.description()).arg(virhe.number());
    } catch (const std::exception& virhe) {
        viestit.sanotut << QString::fromUtf8(virhe.what());
    }
    platform::db::Database::closeIdle(polku);
    return viestit.sanotut.join("\n");
}

bool kieltaydy(const QString& vanhaPolku, const QString& syy)
{
    common::show(MuuntoEiOnnistu(vanhaPolku, syy), common::Icon::Warning);
    return false;
}

// The engine's findings in a plan, or what stopped the check.
QStringList vauriot(const QString& polku)
{
    try {
        return platform::db::integrityCheck(polku);
    } catch (const platform::db::Error& virhe) {
        return {virhe.description()};
    }
}

} // namespace

QString KirjanpitorivitJatetty(const QList<qint32>& avaimet)
{
    QStringList luvut;
    for (const qint32 avain : avaimet)
        luvut << QString::number(avain);
    return "Muunnettavan suunnitelman kirjanpidossa oli rivejä lohkoille, joita suunnitelmassa ei enää ole (lohkon "
           "avain " +
           luvut.join(", ") + "). Niitä ei siirretty uuteen suunnitelmaan.";
}

QString MuuntoEiOnnistu(const QString& vanhaPolku, const QString& syy)
{
    return QString("Suunnitelmaa '%1' ei voi muuttaa uuteen muotoon, eikä uutta suunnitelmaa tehty. %2")
        .arg(vanhaPolku, syy);
}

bool MuunnaVersio9(const QString& vanhaPolku, UusiSuunnitelmatiedosto& uusi, Muunnoksentulos& tulos)
{
    tulos = {};
    if (!Tiedostovalinta::OnkoSuunnitelma(vanhaPolku)) {
        common::show(EiSuunnitelmaa, common::Icon::Warning);
        return false;
    }
    // A value the converted plan's readers could not use is named in the old
    // plan, before anything is made, as the trial opening below names what it meets.
    // The old ledger's rows of a parcel that is gone are the conversion's to leave out.
    try {
        plandb::checkPlanValues(Database::open(vanhaPolku, Database::Mode::ReadOnly),
                                {plandb::tables::KIRJANPITO().name});
    } catch (const platform::db::Error& virhe) {
        Database::closeIdle(vanhaPolku);
        return kieltaydy(vanhaPolku,
                         EiAvaudu + "\n\n" + QString("%1 (%2)").arg(virhe.description()).arg(virhe.number()));
    } catch (const std::exception&) {
        // A file the engine cannot read is told by the copy and its check below.
    }
    Database::closeIdle(vanhaPolku);
    if (!uusi.KopioiVanhaSuunnitelma(vanhaPolku))
        return false;
    const QString polku = uusi.tyopolku();
    // The copy holds the old plan's pages as they are, its damage too: a damaged
    // plan is not converted, since its converted copy would carry the damage on.
    if (const QStringList loydetyt = vauriot(polku); !loydetyt.isEmpty()) {
        uusi.poista();
        return kieltaydy(vanhaPolku, TiedostoVahingoittunut + "\n\n" + loydetyt.mid(0, 5).join("\n"));
    }
    const bool onnistui = plandb::ohjelmavirheella("Uusi suunnitelma", [&] {
        const auto tietokanta = Database::open(polku);
        // The new ledger table is what the conversion makes first.
        if (tietokanta.hasTable("KIRJANPITO_2")) {
            common::show(JoMuunnettu, common::Icon::Warning);
            return false;
        }
        // All of the conversion lands, or none of it: a failure or a crash midway
        // never leaves a half-converted plan.
        platform::db::Transaction tapahtuma(tietokanta);
        if (!muunna(polku, tulos))
            return false;
        luoTasetaulut(polku);
        tapahtuma.commit();
        return true;
    });
    if (!onnistui) {
        tulos.lohkot.clear();
        tulos.jatetytKirjanpitorivit.clear();
        uusi.poista();
        return false;
    }
    // Only a plan that the plan window can open is made. The window's reading
    // gives a plan what this version adds at its first opening: it is tried on a
    // copy, so that the converted plan is what the conversion made.
    QString este = vauriot(polku).mid(0, 5).join("\n");
    if (este.isEmpty()) {
        try {
            platform::db::PendingFile koe(polku);
            platform::db::copyDatabase(polku, koe);
            este = avautumisenEste(koe.path());
        } catch (const platform::db::Error& virhe) {
            tulos.lohkot.clear();
            tulos.jatetytKirjanpitorivit.clear();
            uusi.poista();
            return uusi.kerroVirhe("Uusi suunnitelma", virhe);
        }
    }
    if (!este.isEmpty()) {
        tulos.lohkot.clear();
        tulos.jatetytKirjanpitorivit.clear();
        uusi.poista();
        return kieltaydy(vanhaPolku, EiAvaudu + "\n\n" + este);
    }
    basTIEDOSTOT::LueTilanNimi(polku, tulos.tilanNimi, tulos.vuosi);
    if (!tulos.jatetytKirjanpitorivit.isEmpty())
        common::show(KirjanpitorivitJatetty(tulos.jatetytKirjanpitorivit), common::Icon::Information);
    return true;
}

} // namespace plans

/*
 * Answers questions about plan and catalogue files and lists the sellers and trace-element
 * fertilisers found in them. The readers for earlier plans pass straight to the ordinary ones in
 * basTIEDOSTOT, so a change there reaches earlier plans too. The queries made here open the file
 * read-only for the one call and keep nothing between calls. Both seller lists go through
 * lisaaMyyja, so a file and an array follow the same spelling rules.
 */
#include "plandb/bas10Versio.h"

#include "common/ErrorBoxes.h"
#include "plandb/Frame.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/TableDescriptor.h"
#include "plandb/Tables.h"
#include "plandb/clsViljavuusnayte.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace bas10Versio {

bool LueVanhaLohko(const QString& polku, qint32 keyLohko, LohkoTietue& lohko)
{
    return basTIEDOSTOT::LueLohko(polku, keyLohko, lohko);
}

bool LueVanhatNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet)
{
    return basTIEDOSTOT::LueLohkonNaytteet(polku, keyLohko, naytteet);
}

bool LueVanhaNayteTietue(const platform::db::Statement& rivi, clsViljavuusnayte& nayte)
{
    // The field list nayteKentat decides which columns go to which members; the row must already
    // stand on a record, as nothing here steps it.
    return plandb::levyvirheella([&] {
        plandb::readFields(rivi, plandb::tables::nayteKentat(), nayte);
        return true;
    });
}

bool LueVanhatLantalajit(const QString& polku, LantalajiTaulukkoTyyppi& taulukko)
{
    return basTIEDOSTOT::LueLantalajit(polku, taulukko);
}

bool OnkoLantalajiKaytossa(const QString& polku, qint32 keyLantalaji)
{
    try {
        const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        // One matching row settles the question, so the search stops at the first and next() is
        // itself the answer.
        auto levitys = tietokanta.prepare("SELECT 1 FROM LANTA WHERE keyLantalaji = ?1 LIMIT 1");
        levitys.bind(1, keyLantalaji);
        return levitys.next();
    } catch (const std::exception& virhe) {
        plandb::reportProgramError(QString(), virhe);
        return true;
    }
}

namespace {

void lisaaMyyja(const QString& myyja, QStringList& myyjat)
{
    // The key serves for comparison only. With " Kauppa" and then "KAUPPA " both keys are
    // "kauppa", so the list keeps the single entry "Kauppa". A blank seller adds nothing.
    const QString avain = myyja.trimmed().toLower();
    if (avain.isEmpty())
        return;
    // as_const keeps the range loop from detaching the list, which would copy it if its data were
    // shared.
    for (const QString& m : std::as_const(myyjat)) {
        if (m.trimmed().toLower() == avain)
            return;
    }
    myyjat << myyja.trimmed();
}

} // namespace

bool LuetteleMyyjatLevylta(const QString& polku, QStringList& myyjat)
{
    myyjat.clear();
    return plandb::ohjelmavirheella("Luettele eri lannoitemyyjät levyltä", [&] {
        const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        // The rowid order matters beyond the listing: it decides which spelling of a seller is met
        // first and therefore kept.
        auto rivit = tietokanta.prepare("SELECT txtMyyja FROM LANNOITTEET ORDER BY rowid");
        while (rivit.next())
            lisaaMyyja(rivit.value("txtMyyja").toString(), myyjat);
        return true;
    });
}

bool LuetteleMyyjatMatriisista(const LannoiteTaulukkoTyyppi& taulukko, QStringList& myyjat)
{
    myyjat.clear();
    // No element needs skipping by position, since lisaaMyyja passes over a row whose seller is
    // blank.
    for (const LannoiteTietue& l : taulukko)
        lisaaMyyja(l.txtMyyja, myyjat);
    return true;
}

bool OnkoLyhytLannoitenimi(const QString& polku)
{
    try {
        const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        auto sarake = tietokanta.prepare("SELECT 1 FROM pragma_table_info('LANNOITTEET') WHERE name = 'nimi'");
        // Without the table there is nothing to tell the width by.
        if (!sarake.next())
            return true;
        return plandb::declaredWidth(tietokanta, "LANNOITTEET", "nimi") == 20;
    } catch (const std::exception&) {
        // Unlike OnkoLantalajiKaytossa, this shows no box: the caller gets only the cautious
        // answer.
        return true;
    }
}

bool LueHivenlannoitteet(const QString& polku, QList<clsHivenlannoite>& lannoitteet)
{
    lannoitteet.clear();
    return plandb::ohjelmavirheella("Lue hivenlannoitteiden tiedot", [&] {
        const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        auto rivit = tietokanta.prepare("SELECT * FROM HIVLANNOITTEET ORDER BY rowid");
        while (rivit.next()) {
            clsHivenlannoite l;
            l.sNimi = rivit.text("nimi").trimmed();
            l.sRavinne = rivit.text("ravinne").trimmed();
            l.dRavinnePitoisuus = rivit.real("Pitoisuus");
            // A fertiliser of one element has no second one.
            l.sRavinne2 = rivit.textOr("Ravinne2", QString()).trimmed();
            // The second element's content and the K, N and P contents fall back to 0, while the
            // name, first element, its content and the key are read without a fallback.
            l.dRavinne2Pitoisuus = rivit.realOr("Pitoisuus2", 0);
            l.dKpitoisuus = rivit.realOr("dKpitoisuus", 0);
            l.dNpitoisuus = rivit.realOr("dNpitoisuus", 0);
            l.dPpitoisuus = rivit.realOr("dPpitoisuus", 0);
            l.iVaroitusrajaKgHa = rivit.int16Or("varoitusrajaKg", 0);
            l.lAvainLevylla = rivit.int32("keyHivLannoite");
            lannoitteet << l;
        }
        // The shared database always lists them: an empty table has lost its rows.
        if (lannoitteet.isEmpty())
            throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
        return true;
    });
}

} // namespace bas10Versio

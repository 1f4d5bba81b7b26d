#pragma once

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lannat.h"
#include "plandb/RecordBinding.h"
#include "plandb/Siemen.h"
#include "plandb/SuunnitelmanLapset.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

// What the four crop tables (VILJA, NURMI, MUUT, MARJA) share: a row keyed by
// the largest key of the four + 1, pointing at its parcel, its last manure row and its seed
// row, with the crop-protection summary split over two columns.
namespace plandb {

// The crop-protection summary: 60 characters in the first column, the next 100 in the second.
inline constexpr int KasvinsuojeluAlku = 60;
inline constexpr int KasvinsuojeluLoppu = 100;

// Reads the plan's row alone, without its children; false without a message
// when the key has no row. The record changes only on success.
template <class Record>
bool lueKasvirivinTiedot(const CropTable<Record>& t, const platform::db::Database& tietokanta, qint32 avain,
                         Record& tietue)
{
    auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" WHERE \"%2\" = ?1").arg(t.table, t.keyColumn));
    rivi.bind(1, avain);
    if (!rivi.next())
        return false;
    Record luettu;
    readFields(rivi, t.fields, luettu);
    luettu.*t.kasvinsuojelu = rivi.textOr("sKasvinsuojelu", QString());
    if (rivi.hasColumn("sKasvinsuojelu2"))
        luettu.*t.kasvinsuojelu += rivi.textOr("sKasvinsuojelu2", QString());
    tietue = luettu;
    return true;
}

// Reads the plan's row and its children; false without a message when the key
// has no row or a child cannot be read. The record changes only on success.
template <class Record>
bool lueKasvirivi(const CropTable<Record>& t, const QString& polku, qint32 avain, Record& tietue,
                  SuunnitelmanLapset& lapset)
{
    try {
        Record luettu;
        if (!lueKasvirivinTiedot(t, platform::db::Database::open(polku), avain, luettu))
            return false;
        tietue = luettu;

        lapset.lannat.PoistaKaikkiLannat();
        if (tietue.*t.lannanKaytto > 0 &&
            !basTIEDOSTOT::LueSuunnitelmanLannat(polku, t.table, avain, tietue.*t.fKeyLohko, lapset.lannat))
            return false;
        if (tietue.*t.siemenenKaytto != 1)
            LANNOITA::TyhjennaSiemenTietue(lapset.siemen);
        else if (!basTIEDOSTOT::LueSiemen(polku, tietue.*t.fKeySiemen, lapset.siemen))
            return false;
        // A plan reads even when its crop-protection rows do not; that reader has told the user.
        basTIEDOSTOT::LueKasvinsuojelurivit(polku, t.table, avain, lapset.kasvinsuojelu);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The stored rows a new plan replaces, as the file holds them: the crop row of
// the same table (empty for none), the old plan's spreadings in table order and
// its seed row (empty for none).
struct Korvattavat {
    QVariantHash rivi;
    QList<QVariantHash> lannat;
    QVariantHash siemen;
};

// Adds the plan as a new row with its children; false once the failure has been
// told naming the file (by the child whose write failed, or here), and then
// nothing of it is left in the file.
// What the plan and its children hold as the rows they replace had it keeps
// those rows' digits and Nulls, so a figure nobody changed is written as the
// file had it and one a later version's column left Null stays Null.
template <class Record>
bool tallennaKasvirivi(const CropTable<Record>& t, const QString& mikaVuosi, const QString& polku, qint32 keyLohko,
                       const Record& tietue, const SuunnitelmanLapset& lapset, qint32& uusiAvain,
                       const Korvattavat& korvattavat = {})
{
    const QVariantHash& korvattava = korvattavat.rivi;
    try {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        Record rivi = tietue;
        rivi.*t.key = uusiKasvinAvain(tietokanta);
        rivi.*t.mikaVuosi = mikaVuosi;
        rivi.*t.fKeyLohko = keyLohko;

        rivi.*t.fKeyLanta = 0;
        if (rivi.*t.lannanKaytto >= 1 &&
            !basTIEDOSTOT::TallennaLohkonLannat(polku, keyLohko, rivi.*t.key, lapset.lannat, rivi.*t.fKeyLanta,
                                                korvattavat.lannat))
            return false;
        rivi.*t.fKeySiemen = 0;
        if (rivi.*t.siemenenKaytto == 1 && !basTIEDOSTOT::TallennaSiemen(mikaVuosi, polku, keyLohko, lapset.siemen,
                                                                         rivi.*t.fKeySiemen, korvattavat.siemen))
            return false;
        // A plan whose crop-protection rows were not stored is not stored either;
        // that writer has told the user.
        if (!basTIEDOSTOT::TallennaKasvinsuojelurivit(polku, keyLohko, t.table, rivi.*t.key, lapset.kasvinsuojelu))
            return false;

        const QString& suojaus = rivi.*t.kasvinsuojelu;
        auto arvot = valuesOf(t.fields, rivi);
        keepStoredValues(t.fields, rivi, korvattava, arvot);
        const auto suojauksenOsa = [&](const char* sarake, const QString& osa) {
            const bool nullina = korvattava.contains(sarake) && korvattava.value(sarake).isNull();
            return nullina && osa.isEmpty() ? QVariant() : QVariant(osa);
        };
        arvot << suojauksenOsa("sKasvinsuojelu", suojaus.left(KasvinsuojeluAlku))
              << suojauksenOsa("sKasvinsuojelu2", suojaus.size() <= KasvinsuojeluAlku
                                                      ? QString()
                                                      : suojaus.mid(KasvinsuojeluAlku, KasvinsuojeluLoppu));
        auto lisays = tietokanta.prepare(insertSql(t.table, t.fields, {"sKasvinsuojelu", "sKasvinsuojelu2"}));
        bindAll(lisays, arvot);
        lisays.execute();
        tapahtuma.commit();
        uusiAvain = rivi.*t.key;
        return true;
    } catch (const std::exception& virhe) {
        return reportDiskError(virhe, polku);
    }
}

} // namespace plandb

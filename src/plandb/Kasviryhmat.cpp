/*
 * Looks up a crop group's traits by enum value, stored word or table name, and builds for each
 * crop table the binding that the row reader and writer templates take. Both rest on the constant
 * array Kasviryhmat, so a group's names are spelled in one place. It also picks a new plan's key
 * by scanning the four crop tables together.
 */
#include "plandb/Kasviryhmat.h"

#include "common/NumberRules.h"
#include "plandb/Tables.h"
#include "plandb/Uusiavain.h"
#include "platform/db/Database.h"

namespace plandb {

const Kasviryhmanpiirteet& piirteet(Kasviryhma ryhma)
{
    // The enum value is the index, so the rows of Kasviryhmat must stand in the enum's order.
    return Kasviryhmat[std::size_t(ryhma)];
}

std::optional<Kasviryhma> kasviryhmaSanasta(const QString& sana)
{
    for (const Kasviryhmanpiirteet& p : Kasviryhmat) {
        // The match is exact, padding included: "MUUT " finds Muut, "MUUT" finds nothing.
        if (sana == QLatin1String(p.sana))
            return p.ryhma;
    }
    return std::nullopt;
}

std::optional<Kasviryhma> kasviryhmaTaulusta(const QString& taulu)
{
    for (const Kasviryhmanpiirteet& p : Kasviryhmat) {
        if (taulu == QLatin1String(p.taulu))
            return p.ryhma;
    }
    return std::nullopt;
}

QString sanaKasviryhmasta(Kasviryhma ryhma)
{
    return QLatin1String(piirteet(ryhma).sana);
}

namespace {

template <class Record>
CropTable<Record> cropTable(Kasviryhma ryhma, const QList<Field<Record>>& fields, qint32 Record::*key)
{
    const Kasviryhmanpiirteet& p = piirteet(ryhma);
    // Filled by position: swapping two members of the same type, such as fKeyLanta and fKeySiemen,
    // would still compile. The field list is kept by reference and must outlive the result.
    return {QLatin1String(p.taulu),
            QLatin1String(p.avain),
            fields,
            key,
            &Record::fKeyLohko,
            &Record::fKeyLanta,
            &Record::fKeySiemen,
            &Record::mikaVuosi,
            &Record::lannanKaytto,
            &Record::siemenenKaytto,
            &Record::sKasvinsuojelu};
}

} // namespace

const CropTable<ViljaTietue>& Ryhma<Kasviryhma::Vilja>::taulu()
{
    static const auto t = cropTable(ryhma, tables::viljaKentat(), &ViljaTietue::keyVilja);
    return t;
}

const CropTable<NurmiTietue>& Ryhma<Kasviryhma::Nurmi>::taulu()
{
    static const auto t = cropTable(ryhma, tables::nurmiKentat(), &NurmiTietue::keyNurmi);
    return t;
}

const CropTable<MuutTietue>& Ryhma<Kasviryhma::Muut>::taulu()
{
    static const auto t = cropTable(ryhma, tables::muutKentat(), &MuutTietue::keyMuut);
    return t;
}

const CropTable<MarjaTietue>& Ryhma<Kasviryhma::Marja>::taulu()
{
    static const auto t = cropTable(ryhma, tables::marjaKentat(), &MarjaTietue::keyMarjat);
    return t;
}

const TableDescriptor& Ryhma<Kasviryhma::Vilja>::kuvaus()
{
    return tables::VILJA();
}

const TableDescriptor& Ryhma<Kasviryhma::Nurmi>::kuvaus()
{
    return tables::NURMI();
}

const TableDescriptor& Ryhma<Kasviryhma::Muut>::kuvaus()
{
    return tables::MUUT();
}

const TableDescriptor& Ryhma<Kasviryhma::Marja>::kuvaus()
{
    return tables::MARJA();
}

qint32 uusiKasvinAvain(const platform::db::Database& tietokanta)
{
    // Named, when past its range, by the crop table that holds the largest key.
    const Kasviryhmanpiirteet* suurimmanTaulu = &Kasviryhmat[0];
    qint64 suurin = 0;
    for (const Kasviryhmanpiirteet& p : Kasviryhmat) {
        auto rivi = tietokanta.prepare(
            QString("SELECT max(\"%1\") AS suurin FROM \"%2\"").arg(QLatin1String(p.avain), QLatin1String(p.taulu)));
        // An empty table gives one row with a Null maximum, which counts as 0. With maxima 12, 40,
        // 7 and Null, suurin ends as 40 and NURMI is the table named.
        if (rivi.next() && rivi.integerOr("suurin", 0) > suurin) {
            suurin = rivi.integerOr("suurin", 0);
            suurimmanTaulu = &p;
        }
    }
    return seuraavaAvain(QLatin1String(suurimmanTaulu->taulu), QLatin1String(suurimmanTaulu->avain), suurin);
}

} // namespace plandb

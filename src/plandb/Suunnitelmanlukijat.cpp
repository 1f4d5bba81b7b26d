/*
 * Builds three whole-plan lists from a plan file: crops by parcel, fertiliser use by parcel, and
 * nitrogen refinements. The two parcel readers walk LOHKOT in stored order and follow each
 * parcel's table word and key through lueRivi to a single crop row, while the refinement reader
 * scans the crop tables themselves. The overloads of paikatTietueesta and kasviTietueesta bring
 * the four record types to a common shape, so one generic lambda serves whichever group
 * ryhmanMukaan picks. Crop rows are read into local records, and the caller's list is the only
 * output.
 */
#include "plandb/Suunnitelmanlukijat.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <array>
#include <optional>

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

// An index of 0 marks an unused slot, which LueLannoitteidenKaytto skips.
struct Lannoitepaikka {
    qint32 indeksi = 0;
    double kgHa = 0;
};

// The fertiliser slots of a plan and the application its fourth slot belongs to.
struct Lannoitepaikat {
    std::array<Lannoitepaikka, 4> paikat{};
    // Slots 1 to 3 belong to the application of their own number; only the fourth needs to be
    // told. It stays 0 for cereals and other crops, whose fourth slot is always empty.
    qint16 neljannenKerta = 0;
};

// Reads the crop row of the key into the record; false when the key has no row.
template <class Record>
bool lueRivi(const Database& tietokanta, const QString& taulu, const QString& avain,
             const QList<plandb::Field<Record>>& kentat, qint32 arvo, Record& tietue)
{
    // Table and column names cannot be bound as parameters, so they are put into the text in
    // quotes; only the key is bound.
    auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" WHERE \"%2\" = ?1").arg(taulu, avain));
    rivi.bind(1, arvo);
    if (!rivi.next())
        return false;
    plandb::readFields(rivi, kentat, tietue);
    return true;
}

// The fertiliser slots of each group's plan.
Lannoitepaikat paikatTietueesta(const ViljaTietue& v)
{
    // Cereal plans fill two slots, and the second comes from the syysvil members. The empty ones
    // keep index 0.
    return {{{{v.lanInd, v.lanKg}, {v.syysvilInd, v.syysvilKg}, {}, {}}}};
}
Lannoitepaikat paikatTietueesta(const NurmiTietue& n)
{
    Lannoitepaikat p{{{{n.lan1Ind, n.lan1Kg}, {n.lan2Ind, n.lan2Kg}, {n.lan3Ind, n.lan3Kg}, {n.lan4Ind, n.lan4Kg}}}};
    p.neljannenKerta = n.lan4Kerralle;
    return p;
}
Lannoitepaikat paikatTietueesta(const MuutTietue& m)
{
    return {{{{m.lanInd, m.lanKg}, {m.lan2Ind, m.lan2Kg}, {}, {}}}};
}
Lannoitepaikat paikatTietueesta(const MarjaTietue& m)
{
    Lannoitepaikat p{{{{m.lan1Ind, m.lan1Kg}, {m.lan2Ind, m.lan2Kg}, {m.lan3Ind, m.lan3Kg}, {m.lan4Ind, m.lan4Kg}}}};
    p.neljannenKerta = m.lan4Kerralle;
    return p;
}

// Gives nothing both for a word that names no crop table and for a key without a row. Unlike
// kasvi, it lets a read error pass on, so one unreadable crop row ends the whole fertiliser
// reading.
std::optional<Lannoitepaikat> lannoitteet(const Database& tietokanta, const QString& sana, qint32 avain)
{
    const auto ryhma = plandb::kasviryhmaSanasta(sana);
    if (!ryhma)
        return std::nullopt;
    return plandb::ryhmanMukaan(*ryhma, [&](auto g) -> std::optional<Lannoitepaikat> {
        const auto& t = g.taulu();
        typename decltype(g)::Tietue tietue;
        if (!lueRivi(tietokanta, t.table, t.keyColumn, t.fields, avain, tietue))
            return std::nullopt;
        return paikatTietueesta(tietue);
    });
}

// The refinement members every crop record shares.
template <class Record> clsNTarkennus tarkennus(const Record& r)
{
    // The summer members keep their zero defaults here; lueTarkennukset fills them for berry
    // plans.
    clsNTarkennus t;
    t.lLohkonAvain = r.fKeyLohko;
    t.iNTarkennuksenTyyppi = r.iNTarkennuksenTyyppi;
    t.dNAnalyysi = r.dNAnalyysi;
    t.sNAnalyysinSelite = r.sNAnalyysinSelite;
    t.iNtarkennusKg = r.iNtarkennusKg;
    t.iEuNtarkennusKg = r.iEuNtarkennusKg;
    return t;
}

// Adds at most one entry per row, in stored order. A berry row with main type 0 and summer type 2
// gives one entry with just the parcel key and the summer members set; with both types nonzero,
// the two share one entry.
template <class Record>
void lueTarkennukset(const Database& tietokanta, const QString& taulu, const QList<plandb::Field<Record>>& kentat,
                     QList<clsNTarkennus>& tarkennukset)
{
    auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(taulu));
    while (rivi.next()) {
        // A new record for each row, so no value can carry over from the row before.
        Record r;
        plandb::readFields(rivi, kentat, r);
        const bool paa = r.iNTarkennuksenTyyppi != 0;
        if (paa)
            tarkennukset << tarkennus(r);
        // Decided at compile time, so the other record types need not have the Kesa members.
        if constexpr (std::is_same_v<Record, MarjaTietue>) {
            if (r.iNTarkennuksenTyyppiKesa == 0)
                continue;
            if (!paa) {
                // Without this entry, last() below would be an earlier row's entry, or would be
                // called on an empty list.
                tarkennukset << clsNTarkennus{};
                tarkennukset.last().lLohkonAvain = r.fKeyLohko;
            }
            clsNTarkennus& t = tarkennukset.last();
            t.iNTarkennuksenTyyppiMarjatKesa = r.iNTarkennuksenTyyppiKesa;
            t.dNAnalyysiMarjatKesa = r.dNAnalyysiKesa;
            t.sNAnalyysinSeliteMarjatKesa = r.sNAnalyysinSeliteKesa;
            t.iNtarkennusKgMarjatKesa = r.iNtarkennusKgKesa;
            t.iEuNtarkennusKgMarjatKesa = r.iEuNtarkennusKgKesa;
        }
    }
}

// The crop a plan names.
QString kasviTietueesta(const ViljaTietue& v)
{
    return v.txtKasvilaji;
}
QString kasviTietueesta(const NurmiTietue& n)
{
    switch (n.optTuotantomuoto) {
    case 0:
        return "säilörehu";
    case 1:
        return "laidun";
    case 2:
        return "kuivaheinä";
    default:
        return "?";
    }
}
QString kasviTietueesta(const MuutTietue& m)
{
    return m.txtKasvilaji;
}
QString kasviTietueesta(const MarjaTietue& m)
{
    return m.txtKasvinNimi;
}

// The crop of the parcel's plan; "?" without a plan or when its row cannot be read.
QString kasvi(const Database& tietokanta, const QString& sana, qint32 avain)
{
    const auto ryhma = plandb::kasviryhmaSanasta(sana);
    if (!ryhma)
        return "?";
    // Caught for each parcel separately, so an unreadable crop row costs only this parcel its crop
    // name and the list goes on.
    try {
        return plandb::ryhmanMukaan(*ryhma, [&](auto g) -> QString {
            const auto& t = g.taulu();
            typename decltype(g)::Tietue tietue;
            if (!lueRivi(tietokanta, t.table, t.keyColumn, t.fields, avain, tietue))
                return "?";
            return kasviTietueesta(tietue);
        });
    } catch (const std::exception&) {
        return "?";
    }
}

} // namespace

bool LueLohkotJaKasvit(const QString& polku, QList<LohkoJaKasvi>& lohkot)
{
    // Cleared before the file is opened, so a failed open leaves no parcels from an earlier call.
    lohkot.clear();
    return plandb::ohjelmavirheella("Lue lohkot ja kasvit", [&] {
        const auto tietokanta = Database::open(polku);
        auto lohko = tietokanta.prepare("SELECT Lohko, perLohTunnus, kasvuLohTunnus, Pala, tauluTamaVuosi, "
                                        "fKeyTamaVuosi FROM LOHKOT ORDER BY rowid");
        while (lohko.next()) {
            lohkot << LohkoJaKasvi{lohko.text("Lohko"), lohko.text("perLohTunnus"), lohko.text("kasvuLohTunnus"),
                                   float(lohko.real("Pala")),
                                   kasvi(tietokanta, lohko.text("tauluTamaVuosi"), lohko.int32("fKeyTamaVuosi"))};
        }
        return true;
    });
}

// Amounts are summed per fertiliser and also split by application. If slots 1 and 4 hold the same
// fertiliser with whole-parcel amounts 200 and 50, and the fourth belongs to application 2, the
// one entry gets 250 in total, 200 in the first and 50 in the second.
bool LueLannoitteidenKaytto(const QString& polku, QList<clsLannoitteenKaytto>& kaytto)
{
    kaytto.clear();
    return plandb::ohjelmavirheella("Lannoitemäärät lohkoittain", [&] {
        const auto tietokanta = Database::open(polku);
        auto lohko = tietokanta.prepare(
            "SELECT keyLohko, tauluTamaVuosi, fKeyTamaVuosi, Pala, Lohko, kasvuLohTunnus FROM LOHKOT ORDER BY rowid");
        while (lohko.next()) {
            const auto paikat = lannoitteet(tietokanta, lohko.text("tauluTamaVuosi"), lohko.int32("fKeyTamaVuosi"));
            if (!paikat)
                continue;
            const qint32 avain = lohko.int32("keyLohko");
            const double ala = lohko.real("Pala");
            // Blanks around both parts are dropped: "Pelto " and " A1" give "Pelto, A1".
            const QString nimi = lohko.text("Lohko").trimmed() + ", " + lohko.text("kasvuLohTunnus").trimmed();
            // A fertiliser in two slots of one plan is one entry: only this
            // parcel's own entries, at the end of the list, can already hold it.
            const qsizetype lohkonAlku = kaytto.size();
            for (int paikka = 1; paikka <= 4; ++paikka) {
                const Lannoitepaikka& p = paikat->paikat[paikka - 1];
                if (p.indeksi == 0 || p.kgHa <= 0)
                    continue;
                auto loytyi =
                    std::find_if(kaytto.begin() + lohkonAlku, kaytto.end(),
                                 [&](const clsLannoitteenKaytto& k) { return k.lLannoitteenIndeksi == p.indeksi; });
                if (loytyi == kaytto.end()) {
                    // Appending may move the list's storage, so the iterator is taken anew
                    // afterwards.
                    kaytto << clsLannoitteenKaytto{avain, p.indeksi, 0, nimi, 0, 0, 0};
                    loytyi = kaytto.end() - 1;
                }
                const double maara = common::WholeUse(float(ala), float(p.kgHa));
                loytyi->dLannoitteenKayttoKg += maara;
                const int kerta = paikka < 4 ? paikka : paikat->neljannenKerta;
                // An application outside 1 to 3 counts in the total alone, so the three parts can
                // add up to less than it.
                if (kerta == 1)
                    loytyi->dLanKgHaLevitys1 += maara;
                else if (kerta == 2)
                    loytyi->dLanKgHaLevitys2 += maara;
                else if (kerta == 3)
                    loytyi->dLanKgHaLevitys3 += maara;
            }
        }
        return true;
    });
}

// Goes through the crop tables without looking at LOHKOT, so a plan row that no parcel currently
// names is included too.
bool LueNTarkennukset(const QString& polku, QList<clsNTarkennus>& tarkennukset)
{
    tarkennukset.clear();
    return plandb::ohjelmavirheella("Lue suunnitelmien N-tarkennukset.", [&] {
        const auto tietokanta = Database::open(polku);
        // The order of Kasviryhmat decides the order of the groups in the result.
        for (const plandb::Kasviryhmanpiirteet& ryhma : plandb::Kasviryhmat) {
            plandb::ryhmanMukaan(ryhma.ryhma, [&](auto g) {
                lueTarkennukset(tietokanta, g.taulu().table, g.taulu().fields, tarkennukset);
            });
        }
        return true;
    });
}

} // namespace basTIEDOSTOT

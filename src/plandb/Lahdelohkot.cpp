#include "plandb/Lahdelohkot.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/PlanSchema.h"
#include "plandb/PlanValues.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <array>
#include <optional>

double clsTaseSuunnitelmanLohko::sato(int nro) const
{
    const std::array<double, 4> sadot{dSato1_kgHa, dSato2_kgHa, dSato3_kgHa, dSato4_kgHa};
    return sadot.at(std::size_t(nro - 1));
}

const QString& clsTaseSuunnitelmanLohko::sadonNimi(int nro) const
{
    const std::array<const QString*, 4> nimet{&sSato1_Nimi, &sSato2_Nimi, &sSato3_Nimi, &sSato4_Nimi};
    return *nimet.at(std::size_t(nro - 1));
}

namespace basTaselaskenta {

namespace {

using platform::db::Database;
using platform::db::Statement;

QString teksti(const Statement& rivi, const QString& sarake)
{
    return rivi.hasColumn(sarake) ? rivi.textOr(sarake, QString()).trimmed() : QString();
}

// The ledger keeps typed figures as texts, with a comma or a point: "4500,5" is 4500.5.
double luku(const Statement& rivi, const QString& sarake)
{
    const QString t = teksti(rivi, sarake);
    return PERUS::OnkoNumeerinen(t) ? PERUS::Desimaaliluvuksi(t) : 0.0;
}

// The ledger's figures the balances take. A plan written before some of them
// existed lacks them, and what it lacks reads as nothing (no crop, no harvest).
const QStringList Kirjanpitosarakkeet{"kasvilaji", "yhtN",  "yhtP",  "sato1KgHa", "sato2KgHa", "sato3KgHa",
                                      "sato4KgHa", "sato1", "sato2", "sato3",     "sato4"};

// The columns of the list that the file's table has, for its SELECT; the row key
// alone when it has none of them.
QString olemassaOlevat(const Database& tietokanta, const QString& taulu, const QStringList& sarakkeet)
{
    QStringList loytyvat;
    for (const QString& sarake : sarakkeet) {
        if (tietokanta.hasColumn(taulu, sarake))
            loytyvat << sarake;
    }
    return loytyvat.isEmpty() ? QStringLiteral("rowid") : loytyvat.join(", ");
}

// The two seeks of one parcel, prepared once for a whole plan. Only the columns
// taken, so that each is found among a few, and only those the file has: the
// plan is read as it is, never changed to the program's layout.
class Lohkonlukija {
public:
    explicit Lohkonlukija(const Database& tietokanta)
        : lohko_(tietokanta.prepare(
              QStringLiteral("SELECT Lohko, kasvuLohTunnus, perLohTunnus, Pala%1 FROM LOHKOT WHERE keyLohko = ?1")
                  .arg(tietokanta.hasColumn("LOHKOT", "sNumeroListassa") ? ", sNumeroListassa" : ""))),
          kirjanpito_(tietokanta.prepare("SELECT " + olemassaOlevat(tietokanta, "KIRJANPITO", Kirjanpitosarakkeet) +
                                         " FROM KIRJANPITO WHERE fKeyLohko = ?1 ORDER BY rowid LIMIT 1"))
    {
    }

    bool lue(qint32 keyLohko, clsTaseSuunnitelmanLohko& tulos)
    {
        lohko_.reset();
        kirjanpito_.reset();
        lohko_.bind(1, keyLohko);
        if (!lohko_.next()) {
            common::show("Lohkon tietoja ei löydy.", common::Icon::Stop);
            return false;
        }
        kirjanpito_.bind(1, keyLohko);
        if (!kirjanpito_.next()) {
            common::show("Lohkon kirjanpitotietoja ei löydy.", common::Icon::Stop);
            return false;
        }
        clsTaseSuunnitelmanLohko l;
        l.lLohkonAvainSuunnitelmassa = keyLohko;
        l.sLohkonNimi = teksti(lohko_, "Lohko");
        l.sKasvulohkonTunnus = teksti(lohko_, "kasvuLohTunnus");
        l.sPeruslohkonTunnus = PERUS::PoistaValilyonnit(teksti(lohko_, "perLohTunnus"));
        l.sLohkonNumeroListassa = teksti(lohko_, "sNumeroListassa");
        l.dPAla = lohko_.realOr("Pala", 0);
        l.sKasvinNimi = teksti(kirjanpito_, "kasvilaji");
        l.dN_KgHa = luku(kirjanpito_, "yhtN");
        l.dP_KgHa = luku(kirjanpito_, "yhtP");
        l.dSato1_kgHa = luku(kirjanpito_, "sato1KgHa");
        l.dSato2_kgHa = luku(kirjanpito_, "sato2KgHa");
        l.dSato3_kgHa = luku(kirjanpito_, "sato3KgHa");
        l.dSato4_kgHa = luku(kirjanpito_, "sato4KgHa");
        l.sSato1_Nimi = teksti(kirjanpito_, "sato1");
        l.sSato2_Nimi = teksti(kirjanpito_, "sato2");
        l.sSato3_Nimi = teksti(kirjanpito_, "sato3");
        l.sSato4_Nimi = teksti(kirjanpito_, "sato4");
        tulos = l;
        return true;
    }

private:
    Statement lohko_;
    Statement kirjanpito_;
};

} // namespace

bool LueSuunnitelmanLohko(const Database& tietokanta, qint32 keyLohko, clsTaseSuunnitelmanLohko& lohko)
{
    return plandb::ohjelmavirheella("Yksittäisen lohkon tietojen lukeminen", [&] {
        Lohkonlukija lukija(tietokanta);
        return lukija.lue(keyLohko, lohko);
    });
}

bool LueSuunnitelmanLohkot(const QString& polku, QList<clsTaseSuunnitelmanLohko>& lohkot)
{
    return plandb::ohjelmavirheella("Lohkojen tietojen lukeminen", [&] {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        // One state of the file for the whole reading, and its lock taken once
        // rather than for each of the parcels' seeks.
        platform::db::Transaction luku(tietokanta, platform::db::Transaction::Kind::Read);
        QList<qint32> avaimet;
        auto rivit = tietokanta.prepare("SELECT keyLohko FROM LOHKOT ORDER BY rowid");
        while (rivit.next())
            avaimet << rivit.int32("keyLohko");
        std::optional<Lohkonlukija> lukija;
        if (!plandb::ohjelmavirheella("Yksittäisen lohkon tietojen lukeminen", [&] {
                lukija.emplace(tietokanta);
                return true;
            }))
            return false;
        for (const qint32 avain : avaimet) {
            clsTaseSuunnitelmanLohko lohko;
            bool luettu = false;
            if (!plandb::ohjelmavirheella("Yksittäisen lohkon tietojen lukeminen", [&] {
                    luettu = lukija->lue(avain, lohko);
                    return luettu;
                }))
                return false;
            lohkot << lohko;
        }
        return true;
    });
}

bool LueSuunnitelmanTila(const QString& polku, QString& nimi, QString& tiltu, QString& vuosi)
{
    nimi.clear();
    tiltu.clear();
    vuosi.clear();
    return plandb::ohjelmavirheella("Avaa suunnitelma", [&] {
        auto rivi =
            Database::open(polku, Database::Mode::ReadOnly).prepare("SELECT * FROM TILA ORDER BY rowid LIMIT 1");
        if (rivi.next()) {
            nimi = rivi.hasColumn("nimi") ? rivi.textOr("nimi", QString()) : QString();
            tiltu = teksti(rivi, "fdtxtTiltu");
            vuosi = teksti(rivi, "suunnitteluvuosi");
        }
        return true;
    });
}

bool OnkoLahdeLuettava(const QString& polku)
{
    return plandb::levyvirheella(polku, [&] {
        const auto lahde = Database::open(polku, Database::Mode::ReadOnly);
        const plandb::TableReads lukee = luettavat::LueSuunnitelmanLohkot() + luettavat::LueSuunnitelmanTila();
        plandb::checkReads(lahde, lukee);
        plandb::checkReadValues(lahde, lukee);
        return true;
    });
}

plandb::TableReads luettavat::LueSuunnitelmanLohkot()
{
    // The list number and the ledger's figures are read as far as the plan has them.
    return {{"LOHKOT", {"keyLohko", "Lohko", "kasvuLohTunnus", "perLohTunnus", "Pala"}}, {"KIRJANPITO", {"fKeyLohko"}}};
}

plandb::TableReads luettavat::LueSuunnitelmanTila()
{
    // Every column of the farm's row is read as far as the plan has it.
    return {{"TILA", {}}};
}

} // namespace basTaselaskenta

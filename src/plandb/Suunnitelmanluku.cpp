#include "plandb/Suunnitelmanluku.h"

#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lannat.h"
#include "plandb/Lantojensuunnitelmat.h"
#include "plandb/Siemen.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace plandb {

namespace {

using platform::db::Database;
using platform::db::Statement;

// A key read from the row; none when it cannot be read (such a row matches no key).
std::optional<qint32> avainRivilta(const Statement& rivi, int paikka, const QString& sarake)
{
    try {
        if (paikka < 0 || rivi.isNullAt(paikka))
            return std::nullopt;
        return rivi.int32At(paikka, sarake);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The crop table's place among the crop groups; none for a word that names no
// crop table (rows under such a word are nobody's plan's).
std::optional<int> taulunPaikka(QStringView taulu)
{
    for (std::size_t i = 0; i < Kasviryhmat.size(); ++i) {
        if (taulu == QLatin1String(Kasviryhmat[i].taulu))
            return int(i);
    }
    return std::nullopt;
}

// The rows of a table by a key column, the first row of each key, in file order.
// Every row first goes to jokaRivi, when given.
template <class Record>
void lueAvaimittain(const Database& tietokanta, const QString& taulu, const QString& avain,
                    const QList<Field<Record>>& kentat, bool& luettavissa,
                    QHash<qint32, std::optional<Record>>& avaimella,
                    const std::function<void(const Statement&, Record&)>& lisaksi = {},
                    const std::function<void(const Statement&)>& jokaRivi = {})
{
    try {
        auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(taulu));
        const int avaimenPaikka = rivi.position(avain);
        while (rivi.next()) {
            if (jokaRivi)
                jokaRivi(rivi);
            const auto arvo = avainRivilta(rivi, avaimenPaikka, avain);
            if (!arvo || avaimella.contains(*arvo))
                continue;
            std::optional<Record> tietue;
            try {
                Record luettu;
                readFields(rivi, kentat, luettu);
                if (lisaksi)
                    lisaksi(rivi, luettu);
                tietue = std::move(luettu);
            } catch (const std::exception&) {
            }
            avaimella.insert(*arvo, std::move(tietue));
        }
    } catch (const std::exception&) {
        luettavissa = false;
    }
}

// The whole number at the position, none for Null; false when the engine holds
// something else there (or the column is missing).
bool kokonaislukuTaiNull(const Statement& rivi, int paikka, std::optional<qint64>& arvo)
{
    if (paikka < 0)
        return false;
    switch (rivi.storageAt(paikka)) {
    case Statement::Storage::Null:
        arvo.reset();
        return true;
    case Statement::Storage::Integer:
        arvo = rivi.integerAt(paikka, QString());
        return true;
    default:
        return false;
    }
}

// What the choice of each spreading's plan needs of the crop tables, gathered
// while they are read: in memory when every key is a whole number or Null,
// else the engine's own query decides.
struct Lantavalinta {
    Lantojensuunnitelmat suunnitelmat;
    bool muistissa = true;

    // Where a crop table's rows hold what the choice reads.
    struct Paikat {
        int avain = -1;
        int lohko = -1;
        int kaytto = -1;
        int viimeinen = -1;
    };

    static Paikat paikat(const Statement& rivi, const QString& avain)
    {
        return {rivi.position(avain), rivi.position(QStringLiteral("fKeyLohko")),
                rivi.position(QStringLiteral("lannanKaytto")), rivi.position(QStringLiteral("fKeyLanta"))};
    }

    void lisaa(const Statement& rivi, int ryhma, const Paikat& p)
    {
        std::optional<qint64> a, l, k, v;
        if (!muistissa || !kokonaislukuTaiNull(rivi, p.avain, a) || !kokonaislukuTaiNull(rivi, p.lohko, l) ||
            !kokonaislukuTaiNull(rivi, p.kaytto, k) || !kokonaislukuTaiNull(rivi, p.viimeinen, v)) {
            muistissa = false;
            return;
        }
        // A plan whose key or parcel is Null is nobody's.
        if (a && l)
            suunnitelmat.lisaa({ryhma, *a, *l, k && *k > 0 ? v : std::optional<qint64>(0)});
    }
};

} // namespace

template <> Suunnitelmanluku::Rivit<ViljaTietue>& Suunnitelmanluku::rivit()
{
    return vilja_;
}
template <> Suunnitelmanluku::Rivit<NurmiTietue>& Suunnitelmanluku::rivit()
{
    return nurmi_;
}
template <> Suunnitelmanluku::Rivit<MuutTietue>& Suunnitelmanluku::rivit()
{
    return muut_;
}
template <> Suunnitelmanluku::Rivit<MarjaTietue>& Suunnitelmanluku::rivit()
{
    return marja_;
}

Suunnitelmanluku::Suunnitelmanluku(const Database& tietokanta)
{
    // The order is the engine's, sorted on the names alone; the wide rows are read as they lie.
    QHash<qint64, qsizetype> paikat;
    auto jarjestys = tietokanta.prepare("SELECT rowid FROM LOHKOT ORDER BY Lohko COLLATE NOCASE, keyLohko");
    while (jarjestys.next())
        paikat.insert(jarjestys.integerAt(0, QStringLiteral("rowid")), paikat.size());
    lohkot_.resize(paikat.size());
    auto lohko = tietokanta.prepare("SELECT rowid, * FROM LOHKOT");
    while (lohko.next()) {
        const auto paikka = paikat.constFind(lohko.integerAt(0, QStringLiteral("rowid")));
        if (paikka == paikat.constEnd())
            continue;
        Lohko& l = lohkot_[*paikka];
        try {
            LohkoTietue tietue;
            readFields(lohko, tables::lohkoKentat(), tietue);
            l.tietue = std::move(tietue);
        } catch (const std::exception&) {
            l.virhe = std::current_exception();
        }
    }
    // Both read one state of the file; a row the second did not meet is still told as missing.
    for (Lohko& l : lohkot_) {
        if (!l.tietue && !l.virhe)
            l.virhe = std::make_exception_ptr(platform::db::Error(platform::db::NoCurrentRecord, "Lohkoa ei löydy"));
    }

    Lantavalinta lantavalinta;
    for (int r = 0; r < int(Kasviryhmat.size()); ++r) {
        ryhmanMukaan(Kasviryhmat[std::size_t(r)].ryhma, [&](auto g) {
            using Tietue = typename decltype(g)::Tietue;
            const auto& t = g.taulu();
            Rivit<Tietue>& omat = rivit<Tietue>();
            // The columns' places, found at the first row: every row has the same.
            std::optional<Lantavalinta::Paikat> lannanPaikat;
            int ensimmaisenPaikka = -1;
            int toisenPaikka = -1;
            static const QString ensimmainen = QStringLiteral("sKasvinsuojelu");
            static const QString toinen = QStringLiteral("sKasvinsuojelu2");
            // The crop-protection summary is split over two columns, the second in newer files only.
            lueAvaimittain<Tietue>(
                tietokanta, t.table, t.keyColumn, t.fields, omat.luettavissa, omat.avaimella,
                [&](const Statement& rivi, Tietue& luettu) {
                    luettu.*t.kasvinsuojelu = rivi.textOrAt(ensimmaisenPaikka, ensimmainen, QString());
                    if (toisenPaikka >= 0)
                        luettu.*t.kasvinsuojelu += rivi.textOrAt(toisenPaikka, toinen, QString());
                },
                [&](const Statement& rivi) {
                    if (!lannanPaikat) {
                        lannanPaikat = Lantavalinta::paikat(rivi, t.keyColumn);
                        ensimmaisenPaikka = rivi.position(ensimmainen);
                        toisenPaikka = rivi.position(toinen);
                    }
                    lantavalinta.lisaa(rivi, r, *lannanPaikat);
                });
            // A table the engine cannot read, or one without a column the choice
            // reads, fails the engine's query too.
            for (const QString& sarake : {t.keyColumn, QStringLiteral("fKeyLohko"), QStringLiteral("lannanKaytto"),
                                          QStringLiteral("fKeyLanta")}) {
                if (!omat.luettavissa || !tietokanta.hasColumn(t.table, sarake))
                    lantavalinta.muistissa = false;
            }
        });
    }

    // Whose plans are whose: a plan is handed over to the last parcel that names it.
    for (const Lohko& l : std::as_const(lohkot_)) {
        if (!l.tietue)
            continue;
        if (const auto ryhma = kasviryhmaSanasta(l.tietue->tauluTamaVuosi)) {
            ryhmanMukaan(*ryhma,
                         [&](auto g) { ++rivit<typename decltype(g)::Tietue>().kayttajia[l.tietue->fKeyTamaVuosi]; });
        }
    }

    lueAvaimittain(tietokanta, "SIEMEN", "keySiemen", tables::siemenKentat(), siemenet_.luettavissa,
                   siemenet_.avaimella);

    try {
        // The spreadings in file order, each with what its plan's choice needs.
        struct Levitys {
            qint64 rivi = 0;
            std::optional<qint32> avain;
            std::optional<qint64> suunnitelma, lohko, keyLanta;
            std::shared_ptr<clsLanta> luettu;
        };
        QList<Levitys> levitykset;
        auto lanta = tietokanta.prepare("SELECT rowid, * FROM LANTA ORDER BY rowid");
        const int avaimenPaikka = lanta.position("fKeySuunnitelma");
        const int lohkonPaikka = lanta.position("fKeyLohko");
        const int omanPaikka = lanta.position("keyLanta");
        while (lanta.next()) {
            Levitys l;
            l.rivi = lanta.integerAt(0, QStringLiteral("rowid"));
            l.avain = avainRivilta(lanta, avaimenPaikka, QStringLiteral("fKeySuunnitelma"));
            if (!kokonaislukuTaiNull(lanta, avaimenPaikka, l.suunnitelma) ||
                !kokonaislukuTaiNull(lanta, lohkonPaikka, l.lohko) ||
                !kokonaislukuTaiNull(lanta, omanPaikka, l.keyLanta))
                lantavalinta.muistissa = false;
            // A spreading of no stored plan is nobody's to read.
            if (l.avain) {
                try {
                    auto luettu = std::make_shared<clsLanta>();
                    readFields(lanta, tables::lantaKentat(), *luettu);
                    l.luettu = std::move(luettu);
                } catch (const std::exception&) {
                }
            }
            levitykset << std::move(l);
        }
        lannat_.tyhja = levitykset.isEmpty();
        // Each spreading's plan table: chosen in memory, or by the engine when a key is not a whole number.
        QHash<qint64, int> taulut;
        if (lantavalinta.muistissa) {
            for (const Levitys& l : std::as_const(levitykset)) {
                if (const auto r = lantavalinta.suunnitelmat.valitse(l.suunnitelma, l.lohko, l.keyLanta))
                    taulut.insert(l.rivi, *r);
            }
        } else {
            auto suunnitelmat = tietokanta.prepare(lantojenSuunnitelmatSql());
            while (suunnitelmat.next()) {
                const qint64 rivi = suunnitelmat.integerAt(0, QStringLiteral("lanta"));
                if (taulut.contains(rivi) || suunnitelmat.isNullAt(1))
                    continue;
                if (const auto paikka = taulunPaikka(suunnitelmat.textAt(1, QStringLiteral("taulu"))))
                    taulut.insert(rivi, *paikka);
            }
        }
        for (const Levitys& l : std::as_const(levitykset)) {
            const auto taulu = taulut.constFind(l.rivi);
            if (l.avain && taulu != taulut.constEnd())
                lannat_.suunnitelmittain[{*taulu, *l.avain}] << l.luettu;
        }
    } catch (const std::exception&) {
        lannat_.luettavissa = false;
    }

    try {
        auto suojaus = tietokanta.prepare("SELECT * FROM tbKASVINSUOJELU ORDER BY rowid");
        const int avaimenPaikka = suojaus.position("fd_lSuunnitelmanViiteavain");
        const int sananPaikka = suojaus.position("fd_sSuunnitelmanViitetaulu");
        while (suojaus.next()) {
            const auto avain = avainRivilta(suojaus, avaimenPaikka, QStringLiteral("fd_lSuunnitelmanViiteavain"));
            if (!avain || sananPaikka < 0 || suojaus.isNullAt(sananPaikka))
                continue;
            const auto taulu = taulunPaikka(suojaus.textAt(sananPaikka, QStringLiteral("fd_sSuunnitelmanViitetaulu")));
            if (!taulu)
                continue;
            const Suunnitelmanavain kenen{*taulu, *avain};
            try {
                auto tieto = std::make_shared<clsKasvinsuojelutietue>();
                tieto->lAvain = suojaus.int32(QStringLiteral("fd_lAvain"));
                readFields(suojaus, tables::kasvinsuojeluKentat(), *tieto);
                kasvinsuojelu_[kenen] << tieto;
            } catch (const std::exception&) {
                if (!kasvinsuojelunVirheet_.contains(kenen))
                    kasvinsuojelunVirheet_.insert(kenen, std::current_exception());
            }
        }
    } catch (const std::exception&) {
        kasvinsuojeluvirhe_ = std::current_exception();
    }
}

template <class Record>
bool Suunnitelmanluku::lue(const CropTable<Record>& t, qint32 avain, Record& tietue, SuunnitelmanLapset& lapset)
{
    Rivit<Record>& omat = rivit<Record>();
    const Suunnitelmanavain kenen{taulunPaikka(t.table).value_or(-1), avain};
    const auto rivi = omat.avaimella.find(avain);
    if (!omat.luettavissa || rivi == omat.avaimella.end() || !rivi->has_value())
        return false;
    // The last parcel to read the plan takes it with its rows; the others get copies.
    const auto kayttajia = omat.kayttajia.find(avain);
    const bool viimeinen = kayttajia != omat.kayttajia.end() && --*kayttajia == 0;
    if (viimeinen) {
        tietue = std::move(**rivi);
        omat.avaimella.erase(rivi);
    } else {
        tietue = **rivi;
    }

    lapset.lannat.PoistaKaikkiLannat();
    if (tietue.*t.lannanKaytto > 0) {
        // A table without any spreading is not read at all.
        if (!lannat_.luettavissa || lannat_.tyhja)
            return false;
        const auto lannat = viimeinen ? lannat_.suunnitelmittain.take(kenen) : lannat_.suunnitelmittain.value(kenen);
        for (const std::shared_ptr<clsLanta>& lanta : lannat) {
            if (!lanta || lapset.lannat.LisaaLanta(viimeinen ? lanta : std::make_shared<clsLanta>(*lanta)) == 0)
                return false;
        }
    }
    if (tietue.*t.siemenenKaytto != 1) {
        LANNOITA::TyhjennaSiemenTietue(lapset.siemen);
    } else {
        const auto siemen = siemenet_.avaimella.constFind(tietue.*t.fKeySiemen);
        if (!siemenet_.luettavissa || siemen == siemenet_.avaimella.constEnd() || !siemen->has_value())
            return false;
        lapset.siemen = **siemen;
    }

    // A plan reads even when its crop-protection rows do not; the user is told.
    const auto kerro = [](const std::exception_ptr& virhe) {
        try {
            std::rethrow_exception(virhe);
        } catch (const std::exception& e) {
            reportProgramError("Lue kasvinsuojelurivit", e);
        }
    };
    if (kasvinsuojeluvirhe_) {
        if (!kasvinsuojeluvirheKerrottu_)
            kerro(kasvinsuojeluvirhe_);
        kasvinsuojeluvirheKerrottu_ = true;
        return true;
    }
    if (const std::exception_ptr virhe = kasvinsuojelunVirheet_.value(kenen)) {
        kerro(virhe);
        return true;
    }
    if (viimeinen) {
        lapset.kasvinsuojelu = kasvinsuojelu_.take(kenen);
        return true;
    }
    Kasvinsuojelurivit rivit;
    for (const auto& tieto : kasvinsuojelu_.value(kenen))
        rivit << std::make_shared<clsKasvinsuojelutietue>(*tieto);
    lapset.kasvinsuojelu = rivit;
    return true;
}

bool Suunnitelmanluku::lueKasvinSuunnitelma(const QString& kasvitaulu, qint32 avain, Kasvisuunnitelmat& suunnitelmat)
{
    const auto ryhma = kasviryhmaSanasta(kasvitaulu);
    return ryhma && ryhmanMukaan(*ryhma, [&](auto g) {
               return lue(g.taulu(), avain, g.tietue(suunnitelmat), suunnitelmat.lapset);
           });
}

} // namespace plandb

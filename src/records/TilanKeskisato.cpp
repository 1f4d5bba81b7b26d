/*
 * Works out a crop's mean yield from a total and writes such a mean into the ledger rows of the
 * crop's parcels. The given list lines choose the parcels, KIRJANPITO tells whether a harvest's
 * fields are filled, and LOHKOT gives the areas. Laske only reads, and offers a mean with the
 * areas behind it; Tayta takes a mean as text and writes it. Both pick parcels through
 * kasvinLohkot and leave out filled ones by the same test, so with the same arguments and data the
 * rows written are those whose areas made the divisor.
 */
#include "records/TilanKeskisato.h"

#include "common/NumberRules.h"
#include "common/Vapaatlista.h"
#include "plandb/Frame.h"
#include "plandb/Kirjanpito.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <stdexcept>

namespace records::TilanKeskisato {

namespace {

using platform::db::Database;

// The crop the line shows, from the label it was made with.
std::optional<QString> rivinKasvi(const LohkolistanRivi& rivi)
{
    const lohkolista::Kasvi kasvi = rivi.kasvi();
    if (kasvi.laji != lohkolista::Kasvi::On)
        return std::nullopt;
    return kasvi.nimi;
}

// A parcel's ledger row (its first) with the harvest's two fields that tell whether it is filled.
struct Kirjanpitorivi {
    qint64 rowid = 0;
    bool tyhja = true;
};

QHash<qint32, Kirjanpitorivi> kirjanpitorivit(const Database& tietokanta, int korjuu)
{
    // The number becomes part of a column name, sato1 to sato4, so it is checked before the SQL is
    // put together.
    if (korjuu < 1 || korjuu > 4)
        throw std::out_of_range("korjuukerta");
    const QString selite = QString("sato%1").arg(korjuu);
    const QString kgHa = selite + "KgHa";
    auto rivi =
        tietokanta.prepare("SELECT rowid AS r, fKeyLohko, " + selite + ", " + kgHa + " FROM KIRJANPITO ORDER BY rowid");
    QHash<qint32, Kirjanpitorivi> rivit;
    while (rivi.next()) {
        const qint32 avain = rivi.int32Or("fKeyLohko", 0);
        if (rivit.contains(avain))
            continue;
        // Null is read as empty text and blanks are trimmed; a row with just a name or just a
        // yield counts as filled.
        rivit.insert(avain, {rivi.integer("r"), rivi.textOr(selite, QString()).trimmed().isEmpty() &&
                                                    rivi.textOr(kgHa, QString()).trimmed().isEmpty()});
    }
    return rivit;
}

// The crop's lines whose parcel has a ledger row, with that row.
template <class Tyo>
void kasvinLohkot(const QList<LohkolistanRivi>& rivit, const QString& kasvi,
                  const QHash<qint32, Kirjanpitorivi>& kirjanpito, Tyo&& tyo)
{
    const QString haettava = kasvi.trimmed().toLower();
    for (const LohkolistanRivi& r : rivit) {
        const std::optional<QString> k = rivinKasvi(r);
        if (!k || k->trimmed() != haettava)
            continue;
        const auto rivi = kirjanpito.constFind(r.keyLohko);
        if (rivi != kirjanpito.cend())
            tyo(r.keyLohko, *rivi);
    }
}

} // namespace

common::Syottosaanto KeskisadonSaanto()
{
    // Laske tests its mean and Tayta its input against this one rule, so a mean that Laske gives
    // out is one that Tayta accepts.
    return common::kokonaisluku(5, 99999);
}

QStringList Kasvilajit(const QList<LohkolistanRivi>& rivit)
{
    QStringList kasvit;
    for (const LohkolistanRivi& r : rivit) {
        const std::optional<QString> k = rivinKasvi(r);
        if (k && !kasvit.contains(*k))
            kasvit << *k;
    }
    return kasvit;
}

bool Laske(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu, bool vainTyhjat,
           double kokonaissato, Laskelma& tulos)
{
    return plandb::ohjelmavirheella("Tallenna keskisato", [&] {
        const auto tietokanta = Database::open(polku);
        // One read transaction over both queries, so that the ledger rows and the areas come from
        // the same state of the plan.
        platform::db::Transaction luku(tietokanta, platform::db::Transaction::Kind::Read);
        const QHash<qint32, Kirjanpitorivi> kirjanpito = kirjanpitorivit(tietokanta, korjuu);
        QHash<qint32, float> alat;
        auto lohko = tietokanta.prepare("SELECT keyLohko, Pala FROM LOHKOT ORDER BY rowid");
        while (lohko.next()) {
            const qint32 avain = lohko.int32Or("keyLohko", 0);
            // The first row of a parcel counts. A missing area is taken as 0 ha and adds nothing
            // to the sums, yet Tayta writes the mean to such a parcel as to the others.
            if (!alat.contains(avain))
                alat.insert(avain, lohko.singleOr("Pala", 0));
        }
        Laskelma laskelma;
        // The areas summed as the plan window sums them.
        common::SumOfSingles kasvinAla;
        common::SumOfSingles taytettavaAla;
        kasvinLohkot(rivit, kasvi, kirjanpito, [&](qint32 avain, const Kirjanpitorivi& rivi) {
            const float ala = alat.value(avain, 0);
            kasvinAla.add(ala);
            if (!vainTyhjat || rivi.tyhja)
                taytettavaAla.add(ala);
        });
        laskelma.kasvinAla = kasvinAla.value();
        laskelma.taytettavaAla = taytettavaAla.value();
        double jakaja = laskelma.kasvinAla;
        // When no filled parcel is left out, both sums add the same figures in the same order and
        // are exactly equal. Otherwise the total belongs to the parcels to be filled: 20000 kg
        // with 4 of 10 ha to fill gives 5000 kg/ha, not 2000.
        if (laskelma.taytettavaAla != laskelma.kasvinAla) {
            laskelma.ala = "p-ala: " + common::Format(laskelma.taytettavaAla, "0.00") + " / " +
                           common::Format(laskelma.kasvinAla, "0.00") + " ha";
            jakaja = laskelma.taytettavaAla;
        } else {
            laskelma.ala = "p-ala: " + common::Format(laskelma.kasvinAla, "0.00") + " ha";
        }
        if (jakaja > 0)
            laskelma.keskisato = common::Format(kokonaissato / jakaja, "0");
        // A mean the box does not take would go into every parcel as a figure of another size.
        if (common::ilmoitaVika(KeskisadonOtsikko, laskelma.keskisato, KeskisadonSaanto()))
            laskelma.keskisato.clear();
        // A refused mean is no failure: the areas are handed over with the mean empty, and the
        // result is true. After an error before this line the caller's tulos is as it was.
        tulos = laskelma;
        return true;
    });
}

std::optional<int> Tayta(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu,
                         const QString& keskisato, const QString& selite, bool vainTyhjat)
{
    // Checked before the database is opened. A refused figure and a failed write both give
    // nullopt, while 0 means that no row was there to write.
    if (common::ilmoitaVika(KeskisadonOtsikko, keskisato, KeskisadonSaanto()))
        return std::nullopt;
    int lkm = 0;
    const bool kirjoitettu = plandb::ohjelmavirheella("Tallenna keskisato", [&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction kirjoitus(tietokanta);
        // Read afresh inside the writing transaction: which rows are empty is decided by the
        // ledger as it now stands, not as Laske saw it.
        const QHash<qint32, Kirjanpitorivi> kirjanpito = kirjanpitorivit(tietokanta, korjuu);
        const QString seliteSarake = QString("sato%1").arg(korjuu);
        const QString kgHaSarake = seliteSarake + "KgHa";
        auto paivitys = tietokanta.prepare("UPDATE KIRJANPITO SET " + seliteSarake + " = ?1, " + kgHaSarake +
                                           " = ?2 WHERE rowid = ?3");
        const QString kirjoitettavaSelite = plandb::kirjanpitosarakkeeseen(seliteSarake, selite);
        const QString kirjoitettavaKeskisato = plandb::kirjanpitosarakkeeseen(kgHaSarake, keskisato);
        int kirjoitetut = 0;
        kasvinLohkot(rivit, kasvi, kirjanpito, [&](qint32, const Kirjanpitorivi& rivi) {
            if (vainTyhjat && !rivi.tyhja)
                return;
            paivitys.reset();
            // The rowid, not the parcel key, names the row: of several rows for one parcel just
            // the first is written, the one whose fields were tested.
            paivitys.bind(1, kirjoitettavaSelite).bind(2, kirjoitettavaKeskisato).bind(3, rivi.rowid);
            paivitys.execute();
            ++kirjoitetut;
        });
        kirjoitus.commit();
        lkm = kirjoitetut;
        return true;
    });
    return kirjoitettu ? std::optional<int>(lkm) : std::nullopt;
}

} // namespace records::TilanKeskisato

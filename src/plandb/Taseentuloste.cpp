/*
 * Refills the work table of the balance printouts from rows held in memory. The text-only form
 * wraps its rows and passes them to the general form, which builds one INSERT, empties the table
 * and runs the INSERT once a row. Emptying and filling share a transaction, so an exception on the
 * way keeps the old contents.
 */
#include "plandb/Taseentuloste.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace basTaselaskenta {

namespace {

constexpr int Sarakkeen_pituus = 50;

} // namespace

bool KirjoitaTaseenTuloste(const QString& polku, const QList<QStringList>& rivit, int sarakkeita,
                           const QString& konteksti)
{
    QList<TaseenTulosterivi> tulosterivit;
    tulosterivit.reserve(rivit.size());
    for (const QStringList& rivi : rivit)
        tulosterivit << TaseenTulosterivi{rivi, {}};
    // With no numbers allowed, the INSERT names no fd_lLuku columns.
    return KirjoitaTaseenTuloste(polku, tulosterivit, sarakkeita, 0, konteksti);
}

bool KirjoitaTaseenTuloste(const QString& polku, const QList<TaseenTulosterivi>& rivit, int sarakkeita, int lukuja,
                           const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, polku, [&] {
        QStringList sarakkeet;
        QStringList paikat;
        for (int i = 1; i <= sarakkeita; ++i)
            sarakkeet << QString("fd_txtSarake%1").arg(i);
        for (int i = 1; i <= lukuja; ++i)
            sarakkeet << QString("fd_lLuku%1").arg(i);
        // One numbering runs over both groups: with 3 texts and 2 numbers, the numbers are bound
        // at ?4 and ?5.
        for (int i = 1; i <= sarakkeet.size(); ++i)
            paikat << QString("?%1").arg(i);
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.execute("DELETE FROM tbTaseTuloste");
        auto lisays = tietokanta.prepare("INSERT INTO tbTaseTuloste (" + sarakkeet.join(", ") + ") VALUES (" +
                                         paikat.join(", ") + ")");
        for (const TaseenTulosterivi& rivi : rivit) {
            // Shorter rows are accepted, longer ones are refused rather than cut. The exception
            // leaves before the commit.
            if (rivi.tekstit.size() > sarakkeita || rivi.luvut.size() > lukuja)
                throw std::out_of_range("Alaindeksi on alueen ulkopuolella");
            // Missing places are bound as well, because SQLite keeps bindings over a reset and a
            // short row would otherwise repeat the previous row's values.
            for (int i = 0; i < sarakkeita; ++i)
                lisays.bind(i + 1, i < rivi.tekstit.size() ? rivi.tekstit[i].left(Sarakkeen_pituus) : QString());
            for (int i = 0; i < lukuja; ++i)
                lisays.bind(sarakkeita + i + 1, i < rivi.luvut.size() ? QVariant(rivi.luvut[i]) : QVariant());
            lisays.execute();
            lisays.reset();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTaselaskenta

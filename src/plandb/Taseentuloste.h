#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The work table of the balance printouts (tbTaseTuloste): a printout writes its
// rows there and the report reads them in the stored order.
namespace basTaselaskenta {

// Empties the table and adds one row per item, its texts in order into
// fd_txtSarake1, fd_txtSarake2 ... (the columns it lacks stay empty, texts cut to
// the column's length), all in one transaction. A row of more than `sarakkeita`
// texts, or a failure of the database, is told in the program-error box under
// the context, naming the file, and leaves the table as it was.
bool KirjoitaTaseenTuloste(const QString& polku, const QList<QStringList>& rivit, int sarakkeita,
                           const QString& konteksti);

// A row with whole numbers too: its texts go as above, its numbers in order into
// fd_lLuku1, fd_lLuku2 ... (at most `lukuja` of them).
struct TaseenTulosterivi {
    QStringList tekstit;
    QList<qint32> luvut;
    bool operator==(const TaseenTulosterivi&) const = default;
};
bool KirjoitaTaseenTuloste(const QString& polku, const QList<TaseenTulosterivi>& rivit, int sarakkeita, int lukuja,
                           const QString& konteksti);

} // namespace basTaselaskenta

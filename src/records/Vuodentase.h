#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace basSUUNNITELMA {
struct SallitutRavinnemaarat;
}

namespace records {

class KirjanpitosivutMalli;

// One fertiliser or manure row of the ledger as far as its nutrients go.
struct Ravinnerivi {
    QString nimi;
    QString maara;
    QString n;
    QString p;
    QString k;
};

struct Ravinnesumma {
    double n = 0;
    double p = 0;
    double k = 0;
};

// Checks and sums the rows of the ledger page: the errors found go into
// `virheet`, and only without any is `summa` written and the answer true.
bool LaskeRavinteidenSummaLannoitteista(const KirjanpitosivutMalli& sivut, QStringList& virheet, Ravinnesumma& summa);
bool LaskeRavinteidenSummaLannasta(const KirjanpitosivutMalli& sivut, QStringList& virheet, Ravinnesumma& summa);

// The year's figures of the page: what was brought, the balance against the
// largest amounts the parcel's own stored plan allows, and what goes on to next
// year. A figure its box does not take is told at once and its box left empty;
// the rest are written. On failure `viesti` holds the text for the caller to show. A caller
// that has just read the parcel's stored plan hands its amounts in `sallitut`;
// without them the plan is read from the file.
bool LaskeVuodenTase(KirjanpitosivutMalli& sivut, QString& viesti,
                     const basSUUNNITELMA::SallitutRavinnemaarat* sallitut = nullptr);

} // namespace records

#pragma once

#include <QList>
#include <QString>
#include <optional>

// The rows of aid form 102B in a plan (table tb102b) and the parcels they are
// filled from. Every routine opens the plan by its path and throws
// platform::db::Error when it cannot read or write; the caller reports.
namespace plandb {

// One line of the form's row list: the row's key and its number on the form.
struct Lomakerivi {
    qint32 avain = 0;
    qint16 numero = 0;
    bool operator==(const Lomakerivi&) const = default;
};

// A row as the fill from the plan writes it; the coded columns stay empty.
struct Lomake102bRivi {
    qint16 fdiRivinNro = 0;
    QString fdsPeruslohkonTunnus;
    QString fdsPeruslohkonNimi;
    QString fdsKasvulohkonTunnus;
    double fddKasvulohkonAla = 0;
    std::optional<QString> fdsKasvi;
    std::optional<QString> fdsLajike;
    bool operator==(const Lomake102bRivi&) const = default;
};

// A parcel with what its current crop plan gives the form.
struct Lomake102bLahde {
    QString perLohTunnus;
    QString Lohko;
    QString kasvuLohTunnus;
    float Pala = 0;
    qint32 fKeyTamaVuosi = 0;
    QString tauluTamaVuosi;
    // A cereal plan found by its key: its crop, its variety name and the first
    // variety of its seed plan (none without a seed row).
    struct Vilja {
        QString txtKasvilaji;
        QString lajikenimi;
        std::optional<QString> siemenenLajike;
    };
    std::optional<Vilja> vilja;
    // A berry or vegetable plan found by its key: its crop name.
    std::optional<QString> marja;
};

// The rows by their number ("SELECT * FROM tb102b ORDER BY fdiRivinNro").
QList<Lomakerivi> Lomake102bRivit(const QString& polku);

// Adds a row with the number and nothing else, under the largest key + 1; gives the key.
qint32 LisaaLomake102bRivi(const QString& polku, qint16 numero);

void PoistaLomake102bRivi(const QString& polku, qint32 avain);

// Gives the row a new number on the form.
void NumeroiLomake102bRivi(const QString& polku, qint32 avain, qint16 numero);

// The plan's parcels ordered by base-parcel id and growing-parcel id, compared
// as the parcel list compares them (Finnish, case not counted), with their
// cereal and berry plans. Read with each statement prepared once.
QList<Lomake102bLahde> Lomake102bLahteet(const QString& polku);

// Deletes every row and adds these under the keys 1, 2, ... in one transaction:
// all of it lands or none.
void KorvaaLomake102bRivit(const QString& polku, const QList<Lomake102bRivi>& rivit);

} // namespace plandb

#pragma once

#include "plandb/Kirjauksettaulu.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace plandb {
struct TableDescriptor;
}

// Converting a plan of the previous version into this version's layout, in eight
// steps run in order on a copy of the old plan, and the search for the folder of
// an older program. Each step opens the plan by path, reports its own failure and
// answers false; the caller holds the transaction around all eight, so a step
// that fails leaves nothing of the conversion behind.
namespace basSIIRTO {

// Step 1: the three balance columns of KIRJANPITO, and the empty KIRJANPITO_2.
bool LuoKirjanpito2Taulu(const QString& polku);
// Step 2: the seller, sulphur, calcium, selenium and cadmium columns of LANNOITTEET and their starting values.
bool LuoLannoitekentat(const QString& polku);
// Step 3: the sulphur and sample-date columns of NAYTTEET and then of LOHKOT.
bool PaivitaNaytetaulu(const QString& polku);
// Step 4: the converted-plan flag of VERSIONUMERO; the one row says "10.0".
bool PaivitaVersiotaulu(const QString& polku);
// Step 5: moves the fertiliser and manure entries of the old ledger rows into
// KIRJANPITO_2, one new row per old row, and lists the parcels whose entries
// must be entered again ("Lannoitus: " / "Lannan levitys: " + name + id). An
// old row of a parcel the plan no longer has belongs to no page: it is left
// out of the converted plan, and its parcel key goes to `jatetyt` when given.
bool SiirraKirjanpitoUuteenMuotoon(const QString& polku, QStringList& lohkot, QList<qint32>* jatetyt = nullptr);
// Step 6: the date column of lantalajit.
bool LisaaLantalajienPvm(const QString& polku);
// Step 7: the empty table tbKASVINSUOJELU.
bool LuoKasvinsuojelutaulu(const QString& polku);
// Step 8: the field-balance and second crop-protection columns of the crop tables.
bool LisaaKasvitaulujenKentat(const QString& polku);

// The columns a step adds to a table that the old plan has.
struct Lisays {
    const plandb::TableDescriptor& (*taulu)();
    QStringList sarakkeet;
};
// Every column the steps add to existing tables, in step order.
const QList<Lisays>& LisattavatSarakkeet();
// The tables the steps create whole.
QList<const plandb::TableDescriptor*> LuotavatTaulut();

// The sellers step 2 writes into a fertiliser's txtMyyja: the seller of each of
// the two fertiliser ranges, of the fertilisers whose lower-case name holds the
// name fragment, and of the rest. No fragment is set, so that rule never
// matches: an empty fragment would match every name.
inline const QString Sarjan1Myyja = QStringLiteral("Sarja 1");
inline const QString Sarjan2Myyja = QStringLiteral("Sarja 2");
inline const QString Nimiosa;
inline const QString NimiosanMyyja;
inline const QString OletusMyyja;
// The first rule that holds.
QString LannoitteenMyyja(bool sarja1, bool sarja2, const QString& nimi);

// The folder of an older program: the first of the places (the home folder and
// the mounted disks) whose `kansio` holds the file `tiedosto`, as that folder
// with a closing "/"; the empty text when none has it. Nothing is reported.
QString EtsiOhjelmakansio(const QString& kansio, const QString& tiedosto);
QString EtsiOhjelmakansio(const QString& kansio, const QString& tiedosto, const QStringList& paikat);
// The folder the dialog for a plan of the previous version starts in: aravo91
// when the home folder has its program, else aravo90, each as the search finds
// it; with both in the home folder the user is told first which one opens. When
// the search finds nothing, the user is warned and the dialog starts in
// `varakansio`.
QString Version9Alkukansio(const QString& varakansio);
// The same for a plan of the version before it: aravo80 as the search finds it.
QString Version8Alkukansio(const QString& varakansio);
QString Version8Alkukansio(const QString& varakansio, const QStringList& paikat);
QString Version9Alkukansio(const QString& varakansio, const QStringList& paikat);
inline const QString SijaintiEiLoydy =
    QStringLiteral("Haettavan Aravo-version sijainti ei löydy. Ohjelma on voitu asentaa eri kansioon kuin "
                   "asennusohjelman ehdottama kansio. Etsi seuraavasta ikkunasta oikea kansio.");
// The notice when both older programs are in the home folder, with the older one's folder.
QString MolemmatKansiot(const QString& aravo90);

// The places searched, in order: the home folder, then the mounted disks.
QStringList Hakupaikat();

} // namespace basSIIRTO

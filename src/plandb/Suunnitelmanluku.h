#pragma once

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/LohkoTietue.h"
#include "plandb/MarjaTietue.h"
#include "plandb/MuutTietue.h"
#include "plandb/NurmiTietue.h"
#include "plandb/ViljaTietue.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <exception>
#include <memory>
#include <optional>

namespace platform::db {
class Database;
}

namespace plandb {

template <class Record> struct CropTable;

// A whole plan's parcels and crop plans read for an opening, each table once,
// and handed out parcel by parcel exactly as the per-parcel readers give them:
// a row that cannot be read fails only the parcel that needs it, when it is
// reached. The per-parcel readers stay for work on one parcel.
class Suunnitelmanluku {
public:
    // A parcel row in name order: read, or the failure of its reading.
    struct Lohko {
        std::optional<LohkoTietue> tietue;
        std::exception_ptr virhe;
    };

    // Reads the parcels (throws when their table cannot be queried) and the crop
    // tables with their children (a table that cannot be queried fails the plans that need it).
    explicit Suunnitelmanluku(const platform::db::Database& tietokanta);

    const QList<Lohko>& lohkot() const { return lohkot_; }
    // The parcel row at the place, taken: it is read once.
    Lohko otaLohko(qsizetype paikka) { return std::move(lohkot_[paikka]); }

    // This year's plan of the word's crop table under the key, with its manure,
    // seed and crop-protection rows, into the records: false, with nothing said,
    // when the plan or a child it needs cannot be read (the record is then left
    // as it was). A crop-protection table that cannot be read is told once and
    // leaves those rows as they were. The plan named by the last of its parcels
    // in the parcel rows is handed over to that parcel, not copied.
    bool lueKasvinSuunnitelma(const QString& kasvitaulu, qint32 avain, Kasvisuunnitelmat& suunnitelmat);

private:
    // A plan's crop table, as its place among the crop groups, and its key.
    using Suunnitelmanavain = QPair<int, qint32>;
    template <class Record> struct Rivit {
        bool luettavissa = true;
        QHash<qint32, std::optional<Record>> avaimella; // the first row of each key; none: unreadable
        QHash<qint32, int> kayttajia;                   // the parcels still to read the key's plan
    };
    struct Lannat {
        bool luettavissa = true;
        bool tyhja = true;
        // By crop table and plan key; a null entry: an unreadable row.
        QHash<Suunnitelmanavain, QList<std::shared_ptr<clsLanta>>> suunnitelmittain;
    };
    template <class Record> Rivit<Record>& rivit();
    template <class Record>
    bool lue(const CropTable<Record>& t, qint32 avain, Record& tietue, SuunnitelmanLapset& lapset);

    QList<Lohko> lohkot_;
    Rivit<ViljaTietue> vilja_;
    Rivit<NurmiTietue> nurmi_;
    Rivit<MuutTietue> muut_;
    Rivit<MarjaTietue> marja_;
    Lannat lannat_;
    Rivit<SiemenTietue> siemenet_;
    std::exception_ptr kasvinsuojeluvirhe_;
    bool kasvinsuojeluvirheKerrottu_ = false;
    // By crop table and plan key, and the first failure among a plan's rows.
    QHash<Suunnitelmanavain, Kasvinsuojelurivit> kasvinsuojelu_;
    QHash<Suunnitelmanavain, std::exception_ptr> kasvinsuojelunVirheet_;
};

} // namespace plandb

#pragma once

#include "plandb/TableRead.h"
#include "records/Historiasiirrot.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace platform::db {
class Database;
class Statement;
} // namespace platform::db

namespace plandb {
class Kiertokirjoitin;
}

// Carrying the rotation history of an earlier plan into a new plan made from
// it: the old history under new keys, and a realised entry for every ledger row
// of the old plan with what the parcel carried in the old plan's year.
namespace records {

// The base parcels of the new rotation, each with its key in the old plan (empty
// for one made from a ledger row) and in the new plan (empty when it could not
// be added). Found by id with the blanks removed, the first of equal ones.
class PeruslohkonUudelleenNumerointi {
public:
    struct Alkio {
        QString tunnus;
        QString nimi;
        QString vanhaAvain;
        QString uusiAvain;
    };

    // The element of the id, blanks removed on both sides; -1 when none.
    int EtsiPeruslohko(const QString& tunnus) const;
    // The first element of the old key; -1 when none.
    int etsiVanhaAvain(qint32 vanhaAvain) const;
    // Adds the element; it is found by its own id and by `myosTunnuksella` too.
    int lisaa(const Alkio& alkio, const QString& myosTunnuksella = QString());
    const Alkio& operator[](int i) const { return alkiot_[i]; }
    Alkio& operator[](int i) { return alkiot_[i]; }
    int koko() const { return int(alkiot_.size()); }

private:
    QList<Alkio> alkiot_;
    QHash<QString, int> tunnukset_;
    QHash<qint32, int> vanhatAvaimet_;
};

// A new base parcel; its key, or -1 after the program-error box.
qint32 LisaaPeruslohkoKiertoon(plandb::Kiertokirjoitin& uusi, const QString& tunnus, const QString& nimi);

// Copies the old plan's rotation base parcels and entries into the new plan
// with new keys, filling the remap. An entry whose base parcel the old plan does
// not have is dropped. False after the program-error box; the remap then holds
// what was done.
bool SiirraKiertohistoria(const platform::db::Database& vanha, plandb::Kiertokirjoitin& uusi,
                          PeruslohkonUudelleenNumerointi& uudelleenNumerointi);

// The fertiliser and manure lines of an entry's memo, which the plan versions
// keep in their own columns.
class Lannoitusmuistio {
public:
    virtual ~Lannoitusmuistio() = default;
    // The program-error box's context of the history step.
    virtual QString konteksti() const = 0;
    // Before the first row; throws when the old plan cannot be read.
    virtual void avaa(const platform::db::Database& vanha) = 0;
    // Appends the lines of the ledger row to `lannoitteet` and `lannat`, each
    // ending with CR LF, as asked; false, after the user has been told, when the
    // entries cannot be made any further.
    virtual bool lue(const platform::db::Statement& kirjanpito, const Historiasiirrot& siirrot, QString& lannoitteet,
                     QString& lannat) = 0;
    // What the memo reads of the old plan, whatever the user asks to carry.
    virtual plandb::TableReads luettavat() const = 0;
};

// The ledger of this version keeps its fertilisers and manure on a second row.
class Lannoitusmuistio10 final : public Lannoitusmuistio {
public:
    Lannoitusmuistio10();
    ~Lannoitusmuistio10() override;
    QString konteksti() const override { return "Käsittele historiatapahtumat"; }
    void avaa(const platform::db::Database& vanha) override;
    bool lue(const platform::db::Statement& kirjanpito, const Historiasiirrot& siirrot, QString& lannoitteet,
             QString& lannat) override;
    plandb::TableReads luettavat() const override;

private:
    std::unique_ptr<platform::db::Statement> toinenRivi_;
};

// The ledger of the two earlier versions keeps up to four fertilisers and one
// manure on the row itself; the oldest plans lack the fourth fertiliser.
class LannoitusmuistioVanha final : public Lannoitusmuistio {
public:
    QString konteksti() const override { return "Käsittele kiertotapahtumat"; }
    void avaa(const platform::db::Database& vanha) override;
    bool lue(const platform::db::Statement& kirjanpito, const Historiasiirrot& siirrot, QString& lannoitteet,
             QString& lannat) override;
    plandb::TableReads luettavat() const override;

private:
    int lannoitteita_ = 3;
};

// Builds the new plan's rotation history from the old plan. False when the
// step stopped, after the user has been told why; what was written stays.
bool MuodostaHistoriatapahtumat(const QString& vanhaPolku, const QString& uusiPolku, const Historiasiirrot& siirrot,
                                Lannoitusmuistio& muistio);

// What the builder above reads of the old plan with the memo, checked before
// any of it is read (plandb::checkReads).
namespace luettavat {
plandb::TableReads MuodostaHistoriatapahtumat(const Lannoitusmuistio& muistio);
} // namespace luettavat

} // namespace records

#pragma once

#include "plandb/KirjanpidonPerustiedot.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/TableRead.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class clsColLohkonNaytteet;

namespace records {
struct Historiasiirrot;
} // namespace records

namespace plans {

// The planning method of a farm with the livestock-manure flag and the farm's
// choices of the two extra measures (0 when not given).
struct Suunnittelutapa {
    QString tapa;
    bool kotielainlanta = false;
    qint16 vahennettyLannoitus = 0;
    qint16 laajaperainenNurmituotanto = 0;
};

// An earlier plan that a new plan is made from. The plan versions keep their
// parcels, samples, ledgers and manure types in layouts of their own; what
// differs is a virtual member here, so that the carry-over runs one sequence
// whatever the version, and an older version is one more small class.
//
// Every reader reports its own failure and answers false.
class Lahdesuunnitelma {
public:
    explicit Lahdesuunnitelma(QString polku) : polku_(std::move(polku)) {}
    virtual ~Lahdesuunnitelma() = default;
    Lahdesuunnitelma(const Lahdesuunnitelma&) = delete;
    Lahdesuunnitelma& operator=(const Lahdesuunnitelma&) = delete;

    const QString& polku() const { return polku_; }

    // The parcel keys in the order the rows were stored, which the new keys follow.
    bool lueLohkoavaimet(QList<qint32>& avaimet) const;
    // The parcel as the new plan stores it.
    virtual bool lueLohko(qint32 keyLohko, LohkoTietue& lohko) const = 0;
    // Appends the parcel's samples to the set.
    virtual bool lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const = 0;
    // Whether the ledger keeps the start year of phosphorus levelling; the new
    // plan's ledger writer takes over only what the old ledger had.
    virtual Tasausvuosi tasausvuosi() const = 0;
    // The values of the parcel's ledger row that go over; `onRivi` false without one.
    bool lueKirjanpito(qint32 keyLohko, KirjanpidonPerustiedot& tiedot, bool& onRivi) const;
    virtual bool lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const = 0;
    // The farm's planning method; false, without a word, when the plan has no
    // farm row or the method is not there.
    virtual bool lueSuunnittelutapa(Suunnittelutapa& tapa) const = 0;
    // Whether the plan's balance records go over into the new plan.
    virtual bool siirretaankoTaseet() const = 0;
    // Makes the new plan's rotation history from this plan's history and ledger;
    // false after the user has been told why it stopped.
    virtual bool muodostaHistoriatapahtumat(const QString& uusiPolku,
                                            const records::Historiasiirrot& siirrot) const = 0;

    // What the carry-over reads of the plan, each reader's share, the check of
    // the ledger's levelling marks made before it among them.
    plandb::TableReads luettavat() const;

protected:
    // The share of the readers the version has of its own.
    virtual plandb::TableReads versionLuettavat() const = 0;

private:
    QString polku_;
};

// A plan of this program's own version.
class Lahdesuunnitelma10 final : public Lahdesuunnitelma {
public:
    using Lahdesuunnitelma::Lahdesuunnitelma;
    bool lueLohko(qint32 keyLohko, LohkoTietue& lohko) const override;
    bool lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const override;
    Tasausvuosi tasausvuosi() const override { return Tasausvuosi::Mukana; }
    bool lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const override;
    bool lueSuunnittelutapa(Suunnittelutapa& tapa) const override;
    bool siirretaankoTaseet() const override { return true; }
    bool muodostaHistoriatapahtumat(const QString& uusiPolku, const records::Historiasiirrot& siirrot) const override;

protected:
    plandb::TableReads versionLuettavat() const override;
};

// A plan of one of the two earlier versions. Which of their later columns and
// tables a file has is probed, never told by its name: the oldest plans lack the
// levelling start year, the farm's two extra measures, the rotation and the
// balance tables.
class LahdesuunnitelmaVanha final : public Lahdesuunnitelma {
public:
    using Lahdesuunnitelma::Lahdesuunnitelma;
    bool lueLohko(qint32 keyLohko, LohkoTietue& lohko) const override;
    bool lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const override;
    Tasausvuosi tasausvuosi() const override;
    bool lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const override;
    bool lueSuunnittelutapa(Suunnittelutapa& tapa) const override;
    // The balance records go over when the plan has them.
    bool siirretaankoTaseet() const override { return true; }
    bool muodostaHistoriatapahtumat(const QString& uusiPolku, const records::Historiasiirrot& siirrot) const override;

protected:
    plandb::TableReads versionLuettavat() const override;

private:
    bool onMolemmatLisatoimenpiteet() const;
    bool onSarake(const QString& taulu, const QString& sarake) const;
    // Asked for every parcel: probed once.
    mutable std::optional<Tasausvuosi> tasausvuosi_;
};

// The earlier plan at the path, in the layout its tables tell: a plan with the
// ledger's second page is of this version, one without it of an earlier one,
// whatever its name says. A file that is no plan is refused with the warning
// the file dialog gives (Tiedostovalinta::EiLuettavaSuunnitelma), and nothing is
// returned. A plan that lacks a table or a column the carry-over reads is
// refused as the plan's own opening refuses it, with the one disk-error box
// naming the file and what it lacks, before any of it is read; a plan lacking
// only what the carry-over never reads is taken. So is a plan holding a value
// the carry-over's readers cannot use in what they read (plandb::checkReadValues),
// the manure types only when they go over (`lantalajitMukaan`).
std::unique_ptr<Lahdesuunnitelma> AvaaLahdesuunnitelma(const QString& polku, bool lantalajitMukaan = false);

} // namespace plans

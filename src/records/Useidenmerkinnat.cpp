/*
 * Writes one harvest or treatment entry into the ledger for many parcels at once. MerkitseSato and
 * MerkitseHoito check the typed texts one by one, stopping at the first refusal, and then give
 * kirjoita one function that counts existing entries and one that writes. kirjoita fixes the
 * order: save the open page, count, ask before overwriting, write, reload the page. After a
 * harvest entry the user may also have the whole-parcel figures worked out by LaskeKokonaissadot,
 * which runs in its own transaction. The window is reached only through the callbacks in ikkuna_,
 * each tested before it is called.
 */
#include "records/Useidenmerkinnat.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Paivamaarat.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kirjanpito.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kirjanpitosyotteet.h"
#include "records/bas8_2versio.h"

#include <QHash>

namespace records {

namespace {

using common::Icon;
using Kentta = Useidenmerkinnat::Kentta;

// The result names the box the refusal concerns. The empty result returned elsewhere means that
// nothing was selected, or that kirjoita stopped.
Useidenmerkinnat::Tulos kieltaa(const QString& teksti, Kentta kentta, Icon kuvake = Icon::Information)
{
    common::show(teksti, kuvake);
    return {kentta, false};
}

// The texts fit the columns of the slot they go into; the slots of one kind share their widths.
int satokentanPituus(const char* kentta)
{
    // The first slot stands for all of them: "Pvm" asks for the width of sato1Pvm, and an empty
    // suffix for that of sato1, the description itself.
    return plandb::kirjanpitosarakkeenLeveys(QString("sato1%1").arg(QLatin1String(kentta)));
}

// A date as the ledger's date fields keep it: "15,5,26" as "15.5.26".
QString kirjanpitoon(const QString& pvm)
{
    return KirjanpitokentastaPoistuttaessa(Kirjanpitokentta::Pvm, pvm);
}

int hoitokentanPituus(const char* kentta)
{
    return plandb::kirjanpitosarakkeenLeveys(QString("kasvins1%1").arg(QLatin1String(kentta)));
}

} // namespace

Useidenmerkinnat::Useidenmerkinnat(QString polku, Ikkuna ikkuna) : polku_(std::move(polku)), ikkuna_(std::move(ikkuna))
{
}

double Useidenmerkinnat::KerranArvo(const QString& teksti)
{
    // The comma is turned into a point first, so that "1,5" is read as 1.5.
    return common::Val(PERUS::VaihdaPilkutPisteiksi(teksti));
}

int Useidenmerkinnat::Kerta(const QString& teksti)
{
    // Rounds halves up: 1.5 gives 2 and 2.5 gives 3. The callers test the range on the unrounded
    // value, so a figure they accept cannot round out of it.
    return int(common::Int(KerranArvo(teksti) + 0.5));
}

Useidenmerkinnat::Tulos Useidenmerkinnat::MerkitseSato(const Satomerkinta& m, const QList<qint32>& avaimet)
{
    if (m.kuvaus.trimmed().isEmpty())
        return kieltaa("Anna korjuutavan kuvaus", Kentta::Kuvaus);
    // Tested unrounded: 0.6 and 4.2 are refused although they would round to 1 and 4.
    const double kerta = KerranArvo(m.kerta);
    if (kerta < 1 || kerta > 4)
        return kieltaa("Anna korjuukerta", Kentta::Kerta);
    // An entry for several parcels needs its date; an empty one is no date here.
    if (m.pvm.trimmed().isEmpty() || !KelpaakoKirjanpitoon(Kirjanpitokentta::Pvm, m.pvm))
        return kieltaa(EiPaivamaara, Kentta::Pvm);
    if (m.kuvaus.size() > satokentanPituus(""))
        return kieltaa("Korjuutavan kuvaus on liian pitkä", Kentta::Kuvaus, Icon::None);
    // At most six characters are taken.
    if (m.kgHa.size() >= 7)
        return kieltaa("Satomerkintä on liian pitkä", Kentta::Sato);
    // Only a figure the harvest page's own box takes: a text such as "45ab"
    // would be read as 45 by one reader of the ledger and as nothing by another.
    if (!KelpaakoKirjanpitoon(Kirjanpitokentta::SatoKgHa, m.kgHa))
        return kieltaa(EiSatoluku, Kentta::Sato);
    if (m.pvm.size() > satokentanPituus("Pvm"))
        return kieltaa("Päivämäärä on liian pitkä", Kentta::Pvm);
    // Without the callback the selection counts as empty. The window's count decides here, while
    // the writing goes by avaimet, so the caller has to keep the two in step.
    if (!ikkuna_.valittujenLkm || ikkuna_.valittujenLkm() == 0)
        return {};

    const int sato = Kerta(m.kerta);
    // Counting and writing get the same slot and keys, so the question about old entries concerns
    // the very entries that would be replaced.
    const bool kirjoitettu = kirjoita(
        avaimet, [&] { return bas8_2versio::LaskeSatomerkinnat(polku_, sato, avaimet); },
        [&] {
            return bas8_2versio::TeeSatomerkintaUseille(polku_, sato, m.kuvaus, kirjanpitoon(m.pvm), m.kgHa, avaimet);
        });
    if (!kirjoitettu)
        return {};
    // Asked only when a figure per hectare was given. The entry is in the file by now, so neither
    // the answer nor the outcome of the totals changes the result returned below.
    if (!m.kgHa.isEmpty() && common::ask("Lasketaanko merkityiltä lohkoilta kokonaissato?", Icon::Question,
                                         common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes) {
        LaskeKokonaissadot(polku_, sato, avaimet);
        // kirjoita reloaded the page before the totals existed; without a second reload it would
        // show the old ones.
        if (ikkuna_.lueSivut)
            ikkuna_.lueSivut();
        // The last parcel worked on stays current, as if each had been in turn.
        if (ikkuna_.teeNykyiseksi && !avaimet.isEmpty())
            ikkuna_.teeNykyiseksi(avaimet.last());
    }
    common::show("Merkintä tehtiin " + QString::number(avaimet.size()) + " lohkolle.", Icon::Information);
    return {Kentta::Ei, true};
}

// Takes the entry by reference because an overlong description is shortened in it. Otherwise it
// works like MerkitseSato, with six slots instead of four and no yield figure.
Useidenmerkinnat::Tulos Useidenmerkinnat::MerkitseHoito(Hoitomerkinta& m, const QList<qint32>& avaimet)
{
    if (m.kuvaus.trimmed().isEmpty())
        return kieltaa("Anna hoitotapahtuman kuvaus", Kentta::Kuvaus, Icon::None);
    if (m.pvm.trimmed().isEmpty() || !KelpaakoKirjanpitoon(Kirjanpitokentta::Pvm, m.pvm))
        return kieltaa(EiPaivamaara, Kentta::Pvm);
    const int pituus = hoitokentanPituus("");
    if (m.kuvaus.size() > pituus) {
        // The cut text goes back to the caller and the entry is still refused, so nothing
        // shortened is written unseen. Given again unchanged, it passes this test.
        m.kuvaus = m.kuvaus.left(pituus);
        return kieltaa(QString("Hoitotavan kuvaus on liian pitkä (max. %1 mrk). Se katkaistaan lopusta %1 merkkiin. "
                               "Tarkista teksti ja yritä uudelleen.")
                           .arg(pituus),
                       Kentta::Kuvaus);
    }
    if (m.pvm.size() > hoitokentanPituus("Pvm"))
        return kieltaa("Päivämäärä on liian pitkä", Kentta::Pvm);
    const double kerta = KerranArvo(m.kerta);
    // Also tested before rounding: 6.4 is refused although it would round to 6.
    if (kerta < 1 || kerta > 6)
        return kieltaa("Anna tapahtumakerta", Kentta::Kerta);
    if (!ikkuna_.valittujenLkm || ikkuna_.valittujenLkm() == 0)
        return {};

    const int hoito = Kerta(m.kerta);
    const bool kirjoitettu = kirjoita(
        avaimet, [&] { return bas8_2versio::LaskeHoitomerkinnat(polku_, hoito, avaimet); },
        [&] { return bas8_2versio::TeeHoitomerkintaUseille(polku_, hoito, m.kuvaus, kirjanpitoon(m.pvm), avaimet); });
    if (!kirjoitettu)
        return {};
    common::show("Merkintä tehtiin " + QString::number(avaimet.size()) + " lohkolle.", Icon::Information);
    return {Kentta::Ei, true};
}

// False covers a failure as well as a "no" from the user; the callers then return an empty result
// and add no message of their own.
bool Useidenmerkinnat::kirjoita(const QList<qint32>& avaimet, const std::function<qint32()>& laske,
                                const std::function<bool()>& tee)
{
    // The current parcel's page goes into the file first: its other edits stay,
    // and the count sees what the page shows.
    if (ikkuna_.tallennaSivut && !ikkuna_.tallennaSivut())
        return false;
    // A count that failed has been told: nothing is written after it.
    const qint32 lkm = laske();
    if (lkm < 0)
        return false;
    if (lkm > 0) {
        const QString kysymys = "Valittuna on " + QString::number(avaimet.size()) + " lohkoa, joista " +
                                QString::number(lkm) +
                                " lohkolla on jo entinen merkintä. Jos jatkat, niin entinen merkintä tuhoutuu.\n\n"
                                "Jatkatko?";
        // Only a clear yes goes on, because the old entries are lost in the writing.
        if (common::ask(kysymys, Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) !=
            common::Answer::Yes)
            return false;
    }
    if (!tee())
        return false;
    // The page still holds what it showed before the writing; unless reloaded, a later save of it
    // could put the old content back.
    if (ikkuna_.lueSivut)
        ikkuna_.lueSivut();
    return true;
}

bool Useidenmerkinnat::LaskeKokonaissadot(const QString& polku, int sato, const QList<qint32>& avaimet)
{
    // Nothing to do counts as success. The range also limits the column names built below, which
    // go into the SQL as text because a name cannot be bound as a parameter.
    if (sato < 1 || sato > 4 || avaimet.isEmpty())
        return true;
    // Harvest 2 reads sato2KgHa and writes sato2KgYht.
    const QString kgHa = QString("sato%1KgHa").arg(sato);
    const QString yht = QString("sato%1KgYht").arg(sato);
    return plandb::levyvirheella([&] {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction kirjoitus(tietokanta);
        // The areas as the parcel's record holds them (single precision).
        QHash<qint32, float> alat;
        auto lohkot = tietokanta.prepare("SELECT keyLohko, Pala FROM LOHKOT ORDER BY rowid");
        while (lohkot.next()) {
            const qint32 avain = lohkot.int32Or("keyLohko", 0);
            // The first row in rowid order wins if a key occurs twice.
            if (!alat.contains(avain))
                alat.insert(avain, lohkot.singleOr("Pala", 0));
        }
        // The rowid lets the update hit exactly the row that was read, even if the parcel has
        // several.
        struct Rivi {
            qint64 rowid = 0;
            QString kgHa;
            QString yht;
        };
        // Each parcel's first ledger row, the one its pages show.
        QHash<qint32, Rivi> rivit;
        auto kirjanpito = tietokanta.prepare("SELECT rowid AS r, fKeyLohko, \"" + kgHa + "\", \"" + yht +
                                             "\" FROM KIRJANPITO ORDER BY rowid");
        while (kirjanpito.next()) {
            const qint32 avain = kirjanpito.int32Or("fKeyLohko", 0);
            if (!rivit.contains(avain))
                rivit.insert(avain,
                             {kirjanpito.integer("r"), kirjanpito.textOr(kgHa, QString()), kirjanpito.textOr(yht, {})});
        }
        auto paivitys = tietokanta.prepare("UPDATE KIRJANPITO SET \"" + yht + "\" = ?1 WHERE rowid = ?2");
        for (const qint32 avain : avaimet) {
            auto rivi = rivit.find(avain);
            // A parcel without a ledger row is passed over; no row is created for it.
            if (rivi == rivit.end())
                continue;
            // A parcel missing from LOHKOT counts with area 0. When LaskeYhtSato gives no value,
            // the stored figure stays as it is.
            const std::optional<QString> s = LaskeYhtSato(double(alat.value(avain, 0)), rivi->kgHa, rivi->yht);
            if (!s)
                continue;
            // The statement is prepared once and reused; SQLite takes new bindings only after a
            // reset.
            paivitys.reset();
            paivitys.bind(1, *s).bind(2, rivi->rowid);
            paivitys.execute();
            // A parcel selected twice finds its own figure the second time.
            rivi->yht = *s;
        }
        // One commit after the loop covers the updates of all the parcels.
        kirjoitus.commit();
        return true;
    });
}

} // namespace records

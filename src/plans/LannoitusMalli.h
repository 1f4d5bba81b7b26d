#pragma once

#include "manure/Syyslannat.h"
#include "maps/Karttaliitokset.h"
#include "plandb/LohkoTietue.h"
#include "plans/Lohkonjako.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/TilaJaVyohyke.h"
#include "state/Muutokset.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace plandb {
class WritablePlan;
}
namespace platform::db {
class RowCursor;
}

namespace plans {

using GLOBAL::Muutokset;

// The plan window's open plan and its commands, without a window: the in-use
// lock, the farm data and planning method, the version, the ledger pages' rows,
// the map links, the area totals and the current parcel (in the program state).
// A command that touches several rows or tables runs in one transaction, and
// the change notifier tells the windows after the commit.
class LannoitusMalli {
public:
    LannoitusMalli();
    ~LannoitusMalli();
    LannoitusMalli(const LannoitusMalli&) = delete;
    LannoitusMalli& operator=(const LannoitusMalli&) = delete;

    Muutokset& muutokset() { return muutokset_; }

    // Opens the plan for writing and reads it: the lock, the parcels (each handed
    // to lohkoLuettu as it is read, in name order, and listed once all are read),
    // the map links, the ledger pages, the memos, the planning method and the
    // version. False after a refusal or a failed read, which has been told (a
    // failure thrown while it reads among them); the plan is then closed again,
    // unchanged, with no lines listed and its lock released. The same when
    // lohkoLuettu stops the reading, but then nothing has been told.
    bool avaa(const QString& polku, const LohkoLuettu& lohkoLuettu = {});
    // The steps of the open, for a window that shows itself and asks in between:
    // the lock taken and the file made writable, then the reading, and once the
    // opening has come through, the stored used amounts corrected where the
    // reading found them stale (an opening stopped before writes nothing).
    bool varaa(const QString& polku);
    bool lue(const LohkoLuettu& lohkoLuettu = {});
    // What the program-error box of a failure thrown while a plan opens names.
    static const QString Avaaminen;
    void korjaaKaytetytMaarat();
    bool onAuki() const { return bool(lukko_); }
    // Whether the plan's file is still the one opened; false after telling,
    // naming it, that another program replaced or removed it: then nothing is
    // to be read or written under its name.
    bool onSuunnitelmaPaikallaan() const;
    bool onLukittu() const { return bool(lukko_); }

    // The ledger pages of the current parcel: the row of KIRJANPITO and of KIRJANPITO_2.
    platform::db::RowCursor* kirjanpito() const { return kirjanpito_.get(); }
    platform::db::RowCursor* kirjanpito_2() const { return kirjanpito_2_.get(); }
    // The parcel whose ledger rows come first in the file, the one the pages open on.
    std::optional<qint32> kirjanpidonLohko() const;

    // Makes the parcel current: its row and samples into the program state and the
    // ledger pages onto its rows (added when it has none), after writing back what
    // the pages held; the plan's autumn-manure notes are built on the first choice.
    // False when something could not be read; the current parcel then has the key 0
    // and the user has been told that the ledger does not match.
    bool valitseLohko(qint32 keyLohko);
    // Writes both ledger rows back in one transaction (the window has put its
    // fields into them first): both land or neither does, and after a failure
    // the rows keep their changes for the next write. False after a reported failure.
    bool tallennaKirjanpito();
    // Whether the last write of the ledger rows left a refused date or yield out
    // (told already): the rows hold the file's texts again, for the pages to show.
    bool kirjanpitoaKiellettiin() const { return kirjanpitoaKiellettiin_; }
    // Reads the first ledger page's row again from the file, dropping what it held;
    // false after a failure, told only when asked.
    bool lueKirjanpitoUudelleen(bool kerroVirheesta);

    // Stores the current parcel (LohkoTietue and its samples) as a new parcel
    // without plans; false after a reported failure.
    bool lisaaLohko(qint32& keyLohko);
    // Stores the base data of the current parcel; false after a reported failure.
    // Its area counts at once in the list's totals and, for a planned parcel, in
    // the plan summaries and the stocks' used and left amounts, in memory and in
    // the file (the stocks are told); the seed totals of its plan follow the
    // area in the same store.
    bool muutaLohko();
    // Deletes the parcel with its rows, its map link and its list line, after
    // writing back the ledger page, all in one commit. False after a reported
    // failure: then nothing changed, in the file, the links or the list.
    bool poistaLohko(qint32 keyLohko);
    // Splits the current parcel (LohkoTietue) in two: part 1 keeps its key, plans
    // and ledger rows, part 2 becomes a new parcel with ledger rows of its own that
    // take the liming and trace-element years and both memos; the parcel's map link
    // goes. All in one commit: after a reported failure nothing changed, in the
    // file or the links. Afterwards part 2 is the current parcel; the list lines
    // are the caller's to change.
    struct JaetutLohkot {
        LohkoTietue osa1;
        LohkoTietue osa2;
    };
    std::optional<JaetutLohkot> jaaLohko(const Lohkonjako& jako);

    // Merges two parcels into the kept one, which the current parcel (its record
    // and samples) rewrites; the other goes with its rows, and the map links of
    // both go. One commit; both lines leave the list after it. False after a
    // reported failure: then nothing changed, in the file, the links or the list.
    bool yhdistaLohkot(qint32 jaava, qint32 poistettava);

    // The parcel list: one line per parcel, the parcel key with each, in text order
    // as lines are added (parcels with a listing number first); a line rewritten
    // later keeps its place. Each routine gives the line's place, -1 for a key
    // without a line.
    const QList<LohkolistanRivi>& lohkorivit() const { return lohkorivit_; }
    int lisaaLohkorivi(const QString& numero, const QString& nimi, const QString& kasvulohko, float pala,
                       qint32 keyLohko, bool kalkitussuunnitelma);
    // The lines of parcels as a plan opens them, each with its crop label, placed
    // as adding them one by one would place them.
    void lisaaLohkorivit(const QList<AvattuLohko>& lohkot);
    int paivitaLohkorivi(qint32 keyLohko, const QString& numero, const QString& nimi, const QString& kasvulohko,
                         float pala);
    int poistaLohkorivi(qint32 keyLohko);
    int kirjoitaKasvinimike(qint32 keyLohko, const QString& suunnitelmateksti);
    // The line without its crop label, the area's "ha  " kept.
    int poistaKasvinimike(qint32 keyLohko);
    int lohkorivinPaikka(qint32 keyLohko) const;

    // The farm dialog (with the stored settings, or none for a farm without them)
    // and the planning-year dialog (with the stored year, if any); an empty
    // answer is a cancel.
    // `keskeytetty`, when set, tells after each answer whether the program is
    // ending meanwhile: the question then counts for nothing and nothing is stored.
    struct Tilakysymykset {
        std::function<std::optional<Tilanasetukset>(const std::optional<Tilanasetukset>&)> tila;
        std::function<std::optional<QString>(const std::optional<QString>&)> vuosi;
        std::function<bool()> keskeytetty;
    };
    // Makes sure the model holds the farm data, asking for them when the plan has
    // none; false when the user cancelled, the questions were cut short by the
    // program's end or a write failed (reported).
    bool haeTilatiedot(const Tilakysymykset& kysy);
    // The farm-data command: with the data held, asks them anew (after telling
    // that planned parcels may need planning again) and the year.
    void muutaTilatietoja(const Tilakysymykset& kysy);
    // The planning-year command.
    void muutaSuunnitteluvuotta(const Tilakysymykset& kysy);

    // The farm: the stored data read (false when the plan has no farm row or it
    // cannot be read), and new data stored with the planning method.
    bool lueTilatiedot(bool& onRivi);
    bool tallennaTilatiedot(const Tilanasetukset& annettu, const QString& vuosi);
    bool tallennaSuunnitteluvuosi(const QString& vuosi);

    // Reads the plan's manure types again into the program state, after the
    // manure-type editor has changed them. False after a failure, told with what
    // it means for planning.
    bool lueLantalajit();

    // The distinct crop-protection texts of the plan's crop plans (compared trimmed
    // and in capitals, each as first written), which the crop-protection dialog
    // offers; a crop plan stored later adds its text.
    const QStringList& kasvinsuojelutekstit() const { return kasvinsuojelutekstit_; }
    void LisaaKasvinsuojeluaineListaan(const QString& teksti);

    // The autumn-manure notes of the plan's base parcels, built once the first
    // parcel is chosen and dropped when the plan closes.
    const SyyslannatMalli& syyslannat() const { return syyslannat_; }
    SyyslannatMalli& syyslannat() { return syyslannat_; }
    // The current parcel's base-parcel note of the autumn before the planning
    // year, empty when it has none.
    QString edVuodenSyyslanta() const;

    // Closes the plan: writes back the allowed-fertiliser string and the memos when
    // they changed (only after a full open, and only when the plan was on screen:
    // a close that comes while it opens writes nothing), releases the ledger pages
    // and the lock. A memo that comes back as the plan gave it, its line breaks
    // compared alike (the memo boxes turn "\r\n" into "\n"), keeps the file's own
    // text, a Null too; memos that could not be read are not written over.
    // Nothing is written under the name of a plan another program replaced or
    // removed meanwhile: that is told instead.
    void sulje(const QString& tamanVuodenMemo, const QString& edVuodenMemo, bool naytetty = true);
    // The characters a farm memo holds; the memo boxes take no more.
    static int TilanMuistiinpanonPituus();

    QString pubDBPolku;
    QString pubTilanNimi;
    QString pubTiltu;
    qint16 pubViljelyvyohyke = 0;
    qint16 pubLaidunVyohyke = 0;
    QString pubSuunnitteluvuosi;
    QString msSuunnittelutapa;
    bool mbKotElTilan15KgP = false;
    qint16 miTilanVahennettyLannoitus = 0;
    qint16 miTilallaLaajaperainenNurmituotanto = 0;
    QString msSuunnitelmanVersio;
    // The farm's memos as the plan holds them; empty with memosLuettu false when unreadable.
    QString tamanVuodenMemo;
    QString edVuodenMemo;
    bool memotLuettu = false;
    // Soil samples taken from a laboratory file: the import sets the second after
    // reading and the first on a transfer into the soil-test card, whose OK then
    // reminds the user to check them unless the last is set.
    bool mbIlmoitaLevykevirheista_1 = false;
    bool mbIlmoitaLevykevirheista_2 = false;
    bool mbEstaVirheilmoitus = false;
    Karttaliitokset mcolKarttojenLiitokset;
    QMap<QString, float> colVapaatListanPAlat; // by the parcel key's decimal text
    QMap<QString, float> colKalSuPAlat;

    // For tests: a failure thrown as the delete's last step, to show that the
    // delete is undone as a whole.
    std::function<void()> poistonViimeinenVaihe;

private:
    // The reading of a held plan; a failure may be thrown through it.
    bool luePidetty(const LohkoLuettu& lohkoLuettu);
    void pidaTilatiedot(const QString& nimi, const QString& tiltu, qint16 viljelyvyohyke, qint16 laidunvyohyke);
    // The write of both ledger rows; throws on failure.
    void kirjoitaKirjanpitorivit();
    bool kirjanpitoaKiellettiin_ = false;
    bool siirraKirjanpitoLohkoon(qint32 keyLohko);

    Muutokset muutokset_;
    SyyslannatMalli syyslannat_;
    QList<LohkolistanRivi> lohkorivit_;
    QStringList kasvinsuojelutekstit_;
    std::unique_ptr<plandb::WritablePlan> lukko_;
    std::unique_ptr<platform::db::RowCursor> kirjanpito_;
    std::unique_ptr<platform::db::RowCursor> kirjanpito_2_;
    bool avattu_ = false;
};

} // namespace plans

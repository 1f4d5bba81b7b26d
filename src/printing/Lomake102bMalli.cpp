/*
 * Keeps the list of a plan's 102B form rows in step with the cursor on the row being edited, and
 * runs the editor's commands. A command first calls tallenna and stops if that fails, so typed
 * edits are written before the table changes or the cursor moves. After a change Listaa reads the
 * rows again, and siirry or siirryAvaimella sets the cursor and valittu_ together. A key is used
 * to find a row again after a reread, because the same index may then mean another row.
 */
#include "printing/Lomake102bMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "printing/Lomake102bKentat.h"

#include <QDir>

namespace printing {

using common::Icon;

namespace {

const QString LueTietue = QStringLiteral("Lue tietue");

// A numeric field the window shows as text goes back as a number.
QVariant luvuksi(const QVariant& arvo, bool desimaali)
{
    // Only text is converted; a value that already has another type goes back as it is.
    if (arvo.typeId() != QMetaType::QString)
        return arvo;
    if (desimaali)
        return lomake102b::AlaArvoksi(arvo.toString());
    return qint32(common::Val(arvo.toString()));
}

} // namespace

// Members are initialised in the order they are declared, so polku_ already holds the path when
// kohdistin_ is opened with it. The parameter has been moved from by then and must not be used.
Lomake102bMalli::Lomake102bMalli(QString polku, const QString& ohjelmakansio, Ikkunat ikkunat)
    : polku_(std::move(polku)), taulu_(LueLajitJaLajikkeet(QDir(ohjelmakansio).filePath(LajitJaLajikkeetTiedosto))),
      ikkunat_(std::move(ikkunat)), kohdistin_(polku_, "tb102b")
{
}

QStringList Lomake102bMalli::kasvit(const QString& ryhma) const
{
    return kaytetaanTiedostoa() ? TaytaKasvitTiedostosta(taulu_) : RyhmanKasvit(ryhma);
}

bool Lomake102bMalli::Listaa()
{
    try {
        rivit_ = plandb::Lomake102bRivit(polku_);
    } catch (const platform::db::Error& e) {
        // Nothing of the earlier list is kept after a failed read, so the choice has to go with
        // it.
        rivit_.clear();
        valittu_ = -1;
        return PERUS::NaytaVirheilmoitus(LueTietue, common::Failure(e));
    }
    // Only an index past the end is dropped. One still in range may now mean another row, so
    // callers choose the row again after the reread.
    if (valittu_ >= rivit_.size())
        valittu_ = -1;
    return true;
}

bool Lomake102bMalli::tallenna()
{
    // With no current row there is nothing to write, and true lets the calling command go on.
    if (!kohdistin_.hasRow())
        return true;
    try {
        // The order matters: the window's texts go into the row first, then the numeric fields are
        // converted, and only then is the row written.
        if (ikkunat_.keraa)
            ikkunat_.keraa();
        for (const char* sarake : {"fdiRivinNro", "fdiRehulohko", "fdiLaidunlohko"})
            kohdistin_.setValue(sarake, luvuksi(kohdistin_.value(sarake), false));
        kohdistin_.setValue("fddKasvulohkonAla", luvuksi(kohdistin_.value("fddKasvulohkonAla"), true));
        kohdistin_.update();
    } catch (const platform::db::Error& e) {
        return basTIEDOSTOT::NaytaLevyvirhe(common::Failure(e));
    }
    return true;
}

void Lomake102bMalli::irrota()
{
    // No key is Null: the cursor lets go of a row the table no longer has.
    try {
        kohdistin_.seek("fdlAvain", QVariant());
    } catch (const platform::db::Error&) {
    }
    // Cleared even when the seek failed, so that no row of the list counts as chosen.
    valittu_ = -1;
}

bool Lomake102bMalli::siirry(int i)
{
    // An empty list makes even index 0 invalid; the cursor then lets go of its row instead of
    // staying on one the list does not show.
    if (i < 0 || i >= rivit_.size()) {
        irrota();
        return false;
    }
    valittu_ = i;
    return siirryAvaimella(rivit_[i].avain, "Tietue ei löydy");
}

bool Lomake102bMalli::siirryAvaimella(qint32 avain, const QString& puuttuu)
{
    try {
        if (!kohdistin_.seek("fdlAvain", avain)) {
            common::show(puuttuu, Icon::Stop);
            return false;
        }
    } catch (const platform::db::Error& e) {
        return PERUS::NaytaVirheilmoitus(LueTietue, common::Failure(e));
    }
    // The index is looked up from the key, and is -1 when the rows last read do not hold it.
    valittu_ = indeksi(avain);
    return true;
}

int Lomake102bMalli::indeksi(qint32 avain) const
{
    for (int i = 0; i < rivit_.size(); ++i) {
        if (rivit_[i].avain == avain)
            return i;
    }
    return -1;
}

bool Lomake102bMalli::valitseRivi(int i)
{
    if (!tallenna())
        return false;
    return siirry(i);
}

bool Lomake102bMalli::Uusi()
{
    if (!tallenna())
        return false;
    // The rows are in number order, so the last one has the highest number: after 7 comes 8, even
    // if there are gaps before it.
    const qint16 numero = rivit_.isEmpty() ? 1 : qint16(rivit_.back().numero + 1);
    qint32 avain = 0;
    try {
        avain = plandb::LisaaLomake102bRivi(polku_, numero);
    } catch (const platform::db::Error& e) {
        return PERUS::NaytaVirheilmoitus(LueTietue, common::Failure(e));
    }
    return Listaa() && siirryAvaimella(avain, "Tietue ei löydy");
}

bool Lomake102bMalli::Poista()
{
    if (rivit_.isEmpty())
        return false;
    if (valittu_ < 0) {
        common::show("Valitse poistettava rivi listasta", Icon::Information);
        return false;
    }
    if (!tallenna())
        return false;
    // Kept here because irrota sets valittu_ to -1 before the position is needed for the next
    // choice.
    const int poistettu = valittu_;
    try {
        plandb::PoistaLomake102bRivi(polku_, rivit_[poistettu].avain);
    } catch (const platform::db::Error& e) {
        return PERUS::NaytaVirheilmoitus(LueTietue, common::Failure(e));
    }
    // The cursor still stands on the deleted row and must leave it before anything tries to write
    // that row again.
    irrota();
    if (!Listaa())
        return false;
    if (rivit_.isEmpty())
        return true;
    // Chooses the row above: deleting index 3 chooses 2, and deleting index 0 chooses the new
    // first row.
    return siirry(std::max(0, poistettu - 1));
}

bool Lomake102bMalli::Numeroi()
{
    if (rivit_.isEmpty()) {
        common::show("Listassa ei ole rivejä.");
        return false;
    }
    // The row comes from the list's own choice and not from valittu_, and a window function that
    // was not given counts as no choice.
    const std::optional<qint32> avain = ikkunat_.valittuRivi ? ikkunat_.valittuRivi() : std::nullopt;
    if (!avain)
        return false;
    const QString vastaus = ikkunat_.kysy ? ikkunat_.kysy("Anna uusi rivin numero.") : QString();
    if (vastaus.isEmpty())
        return false;
    const std::optional<qint16> numero = lomake102b::Rivinumero(vastaus);
    if (!numero) {
        common::show(lomake102b::RivinumeroVirhe);
        return false;
    }
    // Pending edits go in before the renumbering; written after it, they could put the old number
    // back.
    if (!tallenna())
        return false;
    try {
        plandb::NumeroiLomake102bRivi(polku_, *avain, *numero);
    } catch (const platform::db::Error& e) {
        return basTIEDOSTOT::NaytaLevyvirhe(common::Failure(e));
    }
    // A new number can move the row within the list, so it is found again by its key.
    return Listaa() && siirryAvaimella(*avain, "Tietue ei löydy, virhe.");
}

bool Lomake102bMalli::TaytaSuunnitelmasta()
{
    if (!tallenna())
        return false;
    // Asks only when there are rows to lose, and No is the default answer.
    if (!rivit_.isEmpty() &&
        common::ask("Tämä tyhjentää kaikki entiset 102b-lomakkeen rivit. Jatketaanko?", Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return false;
    qsizetype lisatty = 0;
    try {
        const auto db = platform::db::Database::open(polku_);
        platform::db::Transaction tapahtuma(db);
        QList<plandb::Lomake102bRivi> uudet;
        for (const plandb::Lomake102bLahde& lohko : plandb::Lomake102bLahteet(polku_)) {
            if (vainSuunnitellut_ && lohko.fKeyTamaVuosi <= 0)
                continue;
            // Numbered by the rows kept, so skipped parcels leave no gaps: if the second of three
            // is skipped, the others get 1 and 2.
            uudet << lomake102b::RiviLohkosta(lohko, qint16(uudet.size() + 1));
        }
        plandb::KorvaaLomake102bRivit(polku_, uudet);
        tapahtuma.commit();
        lisatty = uudet.size();
    } catch (const platform::db::Error& e) {
        return basTIEDOSTOT::NaytaLevyvirhe(common::Failure(e));
    }
    // The row the cursor stood on has been replaced, so it lets go before the new rows are listed.
    irrota();
    if (lisatty == 0 && vainSuunnitellut_)
        common::show("Tietokannassa ei ole suunniteltuja lohkoja", Icon::Information);
    if (!Listaa())
        return false;
    // An empty form is a success here, whereas siirry(0) would return false for it.
    return rivit_.isEmpty() || siirry(0);
}

} // namespace printing

/*
 * Reads and writes a map's header records, found by their ID with a scan from the first record. A
 * successful scan leaves the map standing on the header, and the field reads and writes after it
 * work on that current record, so nothing may move the map in between. Writing skips empty texts,
 * which lets the background path, the map's size and the default fills share records without
 * wiping one another. The path is cut into fixed-width pieces when stored and joined again when
 * read. Functions that take a path open the map and pass it on to the work done on an open map.
 */
#include "maps/Otsikkotietueet.h"

#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::leadingNumber;

// Positions the map on the header of the ID, scanning from the first record.
bool etsiOtsikko(MapDatabase& kartta, const QString& tunnus)
{
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        // Stored fields are padded with spaces, so both sides are trimmed before they are
        // compared: a stored "1   " matches the ID "1".
        if (kartta.getField("SECTION").trimmed() == "V" && kartta.getField("ID").trimmed() == tunnus.trimmed())
            return true;
    }
    return false;
}

bool onBittikartanNimi(const QString& kuva)
{
    // Without a dot lastIndexOf gives -1 and mid(0) is the whole name, so a file called just "bmp"
    // would pass the first test; the second one refuses it. Upper and lower case endings are both
    // accepted.
    if (kuva.mid(kuva.lastIndexOf('.') + 1).toUpper() != "BMP" || !kuva.contains('.')) {
        common::show("Taustakartan tarkenninosa on väärin (olisi oltava BMP)", common::Icon::Information);
        return false;
    }
    return true;
}

} // namespace

bool LueOtsikkotietue(MapDatabase& kartta, const QString& tunnus, Otsikkotietue& tietue)
{
    try {
        if (!etsiOtsikko(kartta, tunnus))
            return false;
        // The record is assigned only after the six fields have been read, so a database error on
        // the way leaves the caller's record as it was.
        tietue = {kartta.getField("VX1"), kartta.getField("VY1"), kartta.getField("VX2"),
                  kartta.getField("VY2"), kartta.getField("RAD"), kartta.getField("TEXT")};
        return true;
    } catch (const platform::db::Error&) {
        return false;
    }
}

bool TallennaOtsikkotietue(MapDatabase& kartta, const QString& tunnus, const Otsikkotietue& tietue)
{
    try {
        if (!etsiOtsikko(kartta, tunnus))
            return false;
        platform::db::Transaction muutos(kartta.database());
        const std::pair<const char*, const QString*> kentat[] = {{"VX1", &tietue.VX1}, {"VY1", &tietue.VY1},
                                                                 {"VX2", &tietue.VX2}, {"VY2", &tietue.VY2},
                                                                 {"RAD", &tietue.RAD}, {"TEXT", &tietue.TEXT}};
        // An empty text means "leave as it is", not "clear". To blank a field the caller passes
        // spaces, and to zero it the text "0".
        for (const auto& [kentta, arvo] : kentat) {
            if (!arvo->isEmpty())
                kartta.setField(kentta, *arvo);
        }
        muutos.commit();
        return true;
    } catch (const platform::db::Error&) {
        return false;
    }
}

bool LueKartanMitat(MapDatabase& kartta, double& korkeus, double& leveys)
{
    try {
        // Without V/1 the result is still true and the caller's values stand, so callers set both
        // to 0 beforehand to recognise a map without a size.
        if (etsiOtsikko(kartta, "1")) {
            leveys = leadingNumber(kartta.getField("VX1"));
            korkeus = leadingNumber(kartta.getField("VY1"));
        }
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool LueKartanMitat(const QString& polku, double& korkeus, double& leveys)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return LueKartanMitat(kartta, korkeus, leveys); });
}

bool LueTaustakartanNimi(const QString& kartta, QString& kuva)
{
    return avattuna(kartta, [&](MapDatabase& avattu) {
        QString polku;
        for (const char* tunnus : {"1", "2", "3", "4"}) {
            Otsikkotietue tietue;
            if (!LueOtsikkotietue(avattu, tunnus, tietue))
                return false;
            // The pieces are joined with their padding and only the whole is trimmed. Trimming
            // each piece would lose a space of the path that falls on the border of two pieces.
            polku += tietue.TEXT;
        }
        // A bare name is a bitmap in the map's own folder, wherever that folder now is.
        const QString nimi = polku.trimmed();
        if (!nimi.isEmpty() && !nimi.contains('/'))
            kuva = QDir(QFileInfo(platform::mapcad::dataFile(avattu.path())).path()).filePath(nimi);
        else
            kuva = KarttapolkuTassaKodissa(nimi);
        return true;
    });
}

bool TallennaTaustakartanNimi(const QString& kartta, const QString& kuva)
{
    // Checked before the map is opened, so a wrong file type is told once and the map is not
    // touched. The overload for an open map checks again because it is also called directly.
    if (!onBittikartanNimi(kuva))
        return false;
    return avattuna(kartta, [&](MapDatabase& avattu) { return TallennaTaustakartanNimi(avattu, kuva); });
}

bool TallennaTaustakartanNimi(MapDatabase& avattu, const QString& kuva)
{
    if (!onBittikartanNimi(kuva))
        return false;
    // The piece length comes from the map's own TEXT field, so maps with different field widths
    // each get their path cut to fit.
    const int leveys = avattu.fieldWidth("TEXT");
    if (const QString liianPitka = TaustanNimiEiMahdu(avattu.path(), kuva, leveys); !liianPitka.isEmpty()) {
        common::show(liianPitka, common::Icon::Warning);
        return false;
    }
    const QString nimi = TaustanTallennusnimi(avattu.path(), kuva);
    // The four pieces land together or not at all: a failure left a cut path.
    bool tallennettu = false;
    try {
        platform::db::Transaction muutos(avattu.database());
        // The padding makes all four pieces full width, so none is empty and skipped by
        // TallennaOtsikkotietue, and the tail of a longer old path is overwritten. With a width of
        // 10 and a path of 25 characters, the pieces hold 10 characters, 10 characters, 5
        // characters with 5 spaces, and 10 spaces.
        const QString taytetty = nimi + QString(4 * leveys, ' ');
        tallennettu = true;
        // The loop stops at the first header that is missing, and the change is then left
        // uncommitted.
        for (int i = 0; i < 4 && tallennettu; ++i) {
            Otsikkotietue tietue;
            tietue.TEXT = taytetty.mid(i * leveys, leveys);
            tallennettu = TallennaOtsikkotietue(avattu, QString::number(i + 1), tietue);
        }
        if (tallennettu)
            muutos.commit();
    } catch (const platform::db::Error&) {
        tallennettu = false;
    }
    if (!tallennettu)
        common::show("Taustakartan nimen tallentaminen ei onnistunut. ", common::Icon::Stop);
    return tallennettu;
}

int LueOletustaytto(MapDatabase& kartta, const QString& kerros)
{
    try {
        if (!etsiOtsikko(kartta, "5"))
            return 7;
        // The fill is stored as text and rounded down to a whole number: "3.7" gives 3.
        if (kerros.trimmed() == "LOHKOT")
            return int(std::floor(leadingNumber(kartta.getField("VX1"))));
        if (kerros.trimmed() == "ESTEET")
            return int(std::floor(leadingNumber(kartta.getField("VY1"))));
        return 0;
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return 7;
    }
}

bool TallennaOletustaytto(MapDatabase& kartta, std::optional<int> lohkot, std::optional<int> esteet)
{
    if (!lohkot && !esteet)
        return false;
    // A fill that was not given stays an empty text, which TallennaOtsikkotietue skips, so the
    // other layer keeps its stored fill. A given 0 becomes "0" and is written.
    Otsikkotietue tietue;
    if (lohkot)
        tietue.VX1 = QString::number(*lohkot);
    if (esteet)
        tietue.VY1 = QString::number(*esteet);
    return TallennaOtsikkotietue(kartta, "5", tietue);
}

} // namespace basKartta

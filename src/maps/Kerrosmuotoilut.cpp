/*
 * Reads and writes the colours, line styles and default fills of a map's layers, and its text
 * style. The overloads that take a path open the map and pass it to those that take an open one.
 * These find a record by name, which makes it the current one, and then read or write its fields.
 * Writers work in a transaction that is committed only when each step has succeeded; a database
 * error is reported and becomes false.
 */
#include "maps/Kerrosmuotoilut.h"

#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::leadingNumber;
using platform::mapcad::numberText;

// Saving the text style gives these layers one colour. A map that lacks one of them refuses the
// whole save.
const char* const TekstiKerrokset[] = {"LOHKOT_TXT", "LANNOITUS_TXT", "LANTA_TXT",
                                       "HOITO_TXT",  "KORJUU_TXT",    "VAPAA_TXT"};

// Positions the map on the record of the kind whose trimmed DESCR is the name:
// a layer's or a style's key is its own, so the name is what is looked for.
bool etsiNimella(MapDatabase& kartta, const QString& laji, const QString& nimi)
{
    // The match is left as the current record, which the callers' getField and setField rely on.
    // The first of several equal names wins, and case matters.
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() == laji && kartta.getField("DESCR").trimmed() == nimi.trimmed())
            return true;
    }
    return false;
}

int kokonaisluku(const QString& teksti)
{
    // Rounds down, not towards zero: 7.9 gives 7 and -1.5 gives -2.
    return int(std::floor(leadingNumber(teksti)));
}

} // namespace

bool TallennaKerroksenMuotoilu(MapDatabase& kartta, const QString& kerros, int vari, int viiva, int taytto)
{
    try {
        platform::db::Transaction muutos(kartta.database());
        if (!etsiNimella(kartta, "L", kerros))
            return false;
        // The sign is read before the field is overwritten. With -6 stored, a new colour 5 is
        // written as -5; with 6 stored, as 5. Reading a layer drops the sign, so it has to be put
        // back here.
        const bool negatiivinen = leadingNumber(kartta.getField("ECOLOR")) < 0;
        kartta.setField("ECOLOR", QString::number(negatiivinen ? -std::abs(vari) : vari));
        kartta.setField("ELINE", QString::number(viiva));
        bool tulos = true;
        // Colour and line are already written, while the layer's own record was current. Of the
        // two fills, the one passed as nullopt belongs to the other layer.
        if (kerros.trimmed() == "LOHKOT")
            tulos = TallennaOletustaytto(kartta, taytto, std::nullopt);
        else if (kerros.trimmed() == "ESTEET")
            tulos = TallennaOletustaytto(kartta, std::nullopt, taytto);
        // A fill that could not be saved leaves the colour and line uncommitted as well.
        if (tulos)
            muutos.commit();
        return tulos;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool TallennaKerroksenMuotoilu(const QString& polku, const QString& kerros, int vari, int viiva, int taytto)
{
    return avattuna(
        polku, [&](MapDatabase& kartta) { return TallennaKerroksenMuotoilu(kartta, kerros, vari, viiva, taytto); });
}

bool LueKerroksenMuotoilu(MapDatabase& kartta, const QString& kerros, int& vari, int& viiva, int& taytto)
{
    try {
        if (!etsiNimella(kartta, "L", kerros))
            return false;
        vari = std::abs(kokonaisluku(kartta.getField("ECOLOR")));
        viiva = kokonaisluku(kartta.getField("ELINE"));
        // For other layers taytto keeps the value the caller gave it.
        if (kerros.trimmed() == "LOHKOT" || kerros.trimmed() == "ESTEET")
            taytto = LueOletustaytto(kartta, kerros);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool LueKerroksenMuotoilu(const QString& polku, const QString& kerros, int& vari, int& viiva, int& taytto)
{
    return avattuna(polku,
                    [&](MapDatabase& kartta) { return LueKerroksenMuotoilu(kartta, kerros, vari, viiva, taytto); });
}

bool LueTekstityyli(MapDatabase& kartta, Tekstityyli& tyyli)
{
    try {
        if (!etsiNimella(kartta, "S", "STANDARD"))
            return false;
        tyyli.fontti = kartta.getField("TEXT").trimmed();
        // Only exactly 700 is bold; 600 reads as normal.
        tyyli.lihavoitu = kokonaisluku(kartta.getField("ELINE")) == 700;
        // The flags are peeled off from the largest down. 14 is struck through (8), leaving 6,
        // underlined (4), leaving 2, which is italic.
        int liput = kokonaisluku(kartta.getField("ECOLOR"));
        tyyli.yliviivattu = liput >= 8;
        if (tyyli.yliviivattu)
            liput -= 8;
        tyyli.alleviivattu = liput >= 4;
        if (tyyli.alleviivattu)
            liput -= 4;
        tyyli.kursivoitu = liput >= 2;
        Otsikkotietue koko;
        if (!LueOtsikkotietue(kartta, "6", koko))
            return false;
        tyyli.korkeus = leadingNumber(koko.VX1);
        tyyli.koko = leadingNumber(koko.VY1);
        int viiva = 0;
        int taytto = 0;
        // One layer's colour stands for the text layers, since saving writes the same to them all.
        // The line and fill are read only to fill the parameters.
        return LueKerroksenMuotoilu(kartta, "LOHKOT_TXT", tyyli.vari, viiva, taytto);
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool LueTekstityyli(const QString& polku, Tekstityyli& tyyli)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return LueTekstityyli(kartta, tyyli); });
}

bool TallennaTekstityyli(MapDatabase& kartta, const Tekstityyli& tyyli)
{
    try {
        platform::db::Transaction muutos(kartta.database());
        if (!etsiNimella(kartta, "S", "STANDARD"))
            return false;
        kartta.setField("TEXT", tyyli.fontti);
        kartta.setField("ELINE", tyyli.lihavoitu ? "700" : "400");
        // Struck through and italic give 8 + 2 = 10, which LueTekstityyli takes apart again.
        const int liput = (tyyli.yliviivattu ? 8 : 0) + (tyyli.alleviivattu ? 4 : 0) + (tyyli.kursivoitu ? 2 : 0);
        kartta.setField("ECOLOR", QString::number(liput));
        Otsikkotietue koko;
        koko.VX1 = numberText(tyyli.korkeus);
        koko.VY1 = numberText(tyyli.koko);
        if (!TallennaOtsikkotietue(kartta, "6", koko))
            return false;
        for (const char* kerros : TekstiKerrokset) {
            int vari = 0;
            int viiva = 0;
            int taytto = 0;
            // Each layer's line style is read first so that it is written back unchanged and only
            // the colour differs. The fill stays 0 and is not stored, as none of these layers is
            // LOHKOT or ESTEET. A failure returns before the commit below.
            if (!LueKerroksenMuotoilu(kartta, kerros, vari, viiva, taytto) ||
                !TallennaKerroksenMuotoilu(kartta, kerros, tyyli.vari, viiva, taytto))
                return false;
        }
        muutos.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool TallennaTekstityyli(const QString& polku, const Tekstityyli& tyyli)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return TallennaTekstityyli(kartta, tyyli); });
}

} // namespace basKartta
